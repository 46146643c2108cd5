/*
 * Checks how the player's record travels between memory and the save file, and what loading does
 * when the file is missing, unscrambled, of the wrong length or damaged. The usual path is to fill
 * the record, Save it or write chosen bytes in its place, blank the application with resetApp,
 * Load, and compare bytes; without the blanking, old values in the singleton could pass for loaded
 * ones. Loading tries the unscrambled bytes first, then the bytes as they stand, and starts a new
 * player if neither passes the check.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>

#include "app/AppManager.h"
#include "app/HbUtil.h"
#include "base/Log.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/SaveFixture.h"

namespace {

using apptest::fileExists;
using apptest::recordOf;
using apptest::readFile;
using apptest::writeFile;

// Works on its own copy, as the scrambler changes bytes in place. Scrambling twice gives the input
// back, so the tests use this both to write a file's content and to read one.
std::string scrambled(std::string bytes) {
    HbUtil::SimpleEncrypt(reinterpret_cast<unsigned char*>(bytes.data()),
                          static_cast<int>(bytes.size()));
    return bytes;
}

class SaveFile : public apptest::SaveDirFixture<apptest::TempDir> {
protected:
    // A record a player might have, reserved bytes included.
    std::string playedRecord() {
        app->setNewPlayerRecord();
        app->money = 123456789;
        app->best_win_money = 5000000;
        app->play_count = 42;
        app->win_count = 30;
        app->lose_count = 12;
        app->daily_time = 1770000000;
        app->daily_count = 3;
        app->no_ads_until = 1770000300;
        app->review_done = 1;
        // The reserved bytes get values other than zero so that a save or load that drops them
        // fails the byte comparison.
        app->reserved_0[7] = 0xA5;
        app->reserved_61[58] = 0x11;
        app->reserved_144[0] = 0x77;
        app->reserved_200[3] = 0x99;
        app->reserved_220[987] = 0xEE;
        app->option_reserved = 0x42;
        return recordOf(app);
    }

    std::string badPath() const { return savePath() + ".bad"; }
};

TEST_F(SaveFile, FirstLaunchWritesANewPlayerAtOnce) {
    ASSERT_TRUE(app->Load());
    EXPECT_EQ(app->money, 1000000u);
    EXPECT_EQ(app->bgm_on, 1);
    EXPECT_EQ(app->eff_on, 1);
    EXPECT_EQ(app->vibrate_on, 0);
    EXPECT_EQ(app->play_count, 0);
    EXPECT_EQ(app->daily_time, 0);
    EXPECT_TRUE(app->welcome_pending);
    // Save has not been called here, so the file must come from Load itself.
    const std::string file = readFile(savePath());
    ASSERT_EQ(file.size(), AppManager::kRecordSize);
    EXPECT_EQ(scrambled(file), recordOf(app));
    EXPECT_FALSE(fileExists(badPath()));
}

TEST_F(SaveFile, RoundTripKeepsEveryByteAndScrambles) {
    const std::string before = playedRecord();
    ASSERT_TRUE(app->Save());
    // Save has to scramble a copy: scrambling the record in place would leave the running game
    // with noise.
    EXPECT_EQ(recordOf(app), before) << "saving changed the record in memory";
    const std::string file = readFile(savePath());
    EXPECT_NE(file, before) << "the file holds the record unscrambled";

    apptest::resetApp();
    ASSERT_TRUE(app->Load());
    EXPECT_EQ(recordOf(app), before);
    EXPECT_FALSE(app->welcome_pending);
    EXPECT_FALSE(fileExists(badPath()));
}

TEST_F(SaveFile, ScramblingIsItsOwnInverse) {
    const std::string record = playedRecord();
    EXPECT_EQ(scrambled(scrambled(record)), record);
    // A length of zero, a negative length and a null pointer must each be a no-op.
    unsigned char byte = 0x33;
    HbUtil::SimpleEncrypt(&byte, 0);
    HbUtil::SimpleEncrypt(&byte, -4);
    HbUtil::SimpleEncrypt(nullptr, 4);
    EXPECT_EQ(byte, 0x33);
}

// The file holds the record unscrambled, so Load has to fall back from the unscrambled reading to
// the bytes as they stand.
TEST_F(SaveFile, RawRecordIsTakenAsItIs) {
    const std::string raw = playedRecord();
    writeFile(savePath(), raw);
    apptest::resetApp();
    ASSERT_TRUE(app->Load());
    EXPECT_EQ(recordOf(app), raw);
    // The next save writes it scrambled, and it then loads through the normal path.
    ASSERT_TRUE(app->Save());
    EXPECT_EQ(scrambled(readFile(savePath())), raw);
}

TEST_F(SaveFile, CheckBoundaries) {
    struct Case {
        int32_t playCount;
        int32_t reservedCount;
        bool ok;
    };
    // Each count is accepted down to -1000 and refused at -1001. The row with -1000 twice shows
    // that they are judged apart and not by their sum, and the last row that large values are no
    // reason to refuse.
    const Case cases[] = {{0, 0, true},         {-1000, 0, true},   {-1001, 0, false},
                          {0, -1000, true},     {0, -1001, false},  {-1000, -1000, true},
                          {INT32_MIN, 0, false}, {INT32_MAX, INT32_MAX, true}};
    for (const auto& c : cases) {
        app->play_count = c.playCount;
        app->reserved_count = c.reservedCount;
        EXPECT_EQ(app->check_save_file(), c.ok) << c.playCount << ", " << c.reservedCount;
    }
}

// Files of the wrong length: never read past them, and keep what was there as ".bad".
TEST_F(SaveFile, WrongLengths) {
    const std::string full = scrambled(playedRecord());
    struct Case {
        const char* what;
        std::string content;
        bool newPlayer;
        bool badCopy;
    };
    // An empty file leaves nothing worth a copy. A hundred bytes are too few and give a new
    // player, while 600 still hold the used members, so the money survives. Extra bytes at the end
    // do not spoil the record.
    const Case cases[] = {
        {"empty", "", true, false},
        {"a few bytes", full.substr(0, 100), true, true},
        {"cut after the used members", full.substr(0, 600), false, true},
        {"trailing junk", full + std::string(92, 'x'), false, true},
        {"exact", full, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The copy left by an earlier row would otherwise be taken for this row's.
        std::remove(badPath().c_str());
        writeFile(savePath(), c.content);
        apptest::resetApp();
        ASSERT_TRUE(app->Load());
        if (c.newPlayer) {
            EXPECT_EQ(app->money, 1000000u);
            EXPECT_TRUE(app->welcome_pending);
            EXPECT_EQ(readFile(savePath()).size(), AppManager::kRecordSize);
        } else {
            EXPECT_EQ(app->money, 123456789u);
            EXPECT_EQ(app->daily_count, 3);
            EXPECT_FALSE(app->welcome_pending);
        }
        ASSERT_EQ(fileExists(badPath()), c.badCopy);
        if (c.badCopy) {
            EXPECT_EQ(readFile(badPath()), c.content);
        }
    }

    // A record cut short is padded with zeros past the cut.
    writeFile(savePath(), full.substr(0, 600));
    apptest::resetApp();
    // A stray value in memory shows that Load clears the tail itself and does not leave what the
    // record held before.
    app->reserved_220[987] = 0x55;
    ASSERT_TRUE(app->Load());
    EXPECT_EQ(app->reserved_220[987], 0);
    EXPECT_EQ(app->reserved_220[300], 0);
}

TEST_F(SaveFile, GarbageLoadsWithoutHarm) {
    std::string garbage(AppManager::kRecordSize, '\0');
    // A fixed seed gives the same noise in each run. The top byte is used because the low bits of
    // such a generator repeat after few steps.
    uint32_t x = 12345;
    for (auto& ch : garbage) {
        x = x * 1664525u + 1013904223u;
        ch = static_cast<char>(x >> 24);
    }
    writeFile(savePath(), garbage);
    ASSERT_TRUE(app->Load());
    EXPECT_TRUE(app->Save());
}

// Neither reading passes the check: the player starts anew, and the file is kept beside. Taking
// the raw bytes would give noise for money, and a different noise after every save and launch.
TEST_F(SaveFile, FailingBothReadingsStartsANewPlayerAndKeepsACopy) {
    std::string raw(AppManager::kRecordSize, '\0');
    const int32_t reservedCount = 1;           // negative once unscrambled
    const int32_t playCount = INT32_MIN;       // negative as it stands
    // Offsets 48 and 52 are where the record keeps reserved_count and play_count. The first value
    // spoils the unscrambled reading and the second the raw one, so neither can be taken.
    std::memcpy(&raw[48], &reservedCount, 4);
    std::memcpy(&raw[52], &playCount, 4);
    const std::string unscrambled = scrambled(raw);
    int32_t unscrambledReserved;
    std::memcpy(&unscrambledReserved, &unscrambled[48], 4);
    ASSERT_LT(unscrambledReserved, -1000) << "the fixture no longer fails the first reading";

    writeFile(savePath(), raw);
    ASSERT_TRUE(app->Load());
    EXPECT_TRUE(app->check_save_file());
    EXPECT_EQ(app->money, 1000000u);
    EXPECT_TRUE(app->welcome_pending);
    EXPECT_EQ(readFile(badPath()), raw);

    // What was loaded is what the next launch loads.
    const std::string loaded = recordOf(app);
    apptest::resetApp();
    ASSERT_TRUE(app->Load());
    EXPECT_EQ(recordOf(app), loaded);
    EXPECT_EQ(readFile(badPath()), raw);
}

TEST_F(SaveFile, SaveFileNameTakenByADirectory) {
    ASSERT_EQ(mkdir(savePath().c_str(), 0700), 0);
    // The first save cannot land on a directory, yet Load still succeeds with a new player in
    // memory.
    ASSERT_TRUE(app->Load());
    EXPECT_EQ(app->money, 1000000u);
    EXPECT_FALSE(app->Save());
}

TEST_F(SaveFile, UnwritableDirectoryReportsFailureAndKeepsTheRecord) {
    // Root ignores permission bits, but nothing can create a directory under a regular file.
    writeFile(dir.file("plain"), "x");
    AppManager::setSaveDirectory(dir.file("plain") + "/nuripae");
    ASSERT_TRUE(app->Load());
    EXPECT_EQ(app->money, 1000000u);
    const std::string before = recordOf(app);
    // Counted after Load, so the growth checked below is due to Save alone. Lines are counted even
    // while the log is quiet.
    const int logged = NuriLogLineCount();
    EXPECT_FALSE(app->Save());
    EXPECT_GT(NuriLogLineCount(), logged);
    EXPECT_EQ(recordOf(app), before);
}

TEST_F(SaveFile, CreatesTheDirectoryOnDemand) {
    AppManager::setSaveDirectory(dir.file("a/b/c"));
    ASSERT_TRUE(app->Load());
    EXPECT_TRUE(fileExists(dir.file("a/b/c/") + AppManager::kSaveFileName));
}

// A write that fails half-way must leave the previous file whole.
TEST_F(SaveFile, FailedWriteKeepsThePreviousFile) {
    playedRecord();
    ASSERT_TRUE(app->Save());
    const std::string good = readFile(savePath());
    app->money = 1;

    struct rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with an
    // error that Save can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // A hundred bytes is less than a record, so the write breaks off part-way. Just the soft limit
    // is lowered, as an ordinary process may raise it again up to the hard one.
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = app->Save();
    // Restored before the checks so that the limit does not touch other output of the test run.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(readFile(savePath()), good);
    EXPECT_EQ(app->money, 1u);
    EXPECT_EQ(apptest::countEntries(dir.path()), 1) << "a temporary file was left behind";

    ASSERT_TRUE(app->Save());
    apptest::resetApp();
    ASSERT_TRUE(app->Load());
    EXPECT_EQ(app->money, 1u);
}

TEST_F(SaveFile, FileFunctionsRefuseBadArguments) {
    // Starts as a non-null pointer that is not read, with a size of 99, so the checks show that a
    // failed load resets both.
    unsigned char* data = reinterpret_cast<unsigned char*>(&dir);
    size_t size = 99;
    HbUtil::LoadFile("missing", &data, &size);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(size, 0u);
    HbUtil::LoadFile("missing", nullptr, &size);
    HbUtil::LoadFile("missing", &data, nullptr);

    const unsigned char block[4] = {1, 2, 3, 4};
    EXPECT_FALSE(HbUtil::SaveFile("x", nullptr, 4));
    EXPECT_FALSE(HbUtil::SaveFile("x", block, 0));
    EXPECT_FALSE(fileExists(dir.file("x")));
    ASSERT_TRUE(HbUtil::SaveFile("x", block, 4));
    HbUtil::LoadFile("x", &data, &size);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(size, 4u);
    EXPECT_EQ(std::memcmp(data, block, 4), 0);
    // LoadFile hands the buffer over, and the caller releases it with free.
    std::free(data);
}

TEST(SaveDirectory, DefaultsFollowTheEnvironment) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An absolute XDG_DATA_HOME wins; when it is unset or relative, the directory falls back to
    // .local/share under HOME.
    const Case cases[] = {
        {"/data/xdg", "/home/p", "/data/xdg/nuripae"},
        {nullptr, "/home/p", "/home/p/.local/share/nuripae"},
        {"relative", "/home/p", "/home/p/.local/share/nuripae"},
    };
    const std::string oldXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    AppManager::setSaveDirectory("");
    for (const auto& c : cases) {
        if (c.xdg) setenv("XDG_DATA_HOME", c.xdg, 1); else unsetenv("XDG_DATA_HOME");
        setenv("HOME", c.home, 1);
        EXPECT_EQ(AppManager::getSaveDirectory(), c.expected);
    }
    AppManager::setSaveDirectory("/elsewhere");
    // A directory set by hand goes before the environment, and the writable path adds the closing
    // slash.
    EXPECT_EQ(HbUtil::getWritablePath(), "/elsewhere/");
    AppManager::setSaveDirectory("");
    if (oldXdg.empty()) unsetenv("XDG_DATA_HOME"); else setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
    setenv("HOME", oldHome.c_str(), 1);
}

}  // namespace
