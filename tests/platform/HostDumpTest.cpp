/*
 * Starts the real host headless and checks the records it can leave of a run: JSON dumps of the
 * scene and a log of its sounds. What to tap, picture or dump, and when, goes in on the command
 * line, and the tests read back exit code, output and files from a temporary directory. One test
 * compares a watched run with a plain one, others check what the records say and how a failed
 * output ends the run. The last calls the option parser directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/desktop/HostOptions.h"
#include "tests/platform/DumpJson.h"
#include "tests/platform/HostRun.h"

namespace {

using dumpjson::Value;
using namespace hostrun;
namespace fs = std::filesystem;

// Both compared sessions pass this same value, so the clock cannot make them differ.
constexpr const char* kClock = "1767225600";

// EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function that
// returns a value. After a bad file the caller goes on with whatever was parsed.
Value ParseFile(const fs::path& file)
{
    Value v;
    std::string error;
    EXPECT_TRUE(dumpjson::Reader::Parse(ReadAll(file), v, error)) << file << ": " << error;
    return v;
}

// A headless session with taps on the table at its card row, its felt and its bottom buttons,
// whatever scene the host runs; pictures along the way.
std::vector<std::string> Session(const fs::path& dir)
{
    std::vector<std::string> argv{kHost,     "--headless", "--seconds",   "4",         "--clock",
                                  kClock,    "--save-dir", (dir / "saves").string(), "--tap", "1.5:55,420",
                                  "--tap",   "1.6:270,800", "--tap",      "2.0:141,420", "--tap", "2.5:180,90"};
    // Times stay text so that option and file name match: "0.3" asks for shot-0.3.png at 0.3 s.
    // The picture at 1.55 falls between the taps at 1.5 and 1.6.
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
    const std::vector<std::string> dumps = {"0", "0.3", "1.5", "1.55", "2.2", "2.51", "2.8", "3.9"};
    for (const std::string& t : dumps) {
        argv.push_back("--dump");
        argv.push_back(t + ":" + (watched.path() / ("dump-" + t + ".json")).string());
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
        // Two empty reads would compare equal, so each picture must have content first. The
        // comparison sits in EXPECT_TRUE because EXPECT_EQ would print the PNG bytes on a
        // mismatch.
        ASSERT_FALSE(left.empty()) << name;
        EXPECT_TRUE(left == right) << name << " differs once the run is watched";
    }
    for (const std::string& t : dumps) {
        // At 60 frames a second 2.51 s is 150.6 frames, so that dump carries frame 151, while 1.5
        // s gives 90. Taking off 1e-6 keeps a rounding error in the product from lifting ceil by
        // one. Time 0 would give 0, but the first frame counts as 1, hence the extra one.
        Value doc = ParseFile(watched.path() / ("dump-" + t + ".json"));
        // Each comes after the first frame that reaches its time.
        EXPECT_EQ(doc["frame"].number, std::ceil(std::stod(t) * 60 - 1e-6) + (t == "0" ? 1 : 0)) << t;
        EXPECT_EQ(doc["scene"]["path"].text, "/") << t;
        EXPECT_EQ(doc["overlay"]["path"].text, "overlay:/") << "the host's overlay is always there";
    }
}

// What every line of a sound log must be: "<seconds with 3 decimals> <file>[ loop]".
bool WellFormed(const std::string& line, double& seconds, std::string& file)
{
    size_t space = line.find(' ');
    // The shortest time, 0.000, puts the space at index 5 and the point at index 1, four before
    // it. Testing space < 5 first also keeps space - 4 from wrapping below zero.
    if (space == std::string::npos || space < 5 || line[space - 4] != '.') return false;
    char* end = nullptr;
    seconds = std::strtod(line.c_str(), &end);
    if (end != line.c_str() + space) return false;
    file = line.substr(space + 1);
    // One trailing " loop" is taken off, five characters with its space. A space left after that
    // means an extra word, and the line is refused.
    if (file.ends_with(" loop")) file.resize(file.size() - 5);
    return !file.empty() && file.find(' ') == std::string::npos;
}

TEST(HostDump, TheSoundLogHasALineForEachSoundAtTheTimeOfAFrame)
{
    TempDir tmp;
    fs::path log = tmp.path() / "sounds.log";
    Result r = RunHost({kHost, "--headless", "--seconds", "3", "--save-dir", tmp.path().string(), "--sound-log",
                        log.string(), "--tap", "1.5:55,420", "--tap", "1.6:270,800", "--tap", "2.0:141,420"},
                       tmp.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::istringstream lines(ReadAll(log));
    double last = 0;
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        double seconds = -1;
        std::string file;
        ASSERT_TRUE(WellFormed(line, seconds, file)) << line;
        EXPECT_GE(seconds, last) << line;
        EXPECT_LE(seconds, 3.0) << line;
        // Three decimals shift a time by at most 0.0005 s, or 0.03 of a frame. Frame 91 is logged
        // as 1.517, and 1.517 * 60 = 91.02, inside the 0.06.
        EXPECT_NEAR(seconds * 60, std::round(seconds * 60), 0.06) << line << ": not the time of a frame";
        if (HaveResources()) {
            EXPECT_TRUE(fs::exists(fs::path(NURI_RESOURCE_DIR) / file)) << line;
        }
        last = seconds;
    }
    EXPECT_GT(count, 0) << "three taps on the table and not a sound";
}

TEST(HostDump, TheDumpOfTheRunningSceneHoldsTogether)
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
    EXPECT_EQ(doc["scene"]["kind"].text, "Scene");
    EXPECT_EQ(dumpjson::AtPath(doc["scene"], "/mainlayer").size(), 1u) << "the application names its main layer";

    // Every child's path and visibility follow from its parent's; every picture is a file of
    // the resources.
    std::vector<const Value*> parents{&doc["scene"]};
    int sprites = 0;
    // Walks the tree with a stack of pointers into doc, which must not change meanwhile. Popping
    // removes only the pointer, so parent stays valid while its children are pushed.
    while (!parents.empty()) {
        const Value& parent = *parents.back();
        parents.pop_back();
        // The root's path is already a slash, so only deeper parents get one added: /mainlayer
        // with an unnamed child of tag 3 gives /mainlayer/3.
        const std::string prefix = parent["path"].text == "/" ? "/" : parent["path"].text + "/";
        for (const Value& child : parent["children"].items) {
            const std::string step =
                child["name"].text.empty() ? std::to_string(static_cast<int>(child["tag"].number)) : child["name"].text;
            EXPECT_EQ(child["path"].text, prefix + step);
            EXPECT_EQ(child["shown"].boolean, parent["shown"].boolean && child["visible"].boolean) << child["path"].text;
            if (child.has("texture") && !child["texture"].isNull() && HaveResources()) {
                ++sprites;
                EXPECT_TRUE(fs::exists(fs::path(NURI_RESOURCE_DIR) / child["texture"].text)) << child["texture"].text;
            }
            parents.push_back(&child);
        }
    }
    // The skip comes after the walk, so paths and visibility are checked even without resources.
    // Sprites are counted only with them, so the last check cannot hold otherwise.
    if (!HaveResources()) GTEST_SKIP() << "no generated pictures under " << NURI_RESOURCE_DIR;
    EXPECT_GT(sprites, 0);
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
    // The first and third rows point into a directory that does not exist. The second asks for a
    // dump at 5 s in a run of 1 s, so its time never comes.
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
    // Dumps keep the order of the command line and are not sorted by time: 1.0 stays ahead of 0.5.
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
