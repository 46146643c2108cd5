/*
 * Keeps opened fonts by path and size, and rendered texts as textures, so that a repeated request
 * costs a lookup. render gets its font through font, and both return null on failure. Fonts belong
 * to the cache and are closed by clear, after which pointers handed out earlier are invalid.
 */
#include "engine/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "base/Log.h"
#include "engine/FileUtils.h"
#include "engine/Texture2D.h"

namespace eng {

TextCache::~TextCache() { clear(); }

TTF_Font* TextCache::font(const std::string& path, int pointSize) {
    if (pointSize < 1) pointSize = 1;
    const auto key = std::make_pair(path, pointSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    // Failures are kept by path alone: after one, no new size of that font is tried until clear.
    if (failed_.count(path)) return nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        NuriLog("TrueType text unavailable: %s", TTF_GetError());
        failed_[path] = true;
        return nullptr;
    }
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    TTF_Font* f = full.empty() ? nullptr : TTF_OpenFont(full.c_str(), pointSize);
    if (!f) {
        NuriLog("font %s cannot be opened: %s", path.c_str(), TTF_GetError());
        failed_[path] = true;
        return nullptr;
    }
    fonts_[key] = f;
    return f;
}

std::shared_ptr<Texture2D> TextCache::render(const std::string& fontPath, int pointSize, const std::string& text,
                                             int wrapWidth, int align) {
    if (text.empty()) return nullptr;
    TTF_Font* f = font(fontPath, pointSize);
    if (!f) return nullptr;
    std::string key = fontPath;
    // The separators keep the numbers apart: size 1 with wrap 23 would otherwise read like size 12
    // with wrap 3.
    key += '\x1f' + std::to_string(pointSize) + '\x1f' + std::to_string(wrapWidth) + '\x1f' + std::to_string(align) +
           '\x1f' + text;
    if (auto it = texts_.find(key); it != texts_.end()) return it->second;
    // Alignment is state of the shared font, so it is set before each rendering.
    TTF_SetFontWrappedAlign(f, align == 1 ? TTF_WRAPPED_ALIGN_CENTER : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                                                  : TTF_WRAPPED_ALIGN_LEFT);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                    Uint32(wrapWidth > 0 ? wrapWidth : 0));
    if (!s) {
        NuriLog("text cannot be drawn with %s: %s", fontPath.c_str(), TTF_GetError());
        return nullptr;
    }
    auto t = Texture2D::createWithSurface(s);
    // A full cache is emptied whole; textures still held elsewhere live on through their
    // shared_ptr.
    if (texts_.size() >= kMaxTexts) texts_.clear();
    texts_[key] = t;
    return t;
}

void TextCache::clear() {
    texts_.clear();
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
    fonts_.clear();
    failed_.clear();
}

}  // namespace eng
