/*
 * Wraps an SDL surface as a shared image whose pixels can be dropped and loaded again when it has
 * a path.
 */
#include "engine/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace eng {

Texture2D::~Texture2D() {
    if (surface_) SDL_FreeSurface(surface_);
}

std::shared_ptr<Texture2D> Texture2D::createWithSurface(SDL_Surface* surface, const std::string& path) {
    if (!surface) return nullptr;
    std::shared_ptr<Texture2D> t(new Texture2D());
    t->surface_ = surface;
    // The size is copied out so that it stays known after the pixels are released.
    t->width_ = surface->w;
    t->height_ = surface->h;
    t->path_ = path;
    return t;
}

std::shared_ptr<Texture2D> Texture2D::createWithRGBA(const uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    // Rows are copied one at a time because the surface's pitch may be wider than width * 4 bytes.
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, rgba + size_t(y) * width * 4, size_t(width) * 4);
    return createWithSurface(s);
}

SDL_Surface* Texture2D::pixels() {
    // A failed load leaves surface_ null, so the next call tries again.
    if (!surface_ && !path_.empty()) surface_ = IMG_Load(path_.c_str());
    return surface_;
}

void Texture2D::releasePixels() {
    if (path_.empty() || !surface_) return;
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

}  // namespace eng
