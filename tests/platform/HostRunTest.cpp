#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/platform/DumpJson.h"
#include "tests/platform/HostRun.h"

namespace {

using hostrun::Look;
using hostrun::Picture;
using hostrun::HaveResources;
using hostrun::kHost;
using hostrun::Result;
using hostrun::RunHost;
using hostrun::TempDir;
namespace fs = std::filesystem;

// With this clock the user leads a deal without bonus cards on the floor: the user's first turn
// at the table is open from about 6.5 s of virtual time on.
constexpr const char* kClock = "1767000000";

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
    Result r = RunHost({kHost, "--headless", "--table", "0", "--clock", kClock, "--seconds", "5", "--save-dir",
                        saves.string(), "--shot", "0.05:" + early.string(), "--shot", "4.5:" + dealt.string()},
                       tmp.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NEAR(StoppedAfter(r.out), 5.0, 1e-6) << r.out;
    EXPECT_NE(r.out.find("300 frames"), std::string::npos) << r.out;
    EXPECT_EQ(fs::file_size(saves / "uNuriPaeApp.100"), 1208u);

    Picture p = Look(dealt);
    ASSERT_TRUE(p.loaded);
    EXPECT_EQ(p.width, 540);
    EXPECT_EQ(p.height, 960);
    fs::copy_file(dealt, hostrun::KeptPicture("host_headless_dealt.png"), fs::copy_options::overwrite_existing);
    if (!HaveResources()) GTEST_SKIP() << "no generated pictures under " << NURI_RESOURCE_DIR;
    EXPECT_GT(p.colours, 20u) << "the screen is nearly blank";
    // At the start every card is still on the deck; later the floor is dealt. Two floor slots of
    // the lower row that this deal's merge keeps (the first two; the clock fixes the deal) must
    // change between the two pictures.
    Picture before = Look(early);
    ASSERT_TRUE(before.loaded);
    for (float x : {50.0f, 180.0f}) {
        SDL_Color a = before.at(x, 430), b = p.at(x, 430);
        EXPECT_TRUE(a.r != b.r || a.g != b.g || a.b != b.b) << "nothing landed at x " << x;
    }
}


dumpjson::Value Dump(const fs::path& file)
{
    dumpjson::Value v;
    std::string error;
    EXPECT_TRUE(dumpjson::Reader::Parse(hostrun::ReadAll(file), v, error)) << file << ": " << error;
    return v;
}

bool At(const dumpjson::Value& node, float x, float y)
{
    const dumpjson::Value& w = node["world"];
    return std::fabs(w[0].number - x) < 1 && std::fabs(w[1].number - y) < 1;
}

// The card container (a picture holder with its shadow and face) standing at a point, or null.
const dumpjson::Value* CardAt(const dumpjson::Value& doc, float x, float y)
{
    std::vector<const dumpjson::Value*> all;
    dumpjson::Flatten(doc["scene"], all);
    for (const dumpjson::Value* n : all)
        if ((*n)["kind"].text == "Sprite" && (*n)["children"].items.size() == 2 && At(*n, x, y)) return n;
    return nullptr;
}

TEST(HostRun, TapsAndTheBackKeyReachTheTable)
{
    TempDir tmp;
    const fs::path asked = tmp.path() / "asked.json", resumed = tmp.path() / "resumed.json",
                   before = tmp.path() / "before.json", played = tmp.path() / "played.json";
    // The back key asks whether to give up, a second one answers no; then a tap on the first hand
    // card, at (42, 142), plays it. A tap on bare felt before that does nothing.
    Result r = RunHost({kHost, "--headless", "--table", "0", "--seconds", "10", "--clock", kClock, "--save-dir",
                        tmp.path().string(), "--tap", "8.5:42,142", "--tap", "8.2:270,850", "--back", "6.5", "--back", "7.5", "--dump",
                        "7.2:" + asked.string(), "--dump", "8.3:" + resumed.string(), "--dump",
                        "8.45:" + before.string(), "--dump", "9:" + played.string()},
                       tmp.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NEAR(StoppedAfter(r.out), 10.0, 1e-6) << r.out;
    EXPECT_EQ(dumpjson::AtPath(Dump(asked)["scene"], "/mainlayer/2002").size(), 1u) << "no give-up question";
    EXPECT_EQ(dumpjson::AtPath(Dump(resumed)["scene"], "/mainlayer/2002").size(), 0u) << "the question stayed";

    const dumpjson::Value beforeDoc = Dump(before), playedDoc = Dump(played);
    const dumpjson::Value* card = CardAt(beforeDoc, 42, 142);
    ASSERT_NE(card, nullptr) << "no hand card at (42, 142) before the tap";
    const auto moved = dumpjson::AtPath(playedDoc["scene"], (*card)["path"].text);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_FALSE(At(*moved[0], 42, 142)) << "the tapped card did not leave the hand";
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

TEST(HostRun, HelpAnswersWithoutRunning)
{
    TempDir tmp;
    Result help = RunHost({kHost, "--help"}, tmp.path());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("usage: nuripae"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("--shot T:FILE.png"), std::string::npos);
    EXPECT_EQ(help.out.find("stopped after"), std::string::npos) << "help must not run the table";
}

TEST(HostRun, MissingResourcesGiveLogLinesAndTheGamesStillPlay)
{
    TempDir tmp;
    fs::path shot = tmp.path() / "bare.png";
    // Without a picture, a sound or the font the table still plays whole games through taps.
    Result r = RunHost({kHost, "--headless", "--table", "0", "--autoplay", "2", "--clock", kClock, "--save-dir",
                        tmp.path().string(),
                        "--resources", (tmp.path() / "nothing-here").string(), "--shot", "0.9:" + shot.string()},
                       tmp.path());
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.err.find("no resources at"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("game_card.png"), std::string::npos) << "the missing sheet is named: " << r.err;
    EXPECT_NE(r.out.find("autoplay: 2 games settled"), std::string::npos) << r.out;
    Picture p = Look(shot);
    EXPECT_TRUE(p.loaded);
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
