/*
 * Turns typed C++ calls into static Java calls. The named methods supply kJavaClass, the Java
 * method name and its JNI signature to a generic helper, which packs the values into JavaArg
 * entries in signature order and passes them to the installed bridge. The bridge reads the entries
 * by the signature string, so the name, the signature and the choice of helper must change
 * together. Nothing is kept here between calls.
 */
#include "platform/HPlatformAddon.h"

#include "platform/PlatformBridge.h"

namespace {

// Asks for the bridge on each call instead of keeping a reference, so an Install takes effect from
// the next call and a bridge that was uninstalled is no longer reached.
PlatformBridge& Bridge() { return PlatformBridge::Current(); }

}  // namespace

void HPlatformAddon::CallVoidReturnJavaFunc(const char* cls, const char* method, const char* sig) {
    Bridge().CallVoid(cls, method, sig, {});
}

void HPlatformAddon::CallVoidReturnJavaFunc(const char* cls, const char* method, const char* sig,
                                            int value) {
    // The array lives in this stack frame and the bridge gets a span over it, so a bridge must
    // finish with the arguments before it returns.
    const JavaArg args[] = {{value}};
    Bridge().CallVoid(cls, method, sig, args);
}

void HPlatformAddon::CallVoidReturnJavaFunc(const char* cls, const char* method, const char* sig,
                                            const char* text) {
    // The 0 fills `number`, which comes first in JavaArg, so that the pointer lands in `text`, the
    // field a String in the signature is read from.
    const JavaArg args[] = {{0, text}};
    Bridge().CallVoid(cls, method, sig, args);
}

void HPlatformAddon::CallVoidReturnJavaFuncL(const char* cls, const char* method, const char* sig,
                                             int64_t value) {
    const JavaArg args[] = {{value}};
    Bridge().CallVoid(cls, method, sig, args);
}

void HPlatformAddon::CallVoidReturnJavaFuncIL(const char* cls, const char* method, const char* sig,
                                              int value, int64_t value2) {
    // One entry per parameter in signature order: with "(IJ)V" the first is read as an int and the
    // second as a long, though both are held as 64-bit numbers.
    const JavaArg args[] = {{value}, {value2}};
    Bridge().CallVoid(cls, method, sig, args);
}

void HPlatformAddon::CallVoidReturnJavaFuncIII(const char* cls, const char* method,
                                               const char* sig, int value, int value2,
                                               int value3) {
    const JavaArg args[] = {{value}, {value2}, {value3}};
    Bridge().CallVoid(cls, method, sig, args);
}

int HPlatformAddon::CallIntReturnJavaFunc(const char* cls, const char* method, const char* sig) {
    return Bridge().CallInt(cls, method, sig, {});
}

int HPlatformAddon::CallIntReturnJavaFuncI(const char* cls, const char* method, const char* sig,
                                           int value) {
    const JavaArg args[] = {{value}};
    return Bridge().CallInt(cls, method, sig, args);
}

bool HPlatformAddon::CallBoolReturnJavaFunc(const char* cls, const char* method, const char* sig) {
    return Bridge().CallBool(cls, method, sig, {});
}

std::string HPlatformAddon::CallStringReturnJavaFunc(const char* cls, const char* method,
                                                     const char* sig) {
    return Bridge().CallString(cls, method, sig, {});
}

std::string HPlatformAddon::CallStringReturnJavaFunc(const char* cls, const char* method,
                                                     const char* sig, int value) {
    const JavaArg args[] = {{value}};
    return Bridge().CallString(cls, method, sig, args);
}

void HPlatformAddon::CallAppInfo() { CallVoidReturnJavaFunc(kJavaClass, "CallAppInfo", "()V"); }

void HPlatformAddon::Vibrate(int length) {
    CallVoidReturnJavaFunc(kJavaClass, "Vibrate", "(I)V", length);
}

