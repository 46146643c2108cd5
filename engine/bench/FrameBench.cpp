// One frame of a table-like scene: 60 textured sprites (turned, scaled, tinted, half of them
// moving) and 12 labels, ticked and drawn. "Window" uses the SDL window's own renderer (run it
// with a display, or under xvfb-run); "Software" is the headless view.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "base/Log.h"
#include "engine/Engine.h"

namespace {

using namespace eng;

constexpr const char* kFont = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";

// Lays the sprites out in ten columns and six rows, inside the 540 x 960 design space. The sheet
// comes as a raw pointer, so the caller has to keep it alive while the scene runs.
void buildScene(Texture2D* sheet) {
    auto scene = Scene::create();
    for (int i = 0; i < 60; ++i) {
        // Cells of 64 x 96 from an 8 x 5 grid, like the card sheet.
        auto s = Sprite::createWithTexture(sheet, Rect(float(i % 8 * 64), float(i / 8 % 5 * 96), 64, 96));
        // Sprite 13, for example, shows the cell at (320, 96) and stands at (190, 240).
        s->setPosition(float(40 + i % 10 * 50), float(100 + i / 10 * 140));
        s->setRotation(float(i * 7));
        s->setScale(0.8f + float(i % 3) * 0.1f);
        s->setColor(Color3B{uint8_t(155 + i), 255, uint8_t(255 - i)});
        // The scene takes ownership here, so the action below goes through the raw pointer; s is
        // empty after the move.
        Sprite* raw = scene->addChild(std::move(s), i);
        // Each pair of moves cancels out, so the sprites stay in their area however many frames
        // the benchmark runs.
        if (i % 2 == 0)
            raw->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.5, Vec2(20, 10)), MoveBy::create(0.5, Vec2(-20, -10)))));
    }
    for (int i = 0; i < 12; ++i) {
        auto l = Label::createWithTTF("소지금 " + std::to_string(1000 * (i + 1)) + "냥", kFont, 20);
        l->setPosition(270, float(40 + i * 75));
        l->setTextColor(Color4B{255, 230, 120, 255});
        scene->addChild(std::move(l), 100);
    }
    Director::getInstance()->runWithScene(std::move(scene));
}

// Builds the 8 x 5 sheet in memory, so the benchmark needs no image file.
std::shared_ptr<Texture2D> makeSheet() {
    std::vector<uint8_t> px(512 * 480 * 4);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 512; ++x) {
            uint8_t* p = &px[size_t(y * 512 + x) * 4];
            p[0] = uint8_t(x / 2);
            p[1] = uint8_t(y / 2);
            p[2] = uint8_t((x ^ y) & 0xff);
            // The two leftmost columns and two top rows of each cell are transparent: x = 65 gives
            // alpha 0, x = 66 gives 255 unless y falls in a top row.
            p[3] = (x % 64 < 2 || y % 96 < 2) ? 0 : 255;
        }
    return Texture2D::createWithRGBA(px.data(), 512, 480);
}

// Takes over the shared director for one benchmark and leaves it without a view at the end. The
// local sheet pointer outlives the closing reset.
void runFrames(benchmark::State& state, std::unique_ptr<View> view) {
    NuriLogSetQuiet(true);
    Director* d = Director::getInstance();
    d->reset();
    if (!view) {
        state.SkipWithError("no view");
        return;
    }
    d->setView(std::move(view));
    auto sheet = makeSheet();
    buildScene(sheet.get());
    for (int i = 0; i < 10; ++i) d->mainLoop(1.0 / 60);  // first uploads out of the way
    for (auto _ : state) {
        d->mainLoop(1.0 / 60);
        // SDL queues draw commands, so the flush makes the software renderer do its work inside
        // the timed iteration.
        if (d->getView()->getMode() == ViewMode::Headless) SDL_RenderFlush(d->getView()->getRenderer());
    }
    d->reset();
    d->setView(nullptr);
}

void BM_FrameWindowRenderer(benchmark::State& state) {
    auto view = View::create("bench", ViewMode::Window);
    if (view) {
        // The renderer has to be queried before the view is moved into runFrames.
        SDL_RendererInfo info;
        SDL_GetRendererInfo(view->getRenderer(), &info);
        state.SetLabel(std::string(SDL_GetCurrentVideoDriver()) + "/" + info.name);
    }
    runFrames(state, std::move(view));
}

void BM_FrameSoftwareRenderer(benchmark::State& state) { runFrames(state, View::createHeadless(540, 960)); }

}  // namespace

BENCHMARK(BM_FrameWindowRenderer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameSoftwareRenderer)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
