#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/platform/HostRun.h"

namespace {

using hostrun::Look;
using hostrun::Picture;
using hostrun::Result;
using hostrun::RunHost;
using hostrun::TempDir;
namespace fs = std::filesystem;

const std::string kHost = NURI_HOST_BINARY;

bool HaveResources()
{
    return fs::exists(fs::path(NURI_RESOURCE_DIR) / "pzImage" / "game" / "game_card.png");
}

// The seconds figure of the host's closing line, -1 when there is none.
double StoppedAfter(const std::string& out)
{
    size_t at = out.find("stopped after ");
    return at == std::string::npos ? -1 : std::atof(out.c_str() + at + 14);
}

TEST(HostRun, HeadlessRunStopsOnTimeWritesTheScreenAndKeepsTheSaveWhereAsked)
{
    TempDir tmp;
    fs::path early = tmp.path() / "early.png", dealt = tmp.path() / "dealt.png";
    fs::path saves = tmp.path() / "saves";
    Result r = RunHost({kHost, "--headless", "--seconds", "3", "--save-dir", saves.string(), "--shot",
                    "0.05:" + early.string(), "--shot", "2.5:" + dealt.string()},
                   tmp.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NEAR(StoppedAfter(r.out), 3.0, 1e-6) << r.out;
    EXPECT_NE(r.out.find("180 frames"), std::string::npos) << r.out;
    EXPECT_EQ(fs::file_size(saves / "uNuriPaeApp.100"), 1208u);

    Picture p = Look(dealt);
    ASSERT_TRUE(p.loaded);
    EXPECT_EQ(p.width, 540);
    EXPECT_EQ(p.height, 960);
    fs::copy_file(dealt, hostrun::KeptPicture("host_headless_dealt.png"), fs::copy_options::overwrite_existing);
    if (!HaveResources()) GTEST_SKIP() << "no generated pictures under " << NURI_RESOURCE_DIR;
    EXPECT_GT(p.colours, 20u) << "the screen is nearly blank";
    // At the start every card is still on the deck; later the row is dealt. The places where
    // the first and last cards land must change between the two pictures.
    Picture before = Look(early);
    ASSERT_TRUE(before.loaded);
    for (float x : {55.0f, 485.0f}) {
        SDL_Color a = before.at(x, 420), b = p.at(x, 420);
        EXPECT_TRUE(a.r != b.r || a.g != b.g || a.b != b.b) << "nothing landed at x " << x;
    }
}

TEST(HostRun, TapsAndTheBackKeyReachTheScene)
{
    TempDir tmp;
    // The first card lands at (55, 420); (270, 800) is bare felt. The back key ends the run.
    Result r = RunHost({kHost, "--headless", "--seconds", "10", "--save-dir", tmp.path().string(), "--tap",
                    "1.6:270,800", "--tap", "1.5:55,420", "--back", "2"},
                   tmp.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    size_t card = r.err.find("touch at (55, 420), card 0");
    size_t felt = r.err.find("touch at (270, 800), card -1");
    EXPECT_NE(card, std::string::npos) << r.err;
    EXPECT_NE(felt, std::string::npos) << r.err;
    EXPECT_LT(card, felt) << "taps must arrive in time order";
    EXPECT_NE(r.err.find("back key"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("the game ended"), std::string::npos) << r.out;
    double stopped = StoppedAfter(r.out);
    EXPECT_GE(stopped, 2.0);
    EXPECT_LT(stopped, 2.1);
}

TEST(HostRun, BadOptionsAreRejectedWithExitCode2)
{
    TempDir tmp;
    // Rows: a command line the host must refuse before it starts anything.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"}, {"--seconds", "soon"}, {"--tap", "1:999,1"}, {"--shot", "1"}, {"--back"}, {"--clock", "x"},
    };
    for (const auto& args : cases) {
        std::vector<std::string> argv{kHost, "--headless"};
        argv.insert(argv.end(), args.begin(), args.end());
        Result r = RunHost(argv, tmp.path());
        EXPECT_EQ(r.exitCode, 2) << args[0];
        EXPECT_NE(r.err.find("nuripae: "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("--help"), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

TEST(HostRun, HelpAndAutoplayAnswerWithoutRunning)
{
    TempDir tmp;
    Result help = RunHost({kHost, "--help"}, tmp.path());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("usage: nuripae"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("--shot T:FILE.png"), std::string::npos);

    Result autoplay = RunHost({kHost, "--headless", "--autoplay", "2"}, tmp.path());
    EXPECT_EQ(autoplay.exitCode, 0);
    EXPECT_NE(autoplay.out.find("--autoplay"), std::string::npos) << autoplay.out;
    EXPECT_EQ(autoplay.out.find("stopped after"), std::string::npos) << "autoplay must not run the demo";
}

TEST(HostRun, MissingResourcesGiveLogLinesAndAPlainTable)
{
    TempDir tmp;
    fs::path shot = tmp.path() / "bare.png";
    Result r = RunHost({kHost, "--headless", "--seconds", "1", "--save-dir", tmp.path().string(), "--resources",
                    (tmp.path() / "nothing-here").string(), "--shot", "0.9:" + shot.string()},
                   tmp.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("no resources at"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("game_card.png"), std::string::npos) << "the missing sheet is named: " << r.err;
    Picture p = Look(shot);
    ASSERT_TRUE(p.loaded);
    SDL_Color felt = p.at(270, 480);
    EXPECT_GT(felt.g, felt.r);
    EXPECT_GT(felt.g, felt.b);
}

TEST(HostRun, ShotsThatAreNotWrittenFailTheRun)
{
    TempDir tmp;
    // Rows: a shot the host cannot deliver, and what its log line must name.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"0.5:" + (tmp.path() / "no-such-dir" / "x.png").string(), "x.png"},
        {"5:" + (tmp.path() / "late.png").string(), "late.png"},
    };
    for (const auto& [shot, named] : cases) {
        Result r = RunHost({kHost, "--headless", "--seconds", "1", "--save-dir", tmp.path().string(), "--shot", shot},
                       tmp.path());
        EXPECT_EQ(r.exitCode, 1) << shot;
        EXPECT_NE(r.err.find(named), std::string::npos) << r.err;
    }
}

}  // namespace