void HPlatformAddon::CallMorePage() { CallVoidReturnJavaFunc(kJavaClass, "CallMorePage", "()V"); }

void HPlatformAddon::CallMarketBrowser() {
    CallVoidReturnJavaFunc(kJavaClass, "CallMarketBrowser", "()V");
}

void HPlatformAddon::CallPrivacy() { CallVoidReturnJavaFunc(kJavaClass, "CallPrivacy", "()V"); }

void HPlatformAddon::CallCrossPop() { CallVoidReturnJavaFunc(kJavaClass, "CallCrossPop", "()V"); }

// Gives 0 when no bridge is installed, which a caller can't tell from an answered 0.
int HPlatformAddon::GetCrossCursor(int cursor) {
    return CallIntReturnJavaFuncI(kJavaClass, "GetCrossCursor", "(I)I", cursor);
}

void HPlatformAddon::CallNotice() { CallVoidReturnJavaFunc(kJavaClass, "CallNotice", "()V"); }

void HPlatformAddon::LoadADFront(int frontAdCount) {
    CallVoidReturnJavaFunc(kJavaClass, "LoadADFront", "(I)V", frontAdCount);
}

void HPlatformAddon::ShowADFront() { CallVoidReturnJavaFunc(kJavaClass, "ShowADFront", "()V"); }

void HPlatformAddon::LoadVideoAD(int kind) {
    CallVoidReturnJavaFunc(kJavaClass, "LoadVideoAD", "(I)V", kind);
}

void HPlatformAddon::ShowVideoAD(int kind) {
    CallVoidReturnJavaFunc(kJavaClass, "ShowVideoAD", "(I)V", kind);
}

void HPlatformAddon::GoogleLogin() { CallVoidReturnJavaFunc(kJavaClass, "GoogleLogin", "()V"); }

void HPlatformAddon::CallLeaderBoard(int board) {
    CallVoidReturnJavaFunc(kJavaClass, "CallLeaderBoard", "(I)V", board);
}

void HPlatformAddon::SendLeaderBoard(int board, uint64_t value) {
    // Caps before the cast, since a value above the int64_t maximum would turn negative:
    // 10'000'000'000'000'000'000 is sent as 9'220'000'000'000'000'000, not as
    // -8'446'744'073'709'551'616, while 5'000 goes through unchanged.
    const uint64_t sent = value > kLeaderBoardMax ? kLeaderBoardMax : value;
    CallVoidReturnJavaFuncIL(kJavaClass, "SendLeaderBoard", "(IJ)V", board,
                             static_cast<int64_t>(sent));
}

// The Java name ends in "Ad", unlike the C++ name; JNI looks names up case-sensitively, so the
// string must keep its spelling.
void HPlatformAddon::ShowBannerAD() { CallVoidReturnJavaFunc(kJavaClass, "ShowBannerAd", "()V"); }

void HPlatformAddon::HideBannerAD() { CallVoidReturnJavaFunc(kJavaClass, "HideBannerAd", "()V"); }

void HPlatformAddon::AskNotificationPermission() {
    CallVoidReturnJavaFunc(kJavaClass, "AskNotificationPermission", "()V");
}

void HPlatformAddon::ShowToast(const char* text) {
    CallVoidReturnJavaFunc(kJavaClass, "ShowToast", "(Ljava/lang/String;)V", text);
}

void HPlatformAddon::CallUrlBrowser(const char* url) {
    CallVoidReturnJavaFunc(kJavaClass, "CallUrlBrowser", "(Ljava/lang/String;)V", url);
}

// False also comes back when no bridge is installed, so it doesn't prove that the network is down.
bool HPlatformAddon::isNetwork() { return CallBoolReturnJavaFunc(kJavaClass, "isNetwork", "()Z"); }

void HPlatformAddon::SendFBEvent(int category, int action, int value) {
    CallVoidReturnJavaFuncIII(kJavaClass, "SendFBEvent", "(III)V", category, action, value);
}
