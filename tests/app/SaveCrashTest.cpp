// The record survives whatever happens to the process or the disk while it is written: a kill
// at any instant leaves the old or the new record, whole; a write that fails leaves the file
// and the record in memory as they were, and the next save once the fault is gone succeeds.
#include <gtest/gtest.h>

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <random>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/AppManager.h"
#include "app/HbUtil.h"
#include "base/Log.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/SaveFixture.h"

namespace {

using apptest::countEntries;
using apptest::fileExists;
using apptest::readFile;
using apptest::recordOf;
using apptest::writeFile;

// Every save of the writer is record number n, written all through it, so a file pieced
// together from two saves, or from a save and nothing, does not pass as one.
void stampRecord(AppManager* app, uint64_t n) {
    app->money = n;
    app->best_win_money = n * 7;
    app->play_count = static_cast<int32_t>(n % 1000000);
    std::memset(app->reserved_0, static_cast<int>(n & 0xFF), sizeof app->reserved_0);
    std::memset(app->reserved_220, static_cast<int>((n * 31) & 0xFF), sizeof app->reserved_220);
}

bool stampedWhole(const AppManager* app) {
    const uint64_t n = app->money;
    for (uint8_t b : app->reserved_0)
        if (b != (n & 0xFF)) return false;
    for (uint8_t b : app->reserved_220)
        if (b != ((n * 31) & 0xFF)) return false;
    return app->best_win_money == n * 7 && app->play_count == static_cast<int32_t>(n % 1000000);
}

// A scratch directory in memory where the machine has one: a kill keeps the page cache, so
// what these tests prove holds on any disk, and they do not wait on syncs that other work on
// the same disk slows down.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = access("/dev/shm", W_OK) == 0 ? "/dev/shm/nuri-crash-XXXXXX"
                                                              : "/tmp/nuri-crash-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~ScratchDir() {
        chmod(m_path.c_str(), 0700);
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

class SaveCrash : public apptest::SaveDirFixture<ScratchDir> {};

// A writer process loads the record and saves it with a rising number, as fast as it can,
// until it is killed at a random instant; then the record is loaded as the next launch would.
TEST_F(SaveCrash, KilledWhileSavingLeavesTheOldOrTheNewRecord) {
    constexpr int kKills = 500;
    app->setNewPlayerRecord();
    stampRecord(app, 1);
    ASSERT_TRUE(app->Save());

    // The instants span the writer's start and its first few saves, however fast this disk
    // syncs today.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(app->Save());
    const auto saveUs = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now() - start).count() / 5;
    std::mt19937 random(20261225);
    std::uniform_int_distribution<int> instantUs(
        0, 2000 + 6 * static_cast<int>(std::min<int64_t>(saveUs, 3000)));
    uint64_t last = 1;
    int advanced = 0, unchanged = 0, leftovers = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            AppManager* writer = AppManager::GetInstance();
            writer->Load();
            for (uint64_t n = writer->money + 1;; ++n) {
                stampRecord(writer, n);
                writer->Save();
            }
        }
        usleep(static_cast<useconds_t>(instantUs(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself";

        leftovers += countEntries(dir.path()) - 1;
        apptest::resetApp();
        ASSERT_TRUE(app->Load());
        SCOPED_TRACE("kill " + std::to_string(kill));
        ASSERT_FALSE(app->welcome_pending) << "the record was lost";
        ASSERT_EQ(readFile(savePath()).size(), AppManager::kRecordSize);
        ASSERT_TRUE(stampedWhole(app)) << "a torn record, money " << app->money;
        ASSERT_GE(app->money, last) << "an older record came back";
        (app->money > last ? advanced : unchanged)++;
        last = app->money;
        // What a kill cut short does not pile up beside the save file, launch after launch.
        ASSERT_EQ(countEntries(dir.path()), 1);
    }
    std::cout << "[          ] " << kKills << " kills: " << advanced << " after new saves, "
              << unchanged << " before the first save finished, " << leftovers
              << " half-written temporary files cleared at the next launch; " << last - 1
              << " saves in all\n";
    EXPECT_GT(advanced, 0) << "no kill came after a finished save; the writer never ran";
}

// A launch that finds a record it cannot use keeps it as ".bad" and then saves a new player
// over it; a kill anywhere in between never leaves the player's bytes in neither place.
TEST_F(SaveCrash, KilledWhileSettingADamagedFileAsideNeverLosesIt) {
    constexpr int kKills = 120;
    std::string damaged(AppManager::kRecordSize, '\0');
    // Fails the check either way: one count is negative as it stands, the other unscrambled.
    const int32_t reservedCount = 1, playCount = INT32_MIN;
    std::memcpy(&damaged[48], &reservedCount, 4);
    std::memcpy(&damaged[52], &playCount, 4);
    std::memset(&damaged[600], 0x5C, 300);

    // The instants span one whole launch as long as it takes here, a little past its end.
    auto launch = [&] {
        std::remove((savePath() + ".bad").c_str());
        writeFile(savePath(), damaged);
        const pid_t child = fork();
        if (child == 0) {
            AppManager::GetInstance()->Load();
            _exit(0);
        }
        return child;
    };
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i) {
        const pid_t timed = launch();
        ASSERT_GE(timed, 0);
        ASSERT_EQ(waitpid(timed, nullptr, 0), timed);
    }
    const auto launchUs = std::chrono::duration_cast<std::chrono::microseconds>(
                              std::chrono::steady_clock::now() - start).count() / 5;
    std::mt19937 random(1225);
    std::uniform_int_distribution<int> instantUs(
        0, static_cast<int>(std::min<int64_t>(launchUs * 5 / 4, 50000)));
    int untouched = 0, copied = 0, replaced = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const pid_t child = launch();
        ASSERT_GE(child, 0);
        usleep(static_cast<useconds_t>(instantUs(random)));
        ::kill(child, SIGKILL);
        ASSERT_EQ(waitpid(child, nullptr, 0), child);

        const std::string file = readFile(savePath());
        const bool hasCopy = fileExists(savePath() + ".bad");
        if (hasCopy) {
            ASSERT_TRUE(readFile(savePath() + ".bad") == damaged) << "a torn copy";
        }
        if (file == damaged) {
            (hasCopy ? copied : untouched)++;
        } else {
            ASSERT_TRUE(hasCopy) << "the damaged file was replaced before it was kept";
            ASSERT_EQ(file.size(), AppManager::kRecordSize) << "a torn new record";
            ++replaced;
        }
    }
    std::cout << "[          ] " << kKills << " kills over a launch of " << launchUs << " us: "
              << untouched << " before the copy, " << copied
              << " between the copy and the new record, " << replaced << " after\n";
}

