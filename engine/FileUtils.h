#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Where files are: the resource root (pictures, sounds, font; set by the host) and the
// writable directory for private files.
namespace eng {

class FileUtils {
public:
    static FileUtils* getInstance();

    void setResourceRoot(const std::string& dir);
    const std::string& getResourceRoot() const { return root_; }
    // An absolute path is returned as it is; a relative one is joined to the resource root.
    std::string fullPathForFilename(const std::string& path) const;

    // The host sets it from --save-dir. Otherwise $XDG_DATA_HOME/nuripae, else
    // ~/.local/share/nuripae. Ends with '/'; created (with its parents) when first asked.
    // "" when it cannot be created (logged).
    void setWritablePath(const std::string& dir);
    std::string getWritablePath();

    bool isFileExist(const std::string& path) const;
    // Empty when the file cannot be read.
    std::vector<uint8_t> getDataFromFile(const std::string& path) const;
    // Writes through a temporary file and a rename, so a failed write leaves the old file.
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& path) const;
    static bool createDirectories(const std::string& dir);

private:
    FileUtils() = default;
    std::string root_;
    std::string writable_;
};

}  // namespace eng
