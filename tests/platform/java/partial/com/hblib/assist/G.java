package com.hblib.assist;

// An older Java part: most methods are missing, two exist with another signature.
public class G {
    private static final StringBuilder calls = new StringBuilder();

    public static String takeCalls() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }

    public static void CallAppInfo() { calls.append("CallAppInfo();"); }
    public static void Vibrate(int length) { calls.append("Vibrate(" + length + ");"); }
    // No argument: the game's "(I)V" call must not find this one.
    public static void ShowVideoAD() { calls.append("ShowVideoAD();"); }
    // Returns nothing: the game's "(I)I" call must not find this one.
    public static void GetCrossCursor(int cursor) { calls.append("GetCrossCursor(" + cursor + ");"); }
}
