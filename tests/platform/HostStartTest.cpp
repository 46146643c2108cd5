// The real host from launch, headless on a pinned clock: the start, the title and the menu in
// their order and times, touches that skip ahead or do not, the advert scene between games,
// and the background. What the game did is read from the sound log, the desktop stand-in's
// call log and scene dumps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/platform/DumpJson.h"
#include "tests/platform/HostRun.h"

namespace {

using dumpjson::Value;
using hostrun::ReadAll;
using hostrun::kHost;
using hostrun::Result;
using hostrun::RunHost;
using hostrun::TempDir;
namespace fs = std::filesystem;

constexpr const char* kClock = "1767000000";
// A session whose five scripted games reach the advert between games (at kClock the user's
// rewarded videos keep every advert away).
constexpr const char* kAdvertClock = "1767000100";
constexpr double kFrame = 1.0 / 60;
// How long the advert scene waits for the Java part's answer.
constexpr double kAdvertTimeout = 10.0;

bool HaveResources() { return hostrun::HaveResources("pzImage/menu/title_bg.jpg"); }

// A line of the sound log or the call log: its time and the rest.
struct Line {
    double time;
    std::string what;
};

std::vector<Line> ReadLog(const fs::path& file)
{
    std::vector<Line> lines;
    std::istringstream in(ReadAll(file));
    std::string text;
    while (std::getline(in, text)) {
        const size_t space = text.find(' ');
        if (space == std::string::npos) continue;
        lines.push_back({std::atof(text.c_str()), text.substr(space + 1)});
    }
    return lines;
}

// The time of the first line that starts with `what` at or after `from`, -1 when none.
double FirstAt(const std::vector<Line>& log, const std::string& what, double from = 0)
{
    for (const Line& l : log)
        if (l.time >= from - 1e-9 && l.what.rfind(what, 0) == 0) return l.time;
    return -1;
}

int Count(const std::vector<Line>& log, const std::string& what)
{
    int n = 0;
    for (const Line& l : log) n += l.what.rfind(what, 0) == 0;
    return n;
}

Value Dump(const fs::path& file)
{
    Value v;
    std::string error;
    EXPECT_TRUE(dumpjson::Reader::Parse(ReadAll(file), v, error)) << file << ": " << error;
    return v;
}

std::string MainLayerKind(const Value& dump)
{
    const auto layers = dumpjson::AtPath(dump["scene"], "/mainlayer");
    return layers.size() == 1 ? (*layers[0])["kind"].text : "(none)";
}

std::vector<const Value*> Nodes(const Value& dump)
{
    std::vector<const Value*> all;
    dumpjson::Flatten(dump["scene"], all);
    return all;
}

std::vector<std::string> Headless(const fs::path& dir, const std::string& seconds)
{
    return {kHost,      "--headless",  "--seconds",        seconds, "--clock", kClock, "--save-dir",
            dir.string(), "--sound-log", (dir / "sounds.txt").string(), "--bridge-log", (dir / "calls.txt").string()};
}

TEST(HostStart, LaunchRunsTheStartTheTitleAndTheMenuInOrderWithTheirSoundsAndCalls)
{
    TempDir tmp;
    std::vector<std::string> argv = Headless(tmp.path(), "7");
    for (const char* t : {"1", "4", "6.6"}) {
        argv.push_back("--dump");
        argv.push_back(std::string(t) + ":" + (tmp.path() / (std::string(t) + ".json")).string());
    }
    Result r = RunHost(argv, tmp.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;

    const std::vector<Line> sounds = ReadLog(tmp.path() / "sounds.txt");
    ASSERT_FALSE(sounds.empty());
    EXPECT_NEAR(sounds[0].time, 0, 1e-9);
    EXPECT_EQ(sounds[0].what, "sounds/eff_intro_logo.mp3");
    EXPECT_NEAR(FirstAt(sounds, "sounds/bgm.mp3 loop"), 2.95, kFrame);
    EXPECT_EQ(Count(sounds, "sounds/bgm.mp3"), 1) << "the title's music must go on into the menu";

    // The launch asks for the application information; the start scene for the permission,
    // then the sign-in; the menu's start-up loads a rewarded video as it arrives.
    const std::vector<Line> calls = ReadLog(tmp.path() / "calls.txt");
    ASSERT_GE(calls.size(), 3u) << ReadAll(tmp.path() / "calls.txt");
    EXPECT_EQ(calls[0].what, "CallAppInfo");
    EXPECT_NEAR(calls[0].time, 0, 1e-9);
    EXPECT_NEAR(FirstAt(calls, "AskNotificationPermission"), 0.1, kFrame);
    EXPECT_NEAR(FirstAt(calls, "GoogleLogin"), 0.2, kFrame);
    EXPECT_EQ(Count(calls, "GoogleLogin"), 1);
    EXPECT_NEAR(FirstAt(calls, "LoadVideoAD 1"), 5.95, kFrame);

    const Value start = Dump(tmp.path() / "1.json"), title = Dump(tmp.path() / "4.json"),
                menu = Dump(tmp.path() / "6.6.json");
    EXPECT_EQ(MainLayerKind(start), "CSceneStart");
    EXPECT_EQ(MainLayerKind(title), "CSceneTitle");
    EXPECT_EQ(MainLayerKind(menu), "CSceneMenu");
    if (!HaveResources()) GTEST_SKIP() << "no generated pictures under " << NURI_RESOURCE_DIR;

    bool splash = false;
    for (const Value* n : Nodes(start)) splash |= (*n)["texture"].text == "pzImage/menu/title_bg.jpg";
    EXPECT_TRUE(splash) << "no splash picture on the start scene";
    bool version = false, character = false;
    for (const Value* n : Nodes(title)) {
        const Value& world = (*n)["world"];
        if ((*n)["kind"].text == "Label" && (*n)["text"].text.rfind("v", 0) == 0) {
            version = true;
            EXPECT_NEAR(world[0].number, 270, 0.5);
            EXPECT_NEAR(world[1].number, 20, 0.5);
        }
        if ((*n)["texture"].text == "pzImage/menu/cha_0.png") {
            character = true;
            EXPECT_EQ((*n)["tag"].number, 0);
            EXPECT_GT((*n)["actions"].number, 0) << "the character stands still";
            EXPECT_EQ((*n)["rect"][2].number, 256);
            EXPECT_EQ((*n)["rect"][3].number, 92);
        }
    }
    EXPECT_TRUE(version) << "no version text on the title";
    EXPECT_TRUE(character) << "no character on the title";
}

TEST(HostStart, ATouchSkipsAheadOnlyOnceTheSceneTakesItAndOnlyAboveTheBottomStrip)
{
    struct Case {
        const char* what;
        std::vector<std::string> taps;
        double titleAt;  // the title's music starts
        double menuAt;   // the menu loads its video
    };
    const double up = kFrame;  // a tap's touch ends a frame after it began
    // Rows: taps on the start scene (input from 0.45 s) and on the title that follows.
    const std::vector<Case> cases = {
        {"no touch", {}, 2.95, 5.95},
        {"start, too early", {"0.3:270,480"}, 2.95, 5.95},
        {"start, bottom strip", {"1:270,100"}, 2.95, 5.95},
        {"start, the strip's top edge", {"1:270,150"}, 1 + up, 4 + up},
        {"start, in time", {"1:270,480"}, 1 + up, 4 + up},
        {"title, while it opens", {"1:270,480", "1.3:270,480"}, 1 + up, 4 + up},
        {"title, bottom strip", {"1:270,480", "2:400,149"}, 1 + up, 4 + up},
        {"title, in time", {"1:270,480", "2:270,900"}, 1 + up, 2 + up},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir tmp;
        std::vector<std::string> argv = Headless(tmp.path(), "6.5");
        for (const std::string& t : c.taps) {
            argv.push_back("--tap");
            argv.push_back(t);
        }
        Result r = RunHost(argv, tmp.path());
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const std::vector<Line> sounds = ReadLog(tmp.path() / "sounds.txt");
        const std::vector<Line> calls = ReadLog(tmp.path() / "calls.txt");
        EXPECT_NEAR(FirstAt(sounds, "sounds/bgm.mp3"), c.titleAt, 0.5 * kFrame);
        EXPECT_NEAR(FirstAt(calls, "LoadVideoAD"), c.menuAt, 0.5 * kFrame);
        // A touch that is taken plays the button sound; one that is not, nothing.
        EXPECT_EQ(Count(sounds, "sounds/eff_button.mp3"), c.titleAt < 2.9 ? (c.menuAt < 3.9 ? 2 : 1) : 0);
    }
}

// Games played by the scripted player from launch: each advert between games is shown once,
// counted, and when the stand-in never answers, the advert scene goes on after its timeout.
TEST(HostStart, TheAdvertBetweenGamesIsCountedAndALostAnswerEndsItAfterTenSeconds)
{
    if (!HaveResources()) GTEST_SKIP() << "no generated resources under " << NURI_RESOURCE_DIR;
    struct Case {
        const char* frontAd;
        double leavesAfter;  // from ShowADFront to the next scene's first call
    };
    // Rows: an answer at once, and none at all.
    const Case cases[] = {{"0", 0.1}, {"none", kAdvertTimeout + 0.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frontAd);
        TempDir tmp;
        std::vector<std::string> argv{kHost,         "--headless",   "--autoplay",   "5",
                                      "--clock",     kAdvertClock,   "--save-dir",   tmp.path().string(),
                                      "--front-ad",  c.frontAd,      "--bridge-log", (tmp.path() / "calls.txt").string()};
        Result r = RunHost(argv, tmp.path(), 300);
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        const std::vector<Line> calls = ReadLog(tmp.path() / "calls.txt");
        int adverts = 0;
        for (size_t i = 0; i < calls.size(); ++i) {
            // Each game start passes the adverts shown so far.
            if (calls[i].what.rfind("LoadADFront", 0) == 0) {
                EXPECT_EQ(calls[i].what, "LoadADFront " + std::to_string(adverts)) << "at " << calls[i].time;
            }
            if (calls[i].what != "ShowADFront") continue;
            ++adverts;
            // The next scene announces itself: a new table loads its advert, the menu its video.
            size_t next = i + 1;
            while (next < calls.size() && calls[next].what.rfind("LoadADFront", 0) != 0 &&
                   calls[next].what.rfind("LoadVideoAD", 0) != 0)
                ++next;
            ASSERT_LT(next, calls.size()) << "nothing followed the advert at " << calls[i].time;
            EXPECT_NEAR(calls[next].time - calls[i].time, c.leavesAfter, 0.5 * kFrame) << "advert at " << calls[i].time;
        }
        EXPECT_GE(adverts, 1) << "the games never passed through the advert scene";
        const bool timedOut = r.err.find("no answer to the full-screen advert") != std::string::npos;
        EXPECT_EQ(timedOut, std::string(c.frontAd) == "none") << r.err;
    }
}

// On the user's first turn of this clock's deal (input opens at about 6 s), keys at 7 s. A played
// card is heard at once; a key that nothing takes is silent.
TEST(HostStart, TheNumberKeysPlayTheHandAndEnterAnswersTheQuestionOnlyWhenATapWould)
{
    struct Case {
        const char* what;
        std::vector<std::string> input;  // host arguments
        bool cardPlayed;                 // a card sound within 0.3 s of 7.2 s
        bool questionOpen;               // the leave question (tag 2002) stands at 7.8 s
    };
    // Rows: a key on the open turn, on the leave question, or where it has nothing to press.
    const std::vector<Case> cases = {
        {"1 plays the first place", {"--key", "7.2:1"}, true, false},
        {"0 plays the tenth place", {"--key", "7.2:0"}, true, false},
        {"enter without a question", {"--key", "7.2:enter"}, false, false},
        {"1 under the leave question", {"--back", "6.5", "--key", "7.2:1"}, false, true},
        {"enter answers the question", {"--back", "6.5", "--key", "7.2:enter"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir tmp;
        std::vector<std::string> argv = Headless(tmp.path(), "8");
        argv.insert(argv.end(), {"--table", "0", "--dump", "7.8:" + (tmp.path() / "after.json").string()});
        argv.insert(argv.end(), c.input.begin(), c.input.end());
        Result r = RunHost(argv, tmp.path());
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const std::vector<Line> sounds = ReadLog(tmp.path() / "sounds.txt");
        const double card = FirstAt(sounds, "sounds/eff_card_move.mp3", 7.2);
        EXPECT_EQ(card > 0 && card < 7.5, c.cardPlayed) << "first card sound after the key at " << card;
        const Value after = Dump(tmp.path() / "after.json");
        EXPECT_EQ(dumpjson::AtPath(after["scene"], "/mainlayer/2002").size(), c.questionOpen ? 1u : 0u);
    }
}

// Sent to the background while the deal is in flight for five seconds, the table stands still
// and then goes on from there: five seconds later it is what it would have been without.
TEST(HostStart, TheBackgroundHoldsTheDealWhereItStoodAndItGoesOnFromThere)
{
    TempDir plain, held;
    Result a = RunHost({kHost, "--headless", "--seconds", "2.5", "--clock", kClock, "--save-dir", plain.path().string(),
                        "--table", "0", "--dump", "2.4:" + (plain.path() / "at.json").string(), "--sound-log",
                        (plain.path() / "sounds.txt").string()},
                       plain.path());
    Result b = RunHost({kHost, "--headless", "--seconds", "7.5", "--clock", kClock, "--save-dir", held.path().string(),
                        "--table", "0", "--background", "2:5", "--dump", "4:" + (held.path() / "away.json").string(),
                        "--dump", "7.4:" + (held.path() / "at.json").string(), "--sound-log",
                        (held.path() / "sounds.txt").string()},
                       held.path());
    ASSERT_EQ(a.exitCode, 0) << a.err;
    ASSERT_EQ(b.exitCode, 0) << b.err;

    const Value away = Dump(held.path() / "away.json");
    const auto layer = dumpjson::AtPath(away["scene"], "/mainlayer");
    ASSERT_EQ(layer.size(), 1u);
    EXPECT_TRUE((*layer[0])["paused"].boolean) << "the main layer runs on in the background";

    const Value plainAt = Dump(plain.path() / "at.json"), heldAt = Dump(held.path() / "at.json");
    const std::vector<const Value*> expected = Nodes(plainAt);
    const std::vector<const Value*> seen = Nodes(heldAt);
    ASSERT_EQ(seen.size(), expected.size());
    int differing = 0;
    for (size_t i = 0; i < seen.size(); ++i) {
        const Value &e = (*expected[i])["world"], &s = (*seen[i])["world"];
        if (std::fabs(e[0].number - s[0].number) > 0.01 || std::fabs(e[1].number - s[1].number) > 0.01) {
            if (differing++ < 5)
                ADD_FAILURE() << (*seen[i])["path"].text << " at " << s[0].number << "," << s[1].number << ", expected "
                              << e[0].number << "," << e[1].number;
        }
    }
    EXPECT_EQ(differing, 0);

    // The sounds of the deal after the break come five seconds later, none during it.
    const std::vector<Line> plainSounds = ReadLog(plain.path() / "sounds.txt");
    const std::vector<Line> heldSounds = ReadLog(held.path() / "sounds.txt");
    std::vector<std::string> want, got;
    for (const Line& l : plainSounds) {
        char t[32];
        std::snprintf(t, sizeof t, "%.3f", l.time < 2.0 + 1e-6 ? l.time : l.time + 5);
        want.push_back(std::string(t) + " " + l.what);
    }
    for (const Line& l : heldSounds) {
        if (l.time > 7.5 - 1e-9) break;
        char t[32];
        std::snprintf(t, sizeof t, "%.3f", l.time);
        got.push_back(std::string(t) + " " + l.what);
    }
    EXPECT_EQ(got, want);
}

}  // namespace
