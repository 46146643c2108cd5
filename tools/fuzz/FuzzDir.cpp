/*
 * Gives fuzz targets real files on disk for code that reads by path. Path() makes the directory on
 * its first call and the other functions reach it through that call, so no set-up step has to come
 * first. A failed creation or write aborts the process, while clearing and listing pass over file
 * system errors.
 */
#include "tools/fuzz/FuzzDir.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fuzzdir {

namespace {

void RemoveAtExit() {
    std::error_code ec;
    std::filesystem::remove_all(Path(), ec);
}

}  // namespace

const std::string& Path() {
    // Never destroyed: the clean-up at exit still reads it.
    static const std::string* path = new std::string([] {
        // mkdtemp writes the real name over the six X characters in place, so the pattern has to
        // be a writable string and is itself the result.
        std::string pattern =
            access("/dev/shm", W_OK) == 0 ? "/dev/shm/nuri-fuzz-XXXXXX" : "/tmp/nuri-fuzz-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        std::atexit(RemoveAtExit);
        return pattern;
    }());
    return *path;
}

void Clear() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Path(), ec))
        std::filesystem::remove_all(entry.path(), ec);
}

void WriteFile(const std::string& name, const unsigned char* data, size_t size) {
    std::ofstream out(Path() + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) std::abort();
}

void MakeDirectory(const std::string& name) {
    // create_directory returns false for a directory that already exists, so making the same name
    // twice without Clear() between aborts too.
    if (!std::filesystem::create_directory(Path() + "/" + name)) std::abort();
}

// A file that can't be opened reads as an empty string; only `exists` tells it from an empty file.
std::string ReadFile(const std::string& name, bool* exists) {
    std::ifstream in(Path() + "/" + name, std::ios::binary);
    if (exists != nullptr) *exists = static_cast<bool>(in);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A space follows each name, the last included: files b and a give "a b ", an empty directory
// gives "". Directory order is unspecified, hence the sort.
std::string ListNames() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Path(), ec))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    std::string out;
    for (const auto& n : names) out += n + " ";
    return out;
}

}  // namespace fuzzdir
