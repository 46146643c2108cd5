/*
 * Loads, replaces, copies, renames and tidies up private files; the forms without a directory pass
 * getWritablePath() to the In forms. A save goes through makeDirectories, mkstemp, writeAll, fsync
 * and rename, so a reader finds either the old file or the complete new one, and KeepCopy takes
 * the same path through SaveFile. SaveFileIn and RemoveLeftoversIn are tied by the temporary name,
 * which isTempOf recognises, so the clean-up must not run while a save of the same file is under
 * way. SimpleEncrypt stands apart: neither loading nor saving applies it.
 */
#include "app/HbUtil.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/AppManager.h"
#include "base/Log.h"

namespace {

// The scrambling key of the save file; any fixed value works as long as it never changes, since
// files already on players' phones were written with it.
constexpr unsigned char kScrambleKey[4] = {0x5A, 0xC3, 0x17, 0x8E};

// mkdir -p: every missing component of `dir` is created.
bool makeDirectories(const std::string& dir) {
    if (dir.empty()) return false;
    std::string path;
    size_t pos = 0;
    while (pos != std::string::npos) {
        // Searching from pos + 1 steps over a leading slash: "/a/b" creates "/a", then "/a/b".
        pos = dir.find('/', pos + 1);
        path = dir.substr(0, pos);
        if (path.empty()) continue;
        // EEXIST is also reported when a plain file has the name, which is why the finished path
        // is checked with stat below.
        if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat st {};
    return stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The temporary name SaveFile writes to before the rename: the file's name, a dot and the six
// letters or digits mkstemp puts in place of its pattern.
constexpr const char kTempPattern[] = ".XXXXXX";
// sizeof counts the terminating zero, so the tail is 8 - 1 = 7 characters.
constexpr size_t kTempTail = sizeof kTempPattern - 1;

bool isTempOf(const std::string& entry, const std::string& fileName) {
    // The length test comes first and keeps the later indexing in range. For "save.dat",
    // "save.dat.a1B2c3" matches, while "save.dat.bak" is too short and is kept.
    if (entry.size() != fileName.size() + kTempTail ||
        entry.compare(0, fileName.size(), fileName) != 0 || entry[fileName.size()] != '.')
        return false;
    for (size_t i = fileName.size() + 1; i < entry.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(entry[i]))) return false;
    return true;
}

// write may take only part of the block, so the loop goes on from where it stopped. An interrupted
// call is retried; a result of 0 counts as failure, or the loop could spin for ever.
bool writeAll(int fd, const unsigned char* data, size_t size) {
    while (size > 0) {
        ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Makes a finished rename durable; a directory that cannot be opened or synced does not undo
// the rename, so this is best effort.
void syncDirectory(const std::string& dir) {
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

std::string withSlash(std::string dir) {
    // An empty directory stays empty, since a slash alone would mean the root.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace

std::string HbUtil::getWritablePath() { return withSlash(AppManager::getSaveDirectory()); }

void HbUtil::LoadFile(const char* fileName, unsigned char** data, size_t* size, size_t maxSize) {
    LoadFileIn(getWritablePath(), fileName, data, size, maxSize);
}

void HbUtil::LoadFileIn(const std::string& directory, const char* fileName, unsigned char** data,
                        size_t* size, size_t maxSize) {
    if (data == nullptr || size == nullptr) return;
    *data = nullptr;
    *size = 0;
    if (fileName == nullptr || maxSize == 0) return;
    const std::string path = withSlash(directory) + fileName;
    // Without O_NONBLOCK a pipe under the name would hold the caller until a writer came.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    // A directory or device under the name would report a meaningless length.
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        NuriLog("%s is not a regular file", path.c_str());
        close(fd);
        return;
    }
    // Once fdopen succeeds the stream owns fd, so from here on fclose alone closes it.
    FILE* f = fdopen(fd, "rb");
    if (f == nullptr) {
        close(fd);
        return;
    }
    long length = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) length = std::ftell(f);
    // An empty file ends here with null and 0, so a caller cannot tell it from a missing one.
    if (length <= 0 || std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        return;
    }
    const size_t wanted = std::min(static_cast<size_t>(length), maxSize);
    auto* buffer = static_cast<unsigned char*>(std::malloc(wanted));
    if (buffer == nullptr) {
        std::fclose(f);
        return;
    }
    // The size reported is what was actually read, so a caller never looks past the data.
    const size_t got = std::fread(buffer, 1, wanted, f);
    std::fclose(f);
    if (got == 0) {
        std::free(buffer);
        return;
    }
    *data = buffer;
    *size = got;
}

bool HbUtil::SaveFile(const char* fileName, const unsigned char* data, size_t size) {
    return SaveFileIn(getWritablePath(), fileName, data, size);
}

bool HbUtil::SaveFileIn(const std::string& directory, const char* fileName,
                        const unsigned char* data, size_t size) {
    if (fileName == nullptr || data == nullptr || size == 0) return false;
    const std::string dir = withSlash(directory);
    // For an empty directory size() - 1 wraps round, substr returns an empty string and
    // makeDirectories refuses it.
    if (!makeDirectories(dir.substr(0, dir.size() - 1))) {
        NuriLog("cannot create the directory %s: %s", dir.c_str(), std::strerror(errno));
        return false;
    }
    const std::string path = dir + fileName;
    // The temporary file sits in the target's directory because rename cannot cross file systems.
    // mkstemp writes the name it chose into temp, which rename and unlink then use.
    std::string temp = path + kTempPattern;
    int fd = mkstemp(temp.data());
    if (fd < 0) {
        NuriLog("cannot create a file in %s: %s", dir.c_str(), std::strerror(errno));
        return false;
    }
    bool ok = writeAll(fd, data, size);
    // errno is kept at once, as the calls that follow may overwrite it before the log line; err is
    // read only after a failure.
    int err = errno;
    // The data must reach the disk before the rename, or a power cut could leave the real name on
    // an incomplete file.
    if (ok && fsync(fd) != 0) {
        ok = false;
        err = errno;
    }
    // close is called before ok is tested, so the descriptor is released after a failed write too,
    // and the first error stays the one reported.
    if (close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        unlink(temp.c_str());
        NuriLog("cannot write %s: %s", path.c_str(), std::strerror(err));
        return false;
    }
    syncDirectory(dir);
    return true;
}

bool HbUtil::KeepCopy(const char* fileName, const char* suffix) {
    if (fileName == nullptr || suffix == nullptr) return false;
    const std::string path = getWritablePath() + fileName;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    std::string content;
    char chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) content.append(chunk, n);
    // fread returns 0 both at the end and on an error; only ferror tells them apart and keeps a
    // partial copy from being saved.
    const bool readOk = !std::ferror(f);
    std::fclose(f);
    if (!readOk) return false;
    // SaveFile refuses a size of 0, so an empty source counts as success without a copy being
    // written.
    if (content.empty()) return true;
    const std::string copyName = std::string(fileName) + suffix;
    return SaveFile(copyName.c_str(), reinterpret_cast<const unsigned char*>(content.data()),
                    content.size());
}

bool HbUtil::MoveAside(const char* fileName, const char* suffix) {
    if (fileName == nullptr || suffix == nullptr) return false;
    const std::string dir = getWritablePath();
    const std::string path = dir + fileName;
    struct stat st {};
    // lstat does not follow links, so a symbolic link under the name is refused rather than moved.
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (std::rename(path.c_str(), (path + suffix).c_str()) != 0) return false;
    syncDirectory(dir);
    return true;
}

void HbUtil::RemoveLeftovers(const char* fileName) { RemoveLeftoversIn(getWritablePath(), fileName); }

void HbUtil::RemoveLeftoversIn(const std::string& directory, const char* fileName) {
    if (fileName == nullptr) return;
    const std::string dir = withSlash(directory);
    DIR* d = opendir(dir.c_str());
    if (d == nullptr) return;
    const std::string name = fileName;
    int removed = 0;
    while (const dirent* entry = readdir(d)) {
        // A file that cannot be unlinked is passed over and left out of the count.
        if (isTempOf(entry->d_name, name) && unlink((dir + entry->d_name).c_str()) == 0) ++removed;
    }
    closedir(d);
    if (removed > 0)
        NuriLog("removed %d unfinished save%s of %s", removed, removed == 1 ? "" : "s", fileName);
}

void HbUtil::SimpleEncrypt(unsigned char* data, int length) {
    if (data == nullptr || length <= 0) return;
    // The key position restarts at 0 with each call, so byte 5 uses key byte 1. Data handled in
    // pieces must be split at multiples of 4 to match a single pass.
    for (int i = 0; i < length; ++i) data[i] ^= kScrambleKey[i % 4];
}
