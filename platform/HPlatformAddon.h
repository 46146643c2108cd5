#pragma once
#include <cstdint>
#include <string>

// The native side of the bridge to the application's Java part: one static member per Java
// method of class "com/hblib/assist/G". Answers that take time come back through the native
// entry points, never as return values. Everything goes through the installed PlatformBridge,
// so a missing method or a missing bridge only means the call has no effect.
class HPlatformAddon {
public:
    static constexpr const char* kJavaClass = "com/hblib/assist/G";
    // Leaderboard values above this are sent as exactly this, so they fit a signed Java long.
    static constexpr uint64_t kLeaderBoardMax = 9'220'000'000'000'000'000ULL;

    // Generic calls: Java class, method name, JNI signature, then the values.
    static void CallVoidReturnJavaFunc(const char* cls, const char* method, const char* sig);
    static void CallVoidReturnJavaFunc(const char* cls, const char* method, const char* sig,
                                       int value);
    static void CallVoidReturnJavaFunc(const char* cls, const char* method, const char* sig,
                                       const char* text);
    static void CallVoidReturnJavaFuncL(const char* cls, const char* method, const char* sig,
                                        int64_t value);
    static void CallVoidReturnJavaFuncIL(const char* cls, const char* method, const char* sig,
                                         int value, int64_t value2);
    static void CallVoidReturnJavaFuncIII(const char* cls, const char* method, const char* sig,
                                          int value, int value2, int value3);
    static int CallIntReturnJavaFunc(const char* cls, const char* method, const char* sig);
    static int CallIntReturnJavaFuncI(const char* cls, const char* method, const char* sig,
                                      int value);
    static bool CallBoolReturnJavaFunc(const char* cls, const char* method, const char* sig);
    static std::string CallStringReturnJavaFunc(const char* cls, const char* method,
                                                const char* sig);
    static std::string CallStringReturnJavaFunc(const char* cls, const char* method,
                                                const char* sig, int value);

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

    // Further methods of the Java part the game may use.
    static void ShowToast(const char* text);
    static void CallUrlBrowser(const char* url);
    static bool isNetwork();
    static void SendFBEvent(int category, int action, int value);
};
