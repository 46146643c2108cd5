// The desktop stand-in for the Java part: answers arrive only in a later frame, through the
// native entry points, and the leaderboard survives in the save directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppManager.h"
#include "base/Log.h"
#include "platform/HPlatformAddon.h"
#include "platform/NativeCallbacks.h"
#include "platform/desktop/DesktopBridge.h"

namespace {

namespace fs = std::filesystem;

// Gives each test an empty save directory and gathers in codes, in order of arrival, the numbers
// the bridge sends through the native callback. The tests make their own bridges, because loading
// the leaderboard at construction is part of what they check.
class DesktopBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(testing::TempDir()) /
              ("desktop_bridge_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // The directory is named after the test, so an earlier run may have left a leaderboard in
        // it that would change the scores.
        fs::remove_all(dir);
        fs::create_directories(dir);
        NativeCallbacks::SetIntValueSink([this](int code) {
            codes.push_back(code);
            // Runs while the bridge is still delivering, which lets a test make a new call from
            // inside an answer. The check is needed because calling an empty std::function throws.
            if (onCode) onCode(code);
            return true;
        });
        NuriLogSetQuiet(true);
    }

    void TearDown() override {
        // A test's bridge is a local and is already gone here, so the installed pointer must be
        // cleared before anyone calls through it.
        PlatformBridge::Install(nullptr);
        NativeCallbacks::SetIntValueSink(nullptr);
        NuriLogSetQuiet(false);
    }

    void WriteBoardFile(const std::string& text) {
        // Binary mode keeps newlines and zero bytes just as the test gives them.
        std::ofstream(dir / DesktopBridge::kLeaderboardFile, std::ios::binary) << text;
    }

