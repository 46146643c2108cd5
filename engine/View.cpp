/*
 * Puts each frame's draw items on a window or an in-memory surface, and turns SDL events into
 * touches and keys for the dispatcher. create chooses between an SDL renderer that redraws the
 * whole window and a kept canvas of design size, where only changed rectangles are redrawn, then
 * scaled and copied to the output. A frame runs beginFrame, the filling of items_, endFrame and
 * present, in that order; endFrame swaps items_ into shown_, which later redraws read. updateSize
 * places the centred picture that touch positions and copies are measured from.
 */
#include "engine/View.h"

#include <SDL.h>
#include <SDL_image.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>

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

// Several SDL keys may share one engine key: Escape, Backspace and the Android back key all give
// Back. A linear search is enough for a table this short.
KeyCode mapKey(SDL_Keycode k) {
    for (const KeyMap& m : kKeys)
        if (m.sdl == k) return m.key;
    return KeyCode::Other;
}

// The mouse acts as a single finger, so each press reuses this id.
constexpr int kMouseTouchId = 0;
// Finger ids start above the mouse's.
constexpr int kFingerIdBase = 1;

// Names in GL_RENDERER of drivers that rasterise on the CPU.
constexpr const char* kCpuRasterisers[] = {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"};
constexpr unsigned kGlRenderer = 0x1F01;

// Whether this renderer draws on the CPU: SDL's own software renderer, or GL on a software
// rasteriser. A present through llvmpipe costs milliseconds even for a trivial picture, so
// there the kept canvas wins; where a GPU draws, a whole frame costs it next to nothing.
bool IsCpuRasteriser(const char* glRenderer) {
    for (const char* cpu : kCpuRasterisers)
        if (std::strstr(glRenderer, cpu)) return true;
    return false;
}

// GL_RENDERER of the context SDL made current, or null.
const char* CurrentGlRenderer() {
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up at run time through SDL, so this code needs no direct link to a GL library.
    // Without a GL library loaded the lookup gives null, and so does this function.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    return getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
}

// False also stands for "cannot tell": no renderer info, a backend other than GL, or no GL name.
// For a GL backend the renderer's context must be the current one, as it is right after its
// creation.
bool RasterisesOnCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) return true;
    // Comparing six characters takes in the names "opengl", "opengles" and "opengles2".
    if (std::strncmp(info.name, "opengl", 6) != 0) return false;
    const char* name = CurrentGlRenderer();
    return name && IsCpuRasteriser(name);
}

// How long the probe may take before the window gives up on GL.
constexpr int kProbeMillis = 3000;

// Asks a child process which GL renderer the display gives: 1 a CPU rasteriser, 0 another,
// -1 no answer (no GL, or the probe failed). A software rasteriser once loaded stays: its
// libraries (some 65 MB resident) and its worker threads live until the display closes, so
// the question is asked where that costs nothing afterwards. Only before this process has
// opened the display itself.
int ProbeCpuRasteriser() {
    // The child writes one character into this pipe: '1', '0' or '-'. The parent waits for it with
    // a time limit, so a display that hangs delays the start by about kProbeMillis at worst.
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return -1;
    }
    if (child == 0) {
        close(fds[0]);
        const char* name = nullptr;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            // A GL context needs a window; this one is hidden and one pixel large, so nothing
            // appears on the screen.
            SDL_Window* w = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
            if (w && SDL_GL_CreateContext(w)) name = CurrentGlRenderer();
        }
        const char answer = name ? (IsCpuRasteriser(name) ? '1' : '0') : '-';
        if (write(fds[1], &answer, 1) != 1) _exit(1);
        // Nothing of the parent's is to be torn down here.
        _exit(0);
    }
    // The parent must drop its own writing end. Otherwise a child that died without answering
    // would leave the pipe open, and the parent would wait out the full time instead of seeing the
    // end of the data at once.
    close(fds[1]);
    char answer = '-';
    pollfd p{fds[0], POLLIN, 0};
    // A timeout makes poll return 0 and an error -1. A child that closed the pipe without writing
    // makes read return 0. All of these count as no answer.
    if (poll(&p, 1, kProbeMillis) != 1 || read(fds[0], &answer, 1) != 1) answer = '-';
    close(fds[0]);
    // A child that gave no answer may be stuck in a driver, and waitpid would then block for good.
    // If it has already exited, the signal changes nothing: its process id stays reserved until
    // waitpid collects it.
    if (answer == '-') kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return answer == '1' ? 1 : answer == '0' ? 0 : -1;
}

