#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/Types.h"

typedef struct _TTF_Font TTF_Font;

// Opened fonts by (path, size), and rendered texts by (font, size, text, box width,
// alignment). Text is rendered white and coloured at draw time, so one rendering serves
// every colour. The text cache is bounded: when it is full it starts afresh (labels keep
// their own textures).
namespace eng {

class Texture2D;

class TextCache {
public:
    ~TextCache();
    // Null (one log line per path) when the font cannot be opened.
    TTF_Font* font(const std::string& path, int pointSize);
    // Null for an empty text or a missing font. wrapWidth 0: break only at '\n'.
    // align: 0 left, 1 centre, 2 right.
    std::shared_ptr<Texture2D> render(const std::string& fontPath, int pointSize, const std::string& text,
                                      int wrapWidth, int align);
    void clear();
    size_t renderedCount() const { return texts_.size(); }

    static constexpr size_t kMaxTexts = 512;

private:
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::map<std::string, bool> failed_;
    std::map<std::string, std::shared_ptr<Texture2D>> texts_;
};

}  // namespace eng
