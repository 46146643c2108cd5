// The scripted player on the real host binary: whole games played headless through taps, each
// settled game checked against the save file, and the run's verdict in its exit code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/platform/DumpJson.h"
#include "tests/platform/HostRun.h"

namespace {

using namespace hostrun;
namespace fs = std::filesystem;

// Builds the command line for a headless run of the given number of games. The clock is passed on
// as text and decides the shuffles, so the same value gives the same games.
std::vector<std::string> Autoplay(const fs::path& saves, int games, const std::string& clock)
{
    return {kHost, "--headless", "--autoplay", std::to_string(games), "--clock", clock, "--save-dir", saves.string()};
}

TEST(HostAutoplay, TwoHundredGamesSettleCleanAndTheSaveFollowsEveryOne)
{
    // Without the generated resources the games cannot be played, so the test counts as skipped,
    // not failed.
    if (!HaveResources()) GTEST_SKIP() << "no generated resources under " << NURI_RESOURCE_DIR;
    TempDir tmp;
    Result r = RunHost(Autoplay(tmp.path() / "saves", 200, "1767000000"), tmp.path(), 240);
    // Shows only the last 2000 characters on failure. The size is tested first because it is
    // unsigned: 1500 - 2000 would wrap to a huge offset and substr would throw.
    ASSERT_EQ(r.exitCode, 0) << r.out.substr(r.out.size() > 2000 ? r.out.size() - 2000 : 0);
    EXPECT_NE(r.out.find("autoplay: 200 games settled"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("FAILED"), std::string::npos);
    // Every settled game's line: the table's money and the save file's agree.
    const AutoplayGames games = ReadAutoplayGames(r.out);
    EXPECT_TRUE(games.unsaved.empty()) << ::testing::PrintToString(games.unsaved);
    EXPECT_EQ(games.games, 200);
    // Both sides win games: the dice play the user's side for real.
    EXPECT_GT(games.userWins, 20);
    // With the check above, the user must win 21 to 179 of the 200 games, wide enough for luck yet
    // failing if one side nearly always wins.
    EXPECT_LT(games.userWins, 180);
}

TEST(HostAutoplay, TheSameClockReplaysTheSameGames)
{
    if (!HaveResources()) GTEST_SKIP() << "no generated resources under " << NURI_RESOURCE_DIR;
    TempDir tmp;
    Result a = RunHost(Autoplay(tmp.path() / "a", 15, "1767100000"), tmp.path());
    // Its own save directory keeps this run from starting with the money the first one saved. The
    // outputs are compared whole, so the host must not print anything that differs between runs,
    // such as that path.
    Result b = RunHost(Autoplay(tmp.path() / "b", 15, "1767100000"), tmp.path());
    ASSERT_EQ(a.exitCode, 0) << a.out;
    ASSERT_EQ(b.exitCode, 0) << b.out;
    EXPECT_EQ(a.out, b.out);
}

TEST(HostAutoplay, ASaveThatCannotBeWrittenFailsTheRunNamingTheGame)
{
    if (!HaveResources()) GTEST_SKIP() << "no generated resources under " << NURI_RESOURCE_DIR;
    TempDir tmp;
    // The save directory's place is taken by a file: no record can be written under it.
    const fs::path blocked = tmp.path() / "blocked";
    // The saves path lies below this file, so the directory for the record cannot be made.
    std::ofstream(blocked) << "not a directory";
    Result r = RunHost(Autoplay(blocked / "saves", 5, "1767000000"), tmp.path());
    // A failed game ends with 1, while a refused deck file ends with 2.
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.out.find("autoplay: FAILED game 1"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("save file"), std::string::npos) << r.out;
}

}  // namespace

namespace {

// The card pictures of a dump: "x,y rect" for every sprite cut from the card sheet, sorted.
std::vector<std::string> CardPictures(const fs::path& dump)
{
    dumpjson::Value doc;
    std::string error;
    // A function that returns a value cannot use ASSERT, so a dump that does not parse marks the
    // test failed and the code goes on.
    EXPECT_TRUE(dumpjson::Reader::Parse(hostrun::ReadAll(dump), doc, error)) << dump << ": " << error;
    std::vector<const dumpjson::Value*> all;
    // The list holds pointers to the nodes, so doc must live as long as it is used.
    dumpjson::Flatten(doc["scene"], all);
    std::vector<std::string> out;
    for (const dumpjson::Value* n : all) {
        if ((*n)["texture"].text.find("game_card.png") == std::string::npos) continue;
        const dumpjson::Value& w = (*n)["world"];
        const dumpjson::Value& r = (*n)["rect"];
        // Rounding to whole pixels keeps tiny differences in the floating-point positions from
        // making two equal tables differ.
        out.push_back(std::to_string(std::lround(w[0].number)) + "," + std::to_string(std::lround(w[1].number)) + " " +
                      std::to_string(std::lround(r[0].number)) + "," + std::to_string(std::lround(r[1].number)));
    }
    // Sorting makes the comparison independent of the order in which the scene lists its nodes.
    std::sort(out.begin(), out.end());
    return out;
}

TEST(HostDeck, TheDeckFileDealsTheSameTableWhateverTheClock)
{
    if (!HaveResources()) GTEST_SKIP() << "no generated resources under " << NURI_RESOURCE_DIR;
    TempDir tmp;
    std::string order;
    // Writes 50 down to 0, so the bottom card is pic 0; an order ending in a bonus card would be
    // refused.
    for (int pic = 50; pic >= 0; --pic) order += std::to_string(pic) + (pic > 0 ? " " : "\n");
    const fs::path deck = tmp.path() / "deck.txt";
    std::ofstream(deck) << "# one game\n" << order;
    // Rows: the clock, and whether the deck file is given.
    const struct {
        const char* clock;
        bool deck;
    } runs[] = {{"1767000000", true}, {"1767654321", true}, {"1767654321", false}};
    std::vector<std::string> tables[3];
    // Runs 0 and 1 share the deck but not the clock and must match; runs 1 and 2 share the clock
    // but not the deck and must differ. Each pair changes one thing only.
    for (int i = 0; i < 3; ++i) {
        const fs::path dump = tmp.path() / ("dealt" + std::to_string(i) + ".json");
        // The dump is taken at 7.5 s of an 8 s run, and each run has its own save directory so
        // that none inherits another's record.
        std::vector<std::string> argv{kHost, "--headless", "--table", "0", "--seconds", "8", "--clock", runs[i].clock,
                                      "--save-dir", (tmp.path() / ("s" + std::to_string(i))).string(), "--dump",
                                      "7.5:" + dump.string()};
        if (runs[i].deck) {
            argv.push_back("--deck");
            argv.push_back(deck.string());
        }
        Result r = RunHost(argv, tmp.path());
        ASSERT_EQ(r.exitCode, 0) << r.err;
        tables[i] = CardPictures(dump);
        // Two empty lists would compare equal and prove nothing.
        EXPECT_FALSE(tables[i].empty());
    }
    EXPECT_EQ(tables[0], tables[1]) << "the same stock order dealt two tables";
    EXPECT_NE(tables[1], tables[2]) << "the clock's shuffle dealt the file's order";
}

TEST(HostDeck, ABadDeckFileIsRefusedNamingItsLine)
{
    TempDir tmp;
    const fs::path deck = tmp.path() / "deck.txt";
    std::ofstream(deck) << "# too short\n1 2 3\n";
    Result r = RunHost({kHost, "--headless", "--seconds", "1", "--save-dir", tmp.path().string(), "--deck", deck.string()},
                       tmp.path());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("deck.txt, line 2: a stock order has 51 cards (it has 3)"), std::string::npos) << r.err;
    // This text marks a run that took place, so its absence shows that the file was refused before
    // the start.
    EXPECT_EQ(r.out.find("stopped after"), std::string::npos) << "a refused deck runs nothing";
}

}  // namespace
