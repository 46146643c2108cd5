#include "engine/View.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "base/Log.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/KeyboardListener.h"
#include "engine/Texture2D.h"

namespace eng {

namespace {

// Keys the game reacts to; everything else is Other.
struct KeyMap {
    SDL_Keycode sdl;
    KeyCode key;
};
// Rows: an SDL key code and the engine key it stands for.
constexpr KeyMap kKeys[] = {
    {SDLK_ESCAPE, KeyCode::Back}, {SDLK_BACKSPACE, KeyCode::Back}, {SDLK_AC_BACK, KeyCode::Back},
    {SDLK_RETURN, KeyCode::Enter}, {SDLK_KP_ENTER, KeyCode::Enter}, {SDLK_SPACE, KeyCode::Space},
    {SDLK_LEFT, KeyCode::Left},    {SDLK_RIGHT, KeyCode::Right},    {SDLK_UP, KeyCode::Up},
    {SDLK_DOWN, KeyCode::Down},
};

KeyCode mapKey(SDL_Keycode k) {
    for (const KeyMap& m : kKeys)
        if (m.sdl == k) return m.key;
    return KeyCode::Other;
}

constexpr int kMouseTouchId = 0;
// Finger ids start above the mouse's.
constexpr int kFingerIdBase = 1;

}  // namespace

View::~View() {
    for (auto& [key, copy] : copies_) SDL_DestroyTexture(copy.texture);
    copies_.clear();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
    if (window_) SDL_DestroyWindow(window_);
}

std::unique_ptr<View> View::create(const std::string& name, ViewMode mode) {
    if (mode == ViewMode::Headless) {
        auto v = createHeadless(int(Director::kDesignWidth), int(Director::kDesignHeight));
        if (v) v->name_ = name;
        return v;
    }
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        NuriLog("no video: %s", SDL_GetError());
        return nullptr;
    }
    SDL_Rect usable{0, 0, 1280, 720};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    // Portrait, as large as fits in nine tenths of the screen.
    int h = usable.h * 9 / 10;
    int w = h * int(Director::kDesignWidth) / int(Director::kDesignHeight);
    if (w > usable.w * 9 / 10) {
        w = usable.w * 9 / 10;
        h = w * int(Director::kDesignHeight) / int(Director::kDesignWidth);
    }
    w = std::max(w, 270);
    h = std::max(h, 480);
    // Scaled pictures are filtered, not blocky, at any window size.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    std::unique_ptr<View> v(new View());
    v->mode_ = ViewMode::Window;
    v->name_ = name;
    v->window_ = SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!v->window_) {
        NuriLog("no window: %s", SDL_GetError());
        return nullptr;
    }
    v->renderer_ = SDL_CreateRenderer(v->window_, -1, SDL_RENDERER_ACCELERATED);
    if (!v->renderer_) v->renderer_ = SDL_CreateRenderer(v->window_, -1, 0);
    if (!v->renderer_) {
        NuriLog("no renderer: %s", SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(v->renderer_, SDL_BLENDMODE_BLEND);
    v->updateSize();
    return v;
}

std::unique_ptr<View> View::createHeadless(int width, int height) {
    std::unique_ptr<View> v(new View());
    v->mode_ = ViewMode::Headless;
    v->name_ = "headless";
    v->target_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!v->target_) {
        NuriLog("no frame surface: %s", SDL_GetError());
        return nullptr;
    }
    v->renderer_ = SDL_CreateSoftwareRenderer(v->target_);
    if (!v->renderer_) {
        NuriLog("no software renderer: %s", SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(v->renderer_, SDL_BLENDMODE_BLEND);
    v->width_ = v->outputWidth_ = v->windowWidth_ = v->target_->w;
    v->height_ = v->outputHeight_ = v->windowHeight_ = v->target_->h;
    return v;
}

void View::updateSize() {
    if (!window_) return;
    SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
    if (SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_) != 0) {
        outputWidth_ = windowWidth_;
        outputHeight_ = windowHeight_;
    }
    outputWidth_ = std::max(1, outputWidth_);
    outputHeight_ = std::max(1, outputHeight_);
    // The largest 540:960 rectangle that fits, centred.
    const int64_t dw = int64_t(Director::kDesignWidth), dh = int64_t(Director::kDesignHeight);
    if (int64_t(outputWidth_) * dh > int64_t(outputHeight_) * dw) {
        height_ = outputHeight_;
        width_ = std::max(1, int(int64_t(outputHeight_) * dw / dh));
    } else {
        width_ = outputWidth_;
        height_ = std::max(1, int(int64_t(outputWidth_) * dh / dw));
    }
    left_ = (outputWidth_ - width_) / 2;
    top_ = (outputHeight_ - height_) / 2;
    // Drawing, clipping and reading back are all relative to the picture from here on.
    const SDL_Rect picture{left_, top_, width_, height_};
    SDL_RenderSetViewport(renderer_, &picture);
}

Vec2 View::toDesign(float px, float py) const {
    // Window units to output pixels (they differ on high-density screens), then into the picture.
    const float ox = px * float(outputWidth_) / float(std::max(1, windowWidth_)) - float(left_);
    const float oy = py * float(outputHeight_) / float(std::max(1, windowHeight_)) - float(top_);
    return Vec2(ox / float(std::max(1, width_)) * Director::kDesignWidth,
                (1.0f - oy / float(std::max(1, height_))) * Director::kDesignHeight);
}

Vec2 View::toPixels(Vec2 design) const {
    return Vec2(design.x / Director::kDesignWidth * float(width_),
                (1.0f - design.y / Director::kDesignHeight) * float(height_));
}

bool View::pollEvents() {
    Director* d = Director::getInstance();
    EventDispatcher* events = d->getEventDispatcher();
    SDL_Event e;
    bool open = true;
    while (window_ && SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                d->end();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateSize();
                else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) d->enterBackground();
                else if (e.window.event == SDL_WINDOWEVENT_RESTORED) d->enterForeground();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                mouseDown_ = true;
                events->touchBegan(kMouseTouchId, toDesign(float(e.button.x), float(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
                events->touchMoved(kMouseTouchId, toDesign(float(e.motion.x), float(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
                mouseDown_ = false;
                events->touchEnded(kMouseTouchId, toDesign(float(e.button.x), float(e.button.y)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const int id = kFingerIdBase + int(e.tfinger.fingerId & 0xffff);
                const Vec2 p = toDesign(e.tfinger.x * float(windowWidth_), e.tfinger.y * float(windowHeight_));
                if (e.type == SDL_FINGERDOWN) events->touchBegan(id, p);
                else if (e.type == SDL_FINGERMOTION) events->touchMoved(id, p);
                else events->touchEnded(id, p);
                break;
            }
            case SDL_KEYDOWN:
                if (!e.key.repeat) events->keyPressed(mapKey(e.key.keysym.sym));
                break;
            case SDL_KEYUP:
                events->keyReleased(mapKey(e.key.keysym.sym));
                break;
            default:
                break;
        }
    }
    return open;
}

SDL_Texture* View::textureFor(Texture2D* texture) {
    if (!texture || !renderer_) return nullptr;
    auto it = copies_.find(texture);
    if (it != copies_.end()) {
        // The same address may now belong to a newer texture.
        if (it->second.owner.lock().get() == texture) return it->second.texture;
        SDL_DestroyTexture(it->second.texture);
        copies_.erase(it);
    }
    SDL_Surface* pixels = texture->pixels();
    if (!pixels) return nullptr;
    SDL_Texture* copy = SDL_CreateTextureFromSurface(renderer_, pixels);
    if (!copy) {
        NuriLog("texture %s cannot be uploaded: %s", texture->getPath().c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    copies_[texture] = Copy{texture->weak_from_this(), copy};
    texture->releasePixels();
    return copy;
}

void View::purgeTextures() {
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (it->second.owner.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = copies_.erase(it);
        } else {
            ++it;
        }
    }
}

void View::beginFrame() {
    if (!renderer_) return;
    // Clearing ignores the viewport: this also paints the bars black.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void View::present() {
    if (renderer_ && window_) SDL_RenderPresent(renderer_);
}

SDL_Surface* View::readFrame() {
    if (!renderer_) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
        NuriLog("frame cannot be read: %s", SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    // What the screen shows is opaque; blending into the target leaves partial alpha behind,
    // which would make a saved picture see-through.
    auto* row = static_cast<uint8_t*>(s->pixels);
    for (int y = 0; y < height_; ++y, row += s->pitch) {
        for (int x = 0; x < width_; ++x) row[4 * x + 3] = 255;
    }
    return s;
}

bool View::saveFrame(const std::string& pngPath) {
    Director::getInstance()->drawScene();
    SDL_Surface* s = readFrame();
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, pngPath.c_str()) == 0;
    if (!ok) NuriLog("frame cannot be written to %s: %s", pngPath.c_str(), IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace eng
