#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/DirtyRegion.h"
#include "engine/DrawItem.h"
#include "engine/FrameScaler.h"
#include "engine/Types.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

// Where frames go. A window view is a resizable portrait SDL window; a headless view has no
// window and no video subsystem: it draws with SDL's software renderer into a 540 x 960
// surface, and only when asked. The design space 540 x 960 (origin at the bottom left) fills
// the headless surface exactly; in a window of any other shape it is kept whole at its own
// proportions, as large as fits and centred, with black bars beside or above and below it.
//
// A window draws one of two ways. Where a GPU renders for SDL, every frame is drawn whole with
// the accelerated renderer, which costs it little. Where SDL's GL renderer would rasterise on
// the CPU (Mesa's llvmpipe or softpipe, or no GL at all), the view keeps its last frame in a
// 540 x 960 canvas instead: each frame redraws only the rectangles whose items changed (see
// DirtyRegion), scales just those onto the window's own surface and sends just those to the
// display. A kept-canvas view can also be made without a window, for tests and benchmarks.
namespace eng {

class Texture2D;

enum class ViewMode { Window, Headless };

class View {
public:
    ~View();
    // Null (and a log line) when SDL cannot give a window or a renderer.
    static std::unique_ptr<View> create(const std::string& name, ViewMode mode = ViewMode::Window);
    // A headless view of another output size (tests, the benchmark).
    static std::unique_ptr<View> createHeadless(int width, int height);
    // A headless view that draws as a window on a CPU does: through a kept canvas, changed
    // rectangles only, scaled onto an output surface of the given size.
    static std::unique_ptr<View> createKeptCanvas(int outputWidth, int outputHeight);

    // Which way a window draws: NURI_WINDOW_RENDERER=software or =accelerated in the
    // environment overrides what the driver suggests.
    static constexpr const char* kRendererVariable = "NURI_WINDOW_RENDERER";

    ViewMode getMode() const { return mode_; }
    const std::string& getName() const { return name_; }
    // Size in output pixels of the picture (the window's drawable area less the bars).
    int getFrameWidth() const { return width_; }
    int getFrameHeight() const { return height_; }
    // Where the picture starts in the drawable area, in output pixels from its top left.
    int getFrameLeft() const { return left_; }
    int getFrameTop() const { return top_; }
    // Window pixels -> design coordinates (outside the picture: beyond 0..540 x 0..960).
    Vec2 toDesign(float px, float py) const;
    // Design coordinates -> output pixels of the picture (y down).
    Vec2 toPixels(Vec2 design) const;

    // Window view: handles the window's events (mouse/finger -> touches, keys, minimise,
    // resize) and hands them to the director. Returns false when the window was closed.
    bool pollEvents();

    // Drawing, called by the director.
    SDL_Renderer* getRenderer() const { return renderer_; }
    // Whether frames go through the kept canvas (only changed rectangles are drawn).
    bool isKeptCanvas() const { return canvas_ != nullptr; }
    // Pixels of the surface the items of a frame are drawn on: the canvas, else the picture.
    int getDrawWidth() const;
    int getDrawHeight() const;
    // This view's copy of a texture, made on first use; null if it cannot be made. `id`
    // receives a number no earlier copy had.
    SDL_Texture* textureFor(Texture2D* texture, uint64_t* id = nullptr);
    // Frees the copies of textures that no longer exist.
    void purgeTextures();
    // A frame: beginFrame, the items in drawing order, endFrame (which draws them).
    void beginFrame();
    void addItem(const DrawItem& item) { items_.push_back(item); }
    void endFrame();
    // What the last endFrame redrew of the kept canvas (empty: nothing changed).
    const DirtyRegion& getRedrawn() const { return redrawn_; }
    // Whether present() has anything to show.
    bool hasNewPicture() const;
    void present();
    // Draws the running scene and writes it to a PNG. False (and a log line) on failure.
    bool saveFrame(const std::string& pngPath);
    // The current frame's pixels (RGBA8888 rows, top first); null on failure. Caller frees
    // with SDL_FreeSurface.
    SDL_Surface* readFrame();
    // The last frame's items drawn whole onto fresh surfaces and scaled whole, as readFrame
    // gives them: what the kept canvas must equal. Null when not a kept canvas.
    SDL_Surface* readWholeFrame();

private:
    View() = default;
    void updateSize();
    bool makeCanvas();
    void sizePicture();
    void drawItems(SDL_Renderer* renderer, const PixelRect* within);
    DrawItem unstretched(const DrawItem& item);
    void forgetStretched();
    SDL_Surface* readPicture(SDL_Surface* picture);

    ViewMode mode_ = ViewMode::Headless;
    std::string name_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* target_ = nullptr;
    // The kept-canvas path: the design-size canvas and its renderer (renderer_), the picture
    // scaled to the window's size, and the surface it is shown on (the window's, or owned).
    SDL_Surface* canvas_ = nullptr;
    SDL_Surface* picture_ = nullptr;
    SDL_Surface* output_ = nullptr;
    bool ownsOutput_ = false;
    // Stretched pictures scaled once, by picture, cell and size, with the frame that last used
    // each.
    struct Stretch {
        uint64_t textureId;
        float uv[8];
        int w, h;
        bool operator==(const Stretch& o) const {
            if (textureId != o.textureId || w != o.w || h != o.h) return false;
            for (int i = 0; i < 8; ++i)
                if (uv[i] != o.uv[i]) return false;
            return true;
        }
    };
    struct StretchHash {
        size_t operator()(const Stretch& k) const;
    };
    struct Stretched {
        SDL_Texture* texture;
        uint64_t frame;
    };
    std::unordered_map<Stretch, Stretched, StretchHash> stretched_;
    uint64_t frame_ = 0;
    FrameScaler scaler_;
    std::vector<DrawItem> items_, shown_;
    DirtyRegion redrawn_;
    bool redrawWhole_ = true;
    // Output rectangles (whole output, bars included, when sendAll_) present() still has to show.
    std::vector<PixelRect> toSend_;
    bool sendAll_ = true;
    uint64_t lastTextureId_ = 0;
    int width_ = 0, height_ = 0;
    int left_ = 0, top_ = 0;
    int outputWidth_ = 0, outputHeight_ = 0;
    int windowWidth_ = 0, windowHeight_ = 0;
    bool mouseDown_ = false;
    struct Copy {
        std::weak_ptr<Texture2D> owner;
        SDL_Texture* texture;
        uint64_t id;
    };
    std::unordered_map<const Texture2D*, Copy> copies_;
};

}  // namespace eng
