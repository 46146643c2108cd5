// The random user on the real host binary: what it does to the game, checked after every event,
// and how a run is repeated and reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/HostOptions.h"
#include "tests/platform/HostRun.h"

namespace {

using namespace hostrun;
namespace fs = std::filesystem;

const std::string kHost = NURI_HOST_BINARY;

bool HaveResources() { return fs::exists(fs::path(NURI_RESOURCE_DIR) / "pzImage" / "game" / "game_card.png"); }

std::vector<std::string> Monkey(const fs::path& saves, int events, const std::string& seed)
{
    return {kHost,    "--headless", "--monkey",   std::to_string(events), "--seed", seed, "--clock",
            "1767225600", "--save-dir", saves.string()};
}

std::string Tail(const std::string& text) { return text.substr(text.size() > 3000 ? text.size() - 3000 : 0); }

// Two thousand events from launch on, then the same seed and clock once more: the second run
// must be the first again, event for event (the digest folds every event and the final money).
TEST(HostMonkey, TwoThousandEventsBreakNothingAndReplayExactly)
{
    if (!HaveResources()) GTEST_SKIP() << "no generated resources under " << NURI_RESOURCE_DIR;
    TempDir tmp;
    Result a = RunHost(Monkey(tmp.path() / "a", 2000, "20261225"), tmp.path(), 240);
    ASSERT_EQ(a.exitCode, 0) << Tail(a.out) << Tail(a.err);
    EXPECT_NE(a.out.find("monkey: 2000 events (seed 20261225)"), std::string::npos) << Tail(a.out);
    EXPECT_EQ(a.out.find("FAILED"), std::string::npos);
    EXPECT_EQ(a.err.find("monkey: died"), std::string::npos) << Tail(a.err);

    Result b = RunHost(Monkey(tmp.path() / "b", 2000, "20261225"), tmp.path(), 240);
    ASSERT_EQ(b.exitCode, 0) << Tail(b.out);
    EXPECT_EQ(a.out, b.out);

    Result c = RunHost(Monkey(tmp.path() / "c", 2000, "20261226"), tmp.path(), 240);
    ASSERT_EQ(c.exitCode, 0) << Tail(c.out);
    EXPECT_NE(a.out, c.out) << "another seed makes other events";
}

// No record can be written where the save directory should be: the first check says when,
// what broke and the command that repeats it, and the run fails.
TEST(HostMonkey, ABreakNamesTheEventAndTheReplay)
{
    if (!HaveResources()) GTEST_SKIP() << "no generated resources under " << NURI_RESOURCE_DIR;
    TempDir tmp;
    const fs::path blocked = tmp.path() / "blocked";
    std::ofstream(blocked) << "not a directory";
    Result r = RunHost(Monkey(blocked / "saves", 50, "3"), tmp.path());
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.out.find("monkey: FAILED before the first event at 0.02 s: there is no save file"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("monkey: replay: " + kHost + " --headless --monkey 50 --seed 3 --clock 1767225600"),
              std::string::npos)
        << r.out;
}

TEST(HostMonkey, Options)
{
    struct Case {
        std::vector<const char*> args;
        const char* error;  // null: accepted
        int events;
        uint64_t seed;
    };
    const Case cases[] = {
        {{"--headless", "--monkey", "100", "--seed", "42"}, nullptr, 100, 42},
        {{"--headless", "--monkey=5"}, nullptr, 5, 1},
        {{"--headless", "--monkey", "5", "--seed", "18446744073709551615"}, "--seed: expected a seed >= 0", 0, 0},
        {{"--headless", "--monkey", "0"}, "--monkey: expected a number of events >= 1", 0, 0},
        {{"--headless", "--seed", "4"}, "--seed is the monkey's; it needs --monkey N", 0, 0},
        {{"--monkey", "10"}, "--monkey runs headless only (add --headless)", 0, 0},
        {{"--headless", "--monkey", "10", "--autoplay", "3"}, "--monkey and --autoplay cannot play at once", 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv = {"nuripae"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(c.args.back());
        HostOptions o;
        std::string error;
        const bool ok = HostOptions::Parse(static_cast<int>(argv.size()), argv.data(), o, error);
        if (c.error != nullptr) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
            continue;
        }
        ASSERT_TRUE(ok) << error;
        EXPECT_EQ(o.monkey, c.events);
        EXPECT_EQ(o.monkeySeed, c.seed);
    }
}

}  // namespace
