#include "app/AppManager.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

#include "app/HbUtil.h"
#include "base/Log.h"

namespace {

// A file shorter than this does not reach the last member the game reads, so padding it with
// zeros would hand the player a record that is mostly invented; it is taken as missing instead.
constexpr size_t kShortestUsableFile = offsetof(AppManager, reserved_220);

constexpr const char* kBadCopySuffix = ".bad";

// No record is near this long; a longer file is read only this far.
constexpr size_t kLongestReadFile = 64 * 1024;

unsigned char* recordBytes(AppManager* app) { return reinterpret_cast<unsigned char*>(app); }

// The save file's size, -1 when there is none.
long long saveFileSize() {
    struct stat st {};
    const std::string path = HbUtil::getWritablePath() + AppManager::kSaveFileName;
    return stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

bool saveFileExists() { return saveFileSize() >= 0; }

// Whatever the player had stays beside the save file before the next save replaces it.
void keepBadCopy(const char* why) {
    if (saveFileSize() == 0)
        NuriLog("save file %s; it is empty, so there is nothing to keep", why);
    else if (HbUtil::KeepCopy(AppManager::kSaveFileName, kBadCopySuffix))
        NuriLog("save file %s; kept a copy as %s%s", why, AppManager::kSaveFileName, kBadCopySuffix);
    else
        NuriLog("save file %s; no copy could be kept", why);
}

// A file that is there but cannot be read may hold the player's whole record (a read that fails
// for the moment); the new player's save must not replace it, so when no copy can be read off
// it, the file itself is moved aside.
void keepUnreadable() {
    if (saveFileSize() == 0) {
        NuriLog("save file unreadable; it is empty, so there is nothing to keep");
    } else if (HbUtil::KeepCopy(AppManager::kSaveFileName, kBadCopySuffix)) {
        NuriLog("save file unreadable; kept a copy as %s%s", AppManager::kSaveFileName,
                kBadCopySuffix);
    } else if (HbUtil::MoveAside(AppManager::kSaveFileName, kBadCopySuffix)) {
        NuriLog("save file unreadable; moved it to %s%s", AppManager::kSaveFileName,
                kBadCopySuffix);
    } else {
        NuriLog("save file unreadable; it could neither be copied nor moved");
    }
}

bool moveAside(const char* why) {
    if (HbUtil::MoveAside(AppManager::kSaveFileName, kBadCopySuffix)) {
        NuriLog("save file %s; moved it to %s%s", why, AppManager::kSaveFileName, kBadCopySuffix);
        return true;
    }
    NuriLog("save file %s; it could not be moved aside", why);
    return false;
}

// The defaults, the welcome toast, and the file written at once.
void startNewPlayer(AppManager* app) {
    app->setNewPlayerRecord();
    app->welcome_pending = true;
    app->Save();
}

}  // namespace

AppManager::AppManager() { std::memset(static_cast<void*>(this), 0, kRecordSize); }

AppManager* AppManager::GetInstance() {
    static AppManager instance;
    return &instance;
}

void AppManager::setSaveDirectory(const std::string& path) {
    GetInstance()->save_directory = path;
}

std::string AppManager::getSaveDirectory() {
    const std::string& set = GetInstance()->save_directory;
    if (!set.empty()) return set;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/nuripae";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share/nuripae";
    return "nuripae";
}

void AppManager::setNewPlayerRecord() {
    std::memset(static_cast<void*>(this), 0, kRecordSize);
    money = kNewPlayerMoney;
    bgm_on = 1;
    eff_on = 1;
    vibrate_on = 0;
    option_reserved = 0;
}

bool AppManager::check_save_file() const {
    return play_count >= -1000 && reserved_count >= -1000;
}

std::unique_ptr<AppManager> AppManager::ReadSaveFile(std::string* why) {
    auto refuse = [why](const char* reason) {
        if (why != nullptr) *why = reason;
        return std::unique_ptr<AppManager>();
    };
    unsigned char* data = nullptr;
    size_t size = 0;
    // Only as much as the launch reads: a huge file under the name is no record either.
    HbUtil::LoadFile(kSaveFileName, &data, &size, kLongestReadFile);
    if (data == nullptr) return refuse(saveFileExists() ? "the save file cannot be read" : "there is no save file");
    if (size != kRecordSize) {
        std::free(data);
        return refuse("the save file is not one whole record");
    }
    std::unique_ptr<AppManager> record(new AppManager());
    HbUtil::SimpleEncrypt(data, static_cast<int>(size));
    std::memcpy(recordBytes(record.get()), data, kRecordSize);
    std::free(data);
    if (!record->check_save_file()) return refuse("the save file's record fails the check");
    return record;
}

bool AppManager::Load() {
    unsigned char* data = nullptr;
    size_t size = 0;
    HbUtil::RemoveLeftovers(kSaveFileName);
    HbUtil::RemoveLeftovers((std::string(kSaveFileName) + kBadCopySuffix).c_str());
    HbUtil::LoadFile(kSaveFileName, &data, &size, kLongestReadFile);
    std::memset(static_cast<void*>(this), 0, kRecordSize);

    if (data != nullptr && size < kShortestUsableFile) {
        keepBadCopy("too short");
        std::free(data);
        data = nullptr;
    } else if (data == nullptr && saveFileExists()) {
        keepUnreadable();
    }

    if (data == nullptr) {
        startNewPlayer(this);
        return true;
    }

    // Only the start of a file far too long was read. Copying it whole could fill the disk, so
    // it is moved aside whole, and the record taken from it is written back at once.
    const bool movedAside =
        saveFileSize() > static_cast<long long>(size) && moveAside("far too long");
    if (!movedAside && size != kRecordSize)
        keepBadCopy(size < kRecordSize ? "short" : "too long");
    // Only the bytes actually read are used; a short record is padded with zeros.
    const size_t used = size < kRecordSize ? size : kRecordSize;
    unsigned char block[kRecordSize] = {};
    std::memcpy(block, data, used);
    std::free(data);

    HbUtil::SimpleEncrypt(block, static_cast<int>(used));
    std::memcpy(recordBytes(this), block, kRecordSize);
    if (!check_save_file()) {
        // An old unscrambled record: take the bytes as they were in the file.
        HbUtil::SimpleEncrypt(block, static_cast<int>(used));
        std::memcpy(recordBytes(this), block, kRecordSize);
    }
    if (!check_save_file()) {
        // Neither reading is a record the game wrote. Its money would be noise, and a different
        // noise after every save and launch (the next save scrambles it, the next load takes it
        // raw again), so the bytes are kept beside and the player starts anew.
        if (size == kRecordSize && !movedAside) keepBadCopy("fails the check either way");
        startNewPlayer(this);
        return true;
    }
    // The file the record came from is no longer under the save file's name.
    if (movedAside) Save();
    return true;
}

bool AppManager::Save() {
    unsigned char block[kRecordSize];
    std::memcpy(block, recordBytes(this), kRecordSize);
    HbUtil::SimpleEncrypt(block, static_cast<int>(kRecordSize));
    if (HbUtil::SaveFile(kSaveFileName, block, kRecordSize)) return true;
    NuriLog("the record was not saved; the next save tries again");
    return false;
}
