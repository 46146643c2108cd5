/*
 * Feeds command lines to HostOptions::Parse and checks the fields it fills or the message it
 * gives; no host is started. The tests of accepted lines go through ParseArgs and look at the
 * values, the defaults and the reset when one object is parsed into twice. Refused lines sit in a
 * table where each row holds a piece of text that its message must contain.
 */
#include "platform/desktop/HostOptions.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

bool ParseArgs(std::initializer_list<const char*> args, HostOptions& out, std::string& error)
{
    // Parse takes the whole argv and does not read the first entry as an option, although a bare
    // word after it is refused as unknown in the table of bad lines.
    std::vector<const char*> argv{"nuripae"};
    argv.insert(argv.end(), args.begin(), args.end());
    return HostOptions::Parse(static_cast<int>(argv.size()), argv.data(), out, error);
}

TEST(HostOptions, AcceptsEveryOptionInBothSpellings)
{
    HostOptions o;
    std::string error;
    ASSERT_TRUE(ParseArgs({"--headless", "--clock", "1700000000", "--save-dir=/tmp/s", "--resources",
                           "/r", "--seconds", "2.5", "--shot", "1:/tmp/a.png", "--shot=0:b.PNG",
                           "--tap", "0.5:270,480", "--tap=1:0,960", "--back", "2", "--back=3",
                           "--video-result", "-1", "--autoplay=4", "--print-startup"},
                          o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.clockSet);
    EXPECT_EQ(o.clockUnix, 1700000000);
    EXPECT_EQ(o.saveDir, "/tmp/s");
    EXPECT_EQ(o.resourceDir, "/r");
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    // Both spellings feed one list in the order given, whatever the times: the shot at 1 s stays
    // ahead of the one at 0 s. The extension may be .PNG as well as .png.
    ASSERT_EQ(o.shots.size(), 2u);
    EXPECT_DOUBLE_EQ(o.shots[0].time, 1.0);
    EXPECT_EQ(o.shots[0].file, "/tmp/a.png");
    EXPECT_EQ(o.shots[1].file, "b.PNG");
    ASSERT_EQ(o.taps.size(), 2u);
    EXPECT_DOUBLE_EQ(o.taps[0].time, 0.5);
    EXPECT_FLOAT_EQ(o.taps[0].x, 270.0f);
    EXPECT_FLOAT_EQ(o.taps[0].y, 480.0f);
    // x = 0 and y = 960 are accepted, so these edges belong to the design screen; 600,100 and
    // 100,-1 in the table below fall outside it.
    EXPECT_FLOAT_EQ(o.taps[1].y, 960.0f);
    EXPECT_EQ(o.backs, (std::vector<double>{2.0, 3.0}));
    // A separate flag says that the option was given, since -1 is a legal value and cannot mark
    // its absence.
    EXPECT_TRUE(o.videoResultSet);
    EXPECT_EQ(o.videoResult, -1);
    EXPECT_EQ(o.autoplay, 4);
    EXPECT_TRUE(o.printStartup);
    EXPECT_FALSE(o.help);
}

TEST(HostOptions, DefaultsWithoutArguments)
{
    HostOptions o;
    o.headless = true;  // Parse must reset what a previous use left behind
    // A successful parse must also clear an old message, or a caller could report an error that
    // did not happen.
    std::string error = "stale";
    ASSERT_TRUE(ParseArgs({}, o, error));
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.clockSet);
    // Zero can stand for not given, because --seconds 0 and --autoplay 0 are refused on the
    // command line.
    EXPECT_EQ(o.seconds, 0.0);
    EXPECT_EQ(o.autoplay, 0);
    EXPECT_FALSE(o.videoResultSet);
    EXPECT_TRUE(error.empty());
}

