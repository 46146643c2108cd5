#pragma once
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "platform/PlatformBridge.h"

// The desktop stand-in for the application's Java part. There is no advert network, no store
// and no sign-in service on Linux, so this answers the calls of HPlatformAddon the way the Java
// part would: every answer that takes time is queued and handed to the native entry points in a
// later frame, on the main thread, never from inside the call that asked for it.
//
// The host owns one instance for the whole run:
//     DesktopBridge bridge(saveDir);          // the directory the save file lives in
//     bridge.SetVideoResult(code);            // from --video-result, default 0
//     PlatformBridge::Install(&bridge);
//     ... every frame:  bridge.Pump(dt);      // dt = host seconds since the last frame
//     ... on Esc:       if (bridge.CancelVideo()) { the key is used up }
//     PlatformBridge::Install(nullptr);       // before the bridge goes away
//
// Every call it receives is written as one line to the log, and to the call log when one is
// open, so that a run shows what the game asked of its platform:
//     <seconds, 3 decimals> <Java method>[ <argument> ...]
//
// While a rewarded video stands in, IsVideoShowing() is true and VideoSecondsLeft() gives the
// countdown for an overlay. CallLeaderBoard opens a board the same way (IsBoardShowing(),
// ShownBoard()); the overlay closes it with CloseBoard() on a tap or the back key. CallMorePage
// and CallPrivacy open the page the phone would show in its browser (IsPageShowing(),
// ShownPage()), closed the same way with ClosePage().
class DesktopBridge : public PlatformBridge {
public:
    // How long a rewarded video stands in, in host seconds.
    static constexpr double kVideoSeconds = 2.0;
    // The leaderboard file beside the save file.
    static constexpr const char* kLeaderboardFile = "leaderboard.txt";

    explicit DesktopBridge(std::string saveDir);
    ~DesktopBridge() override;
    DesktopBridge(const DesktopBridge&) = delete;
    DesktopBridge& operator=(const DesktopBridge&) = delete;

    // Truncates `file` and writes a line per call there from now on, flushed as it goes;
    // `clock` tells each line's time. False (and a log line) when it cannot be written.
    bool OpenCallLog(const std::string& file, std::function<double()> clock);
    static std::string CallLine(double seconds, const char* method, const char* sig,
                                std::span<const JavaArg> args);

    // Once per frame: delivers what was queued before this frame and runs the video timer.
    void Pump(double dt);

    // The code a finished rewarded video answers (0: watched to the end).
    void SetVideoResult(int code);
    // What a full-screen advert answers when it has been shown (0 by default). With
    // `answers` false it never answers, like a Java part that lost the callback.
    void SetFrontAdAnswer(bool answers, int code);
    // Ends a showing video as cancelled by the user (answered 1 in the next frame). False when
    // no video is showing, so the host can pass the key on to the game.
    bool CancelVideo();
    bool IsVideoShowing() const;
    double VideoSecondsLeft() const;
    // No answer waits for delivery and no video counts down: Pump has nothing to do.
    bool IsIdle() const { return queue_.empty() && !videoShowing_; }

    // The leaderboard screen the Java part would show, until the user closes it.
    bool IsBoardShowing() const;
    int ShownBoard() const;
    // False when no board is showing.
    bool CloseBoard();

    // The browser pages of the Java part that the desktop shows itself, one at a time.
    enum class Page { None, MoreGames, Privacy };
    bool IsPageShowing() const;
    Page ShownPage() const;
    // False when no page is showing.
    bool ClosePage();

    // Best value sent to a board so far, 0 when none.
    uint64_t BestScore(int board) const;

    void CallVoid(const char* cls, const char* method, const char* sig,
                  std::span<const JavaArg> args) override;
    int CallInt(const char* cls, const char* method, const char* sig,
                std::span<const JavaArg> args) override;
    bool CallBool(const char* cls, const char* method, const char* sig,
                  std::span<const JavaArg> args) override;
    std::string CallString(const char* cls, const char* method, const char* sig,
                           std::span<const JavaArg> args) override;

private:
    enum class Answer { AppInfo, IntValue, LoginSuccess };
    struct Pending {
        Answer answer;
        int code;
    };

    void LoadLeaderboard();
    void SaveLeaderboard() const;
    void SubmitScore(int board, int64_t value);
    void Deliver(const Pending& pending);
    void LogCall(const char* method, const char* sig, std::span<const JavaArg> args);

    std::string saveDir_;
    std::deque<Pending> queue_;
    std::map<int, uint64_t> best_;
    std::FILE* callLog_ = nullptr;
    std::function<double()> clock_;
    int videoResult_ = 0;
    bool frontAdAnswers_ = true;
    int frontAdCode_ = 0;
    bool videoShowing_ = false;
    double videoLeft_ = 0.0;
    bool boardShowing_ = false;
    int shownBoard_ = 0;
    Page shownPage_ = Page::None;
};
