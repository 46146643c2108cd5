package com.hblib.assist;

// A Java part that writes down every call it gets, answers with values the test sets, and can
// call the native entry points back the way the application's Java part does.
public class G {
    private static final StringBuilder calls = new StringBuilder();
    private static String throwIn = "";
    private static int crossAnswer = 0;

    private static void record(String method, String args) {
        if (method.equals(throwIn)) {
            throw new IllegalStateException("refused " + method);
        }
        calls.append(method).append('(').append(args).append(");");
    }

    // Code points in hex, so the test sees exactly what arrived rather than a round trip.
    private static String codePoints(String s) {
        if (s == null) {
            return "null";
        }
        StringBuilder b = new StringBuilder();
        s.codePoints().forEach(cp -> b.append(b.length() == 0 ? "" : " ").append(Integer.toHexString(cp)));
        return "[" + b + "]";
    }

    public static String takeCalls() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }

    public static void setThrowIn(String method) { throwIn = method; }
    public static void setCrossAnswer(int answer) { crossAnswer = answer; }

    public static void CallAppInfo() { record("CallAppInfo", ""); }
    public static void Vibrate(int length) { record("Vibrate", "" + length); }
    public static void CallMorePage() { record("CallMorePage", ""); }
    public static void CallMarketBrowser() { record("CallMarketBrowser", ""); }
    public static void CallPrivacy() { record("CallPrivacy", ""); }
    public static void CallCrossPop() { record("CallCrossPop", ""); }
    public static int GetCrossCursor(int cursor) { record("GetCrossCursor", "" + cursor); return crossAnswer; }
    public static void CallNotice() { record("CallNotice", ""); }
    public static void LoadADFront(int count) { record("LoadADFront", "" + count); }
    public static void LoadADFront() { record("LoadADFront", "none"); }
    public static void ShowADFront() { record("ShowADFront", ""); }
    public static void LoadVideoAD(int kind) { record("LoadVideoAD", "" + kind); }
    public static void ShowVideoAD(int kind) { record("ShowVideoAD", "" + kind); }
    public static void GoogleLogin() { record("GoogleLogin", ""); }
    public static void CallLeaderBoard(int board) { record("CallLeaderBoard", "" + board); }
    public static void SendLeaderBoard(int board, long value) { record("SendLeaderBoard", board + "," + value); }
    public static void ShowBannerAd() { record("ShowBannerAd", ""); }
    public static void HideBannerAd() { record("HideBannerAd", ""); }
    public static void AskNotificationPermission() { record("AskNotificationPermission", ""); }
    public static void ShowToast(String text) { record("ShowToast", codePoints(text)); }
    public static void CallUrlBrowser(String url) { record("CallUrlBrowser", codePoints(url)); }
    public static boolean isNetwork() { record("isNetwork", ""); return true; }
    public static void SendFBEvent(int a, int b, int c) { record("SendFBEvent", a + "," + b + "," + c); }
    public static String getExternalPath() { record("getExternalPath", ""); return "/저장소/\uD83C\uDCCF"; }
    public static String getSharedPath() { record("getSharedPath", ""); return null; }
    public static String GetText(int key) { record("GetText", "" + key); return "키" + key; }

    // The native entry points, bound by the test.
    private static native void nativeCallAppInfo(String a, String b, String c, String d, String e,
                                                 String f, int g, int h);
    private static native void nativeOnSendIntValue(int code);
    private static native void nativeAppFinish();
    private static native int nativeGetIntValue(int key);
    private static native long nativeGetInt64Value(int key);
    private static native String nativeGetStringValue(int key);
    private static native void nativeGoogleLoginSuccess();

    public static void sendAppInfo(String a, String b, String c, String d, String e, String f) {
        nativeCallAppInfo(a, b, c, d, e, f, 7, 9);
    }
    public static void sendIntValue(int code) { nativeOnSendIntValue(code); }
    public static void finish() { nativeAppFinish(); }
    public static int askInt(int key) { return nativeGetIntValue(key); }
    public static long askLong(int key) { return nativeGetInt64Value(key); }
    // "null" for a null reference, else the length and the text's code points.
    public static String askString(int key) {
        String s = nativeGetStringValue(key);
        return s == null ? "null" : s.length() + ":" + codePoints(s);
    }
    public static void loginSucceeded() { nativeGoogleLoginSuccess(); }
}