// The environment's choice of window path: 1 software, 0 accelerated, -1 none.
int ChosenRenderer() {
    // A value other than the two known words counts as unset, which leaves the decision to the
    // probe and to the check on the finished renderer.
    const char* v = std::getenv(View::kRendererVariable);
    if (!v) return -1;
    if (std::strcmp(v, "software") == 0) return 1;
    if (std::strcmp(v, "accelerated") == 0) return 0;
    return -1;
}

// Copied from, never blended from.
SDL_Surface* NewFrameSurface(int width, int height) {
    // SDL needs real pixels to draw on, so a width or height of 0 or less becomes 1. The result is
    // null when SDL cannot allocate the surface, and the caller frees it.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    return s;
}

// What the screen shows is opaque; blending into the target leaves partial alpha behind,
// which would make a saved picture see-through. For an RGBA32 surface.
void ForceOpaque(SDL_Surface* s) {
    // RGBA32 names the byte order in memory, so alpha is byte 3 of each pixel on any machine. Rows
    // advance by pitch, not by 4 * w, because SDL may pad them.
    auto* row = static_cast<uint8_t*>(s->pixels);
    for (int y = 0; y < s->h; ++y, row += s->pitch) {
        for (int x = 0; x < s->w; ++x) row[4 * x + 3] = 255;
    }
}

SDL_Rect ToSdl(const PixelRect& r) { return SDL_Rect{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0}; }

// Copies pixels of `from` to `to` unchanged (no blending).
void CopyRect(SDL_Surface* from, const PixelRect& r, SDL_Surface* to, int dx, int dy) {
    // SDL ignores the width and height of the target rectangle and cuts the copy to the target's
    // edges. The pixels arrive unchanged only because the source surface has its blend mode set to
    // none, as NewFrameSurface does.
    SDL_Rect src = ToSdl(r);
    SDL_Rect dst{r.x0 + dx, r.y0 + dy, 0, 0};
    SDL_BlitSurface(from, &src, to, &dst);
}

}  // namespace

View::~View() {
    for (auto& [key, copy] : copies_) SDL_DestroyTexture(copy.texture);
    copies_.clear();
    // A software renderer draws into target_ or canvas_, so it has to go before the surface it
    // writes to.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
    if (canvas_) SDL_FreeSurface(canvas_);
    if (picture_) SDL_FreeSurface(picture_);
    for (auto& [key, scaled] : stretched_) SDL_DestroyTexture(scaled.texture);
    // A window's surface belongs to SDL and goes with the window; only the surface that
    // createKeptCanvas made is freed here.
    if (output_ && ownsOutput_) SDL_FreeSurface(output_);
    if (window_) SDL_DestroyWindow(window_);
}

