#pragma once
#include <memory>
#include <string>
#include <unordered_map>

// Every image is read once per process: textures are kept by the path they were asked for.
// Relative paths are looked up under the resource root (FileUtils).
namespace eng {

class Texture2D;

class TextureCache {
public:
    // PNG or JPEG. Null (and one log line naming the file) when it cannot be read.
    Texture2D* addImage(const std::string& path);
    // Puts a texture made elsewhere under a key of the caller's choosing.
    Texture2D* addTexture(const std::string& key, std::shared_ptr<Texture2D> texture);
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    size_t size() const { return textures_.size(); }

private:
    std::unordered_map<std::string, std::shared_ptr<Texture2D>> textures_;
};

}  // namespace eng