// One way for the disk or the system to refuse a write, set up and taken away again.
struct Fault {
    const char* what;
    std::function<void(const std::string& savePath)> arm;
    std::function<void(const std::string& savePath)> disarm;
    bool fileStays;  // the fault leaves the previous file in its place
    bool rootWritesAnyway;
};

void limit(int resource, rlim_t value, struct rlimit* old) {
    ASSERT_EQ(getrlimit(resource, old), 0);
    struct rlimit small = *old;
    small.rlim_cur = value;
    ASSERT_EQ(setrlimit(resource, &small), 0);
}

TEST_F(SaveCrash, FailedWriteKeepsTheFileAndTheRecordAndTheNextSaveSucceeds) {
    struct rlimit old {};
    void (*oldXfsz)(int) = SIG_DFL;
    const std::string parent = dir.path();
    const Fault faults[] = {
        {"the disk fills up half-way through the record",
         [&](const std::string&) {
             oldXfsz = std::signal(SIGXFSZ, SIG_IGN);
             limit(RLIMIT_FSIZE, 100, &old);
         },
         [&](const std::string&) {
             setrlimit(RLIMIT_FSIZE, &old);
             std::signal(SIGXFSZ, oldXfsz);
         },
         true, false},
        {"the disk is full before the first byte",
         [&](const std::string&) {
             oldXfsz = std::signal(SIGXFSZ, SIG_IGN);
             limit(RLIMIT_FSIZE, 0, &old);
         },
         [&](const std::string&) {
             setrlimit(RLIMIT_FSIZE, &old);
             std::signal(SIGXFSZ, oldXfsz);
         },
         true, false},
        {"no file handle is left", [&](const std::string&) { limit(RLIMIT_NOFILE, 0, &old); },
         [&](const std::string&) { setrlimit(RLIMIT_NOFILE, &old); }, true, false},
        {"the directory is read-only",
         [&](const std::string&) { ASSERT_EQ(chmod(parent.c_str(), 0500), 0); },
         [&](const std::string&) { chmod(parent.c_str(), 0700); }, true, true},
        {"a directory stands where the file should be",
         [](const std::string& path) {
             ASSERT_EQ(unlink(path.c_str()), 0);
             ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
         },
         [](const std::string& path) { rmdir(path.c_str()); }, false, false},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        if (fault.rootWritesAnyway && geteuid() == 0) {
            std::cout << "[  SKIPPED ] " << fault.what
                      << ": running as root, which writes past permissions\n";
            continue;
        }
        apptest::resetApp();
        app->setNewPlayerRecord();
        app->money = 111;
        ASSERT_TRUE(app->Save());
        const std::string good = readFile(savePath());
        app->money = 222;
        const std::string before = recordOf(app);

        const int logged = NuriLogLineCount();
        fault.arm(savePath());
        const bool saved = app->Save();
        fault.disarm(savePath());
        EXPECT_FALSE(saved) << "a failed write reported as saved";
        EXPECT_GT(NuriLogLineCount(), logged) << "a failed write without a log line";
        EXPECT_EQ(recordOf(app), before) << "the failed save changed the record in memory";
        EXPECT_EQ(countEntries(dir.path()), fault.fileStays ? 1 : 0)
            << "a temporary file was left behind";
        if (fault.fileStays) {
            EXPECT_TRUE(readFile(savePath()) == good) << "the previous file was changed";
        }

        ASSERT_TRUE(app->Save()) << "the next save failed with the fault gone";
        apptest::resetApp();
        ASSERT_TRUE(app->Load());
        EXPECT_EQ(app->money, 222u);
        EXPECT_FALSE(app->welcome_pending);
    }
}

