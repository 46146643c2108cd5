// Any bytes as the save file, of any length: the load never crashes or reads past what the
// file holds, always leaves a record that passes its own check (a rejected file gives the new
// player's defaults, never money made of its bytes), keeps whatever it could not use as the
// ".bad" copy byte for byte, and what it leaves saves and loads back unchanged. The same bytes
// load the same beside an older copy and the leftovers of killed saves, or with a directory
// where the copy would go.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/AppManager.h"
#include "app/HbUtil.h"
#include "base/Log.h"
#include "tools/fuzz/FuzzDir.h"

namespace {

constexpr size_t kRecord = AppManager::kRecordSize;

void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "broken property: %s\n", what);
    std::abort();
}

std::string RecordBytes(const AppManager* app) {
    return std::string(reinterpret_cast<const char*>(app), kRecord);
}

std::string Scrambled(std::string bytes) {
    HbUtil::SimpleEncrypt(reinterpret_cast<unsigned char*>(bytes.data()),
                          static_cast<int>(bytes.size()));
    return bytes;
}

int32_t Int32At(const std::string& bytes, size_t offset) {
    int32_t v;
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}

bool PassesCheck(const std::string& record) {
    return Int32At(record, 48) >= -1000 && Int32At(record, 52) >= -1000;
}

std::string NewPlayerRecord() {
    std::string r(kRecord, '\0');
    const uint64_t money = AppManager::kNewPlayerMoney;
    std::memcpy(&r[40], &money, sizeof money);
    r[56] = 1;  // music
    r[57] = 1;  // effects
    return r;
}

// Whatever the last input left in memory must not shine through.
void Poison(AppManager* app) {
    std::memset(static_cast<void*>(app), 0xCD, kRecord);
    app->welcome_pending = false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    NuriLogSetQuiet(true);
    AppManager::setSaveDirectory(fuzzdir::Path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string saveName = AppManager::kSaveFileName;
    const std::string badName = saveName + ".bad";
    const std::string file(reinterpret_cast<const char*>(data), size);
    fuzzdir::Clear();
    fuzzdir::WriteFile(saveName, data, size);

    AppManager* app = AppManager::GetInstance();
    Poison(app);
    Require(app->Load(), "Load returned false");
    const std::string record = RecordBytes(app);
    const bool newPlayer = app->welcome_pending;

    Require(app->check_save_file(), "the loaded record fails its own check");
    if (newPlayer) {
        Require(record == NewPlayerRecord(), "a new player's record is not the defaults");
        Require(fuzzdir::ReadFile(saveName) == Scrambled(record),
                "the new player's record was not saved at once");
    } else {
        const size_t used = size < kRecord ? size : kRecord;
        std::string raw(kRecord, '\0');
        std::memcpy(raw.data(), data, used);
        std::string unscrambled = raw;
        HbUtil::SimpleEncrypt(reinterpret_cast<unsigned char*>(unscrambled.data()),
                              static_cast<int>(used));
        if (PassesCheck(unscrambled))
            Require(record == unscrambled, "a good scrambled record was not taken as it is");
        else
            Require(record == raw, "the record is neither reading of the file");
        Require(fuzzdir::ReadFile(saveName) == file, "loading changed the save file");
    }

    // Anything not taken whole as it stands is kept for the player, byte for byte.
    const bool copyExpected = size > 0 && (size != kRecord || newPlayer);
    bool copyExists = false;
    const std::string copy = fuzzdir::ReadFile(badName, &copyExists);
    Require(copyExists == copyExpected, "the .bad copy is missing or was made for a good file");
    if (copyExpected) Require(copy == file, "the .bad copy differs from the file");
    const std::string names = fuzzdir::ListNames();
    Require(names == saveName + " " || names == saveName + " " + badName + " ",
            "loading left a stray file behind");

    // What the load left is a record the game can keep: it saves and loads back unchanged.
    Require(app->Save(), "the loaded record could not be saved");
    Poison(app);
    Require(app->Load(), "Load returned false");
    Require(RecordBytes(app) == record, "the record changed over a save and a load");
    Require(!app->welcome_pending, "a saved record loaded back as a new player");
    Require(fuzzdir::ReadFile(badName) == copy, "a good file replaced the .bad copy");

    // The same file in a directory that has seen trouble before: an older copy, and what kills
    // left of a save and of a copy. The record is the same; only what was cut short goes.
    const std::string older = "an older copy";
    fuzzdir::Clear();
    fuzzdir::WriteFile(saveName, data, size);
    fuzzdir::WriteFile(badName, reinterpret_cast<const unsigned char*>(older.data()), older.size());
    fuzzdir::WriteFile(saveName + ".Ab12Cd", data, size / 2);
    fuzzdir::WriteFile(badName + ".Zz99Yy", data, size / 3);
    Poison(app);
    Require(app->Load(), "Load returned false");
    Require(RecordBytes(app) == record && app->welcome_pending == newPlayer,
            "what else lay in the directory changed the record");
    Require(fuzzdir::ReadFile(badName) == (copyExpected ? file : older),
            "the .bad copy is not the file, or an older copy was lost for a good file");
    Require(fuzzdir::ListNames() == saveName + " " + badName + " ",
            "what kills left was not cleared");

    // A directory where the copy would go: no copy, but the same record, and the directory
    // and what is in it stay.
    fuzzdir::Clear();
    fuzzdir::WriteFile(saveName, data, size);
    fuzzdir::MakeDirectory(badName);
    fuzzdir::WriteFile(badName + "/keep", data, size);
    Poison(app);
    Require(app->Load(), "Load returned false");
    Require(RecordBytes(app) == record && app->welcome_pending == newPlayer,
            "a directory in the copy's place changed the record");
    Require(fuzzdir::ReadFile(badName + "/keep") == file,
            "the directory in the copy's place was touched");
    Require(fuzzdir::ListNames() == saveName + " " + badName + " ",
            "a failed copy left a file behind");
    return 0;
}