    std::string BoardFile() {
        // A file that does not exist gives an empty string, not an error.
        std::ifstream in(dir / DesktopBridge::kLeaderboardFile, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path dir;
    std::vector<int> codes;
    std::function<void(int)> onCode;
};

TEST_F(DesktopBridgeTest, AnswersComeInALaterFrameNeverInsideTheCall) {
    DesktopBridge bridge(dir.string());
    PlatformBridge::Install(&bridge);
    // The manager is a singleton that keeps its texts between tests; emptying this one makes its
    // later change proof of an answer.
    AppManager::GetInstance()->app_info_text[3] = "";

    HPlatformAddon::ShowADFront();
    HPlatformAddon::CallAppInfo();
    HPlatformAddon::GoogleLogin();
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(AppManager::GetInstance()->app_info_text[3], "");

    bridge.Pump(1.0 / 60);
    EXPECT_EQ(codes, std::vector<int>{0});  // the advert closed
    EXPECT_NE(AppManager::GetInstance()->app_info_text[3], "");

    // A layer that asks again while taking an answer gets the new answer a frame later.
    onCode = [](int) { HPlatformAddon::ShowADFront(); };
    HPlatformAddon::ShowADFront();
    bridge.Pump(1.0 / 60);
    // The advert asked for inside the answer must wait: two codes so far, not three. Delivering it
    // in the same pump would go round without end, as each answer asks again.
    EXPECT_EQ(codes.size(), 2u);
    onCode = nullptr;
    // Delivers the request made during the last pump. With onCode cleared nothing new is asked, so
    // the pump after this one adds no code.
    bridge.Pump(1.0 / 60);
    EXPECT_EQ(codes.size(), 3u);
    bridge.Pump(1.0 / 60);
    EXPECT_EQ(codes.size(), 3u);
}

TEST_F(DesktopBridgeTest, RewardedVideoAnswersAfterItsTimeOrWhenCancelled) {
    struct Case {
        const char* name;
        int setResult;  // -1: leave the default
        bool cancel;
        int answer;
    };
    const Case cases[] = {
        {"watched, default", -1, false, 0},
        {"--video-result 10", 10, false, 10},
        {"--video-result 100", 100, false, 100},
        {"cancelled with Esc", 10, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        codes.clear();
        DesktopBridge bridge(dir.string());
        PlatformBridge::Install(&bridge);
        if (c.setResult >= 0) bridge.SetVideoResult(c.setResult);
        // With no video showing there is nothing to cancel, and no answer may be queued for it.
        EXPECT_FALSE(bridge.CancelVideo());

        HPlatformAddon::ShowVideoAD(4);
        EXPECT_TRUE(bridge.IsVideoShowing());
        bridge.Pump(0.5);
        EXPECT_NEAR(bridge.VideoSecondsLeft(), DesktopBridge::kVideoSeconds - 0.5, 1e-9);
        EXPECT_TRUE(codes.empty());
        if (c.cancel) {
            EXPECT_TRUE(bridge.CancelVideo());
            EXPECT_TRUE(codes.empty());
            EXPECT_FALSE(bridge.IsVideoShowing());
            // Cancelling only queues the answer, and a pump of no length is enough to deliver it.
            // The code is 1 even though this row set the video's result to 10.
            bridge.Pump(0.0);
        } else {
            // Stops 0.01 s short of the end; the next 0.02 s crosses it, so the answer is pinned
            // to the video's full length from both sides.
            bridge.Pump(DesktopBridge::kVideoSeconds - 0.5 - 0.01);
            EXPECT_TRUE(codes.empty());
            bridge.Pump(0.02);
        }
        EXPECT_EQ(codes, std::vector<int>{c.answer});
        EXPECT_FALSE(bridge.IsVideoShowing());
        bridge.Pump(5.0);
        EXPECT_EQ(codes.size(), 1u) << "answered twice";
        // The bridge dies at the end of each round and must not stay installed beyond it.
        PlatformBridge::Install(nullptr);
    }
}

TEST_F(DesktopBridgeTest, ASecondVideoWhileOneShowsGetsOneAnswer) {
    DesktopBridge bridge(dir.string());
    PlatformBridge::Install(&bridge);
    HPlatformAddon::ShowVideoAD(0);
    bridge.Pump(1.0);
    // Comes one second into the first video. The two requests share one answer, so a caller must
    // not count on one code per call.
    HPlatformAddon::ShowVideoAD(1);
    bridge.Pump(1.0);
    bridge.Pump(5.0);
    EXPECT_EQ(codes, std::vector<int>{0});
}

TEST_F(DesktopBridgeTest, LeaderboardKeepsTheBestPerBoardAcrossRuns) {
    {
        // The inner scope destroys this bridge, so the one made after it can know the scores only
        // from the file.
        DesktopBridge bridge(dir.string());
        PlatformBridge::Install(&bridge);
        HPlatformAddon::SendLeaderBoard(0, 500);
        // A lower score leaves the 500 in place.
        HPlatformAddon::SendLeaderBoard(0, 300);
        // Too large for a board: it is stored as kLeaderBoardMax, not refused or wrapped round.
        HPlatformAddon::SendLeaderBoard(2, UINT64_MAX);
        EXPECT_EQ(bridge.BestScore(0), 500u);
        HPlatformAddon::CallLeaderBoard(0);
        PlatformBridge::Install(nullptr);
    }
    DesktopBridge again(dir.string());
    EXPECT_EQ(again.BestScore(0), 500u);
    EXPECT_EQ(again.BestScore(2), HPlatformAddon::kLeaderBoardMax);
    EXPECT_EQ(again.BestScore(1), 0u);
    EXPECT_FALSE(fs::exists(dir / (std::string(DesktopBridge::kLeaderboardFile) + ".tmp")));
}

TEST_F(DesktopBridgeTest, DamagedLinesAreSkippedAndTheGoodOnesKeptThroughTheNextWrite) {
    // A file with damaged lines, and the boards its good lines hold.
    struct Case {
        std::string_view text;
        std::map<int, uint64_t> kept;
    };
    using namespace std::string_view_literals;
    // Each row has one damaged line: no number, a letter after the digits, a negative board or
    // value, a value beyond 64 bits, a missing or a third field. The row with zero bytes needs the
    // sv suffix, since a view made from a plain literal would end at the first zero. The last row
    // also shows that a final line without a newline is read.
    const Case cases[] = {
        {"garbage\n", {}},
        {"\x01\x02\x03", {}},
        {"0 500\ngarbage\n1 200\n", {{0, 500}, {1, 200}}},
        {"0 12x\n1 40\n", {{1, 40}}},
        {"0 -5\n0 60\n", {{0, 60}}},
        {"-1 5\n1 8\n", {{1, 8}}},
        {"0 99999999999999999999999\n1 9\n", {{1, 9}}},
        {"0\n1 3\n", {{1, 3}}},
        {"0 5\n1 \n", {{0, 5}}},
        {"0 500\n\0\0\0\n1 30\n"sv, {{0, 500}, {1, 30}}},
        {"0 500\n1 2 3\n2 70", {{0, 500}, {2, 70}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        WriteBoardFile(std::string(c.text));
        // Taken before the bridge is made, because the constructor reads the file and logs.
        const int before = NuriLogLineCount();
        {
            DesktopBridge bridge(dir.string());
            EXPECT_EQ(NuriLogLineCount() - before, 1) << "one line tells of the damaged lines";
            for (int board = 0; board < 3; ++board) {
                const auto it = c.kept.find(board);
                EXPECT_EQ(bridge.BestScore(board), it == c.kept.end() ? 0u : it->second)
                    << "board " << board;
            }
            PlatformBridge::Install(&bridge);
            // Board 3 is in none of the rows, so this score is always new, forces a write and adds
            // one known line at the end.
            HPlatformAddon::SendLeaderBoard(3, 7);
            PlatformBridge::Install(nullptr);
        }
        // The next score rewrites the file with every good line and nothing beside it.
        std::string expected;
        // The map walks its boards in rising order, which is the order the file must have: the
        // last row becomes "0 500", "2 70", "3 7".
        for (const auto& [board, value] : c.kept)
            expected += std::to_string(board) + " " + std::to_string(value) + "\n";
        expected += "3 7\n";
        EXPECT_EQ(BoardFile(), expected);
        std::vector<std::string> files;
        // Lists the whole directory, so a temporary file left under whatever name would show up.
        for (const auto& entry : fs::directory_iterator(dir)) files.push_back(entry.path().filename());
        EXPECT_EQ(files, std::vector<std::string>{DesktopBridge::kLeaderboardFile});
    }
}

// A run killed between writing the board aside and moving it over leaves the temporary file;
// the next run clears it instead of letting such files pile up.
TEST_F(DesktopBridgeTest, AnUnfinishedWriteOfTheBoardIsClearedAtTheNextRun) {
    WriteBoardFile("0 40\n");
    // The leftover holds a different score, 9, so the 40 read below also shows that it was not
    // taken for the board.
    const fs::path left = dir / (std::string(DesktopBridge::kLeaderboardFile) + ".a1B2c3");
    std::ofstream(left) << "0 9";
    DesktopBridge bridge(dir.string());
    EXPECT_FALSE(fs::exists(left));
    EXPECT_EQ(bridge.BestScore(0), 40u);
}

TEST_F(DesktopBridgeTest, AnUnwritableSaveDirectoryKeepsScoresInMemory) {
    const fs::path blocked = dir / "file";
    std::ofstream(blocked) << "not a directory";
    // A path below a regular file can be neither created nor opened, whatever rights the test runs
    // with.
    DesktopBridge bridge((blocked / "sub").string());
    PlatformBridge::Install(&bridge);
    const int before = NuriLogLineCount();
    HPlatformAddon::SendLeaderBoard(0, 9);
    // The call's own line, and the one saying why the board could not be written.
    EXPECT_EQ(NuriLogLineCount() - before, 2);
    EXPECT_EQ(bridge.BestScore(0), 9u);
}

TEST_F(DesktopBridgeTest, AppInfoIsSixTextsWithTheVersionFourth) {
    DesktopBridge bridge(dir.string());
    PlatformBridge::Install(&bridge);
    AppManager* app = AppManager::GetInstance();
    // Emptied first, so a text left by another test cannot stand in for an answer.
    for (std::string& t : app->app_info_text) t.clear();
    HPlatformAddon::CallAppInfo();
    bridge.Pump(0.0);
    for (const std::string& t : app->app_info_text) EXPECT_FALSE(t.empty());
    EXPECT_NE(app->app_info_text[3].find(NURI_TEST_VERSION), std::string::npos)
        << app->app_info_text[3];
}

TEST_F(DesktopBridgeTest, OtherCallsAnswerWithoutQueueingAnything) {
    DesktopBridge bridge(dir.string());
    PlatformBridge::Install(&bridge);
    // Negative means no promotion; without a bridge the same call gives 0, so the two cases can be
    // told apart.
    EXPECT_LT(HPlatformAddon::GetCrossCursor(3), 0);  // no cross promotion to show
    EXPECT_TRUE(HPlatformAddon::isNetwork());
    HPlatformAddon::Vibrate(10);
    HPlatformAddon::CallMorePage();
    HPlatformAddon::CallMarketBrowser();
    HPlatformAddon::CallPrivacy();
    HPlatformAddon::CallNotice();
    HPlatformAddon::CallCrossPop();
    HPlatformAddon::LoadADFront(1);
    HPlatformAddon::LoadVideoAD(1);
    HPlatformAddon::ShowBannerAD();
    HPlatformAddon::HideBannerAD();
    HPlatformAddon::AskNotificationPermission();
    HPlatformAddon::ShowToast(nullptr);
    // A known method name is not enough: with another signature, or in another class as in the
    // next call, no advert answer may be queued.
    HPlatformAddon::CallVoidReturnJavaFunc(HPlatformAddon::kJavaClass, "ShowADFront", "(I)V", 1);
    HPlatformAddon::CallVoidReturnJavaFunc("other/Class", "ShowADFront", "()V");
    bridge.Pump(1.0);
    EXPECT_TRUE(codes.empty());
    EXPECT_FALSE(bridge.IsVideoShowing());
}

TEST_F(DesktopBridgeTest, EveryCallIsALineOfTheCallLogWithItsTimeAndArguments) {
    DesktopBridge bridge(dir.string());
    PlatformBridge::Install(&bridge);
    double now = 0;
    // The clock is read through a reference, so setting now moves the time stamped on the calls
    // that follow.
    ASSERT_TRUE(bridge.OpenCallLog((dir / "calls.txt").string(), [&now] { return now; }));
    now = 0.2;
    HPlatformAddon::GoogleLogin();
    now = 1.25;
    HPlatformAddon::LoadADFront(3);
    HPlatformAddon::SendLeaderBoard(0, 9220000000000000000ULL);
    HPlatformAddon::ShowToast("안녕");
    HPlatformAddon::GetCrossCursor(2);
    // A method the Java part does not have is still a call the game made.
    HPlatformAddon::CallVoidReturnJavaFunc(HPlatformAddon::kJavaClass, "NoSuchMethod", "()V");
    // The bridge still has the log open here, so each line must reach the file as its call is
    // made, not when the log closes.
    std::ifstream in(dir / "calls.txt");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(),
              "0.200 GoogleLogin\n"
              "1.250 LoadADFront 3\n"
              "1.250 SendLeaderBoard 0 9220000000000000000\n"
              "1.250 ShowToast \"안녕\"\n"
              "1.250 GetCrossCursor 2\n"
              "1.250 NoSuchMethod\n");

    // The folder is not created for the caller: opening fails and returns false.
    EXPECT_FALSE(bridge.OpenCallLog((dir / "missing" / "calls.txt").string(), nullptr));
}

TEST_F(DesktopBridgeTest, AFullScreenAdvertAnswersTheChosenCodeOrNothingAtAll) {
    DesktopBridge bridge(dir.string());
    PlatformBridge::Install(&bridge);
    HPlatformAddon::ShowADFront();
    bridge.Pump(0.0);
    // The first advert answered with the default 0. The setting holds for the calls after it: 5
    // for the second, no answer for the third.
    bridge.SetFrontAdAnswer(true, 5);
    HPlatformAddon::ShowADFront();
    bridge.Pump(0.0);
    bridge.SetFrontAdAnswer(false, 0);
    HPlatformAddon::ShowADFront();
    // Ten seconds of frames, enough to tell an answer that never comes from one that is merely
    // late.
    for (int i = 0; i < 600; ++i) bridge.Pump(1.0 / 60);
    EXPECT_EQ(codes, (std::vector<int>{0, 5}));
}

}  // namespace

namespace {

// Before the application installs a bridge, and after it takes it away, calls must still be
// safe to make and answer like a Java part without the method.
TEST(PlatformBridgeTest, WithNoBridgeInstalledCallsAnswerTheDefaults) {
    // Another test may have left a bridge installed, so the state without one is set here and not
    // assumed.
    PlatformBridge::Install(nullptr);
    HPlatformAddon::ShowVideoAD(4);
    HPlatformAddon::SendLeaderBoard(0, 5);
    EXPECT_EQ(HPlatformAddon::GetCrossCursor(3), 0);
    EXPECT_FALSE(HPlatformAddon::isNetwork());
    EXPECT_EQ(HPlatformAddon::CallStringReturnJavaFunc(HPlatformAddon::kJavaClass, "GetText",
                                                       "(I)Ljava/lang/String;", 1),
              "");
}

}  // namespace