std::unique_ptr<View> View::create(const std::string& name, ViewMode mode) {
    if (mode == ViewMode::Headless) {
        auto v = createHeadless(int(Director::kDesignWidth), int(Director::kDesignHeight));
        if (v) v->name_ = name;
        return v;
    }
    int chosen = ChosenRenderer();
    // The probe has to come before SDL_InitSubSystem below, while this process has no display
    // connection that the forked child would share. It is skipped when the environment has decided
    // or video is already running; then RasterisesOnCpu makes the check later.
    if (chosen < 0 && !SDL_WasInit(SDL_INIT_VIDEO) && ProbeCpuRasteriser() == 1) chosen = 1;
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        NuriLog("no video: %s", SDL_GetError());
        return nullptr;
    }
    SDL_Rect usable{0, 0, 1280, 720};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    // Portrait, as large as fits in nine tenths of the screen.
    int h = usable.h * 9 / 10;
    // With a usable area of 1280 x 720, h is 648 and w is 648 * 540 / 960 = 364, well inside nine
    // tenths of the width. A narrow screen takes the branch below, which starts from the width
    // instead.
    int w = h * int(Director::kDesignWidth) / int(Director::kDesignHeight);
    if (w > usable.w * 9 / 10) {
        w = usable.w * 9 / 10;
        h = w * int(Director::kDesignHeight) / int(Director::kDesignWidth);
    }
    // The smallest window is half the design size, even if that exceeds nine tenths of a tiny
    // screen.
    w = std::max(w, 270);
    h = std::max(h, 480);
    // Scaled pictures are filtered, not blocky, at any window size.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // From here on each early return destroys the half-built view, and the destructor frees
    // whatever members were set by then.
    std::unique_ptr<View> v(new View());
    v->mode_ = ViewMode::Window;
    v->name_ = name;
    v->window_ = SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!v->window_) {
        NuriLog("no window: %s", SDL_GetError());
        return nullptr;
    }
    bool software = chosen == 1;
    if (!software) {
        v->renderer_ = SDL_CreateRenderer(v->window_, -1, SDL_RENDERER_ACCELERATED);
        // Without an accelerated driver, any renderer SDL can offer is tried before falling back
        // to the canvas.
        if (!v->renderer_) v->renderer_ = SDL_CreateRenderer(v->window_, -1, 0);
        // An explicit "accelerated" (chosen 0) keeps the renderer even on a CPU rasteriser. With
        // no choice made, the renderer itself is examined, which also covers a probe that was
        // skipped or gave no answer.
        software = !v->renderer_ || (chosen != 0 && RasterisesOnCpu(v->renderer_));
        if (software && v->renderer_) {
            // SDL does not allow a window's surface to be used together with a renderer on the
            // same window, so the renderer goes before SDL_GetWindowSurface is called.
            SDL_DestroyRenderer(v->renderer_);
            v->renderer_ = nullptr;
        }
    }
    if (software) {
        // Without this SDL shows the window's surface through a GL texture, which on a
        // software rasteriser costs more than drawing the changes did.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        v->output_ = SDL_GetWindowSurface(v->window_);
        if (!v->output_) {
            NuriLog("no window surface: %s", SDL_GetError());
            return nullptr;
        }
        if (!v->makeCanvas()) return nullptr;
    }
    if (!v->renderer_) {
        NuriLog("no renderer: %s", SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(v->renderer_, SDL_BLENDMODE_BLEND);
    v->updateSize();
    return v;
}

// Takes the same drawing path as a window on a CPU rasteriser, but the output is a plain surface
// of the given size. Scaling, bars and partial redraws can thus run without a display.
std::unique_ptr<View> View::createKeptCanvas(int outputWidth, int outputHeight) {
    std::unique_ptr<View> v(new View());
    v->mode_ = ViewMode::Headless;
    v->name_ = "kept canvas";
    v->output_ = NewFrameSurface(outputWidth, outputHeight);
    v->ownsOutput_ = true;
    if (!v->output_ || !v->makeCanvas()) {
        NuriLog("no kept canvas: %s", SDL_GetError());
        return nullptr;
    }
    v->updateSize();
    return v;
}

// The canvas keeps the design size whatever the output size is, so a resize changes only the
// scaling step. On failure the parts already made stay in the members for the destructor to free.
bool View::makeCanvas() {
    canvas_ = NewFrameSurface(int(Director::kDesignWidth), int(Director::kDesignHeight));
    if (!canvas_) return false;
    renderer_ = SDL_CreateSoftwareRenderer(canvas_);
    if (!renderer_) return false;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

// The pixel space that draw items use. With a canvas it stays 540 x 960 even if the picture on
// screen is 405 x 720; without one it is the picture's own size.
int View::getDrawWidth() const { return canvas_ ? canvas_->w : width_; }
int View::getDrawHeight() const { return canvas_ ? canvas_->h : height_; }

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
    // updateSize returns at once for a view with neither window nor canvas, so all sizes are set
    // here, once. Window, output and picture are the same size and there are no bars.
    v->width_ = v->outputWidth_ = v->windowWidth_ = v->target_->w;
    v->height_ = v->outputHeight_ = v->windowHeight_ = v->target_->h;
    return v;
}

// Must run after creation and after every size change, since toDesign, the viewport and the copies
// to the output all use the values set here.
void View::updateSize() {
    if (!window_ && !canvas_) return;
    if (window_) {
        SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
        if (canvas_) {
            // A new size gives the window a new surface.
            output_ = SDL_GetWindowSurface(window_);
            outputWidth_ = output_ ? output_->w : windowWidth_;
            outputHeight_ = output_ ? output_->h : windowHeight_;
        } else if (SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_) != 0) {
            outputWidth_ = windowWidth_;
            outputHeight_ = windowHeight_;
        }
    } else {
        windowWidth_ = outputWidth_ = output_->w;
        windowHeight_ = outputHeight_ = output_->h;
    }
    outputWidth_ = std::max(1, outputWidth_);
    outputHeight_ = std::max(1, outputHeight_);
    // The largest 540:960 rectangle that fits, centred.
    const int64_t dw = int64_t(Director::kDesignWidth), dh = int64_t(Director::kDesignHeight);
    // Compares the two aspect ratios by cross-multiplying, without rounding. For an output of 1280
    // x 720, 1280 * 960 exceeds 720 * 540, so the height fills: the picture is 720 high, 720 * 540
    // / 960 = 405 wide, and left_ is (1280 - 405) / 2 = 437. A narrower output fills its width and
    // gets bars above and below.
    if (int64_t(outputWidth_) * dh > int64_t(outputHeight_) * dw) {
        height_ = outputHeight_;
        width_ = std::max(1, int(int64_t(outputHeight_) * dw / dh));
    } else {
        width_ = outputWidth_;
        height_ = std::max(1, int(int64_t(outputWidth_) * dh / dw));
    }
    left_ = (outputWidth_ - width_) / 2;
    top_ = (outputHeight_ - height_) / 2;
    if (canvas_) {
        sizePicture();
        return;
    }
    // Drawing, clipping and reading back are all relative to the picture from here on.
    const SDL_Rect picture{left_, top_, width_, height_};
    SDL_RenderSetViewport(renderer_, &picture);
}

