/*
 * Resolves file names against a resource root and reads or writes whole files. Reading, writing
 * and the existence test pass their path through fullPathForFilename, so a relative name lands
 * under the resource root, for writes too. Both directory setters store a trailing '/', which lets
 * paths be joined by plain concatenation.
 */
#include "engine/FileUtils.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/Log.h"

namespace eng {

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

void FileUtils::setResourceRoot(const std::string& dir) {
    root_ = dir;
    if (!root_.empty() && root_.back() != '/') root_ += '/';
}

std::string FileUtils::fullPathForFilename(const std::string& path) const {
    if (path.empty() || path.front() == '/') return path;
    return root_ + path;
}

void FileUtils::setWritablePath(const std::string& dir) {
    writable_ = dir;
    if (!writable_.empty() && writable_.back() != '/') writable_ += '/';
}

std::string FileUtils::getWritablePath() {
    if (writable_.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        if (xdg && *xdg == '/')
            setWritablePath(std::string(xdg) + "/nuripae");
        else if (home && *home)
            setWritablePath(std::string(home) + "/.local/share/nuripae");
        else
            setWritablePath("./nuripae");
    }
    // This runs on every call, so a directory deleted since the last one is made again.
    if (!createDirectories(writable_)) {
        NuriLog("writable directory %s cannot be created", writable_.c_str());
        return "";
    }
    return writable_;
}

bool FileUtils::createDirectories(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // The result comes from the end state, because create_directories returns false for a
    // directory that already exists.
    return std::filesystem::is_directory(dir, ec);
}

bool FileUtils::isFileExist(const std::string& path) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(fullPathForFilename(path), ec);
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& path) const {
    std::ifstream in(fullPathForFilename(path), std::ios::binary);
    if (!in) return {};
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& path) const {
    const std::string full = fullPathForFilename(path);
    const std::string temp = full + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
        // Bytes may still sit in the stream's buffer, so a full disk could show only on this
        // flush; the test below must come after it.
        out.flush();
        if (!out) {
            out.close();
            std::remove(temp.c_str());
            return false;
        }
    }
    // The inner scope has closed the stream by now. The temporary file lies beside its target,
    // which keeps the rename within one directory.
    if (std::rename(temp.c_str(), full.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace eng