// At launch the file may be there and still not open (here: no file handle left). Whatever the
// new player's record does next, the player's own bytes stay on the disk.
TEST_F(SaveCrash, SaveFileThatCannotBeOpenedAtLaunchIsNeverOverwritten) {
    app->setNewPlayerRecord();
    app->money = 987654321;
    ASSERT_TRUE(app->Save());
    const std::string good = readFile(savePath());

    apptest::resetApp();
    struct rlimit old {};
    limit(RLIMIT_NOFILE, 0, &old);
    const bool loaded = app->Load();
    setrlimit(RLIMIT_NOFILE, &old);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(app->money, 1000000u);

    // The game goes on and saves after its first game, when handles are free again.
    ASSERT_TRUE(app->Save());
    EXPECT_TRUE(readFile(savePath() + ".bad") == good) << "the player's record is gone";
}

// What saves and copies cut short by a kill leave is cleared at the next launch, and only that.
TEST_F(SaveCrash, LaunchClearsWhatCutSavesLeftAndNothingElse) {
    const char* const cleared[] = {"uNuriPaeApp.100.Ab12Cd", "uNuriPaeApp.100.bad.x9Y8z7"};
    const char* const kept[] = {"uNuriPaeApp.100.notes", "uNuriPaeApp.100.a-b_cd",
                                "leaderboard.txt.Ab12Cd", "uNuriPaeApp.100.bad"};
    for (const char* name : cleared) writeFile(dir.file(name), "half a record");
    for (const char* name : kept) writeFile(dir.file(name), "the player's");
    ASSERT_TRUE(app->Load());
    for (const char* name : cleared) EXPECT_FALSE(fileExists(dir.file(name))) << name;
    for (const char* name : kept) EXPECT_EQ(readFile(dir.file(name)), "the player's") << name;
}

// Runs `body` in a child process; its exit code (4 for an exception), or -1 when it was still
// running after `seconds` (it is killed then) or ended by a signal.
int runInChild(const std::function<int()>& body, int seconds) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        // Nothing may unwind into the copy of the test runner.
        try {
            _exit(body());
        } catch (...) {
            _exit(4);
        }
    }
    for (int waited = 0; waited < seconds * 100; ++waited) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        usleep(10000);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return -1;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// A pipe under the save file's name: the launch goes on as a new player instead of waiting for
// a writer that never comes, and the first save puts a file there.
TEST_F(SaveCrash, PipeUnderTheSaveFileNameDoesNotHoldTheLaunch) {
    ASSERT_EQ(mkfifo(savePath().c_str(), 0600), 0);
    const int code =
        runInChild([this] { return app->Load() && app->money == 1000000u ? 0 : 1; }, 5);
    ASSERT_EQ(code, 0) << "the launch hung on the pipe or did not start a new player";
    struct stat st {};
    ASSERT_EQ(stat(savePath().c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_size, static_cast<off_t>(AppManager::kRecordSize));
}

// A save file grown to 2 GiB behind a good record, on a device with the memory of a small
// phone: the record loads, the file is moved aside whole instead of read or copied, and the
// record is written back under its own name at once.
TEST_F(SaveCrash, FarTooLongFileKeepsItsRecordWithinAPhonesMemory) {
    app->setNewPlayerRecord();
    app->money = 987654321;
    ASSERT_TRUE(app->Save());
    constexpr off_t kHuge = off_t{2} << 30;
    ASSERT_EQ(truncate(savePath().c_str(), kHuge), 0);  // sparse: costs no disk

    if (kAddressSanitizer)
        std::cout << "[          ] no memory limit: the address sanitizer needs the room\n";
    apptest::resetApp();
    const int code = runInChild(
        [this] {
            if (!kAddressSanitizer) {
                const struct rlimit phone = {rlim_t{1} << 30, rlim_t{1} << 30};
                if (setrlimit(RLIMIT_AS, &phone) != 0) return 3;
            }
            return app->Load() && app->money == 987654321u ? 0 : 1;
        },
        60);
    ASSERT_EQ(code, 0) << "the launch crashed or lost the record";
    struct stat st {};
    ASSERT_EQ(stat(savePath().c_str(), &st), 0);
    EXPECT_EQ(st.st_size, static_cast<off_t>(AppManager::kRecordSize));
    ASSERT_EQ(stat((savePath() + ".bad").c_str(), &st), 0);
    EXPECT_EQ(st.st_size, kHuge);
    ASSERT_TRUE(app->Load());
    EXPECT_EQ(app->money, 987654321u);
}

}  // namespace
