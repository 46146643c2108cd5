#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/HostOptions.h"
#include "tests/platform/DumpJson.h"
#include "tests/platform/HostRun.h"

namespace {

using dumpjson::Value;
using hostrun::ReadAll;
using hostrun::Result;
using hostrun::RunHost;
using hostrun::TempDir;
namespace fs = std::filesystem;

const std::string kHost = NURI_HOST_BINARY;
constexpr const char* kClock = "1767225600";

bool HaveResources()
{
    return fs::exists(fs::path(NURI_RESOURCE_DIR) / "pzImage" / "game" / "game_card.png");
}

Value ParseFile(const fs::path& file)
{
    Value v;
    std::string error;
    EXPECT_TRUE(dumpjson::Reader::Parse(ReadAll(file), v, error)) << file << ": " << error;
    return v;
}

// A headless demo session: a card turned back, a click on the felt, another card, the video
// stand-in over the table; pictures along the way.
std::vector<std::string> Session(const fs::path& dir)
{
    std::vector<std::string> argv{kHost,     "--headless", "--seconds",   "4",         "--clock",
                                  kClock,    "--save-dir", (dir / "saves").string(), "--tap", "1.5:55,420",
                                  "--tap",   "1.6:270,800", "--tap",      "2.0:141,420", "--tap", "2.5:180,90"};
    for (const char* t : {"0.3", "1.55", "2.2", "2.8", "3.9"}) {
        argv.push_back("--shot");
        argv.push_back(std::string(t) + ":" + (dir / (std::string("shot-") + t + ".png")).string());
    }
    return argv;
}

TEST(HostDump, TheDumpAndTheSoundLogLeaveEveryFrameAsItWas)
{
    TempDir plain, watched;
    fs::create_directories(plain.path() / "saves");
    fs::create_directories(watched.path() / "saves");
    Result a = RunHost(Session(plain.path()), plain.path());
    std::vector<std::string> argv = Session(watched.path());
    // Dumps at the pictures' own frames and between them.
    for (const char* t : {"0", "0.3", "1.5", "1.55", "2.2", "2.51", "2.8", "3.9"}) {
        argv.push_back("--dump");
        argv.push_back(std::string(t) + ":" + (watched.path() / (std::string("dump-") + t + ".json")).string());
    }
    argv.push_back("--sound-log");
    argv.push_back((watched.path() / "sounds.log").string());
    Result b = RunHost(argv, watched.path());
    ASSERT_EQ(a.exitCode, 0) << a.err;
    ASSERT_EQ(b.exitCode, 0) << b.err;
    EXPECT_EQ(a.out, b.out);

    for (const char* t : {"0.3", "1.55", "2.2", "2.8", "3.9"}) {
        const std::string name = std::string("shot-") + t + ".png";
        std::string left = ReadAll(plain.path() / name), right = ReadAll(watched.path() / name);
        ASSERT_FALSE(left.empty()) << name;
        EXPECT_TRUE(left == right) << name << " differs once the run is watched";
    }
    EXPECT_FALSE(ReadAll(watched.path() / "sounds.log").empty());
    for (const char* t : {"0", "0.3", "1.5", "1.55", "2.2", "2.51", "2.8", "3.9"})
        EXPECT_TRUE(fs::exists(watched.path() / (std::string("dump-") + t + ".json"))) << t;
    // While the video stands in, the overlay's panel is part of the dump.
    Value during = ParseFile(watched.path() / "dump-2.8.json");
    std::vector<const Value*> overlay;
    dumpjson::Flatten(during["overlay"], overlay);
    bool shownText = false;
    for (const Value* n : overlay) shownText |= (*n)["base"].text == "Label" && (*n)["shown"].boolean;
    EXPECT_TRUE(shownText) << "the video stand-in's text is on the screen at 2.8 s";
}

TEST(HostDump, TheSoundLogHasEveryTapsSoundAtItsFrame)
{
    TempDir tmp;
    fs::path log = tmp.path() / "sounds.log";
    Result r = RunHost({kHost, "--headless", "--seconds", "2", "--save-dir", tmp.path().string(), "--sound-log",
                        log.string(), "--tap", "1.5:55,420", "--tap", "1.6:270,800", "--tap", "1.75:180,90"},
                       tmp.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ReadAll(log), "1.500 sounds/eff_card_basic.mp3\n"
                            "1.600 sounds/eff_button.mp3\n"
                            "1.750 sounds/eff_button.mp3\n");
}

TEST(HostDump, TheDumpShowsTheDemoTableAsTapsLeftIt)
{
    TempDir tmp;
    fs::path dump = tmp.path() / "table.json";
    Result r = RunHost({kHost, "--headless", "--seconds", "3", "--save-dir", tmp.path().string(), "--tap",
                        "1.5:55,420", "--dump", "2.5:" + dump.string()},
                       tmp.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    Value doc = ParseFile(dump);
    EXPECT_DOUBLE_EQ(doc["time"].number, 2.5);
    EXPECT_EQ(doc["frame"].number, 150);
    std::vector<const Value*> layers = dumpjson::AtPath(doc["scene"], "/mainlayer");
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ((*layers[0])["kind"].text, "DemoScene");
    EXPECT_EQ((*layers[0])["base"].text, "Layer");

    // The six cards are tagged 100..105 and lie in a row at y 420 by now.
    for (int i = 0; i < 6; ++i) {
        std::vector<const Value*> found = dumpjson::AtPath(doc["scene"], "/mainlayer/" + std::to_string(100 + i));
        ASSERT_EQ(found.size(), 1u) << i;
        const Value& card = *found[0];
        EXPECT_EQ(card["world"][1].number, 420) << i;
        EXPECT_EQ(card["actions"].number, 0) << i;
        if (!HaveResources()) continue;
        EXPECT_EQ(card["texture"].text, "pzImage/game/game_card.png");
        // The tapped first card shows its back again, the others their faces.
        const bool back = card["rect"][0].number == 784 && card["rect"][1].number == 720;
        EXPECT_EQ(back, i == 0) << i;
    }
    if (!HaveResources()) GTEST_SKIP() << "no generated pictures under " << NURI_RESOURCE_DIR;
}

TEST(HostDump, OutputsThatAreNotWrittenFailTheRun)
{
    TempDir tmp;
    fs::path nowhere = tmp.path() / "no-such-dir";
    // Rows: the options of a run that cannot leave what it was asked for, and the file its log
    // line names.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--dump", "0.5:" + (nowhere / "d.json").string()}, "d.json"},
        {{"--dump", "5:" + (tmp.path() / "late.json").string()}, "late.json"},
        {{"--sound-log", (nowhere / "s.log").string()}, "s.log"},
    };
    for (const auto& [args, named] : cases) {
        std::vector<std::string> argv{kHost, "--headless", "--seconds", "1", "--save-dir", tmp.path().string()};
        argv.insert(argv.end(), args.begin(), args.end());
        Result r = RunHost(argv, tmp.path());
        EXPECT_EQ(r.exitCode, 1) << args[1];
        EXPECT_NE(r.err.find(named), std::string::npos) << r.err;
        EXPECT_NE(r.out.find("stopped after 1.00 s"), std::string::npos) << "the run itself goes on: " << r.out;
    }
}

TEST(HostDumpOptions, DumpsRepeatAndTheSoundLogIsOne)
{
    const char* argv[] = {"nuripae", "--dump", "1:a.json", "--dump=0.5:b/c.json", "--sound-log", "s.log"};
    HostOptions o;
    std::string error;
    ASSERT_TRUE(HostOptions::Parse(6, argv, o, error)) << error;
    ASSERT_EQ(o.dumps.size(), 2u);
    EXPECT_EQ(o.dumps[0].time, 1.0);
    EXPECT_EQ(o.dumps[0].file, "a.json");
    EXPECT_EQ(o.dumps[1].time, 0.5);
    EXPECT_EQ(o.dumps[1].file, "b/c.json");
    EXPECT_EQ(o.soundLog, "s.log");

    // Rows: a command line to refuse, and a word the error must contain.
    const std::vector<std::pair<std::vector<const char*>, std::string>> bad = {
        {{"nuripae", "--dump", "1:a.png"}, ".json"},
        {{"nuripae", "--dump", "a.json"}, "T:FILE.json"},
        {{"nuripae", "--dump", "-1:a.json"}, "T >= 0"},
        {{"nuripae", "--dump", "1:.json"}, ".json"},
        {{"nuripae", "--sound-log"}, "needs a value"},
        {{"nuripae", "--sound-log="}, "file name"},
        {{"nuripae", "--sound-log", "a", "--sound-log", "b"}, "twice"},
    };
    for (const auto& [args, word] : bad) {
        EXPECT_FALSE(HostOptions::Parse(static_cast<int>(args.size()), args.data(), o, error)) << args[1];
        EXPECT_NE(error.find(word), std::string::npos) << error;
    }
}

}  // namespace
