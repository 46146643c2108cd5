#pragma once
#include <cstdint>
#include <functional>
#include <string>

// What the native entry points do once their Java arguments are native values. The JNI entry
// points (Java_com_hblib_assist_G_*) convert and call these; the desktop stand-in for the Java
// part calls them directly. All on the main thread, no locks.
//
// Two hooks keep this free of the engine: the application installs the sink that finds the
// running scene's "mainlayer" and hands it a result code, and the hook that ends the main loop.
class NativeCallbacks {
public:
    // Returns false when there is no running scene or it has no "mainlayer".
    using IntValueSink = std::function<bool(int code)>;
    using FinishHook = std::function<void()>;

    static void SetIntValueSink(IntValueSink sink);
    static void SetFinishHook(FinishHook hook);

    // The six texts of the application information, in argument order.
    static void CallAppInfo(const std::string (&texts)[6]);
    // A result code for the main layer of the running scene; dropped when there is none.
    static void OnSendIntValue(int code);
    static void AppFinish();
    static int GetIntValue(int key);
    static int64_t GetInt64Value(int key);
    static std::string GetStringValue(int key);
    static void GoogleLoginSuccess();
};
