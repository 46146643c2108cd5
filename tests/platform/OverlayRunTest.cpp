// Headless runs of the host with the rewarded-video stand-in over the table (the next-card offer)
// and the leaderboard stand-in over the menu: pictures of the stand-in screens and what the
// scenes behind them hear.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/platform/DumpJson.h"
#include "tests/platform/HostRun.h"

namespace {

using hostrun::Look;
using hostrun::Picture;
using hostrun::kHost;
using hostrun::Result;
using hostrun::RunHost;
using hostrun::TempDir;
namespace fs = std::filesystem;

// With this clock the table's first turn is open from about 6.5 s on, with 22 cards in the stock:
// a tap on the stock at (268, 590) offers the next card, whose watch button is at (270, 530).
// The offer closes 0.3 s after that tap and the video stands in for 2 s.
const std::string kClock = "1767000000", kStock = "268,590", kWatch = "270,530";
// From launch the menu is up by 6 s with the attendance board over it (the back key closes it);
// its leaderboard button is at (34, 260).
const std::string kBoardButton = "34,260";

bool HaveResources() { return hostrun::HaveResources("font/font.ttf"); }

int Brightness(SDL_Color c) { return c.r + c.g + c.b; }

// Points of the table outside the stand-in's panel that nothing on the table animates: the felt
// under the bar and a floor card.
const float kOutside[][2] = {{100, 880}, {450, 870}, {500, 700}};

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

std::vector<std::string> TableArgs(const TempDir& tmp, std::vector<std::string> more)
{
    std::vector<std::string> argv{kHost,    "--headless", "--table", "0", "--clock", kClock, "--seconds", "11",
                                  "--save-dir", (tmp.path() / "s").string()};
    argv.insert(argv.end(), more.begin(), more.end());
    return argv;
}

dumpjson::Value Dump(const fs::path& file)
{
    dumpjson::Value v;
    std::string error;
    EXPECT_TRUE(dumpjson::Reader::Parse(hostrun::ReadAll(file), v, error)) << file << ": " << error;
    return v;
}

// Whether the table shows the next card of the stock (the card node's preview, tag 103).
bool ShowsNextCard(const dumpjson::Value& doc)
{
    std::vector<const dumpjson::Value*> all;
    dumpjson::Flatten(doc["scene"], all);
    for (const dumpjson::Value* n : all)
        if ((*n)["kind"].text == "CNodeCard")
            for (const dumpjson::Value& child : (*n)["children"].items)
                if (child["tag"].number == 103) return true;
    return false;
}

TEST(OverlayRun, VideoDimsTheScreenTakesTouchesAndEndsOnTime)
{
    TempDir tmp;
    fs::path before = tmp.path() / "before.png", during = tmp.path() / "during.png",
             last = tmp.path() / "last.png", after = tmp.path() / "after.png", dump = tmp.path() / "after.json",
             under = tmp.path() / "under.json";
    // The video stands in from about 8.3 s to 10.3 s.
    Result r = RunHost(TableArgs(tmp, {"--tap", "7:" + kStock, "--tap", "8:" + kWatch, "--shot", "6.9:" + before.string(), "--shot", "9:" + during.string(),
                                       "--shot", "10.25:" + last.string(), "--shot", "10.6:" + after.string(),
                                       "--dump", "9.1:" + under.string(), "--dump", "10.6:" + dump.string()}),
                       tmp.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("ShowVideoAD 3"), std::string::npos) << r.err;
    EXPECT_TRUE(ShowsNextCard(Dump(dump))) << "the watched video's answer did not reach the table";
    EXPECT_FALSE(ShowsNextCard(Dump(under)));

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

TEST(OverlayRun, BackKeyCancelsTheVideoAndNeverReachesTheTable)
{
    TempDir tmp;
    fs::path dump = tmp.path() / "cancelled.json";
    Result r = RunHost(TableArgs(tmp, {"--tap", "7:" + kStock, "--tap", "8:" + kWatch, "--back", "9", "--dump",
                                       "9.8:" + dump.string()}),
                       tmp.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const dumpjson::Value doc = Dump(dump);
    // A cancelled video is a failed one: the table offers the next card again, shows none, and
    // the back key never asked it whether to give up.
    EXPECT_EQ(dumpjson::AtPath(doc["scene"], "/mainlayer/2003").size(), 1u) << "the offer did not come back";
    EXPECT_EQ(dumpjson::AtPath(doc["scene"], "/mainlayer/2002").size(), 0u) << "the back key reached the table";
    EXPECT_FALSE(ShowsNextCard(doc));
}

TEST(OverlayRun, LeaderboardOpensAndClosesByATapAndByTheBackKey)
{
    TempDir tmp;
    fs::create_directories(tmp.path() / "s");
    std::ofstream(tmp.path() / "s" / "leaderboard.txt") << "0 35000000\n";
    fs::path open = tmp.path() / "board.png", closed = tmp.path() / "closed.png", before = tmp.path() / "before.png",
             dump = tmp.path() / "closed.json";
    Result r = RunHost({kHost, "--headless", "--clock", kClock, "--seconds", "11", "--save-dir",
                        (tmp.path() / "s").string(), "--back", "6.5", "--shot", "7.4:" + before.string(), "--tap",
                        "7.5:" + kBoardButton, "--shot", "8:" + open.string(), "--tap", "8.5:270,480", "--tap",
                        "9:" + kBoardButton, "--back", "9.5", "--shot", "10:" + closed.string(), "--dump",
                        "10:" + dump.string()},
                       tmp.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("leaderboard 0, best 35000000"), std::string::npos) << "the log line stays: " << r.err;
    EXPECT_NE(r.err.find("leaderboard closed by a tap"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("leaderboard closed by the back key"), std::string::npos) << r.err;
    // Neither the closing tap nor the closing key reached the menu: no popup opened there.
    const dumpjson::Value doc = Dump(dump);
    for (const dumpjson::Value* layer : dumpjson::AtPath(doc["scene"], "/mainlayer"))
        for (const dumpjson::Value& child : (*layer)["children"].items)
            EXPECT_EQ(child["base"].text == "Layer", false) << "a popup opened: " << child["kind"].text;

    Picture p0 = Look(before), p1 = Look(open), p2 = Look(closed);
    ASSERT_TRUE(p0.loaded && p1.loaded && p2.loaded);
    Keep(open, "overlay_leaderboard.png");
    const float pt[2] = {270, 900};
    EXPECT_LT(Brightness(p1.at(pt[0], pt[1])) * 10, Brightness(p0.at(pt[0], pt[1])) * 6);
    if (!HaveResources()) GTEST_SKIP() << "no generated font under " << NURI_RESOURCE_DIR;
    EXPECT_GT(TextPixels(p1), 300);
}

// 더보기 and, inside the options, 개인정보처리방침 open a page of the stand-in over the menu; a
// tap or the back key closes it and neither reaches the menu or the options beneath.
TEST(OverlayRun, MoreGamesAndPrivacyPagesOpenAndClose)
{
    TempDir tmp;
    fs::path more = tmp.path() / "more.png", privacy = tmp.path() / "privacy.png", before = tmp.path() / "before.png",
             during = tmp.path() / "during.json", dump = tmp.path() / "closed.json";
    // The menu is up by 6.5 s (the back key closes the attendance board); 더보기 at 7.5, its page
    // closed by a tap at 8.5; the options at 9, their privacy button at 9.5, that page closed by
    // the back key at 10.5.
    Result r = RunHost({kHost, "--headless", "--clock", kClock, "--seconds", "11.5", "--save-dir",
                        (tmp.path() / "s").string(), "--back", "6.5", "--shot", "7.4:" + before.string(), "--tap",
                        "7.5:506,260", "--shot", "8:" + more.string(), "--tap", "8.5:270,480", "--tap", "9:506,176",
                        "--tap", "9.5:270,570", "--shot", "10:" + privacy.string(), "--dump", "10:" + during.string(),
                        "--back", "10.5", "--dump", "11:" + dump.string()},
                       tmp.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("CallMorePage shown as a page"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("CallPrivacy shown as a page"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("page closed by a tap"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("page closed by the back key"), std::string::npos) << r.err;

    // While the privacy page shows, the overlay holds its texts, drawn above the options popup.
    const dumpjson::Value open = Dump(during);
    std::vector<const dumpjson::Value*> shown;
    dumpjson::Flatten(open["overlay"], shown);
    std::vector<std::string> texts;
    for (const dumpjson::Value* n : shown)
        if ((*n)["kind"].text == "Label" && (*n)["shown"].boolean) texts.push_back((*n)["text"].text);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "개인정보처리방침");
    // The options are still open beneath and stay open after the page has gone: the closing
    // key was the page's.
    const dumpjson::Value doc = Dump(dump);
    EXPECT_EQ(dumpjson::AtPath(doc["scene"], "/mainlayer/1").size(), 1u) << "the options popup went";
    std::vector<const dumpjson::Value*> after;
    dumpjson::Flatten(doc["overlay"], after);
    for (const dumpjson::Value* n : after)
        if ((*n)["kind"].text == "Label") {
            EXPECT_FALSE((*n)["shown"].boolean) << (*n)["text"].text;
        }

    Picture p0 = Look(before), p1 = Look(more), p2 = Look(privacy);
    ASSERT_TRUE(p0.loaded && p1.loaded && p2.loaded);
    Keep(more, "overlay_more_games.png");
    Keep(privacy, "overlay_privacy.png");
    const float pt[2] = {270, 900};
    EXPECT_LT(Brightness(p1.at(pt[0], pt[1])) * 10, Brightness(p0.at(pt[0], pt[1])) * 6);
    if (!HaveResources()) GTEST_SKIP() << "no generated font under " << NURI_RESOURCE_DIR;
    EXPECT_GT(TextPixels(p1), 300);
    EXPECT_GT(TextPixels(p2), 300);
}

TEST(OverlayRun, WithoutResourcesTheVideoStillStandsInWithoutText)
{
    TempDir tmp;
    fs::path shot = tmp.path() / "bare.png", dump = tmp.path() / "after.json";
    Result r = RunHost(TableArgs(tmp, {"--resources", (tmp.path() / "nothing-here").string(), "--tap", "7:" + kStock,
                                       "--tap", "8:" + kWatch, "--shot", "9:" + shot.string(), "--dump",
                                       "10.6:" + dump.string()}),
                       tmp.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("font.ttf"), std::string::npos) << "the missing font is named: " << r.err;
    EXPECT_TRUE(ShowsNextCard(Dump(dump))) << r.err;
    Picture p = Look(shot);
    ASSERT_TRUE(p.loaded);
    EXPECT_EQ(TextPixels(p), 0);
    // The panel's gold frame is still drawn.
    SDL_Color frame = p.at(91, 480);
    EXPECT_GT(frame.r, 200);
}

}  // namespace
