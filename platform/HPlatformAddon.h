#pragma once
#include <cstdint>
#include <string>

// The native side of the bridge to the application's Java part: one static member per Java
// method of class "com/hblib/assist/G". Answers that take time come back through the native
// entry points, never as return values.
class HPlatformAddon {
public:
    static constexpr const char* kJavaClass = "com/hblib/assist/G";

    // Methods the game calls.
    static void CallAppInfo();
    static void Vibrate(int length);
    static void CallMorePage();
    static void CallMarketBrowser();
    static void CallPrivacy();
    static void CallCrossPop();
    static int GetCrossCursor(int cursor);
    static void CallNotice();
    static void LoadADFront(int frontAdCount);
    static void ShowADFront();
    static void LoadVideoAD(int kind);
    static void ShowVideoAD(int kind);
    static void GoogleLogin();
    static void CallLeaderBoard(int board);
    static void SendLeaderBoard(int board, uint64_t value);
    static void ShowBannerAD();
    static void HideBannerAD();
    static void AskNotificationPermission();
};