TEST(HostOptions, TheDesktopKeysTheBackgroundAndTheStandInsAnswersTakeTheirValues)
{
    HostOptions o;
    std::string error;
    ASSERT_TRUE(ParseArgs({"--key", "1:1", "--key=2:0", "--key", "3:9", "--key", "4:enter", "--background", "2:5",
                           "--background=10:0.5", "--table", "12", "--front-ad", "none", "--bridge-log", "calls.txt"},
                          o, error))
        << error;
    // The keys 1..9 stand for the hand's places 1..9 (0..8 counted from 0), the key 0 for the tenth.
    ASSERT_EQ(o.keys.size(), 4u);
    EXPECT_EQ(o.keys[0].key, 0);
    EXPECT_EQ(o.keys[1].key, 9);
    EXPECT_EQ(o.keys[2].key, 8);
    EXPECT_EQ(o.keys[3].key, HostOptions::Key::kEnter);
    EXPECT_DOUBLE_EQ(o.keys[3].time, 4.0);
    ASSERT_EQ(o.backgrounds.size(), 2u);
    EXPECT_DOUBLE_EQ(o.backgrounds[0].time, 2.0);
    EXPECT_DOUBLE_EQ(o.backgrounds[0].seconds, 5.0);
    EXPECT_DOUBLE_EQ(o.backgrounds[1].seconds, 0.5);
    EXPECT_EQ(o.tableChannel, 12);
    EXPECT_FALSE(o.frontAdAnswers);
    EXPECT_EQ(o.bridgeLog, "calls.txt");

    // The same object is parsed into again, so the table channel must fall back from 12 to -1.
    // Channels start at 0, which leaves -1 free to mean no table.
    ASSERT_TRUE(ParseArgs({"--front-ad", "7"}, o, error)) << error;
    EXPECT_TRUE(o.frontAdAnswers);
    EXPECT_EQ(o.frontAdCode, 7);
    EXPECT_EQ(o.tableChannel, -1) << "without --table the run starts at the start scene";
    EXPECT_EQ(o.checkRedrawWidth, 0) << "frames are compared only when asked";
    // --headless is part of this line because --check-redraw is refused without it.
    ASSERT_TRUE(ParseArgs({"--headless", "--check-redraw", "518x921"}, o, error)) << error;
    EXPECT_EQ(o.checkRedrawWidth, 518);
    EXPECT_EQ(o.checkRedrawHeight, 921);
}

// One refused command line, without the program name. args must not be empty, since its first
// entry labels a failure.
struct BadCase {
    std::vector<const char*> args;
    const char* mentions;  // a part of the message that names the fault
};

TEST(HostOptions, RejectsMalformedInputWithAMessage)
{
    // Rows: one bad command line each, and what its message must name.
    const BadCase cases[] = {
        {{"--frobnicate"}, "unknown option"},
        {{"headless"}, "unknown option"},
        {{"--seconds"}, "needs a value"},
        {{"--seconds", "abc"}, "--seconds"},
        {{"--seconds", "3x"}, "--seconds"},
        {{"--seconds", "0"}, "positive"},
        {{"--seconds", "-1"}, "positive"},
        {{"--seconds", "inf"}, "--seconds"},
        {{"--seconds", "1", "--seconds", "2"}, "twice"},
        {{"--clock", "-5"}, "--clock"},
        {{"--clock", "1.5"}, "--clock"},
        {{"--shot", "1"}, "T:FILE.png"},
        {{"--shot", "1:a.jpg"}, ".png"},
        {{"--shot", "x:a.png"}, "T:FILE.png"},
        {{"--shot", "-1:a.png"}, "T:FILE.png"},
        {{"--tap", "1:270"}, "T:X,Y"},
        {{"--tap", "1:270,"}, "T:X,Y"},
        {{"--tap", "1:600,100"}, "design screen"},
        {{"--tap", "1:100,-1"}, "design screen"},
        {{"--back", "soon"}, "--back"},
        {{"--autoplay", "0"}, "--autoplay"},
        {{"--autoplay", "many"}, "--autoplay"},
        {{"--video-result", "1e3"}, "--video-result"},
        {{"--video-result", "99999999999"}, "--video-result"},
        {{"--save-dir="}, "--save-dir"},
        {{"--headless=yes"}, "takes no value"},
        {{"--key", "1"}, "T:KEY"},
        {{"--key", "1:11"}, "digit"},
        {{"--key", "1:a"}, "digit"},
        {{"--key", "1:"}, "digit"},
        {{"--background", "2"}, "T:S"},
        {{"--background", "2:0"}, "T:S"},
        {{"--background", "-1:3"}, "T:S"},
        {{"--table", "13"}, "0..12"},
        {{"--table", "-1"}, "0..12"},
        {{"--front-ad", "never"}, "none"},
        {{"--bridge-log="}, "--bridge-log"},
        {{"--headless", "--check-redraw", "518"}, "WIDTHxHEIGHT"},
        {{"--headless", "--check-redraw", "0x960"}, "WIDTHxHEIGHT"},
        {{"--headless", "--check-redraw", "540x"}, "WIDTHxHEIGHT"},
        {{"--check-redraw", "518x921"}, "headless only"},
    };
    // Each row gets fresh options and an empty message, so a match cannot come from the row
    // before. Some rows sit just past a limit, such as table 13 for 0..12; 99999999999 does not
    // fit a 32-bit int.
    for (const BadCase& c : cases) {
        std::vector<const char*> argv{"nuripae"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        HostOptions o;
        std::string error;
        EXPECT_FALSE(HostOptions::Parse(static_cast<int>(argv.size()), argv.data(), o, error))
            << c.args[0];
        EXPECT_NE(error.find(c.mentions), std::string::npos)
            << c.args[0] << ": \"" << error << "\" should mention " << c.mentions;
    }
}

}  // namespace