// Called whenever the output may have changed. The old scaled picture and the list of rectangles
// to send no longer fit, so both are dropped and everything is drawn and sent again.
void View::sizePicture() {
    if (picture_) SDL_FreeSurface(picture_);
    picture_ = nullptr;
    // A picture of the canvas's own size is the canvas itself.
    if (width_ != canvas_->w || height_ != canvas_->h) {
        picture_ = NewFrameSurface(width_, height_);
        scaler_.setSizes(canvas_->w, canvas_->h, width_, height_);
    }
    // Paints the bars. Later frames copy only parts of the picture, so nothing else would cover
    // what the output held there before.
    if (output_) SDL_FillRect(output_, nullptr, SDL_MapRGB(output_->format, 0, 0, 0));
    redrawWhole_ = true;
    sendAll_ = true;
    toSend_.clear();
}

// With a 1280 x 720 window and output, left_ is 437 and the picture 405 x 720. The point (640,
// 360) lies 203 pixels into the picture, which gives x = 203 / 405 * 540, about 270.7, and y = (1
// - 0.5) * 960 = 480. Points on the bars give values outside the design area; they are not
// clamped.
Vec2 View::toDesign(float px, float py) const {
    // Window units to output pixels (they differ on high-density screens), then into the picture.
    const float ox = px * float(outputWidth_) / float(std::max(1, windowWidth_)) - float(left_);
    const float oy = py * float(outputHeight_) / float(std::max(1, windowHeight_)) - float(top_);
    return Vec2(ox / float(std::max(1, width_)) * Director::kDesignWidth,
                (1.0f - oy / float(std::max(1, height_))) * Director::kDesignHeight);
}

