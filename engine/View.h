#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Types.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

// Where frames go. A window view is a resizable portrait SDL window with a hardware
// renderer; a headless view has no window and no video subsystem: it draws with SDL's
// software renderer into a 540 x 960 surface, and only when asked. The design space
// 540 x 960 (origin at the bottom left) fills the headless surface exactly; in a window of any
// other shape it is kept whole at its own proportions, as large as fits and centred, with
// black bars beside or above and below it.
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
    // This view's copy of a texture, made on first use; null if it cannot be made.
    SDL_Texture* textureFor(Texture2D* texture);
    // Frees the copies of textures that no longer exist.
    void purgeTextures();
    void beginFrame();
    void present();
    // Draws the running scene and writes it to a PNG. False (and a log line) on failure.
    bool saveFrame(const std::string& pngPath);
    // The current frame's pixels (RGBA8888 rows, top first); null on failure. Caller frees
    // with SDL_FreeSurface.
    SDL_Surface* readFrame();

private:
    View() = default;
    void updateSize();

    ViewMode mode_ = ViewMode::Headless;
    std::string name_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* target_ = nullptr;
    int width_ = 0, height_ = 0;
    int left_ = 0, top_ = 0;
    int outputWidth_ = 0, outputHeight_ = 0;
    int windowWidth_ = 0, windowHeight_ = 0;
    bool mouseDown_ = false;
    struct Copy {
        std::weak_ptr<Texture2D> owner;
        SDL_Texture* texture;
    };
    std::unordered_map<const Texture2D*, Copy> copies_;
};

}  // namespace eng
