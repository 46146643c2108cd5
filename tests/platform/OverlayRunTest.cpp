// Headless runs of the host with the demo's "광고" and "순위" buttons: pictures of the stand-in
// screens and what the scene behind them hears.
#include <gtest/gtest.h>

#include <fstream>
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
// The demo's buttons and its first dealt card, in design coordinates.
const std::string kVideoButton = "180,90", kBoardButton = "360,90", kFirstCard = "55,420";

bool HaveResources()
{
    return fs::exists(fs::path(NURI_RESOURCE_DIR) / "font" / "font.ttf");
}

int Brightness(SDL_Color c) { return c.r + c.g + c.b; }

// Points of the dimmed screen outside the panel.
const float kOutside[][2] = {{270, 800}, {40, 200}, {500, 700}};

// Light pixels inside the panel, where the panel itself is dark: its text.
int TextPixels(const Picture& p)
{
    int n = 0;
    for (float y = 380; y < 580; y += 2)
        for (float x = 100; x < 440; x += 2) n += Brightness(p.at(x, y)) > 450;
    return n;
}

void Keep(const fs::path& shot, const std::string& name)
{
    std::error_code ec;
    fs::copy_file(shot, hostrun::KeptPicture(name), fs::copy_options::overwrite_existing, ec);
}

std::vector<std::string> Args(const TempDir& tmp, std::vector<std::string> more)
{
    std::vector<std::string> argv{kHost, "--headless", "--seconds", "5", "--save-dir", (tmp.path() / "s").string()};
    argv.insert(argv.end(), more.begin(), more.end());
    return argv;
}

TEST(OverlayRun, VideoDimsTheScreenTakesTouchesAndEndsOnTime)
{
    TempDir tmp;
    fs::path before = tmp.path() / "before.png", during = tmp.path() / "during.png",
             last = tmp.path() / "last.png", after = tmp.path() / "after.png";
    // The video starts at 1.5 s and stands in for 2 s.
    Result r = RunHost(Args(tmp, {"--tap", "1.5:" + kVideoButton, "--tap", "2.2:" + kFirstCard, "--shot",
                                  "1.4:" + before.string(), "--shot", "2.0:" + during.string(), "--shot",
                                  "3.45:" + last.string(), "--shot", "3.6:" + after.string()}),
                       tmp.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("button 광고"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("platform answered 0"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("touch at (55, 420)"), std::string::npos) << "a touch under the video reached the scene";

    Picture p0 = Look(before), p1 = Look(during), p2 = Look(last), p3 = Look(after);
    ASSERT_TRUE(p0.loaded && p1.loaded && p2.loaded && p3.loaded);
    Keep(during, "overlay_video.png");
    for (const auto& pt : kOutside) {
        const int plain = Brightness(p0.at(pt[0], pt[1]));
        EXPECT_LT(Brightness(p1.at(pt[0], pt[1])) * 10, plain * 6) << "not dimmed at " << pt[0] << "," << pt[1];
        EXPECT_LT(Brightness(p2.at(pt[0], pt[1])) * 10, plain * 6) << "gone before its time";
        EXPECT_EQ(Brightness(p3.at(pt[0], pt[1])), plain) << "still there after its time";
    }
    if (!HaveResources()) GTEST_SKIP() << "no generated font under " << NURI_RESOURCE_DIR;
    EXPECT_GT(TextPixels(p1), 300) << "no text in the panel";
    EXPECT_GT(TextPixels(p2), 300);
}

TEST(OverlayRun, BackKeyCancelsTheVideoAndNeverEndsTheGame)
{
    TempDir tmp;
    fs::path shot = tmp.path() / "cancelled.png", before = tmp.path() / "before.png";
    Result r = RunHost(Args(tmp, {"--shot", "1.4:" + before.string(), "--tap", "1.5:" + kVideoButton, "--back", "2.5",
                                  "--shot", "2.6:" + shot.string(), "--tap", "3:" + kFirstCard}),
                       tmp.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("platform answered 1"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("platform answered 0"), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("the game ended"), std::string::npos) << "the back key reached the demo: " << r.out;
    EXPECT_NE(r.err.find("touch at (55, 420), card 0"), std::string::npos) << "the scene hears again: " << r.err;
    Picture p0 = Look(before), p1 = Look(shot);
    ASSERT_TRUE(p0.loaded && p1.loaded);
    for (const auto& pt : kOutside)
        EXPECT_EQ(Brightness(p1.at(pt[0], pt[1])), Brightness(p0.at(pt[0], pt[1]))) << "still dimmed after Esc";
}

TEST(OverlayRun, LeaderboardOpensAndClosesByATapAndByTheBackKey)
{
    TempDir tmp;
    fs::create_directories(tmp.path() / "s");
    std::ofstream(tmp.path() / "s" / "leaderboard.txt") << "0 35000000\n";
    fs::path open = tmp.path() / "board.png", closed = tmp.path() / "closed.png", before = tmp.path() / "before.png";
    Result r = RunHost(Args(tmp, {"--shot", "1.4:" + before.string(), "--tap", "1.5:" + kBoardButton, "--shot",
                                  "1.8:" + open.string(), "--tap", "2:" + kFirstCard, "--tap", "2.5:" + kBoardButton,
                                  "--back", "3", "--shot", "3.2:" + closed.string()}),
                       tmp.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("leaderboard 0, best 35000000"), std::string::npos) << "the log line stays: " << r.err;
    EXPECT_NE(r.err.find("leaderboard closed by a tap"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("leaderboard closed by the back key"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("touch at (55, 420)"), std::string::npos) << "the closing tap reached the scene";
    EXPECT_EQ(r.out.find("the game ended"), std::string::npos) << "the back key reached the demo: " << r.out;

    Picture p0 = Look(before), p1 = Look(open), p2 = Look(closed);
    ASSERT_TRUE(p0.loaded && p1.loaded && p2.loaded);
    Keep(open, "overlay_leaderboard.png");
    const auto& pt = kOutside[0];
    EXPECT_LT(Brightness(p1.at(pt[0], pt[1])) * 10, Brightness(p0.at(pt[0], pt[1])) * 6);
    EXPECT_EQ(Brightness(p2.at(pt[0], pt[1])), Brightness(p0.at(pt[0], pt[1])));
    if (!HaveResources()) GTEST_SKIP() << "no generated font under " << NURI_RESOURCE_DIR;
    EXPECT_GT(TextPixels(p1), 300);
}

TEST(OverlayRun, WithoutResourcesTheVideoStillStandsInWithoutText)
{
    TempDir tmp;
    fs::path shot = tmp.path() / "bare.png";
    Result r = RunHost(Args(tmp, {"--resources", (tmp.path() / "nothing-here").string(), "--tap",
                                  "1.5:" + kVideoButton, "--shot", "2:" + shot.string()}),
                       tmp.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("font.ttf"), std::string::npos) << "the missing font is named: " << r.err;
    EXPECT_NE(r.err.find("platform answered 0"), std::string::npos) << r.err;
    Picture p = Look(shot);
    ASSERT_TRUE(p.loaded);
    EXPECT_EQ(TextPixels(p), 0);
    // The panel's gold frame is still drawn.
    SDL_Color frame = p.at(91, 480);
    EXPECT_GT(frame.r, 200);
}

}  // namespace