// The result is relative to the picture's top left corner, without left_ and top_. In a 405 x 720
// picture the design point (270, 480) becomes (202.5, 360).
Vec2 View::toPixels(Vec2 design) const {
    return Vec2(design.x / Director::kDesignWidth * float(width_),
                (1.0f - design.y / Director::kDesignHeight) * float(height_));
}

// Empties the whole queue, and goes on doing so after a quit event. The result is false only if a
// quit came in this call; a view without a window reads no events and returns true.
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
                // The window's surface still holds the picture; the display only needs it again.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED)
                    sendAll_ = true;
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateSize();
                else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) d->enterBackground();
                else if (e.window.event == SDL_WINDOWEVENT_RESTORED) d->enterForeground();
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL also reports touches as mouse events. Skipping those keeps one finger from
                // arriving twice, once under the mouse's id and once under its own.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                mouseDown_ = true;
                events->touchBegan(kMouseTouchId, toDesign(float(e.button.x), float(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                // A mouse moves without a button held, which a finger cannot do, so only moves
                // during a press are passed on.
                if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
                events->touchMoved(kMouseTouchId, toDesign(float(e.motion.x), float(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                // A release counts only after a press seen here, so each touchEnded from the mouse
                // has its touchBegan.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
                mouseDown_ = false;
                events->touchEnded(kMouseTouchId, toDesign(float(e.button.x), float(e.button.y)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Only the low 16 bits of SDL's finger id are used, which gives ids from 1 to
                // 65536, so none equals the mouse's 0.
                const int id = kFingerIdBase + int(e.tfinger.fingerId & 0xffff);
                // SDL gives finger positions as fractions of the window, so they are scaled to
                // window units before toDesign: 0.5 in a window 1280 wide becomes 640.
                const Vec2 p = toDesign(e.tfinger.x * float(windowWidth_), e.tfinger.y * float(windowHeight_));
                if (e.type == SDL_FINGERDOWN) events->touchBegan(id, p);
                else if (e.type == SDL_FINGERMOTION) events->touchMoved(id, p);
                else events->touchEnded(id, p);
                break;
            }
            case SDL_KEYDOWN:
                // A key held down produces repeated down events; only the first is passed on.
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

// Returns the renderer's copy of a texture, making it on first use. The copy stays the view's; the
// caller must not destroy it. On a null result *id is left untouched.
SDL_Texture* View::textureFor(Texture2D* texture, uint64_t* id) {
    if (!texture || !renderer_) return nullptr;
    auto it = copies_.find(texture);
    if (it != copies_.end()) {
        // The same address may now belong to a newer texture.
        if (it->second.owner.lock().get() == texture) {
            if (id) *id = it->second.id;
            return it->second.texture;
        }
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
    // Each upload gets a new number. Stretched pictures are keyed by it instead of by address, so
    // a new texture at a reused address cannot pick up the scaled picture of an old one.
    copies_[texture] = Copy{texture->weak_from_this(), copy, ++lastTextureId_};
    if (id) *id = lastTextureId_;
    // Only after the upload has succeeded: on a failure above, the pixels stay for the next
    // attempt.
    texture->releasePixels();
    return copy;
}

// Frees the copies whose texture has no owner left. A texture's death does not do this by itself,
// so until this runs, or its address comes up again in textureFor, the copy stays in memory.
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

// After endFrame's swap, items_ holds the list of an earlier frame, so it has to be emptied before
// new items are added.
void View::beginFrame() { items_.clear(); }

// Draws shown_ from back to front. With a rectangle given, that area is first filled with opaque
// black and then every item touching it is drawn again, cut to it. Without the fill, translucent
// items would be blended over their own earlier result and grow denser with each redraw.
void View::drawItems(SDL_Renderer* renderer, const PixelRect* within) {
    const PixelRect surface{0, 0, getDrawWidth(), getDrawHeight()};
    if (within) {
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        const SDL_Rect r = ToSdl(*within);
        SDL_RenderFillRect(renderer, &r);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    // Runs of items with one texture and one scissor go to the renderer in one call.
    std::vector<float> xy, uv;
    std::vector<SDL_Color> colours;
    std::vector<int> indices;
    SDL_Texture* texture = nullptr;
    PixelRect scissor = surface;
    bool scissorSet = false;
    // Sends the gathered run as one call and empties the lists. It must run before texture or
    // scissor changes, because the call uses the current values of both. Without a texture, no uv
    // list is passed and the items are plain colour.
    auto send = [&] {
        if (indices.empty()) return;
        SDL_RenderGeometryRaw(renderer, texture, xy.data(), 2 * sizeof(float), colours.data(), sizeof(SDL_Color),
                              texture ? uv.data() : nullptr, 2 * sizeof(float), int(xy.size() / 2), indices.data(),
                              int(indices.size()), sizeof(int));
        xy.clear();
        uv.clear();
        colours.clear();
        indices.clear();
    };
    for (const DrawItem& shownItem : shown_) {
        // On the kept canvas a stretched picture is scaled once and then copied like any
        // other, which a scissor cuts exactly.
        const DrawItem item = canvas_ && shownItem.stretched ? unstretched(shownItem) : shownItem;
        PixelRect clip = item.clip;
        if (within) {
            if (!item.bounds.intersects(*within)) continue;
            clip = clip.intersection(*within);
        }
        // scissorSet is false until the first item, so that item sets the renderer's clip even if
        // its own equals the starting value.
        if (item.texture != texture || !(clip == scissor) || !scissorSet) {
            send();
            texture = item.texture;
            if (!(clip == scissor) || !scissorSet) {
                scissor = clip;
                scissorSet = true;
                // Unclipped stays unclipped, as a whole frame was always drawn.
                const SDL_Rect r = ToSdl(clip);
                SDL_RenderSetClipRect(renderer, clip == surface ? nullptr : &r);
            }
        }
        const int base = int(xy.size() / 2);
        xy.insert(xy.end(), std::begin(item.xy), std::end(item.xy));
        uv.insert(uv.end(), std::begin(item.uv), std::end(item.uv));
        const SDL_Color c{item.color.r, item.color.g, item.color.b, item.color.a};
        colours.insert(colours.end(), {c, c, c, c});
        // Four corners make two triangles sharing a diagonal. For the second item of a run base is
        // 4, and the indices are 4, 5, 6 and 4, 6, 7.
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    send();
    SDL_RenderSetClipRect(renderer, nullptr);
}

// Returns the item changed to show a copy already scaled to whole pixels. The copy is found by
// texture id, uv corners and size, so items that agree in these share it, whatever their tint.
DrawItem View::unstretched(const DrawItem& item) {
    const float w0 = item.xy[2] - item.xy[0], h0 = item.xy[5] - item.xy[3];
    const int w = int(std::lround(std::fabs(w0))), h = int(std::lround(std::fabs(h0)));
    // A size that rounds to nothing or exceeds 4096 gets no scaled copy; the item is then drawn
    // stretched as it is. The same happens if the target texture cannot be made.
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return item;
    Stretch key{item.textureId, {}, w, h};
    std::memcpy(key.uv, item.uv, sizeof key.uv);
    auto it = stretched_.find(key);
    if (it == stretched_.end()) {
        SDL_Texture* scaled = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!scaled) return item;
        SDL_SetTextureBlendMode(scaled, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(renderer_, scaled);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        // The picture's own pixels, scaled: its tint and opacity come when it is drawn.
        SDL_SetTextureBlendMode(item.texture, SDL_BLENDMODE_NONE);
        const float fw = float(w), fh = float(h);
        const float xy[8] = {0, 0, fw, 0, fw, fh, 0, fh};
        const SDL_Color white{255, 255, 255, 255};
        const SDL_Color colours[4] = {white, white, white, white};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometryRaw(renderer_, item.texture, xy, 2 * sizeof(float), colours, sizeof(SDL_Color), item.uv,
                              2 * sizeof(float), 4, indices, 6, sizeof(int));
        SDL_SetTextureBlendMode(item.texture, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(renderer_, nullptr);
        it = stretched_.emplace(key, Stretched{scaled, frame_}).first;
    }
    it->second.frame = frame_;
    DrawItem out = item;
    out.texture = it->second.texture;
    // Whole-pixel corners make the later draw a one-to-one copy. An item from 10.4 to 110.0 is
    // 99.6 wide: it gets a copy 100 wide, drawn from 10 to 110.
    const float x0 = float(std::lround(std::min(item.xy[0], item.xy[2])));
    const float y0 = float(std::lround(std::min(item.xy[1], item.xy[5])));
    const float x1 = x0 + float(w), y1 = y0 + float(h);
    const float xy[8] = {x0, y0, x1, y0, x1, y1, x0, y1};
    const float uv[8] = {0, 0, 1, 0, 1, 1, 0, 1};
    std::memcpy(out.xy, xy, sizeof xy);
    std::memcpy(out.uv, uv, sizeof uv);
    return out;
}

void View::forgetStretched() {
    // What the last two frames used stays: a whole redraw of the last one may follow.
    for (auto it = stretched_.begin(); it != stretched_.end();) {
        // When frame_ is 10, copies last used in frame 9 or 10 stay and those from frame 8 or
        // before are freed.
        if (it->second.frame + 1 < frame_) {
            SDL_DestroyTexture(it->second.texture);
            it = stretched_.erase(it);
        } else {
            ++it;
        }
    }
}

size_t View::StretchHash::operator()(const Stretch& k) const {
    // Width fills the upper half and height the lower, so 100 x 50 and 50 x 100 differ before any
    // mixing.
    uint64_t h = k.textureId * 0x9E3779B97F4A7C15ULL ^ (uint64_t(k.w) << 32 | uint64_t(k.h));
    uint32_t bits[8];
    // The bits of the floats are hashed, not their values as integers: 0.25 and 0.75 would both
    // turn into 0.
    std::memcpy(bits, k.uv, sizeof bits);
    for (uint32_t b : bits) h = (h ^ b) * 0x100000001B3ULL;
    return size_t(h);
}

void View::endFrame() {
    if (!renderer_) return;
    if (!canvas_) {
        shown_.swap(items_);
        // Clearing ignores the viewport: this also paints the bars black.
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        drawItems(renderer_, nullptr);
        return;
    }
    // The comparison needs the old list in shown_ and the new one in items_, so it has to come
    // before the swap. After a resize the old pixels no longer count, and the whole canvas is
    // taken.
    if (redrawWhole_) redrawn_.setWhole(canvas_->w, canvas_->h);
    else redrawn_.compare(shown_, items_, canvas_->w, canvas_->h);
    redrawWhole_ = false;
    shown_.swap(items_);
    ++frame_;
    for (const PixelRect& r : redrawn_.rects()) drawItems(renderer_, &r);
    // SDL may hold drawing commands back. They must have reached the canvas before its pixels are
    // read below by the scaler and the copy.
    SDL_RenderFlush(renderer_);
    forgetStretched();
    for (const PixelRect& r : redrawn_.rects()) {
        PixelRect shown = r;
        if (picture_) {
            // A canvas rectangle is turned into the part of the scaled picture it affects, and
            // only that part is scaled and copied.
            shown = scaler_.reach(r);
            scaler_.scale(canvas_, picture_, shown);
        }
        CopyRect(picture_ ? picture_ : canvas_, shown, output_, left_, top_);
        // Stored in output coordinates: with left_ at 437, a rectangle from x 10 to 50 is sent as
        // 447 to 487. When everything is to be sent anyway, no list is kept.
        if (!sendAll_) toSend_.push_back(PixelRect{shown.x0 + left_, shown.y0 + top_, shown.x1 + left_, shown.y1 + top_});
    }
}

// Without a canvas each frame is drawn whole, so there is always something to present. With one, a
// frame that changed nothing leaves no rectangles and gives false.
bool View::hasNewPicture() const { return !canvas_ || sendAll_ || !toSend_.empty(); }

void View::present() {
    // With no window there is nothing to show, but the pending marks are still cleared, so
    // hasNewPicture works the same for a canvas in memory.
    if (!renderer_ || !window_) {
        toSend_.clear();
        sendAll_ = false;
        return;
    }
    if (!canvas_) {
        SDL_RenderPresent(renderer_);
        return;
    }
    if (sendAll_) SDL_UpdateWindowSurface(window_);
    else if (!toSend_.empty()) {
        std::vector<SDL_Rect> rects;
        for (const PixelRect& r : toSend_) rects.push_back(ToSdl(r));
        SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size()));
    }
    toSend_.clear();
    sendAll_ = false;
}

// The surface passed in must measure width_ x height_, as picture_ does, or the canvas when no
// scaling is needed. The caller frees the result.
SDL_Surface* View::readPicture(SDL_Surface* picture) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    if (SDL_ConvertPixels(width_, height_, picture->format->format, picture->pixels, picture->pitch,
                          SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    ForceOpaque(s);
    return s;
}

// Draws the last frame from scratch instead of relying on the partial redraws, and returns it at
// picture size. The canvas ends up as it was, so the next endFrame can still build on it. Null
// without a canvas.
SDL_Surface* View::readWholeFrame() {
    if (!canvas_) return nullptr;
    // Drawn on the canvas's own renderer (the textures belong to it), then the kept pixels
    // are put back.
    SDL_Surface* kept = NewFrameSurface(canvas_->w, canvas_->h);
    if (!kept) return nullptr;
    CopyRect(canvas_, PixelRect{0, 0, canvas_->w, canvas_->h}, kept, 0, 0);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    drawItems(renderer_, nullptr);
    SDL_RenderFlush(renderer_);
    SDL_Surface* whole = canvas_;
    if (picture_) {
        whole = NewFrameSurface(width_, height_);
        if (whole) scaler_.scale(canvas_, whole, PixelRect{0, 0, width_, height_});
    }
    SDL_Surface* s = whole ? readPicture(whole) : nullptr;
    // whole may be the canvas itself, which must live on; only a scaled surface made here is
    // freed.
    if (whole && whole != canvas_) SDL_FreeSurface(whole);
    CopyRect(kept, PixelRect{0, 0, canvas_->w, canvas_->h}, canvas_, 0, 0);
    SDL_FreeSurface(kept);
    return s;
}

SDL_Surface* View::readFrame() {
    if (!renderer_) return nullptr;
    // The kept pixels are already complete, so nothing is drawn for this; the renderer is read
    // back only when there is no canvas.
    if (canvas_) return readPicture(picture_ ? picture_ : canvas_);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
        NuriLog("frame cannot be read: %s", SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    ForceOpaque(s);
    return s;
}

// Draws the scene first, then reads and writes that frame. False if the frame cannot be read or
// the file cannot be written.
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
