// The scripted player against every level of the computer on the real host binary, and the
// strongest level's games replayed exactly from the same clock.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "tests/platform/HostRun.h"

namespace {

using hostrun::HaveResources;
using hostrun::kHost;
using hostrun::Result;
using hostrun::RunHost;
using hostrun::TempDir;
namespace fs = std::filesystem;

// The channel that seats each level, so the table also names the level it plays.
constexpr int kChannelOfLevel[5] = {12, 0, 3, 5, 9};

std::vector<std::string> Autoplay(const fs::path& saves, int level, int games, const std::string& clock)
{
    return {kHost,  "--headless", "--table", std::to_string(kChannelOfLevel[level]), "--level", std::to_string(level),
            "--autoplay", std::to_string(games), "--clock", clock, "--save-dir", saves.string()};
}

class HostLevel : public ::testing::TestWithParam<int> {};

TEST_P(HostLevel, TwoHundredGamesSettleCleanAndTheSaveFollowsEveryOne)
{
    if (!HaveResources()) GTEST_SKIP() << "no generated resources under " << NURI_RESOURCE_DIR;
    TempDir tmp;
    // The look-ahead levels think for a few milliseconds a decision, many times that under the
    // sanitizer.
    Result r = RunHost(Autoplay(tmp.path() / "saves", GetParam(), 200, "1767200000"), tmp.path(), 900);
    ASSERT_EQ(r.exitCode, 0) << r.out.substr(r.out.size() > 2000 ? r.out.size() - 2000 : 0);
    EXPECT_NE(r.out.find("autoplay: 200 games settled"), std::string::npos) << r.out;
    const std::regex line(R"(game \d+: (user|computer) won \d+ points x\d+, paid \d+; money (\d+) / \d+, saved (\d+))");
    int lines = 0, computerWins = 0;
    std::istringstream out(r.out);
    for (std::string text; std::getline(out, text);) {
        std::smatch m;
        if (!std::regex_search(text, m, line)) continue;
        ++lines;
        computerWins += m[1] == "computer";
        if (m[2] != "0") {
            EXPECT_EQ(m[2], m[3]) << text;
        }
    }
    EXPECT_EQ(lines, 200);
    EXPECT_GT(computerWins, 20);
}

INSTANTIATE_TEST_SUITE_P(Levels, HostLevel, ::testing::Range(0, 5),
                         [](const ::testing::TestParamInfo<int>& param) { return "level" + std::to_string(param.param); });

TEST(HostLevels, TheStrongestLevelReplaysTheSameGamesFromTheSameClock)
{
    if (!HaveResources()) GTEST_SKIP() << "no generated resources under " << NURI_RESOURCE_DIR;
    TempDir tmp;
    Result a = RunHost(Autoplay(tmp.path() / "a", 4, 15, "1767300000"), tmp.path(), 300);
    Result b = RunHost(Autoplay(tmp.path() / "b", 4, 15, "1767300000"), tmp.path(), 300);
    ASSERT_EQ(a.exitCode, 0) << a.out;
    ASSERT_EQ(b.exitCode, 0) << b.out;
    EXPECT_NE(a.out.find("autoplay: 15 games settled"), std::string::npos) << a.out;
    EXPECT_EQ(a.out, b.out);
}

}  // namespace
