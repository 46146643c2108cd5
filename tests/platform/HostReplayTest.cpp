// A replay by the same clock must not depend on what else the host holds on its heap. The file
// names given to it are the handiest way to move everything it allocates later: a sound log's
// path longer than a short string's inline buffer takes a block of its own, and so does a longer
// save directory, and each shifts where the next scenes and popups land. A player that tells the
// layer it saw before from a new one by its address plays differently once a new popup or
// scene is given the address of one that closed, which some of these layouts bring about within
// a few dozen games and others never do. Under the address sanitizer a freed block is held
// back from reuse for a long while, so there the runs agree either way: the plain build is the
// one that shows the fault.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/HostRun.h"

namespace {

using namespace hostrun;
namespace fs = std::filesystem;

TEST(HostReplay, TheSameClockPlaysTheSameGamesWhateverTheHeapHolds)
{
    if (!HaveResources()) GTEST_SKIP() << "no generated resources under " << NURI_RESOURCE_DIR;
    TempDir tmp;
    // Rows: the save directory and the sound log (empty: none) below the scratch directory. The
    // names differ in length only, across the 15 characters a string keeps without the heap.
    const struct {
        const char* saves;
        const char* soundLog;
    } layouts[] = {
        {"s", ""},
        {"s", "q.snd"},
        {"saves-under-a-longer-name", "a/log/in/a/folder/with/a/long/name/sounds.snd"},
        {"saves-under-a-name-longer-still-than-that", "sounds-with-a-long-name.snd"},
    };
    // Two clocks, as each deals other games and so opens and closes layers in other orders.
    for (const char* clock : {"1767000000", "1800000000"}) {
        std::string firstOut, firstLog;
        for (const auto& layout : layouts) {
            SCOPED_TRACE(std::string("clock ") + clock + ", save directory " + layout.saves + ", sound log " +
                         (*layout.soundLog ? layout.soundLog : "none"));
            const fs::path run = tmp.path() / clock;
            fs::remove_all(run / layout.saves);
            std::vector<std::string> argv{kHost,   "--headless", "--autoplay", "60", "--clock", clock,
                                          "--save-dir", (run / layout.saves).string()};
            const fs::path log = run / layout.soundLog;
            if (*layout.soundLog) {
                fs::create_directories(log.parent_path());
                argv.push_back("--sound-log");
                argv.push_back(log.string());
            }
            Result r = RunHost(argv, tmp.path(), 300);
            ASSERT_EQ(r.exitCode, 0) << r.out;
            if (firstOut.empty())
                firstOut = r.out;
            else
                EXPECT_EQ(r.out, firstOut) << "the games differ from the first layout's";
            if (!*layout.soundLog) continue;
            const std::string sounds = ReadAll(log);
            EXPECT_FALSE(sounds.empty());
            if (firstLog.empty())
                firstLog = sounds;
            else
                EXPECT_EQ(sounds, firstLog) << "the sounds differ from the first sound log's";
        }
    }
}

}  // namespace
