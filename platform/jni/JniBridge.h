#pragma once
#include <jni.h>

#include <string>

#include "platform/PlatformBridge.h"

// The bridge the phone ships: every HPlatformAddon call becomes a static method call on the Java
// class through the JNI. A thread that is not yet known to the VM is attached on its first call
// and detached when it ends. A class or method the Java part lacks, a signature this bridge
// cannot pass, or a Java exception thrown by the method all end the same way: the pending
// exception is cleared and the call answers 0, false or "" like a missing method.
class JniBridge : public PlatformBridge {
public:
    explicit JniBridge(JavaVM* vm);
    ~JniBridge() override;

    JniBridge(const JniBridge&) = delete;
    JniBridge& operator=(const JniBridge&) = delete;

    // Find the Java class through this class loader instead of FindClass. A thread attached
    // from native code sees only the system class path through FindClass, so on the phone the
    // application passes its own loader while it is on a Java thread. Null goes back to
    // FindClass.
    void UseClassLoader(jobject loader);

    // The calling thread's environment, attaching the thread when needed; null without a VM.
    JNIEnv* Env();

    void CallVoid(const char* cls, const char* method, const char* sig,
                  std::span<const JavaArg> args) override;
    int CallInt(const char* cls, const char* method, const char* sig,
                std::span<const JavaArg> args) override;
    bool CallBool(const char* cls, const char* method, const char* sig,
                  std::span<const JavaArg> args) override;
    std::string CallString(const char* cls, const char* method, const char* sig,
                           std::span<const JavaArg> args) override;

    // UTF-8 to a new local Java string and back. Bytes that are not UTF-8 become U+FFFD, so no
    // malformed text ever reaches the VM; null stays null on the way in and becomes "" on the
    // way back.
    static jstring NewJavaString(JNIEnv* env, const char* text);
    static std::string NativeString(JNIEnv* env, jstring text);

private:
    enum class Returns { Void, Int, Bool, String };
    struct Result {
        jint i = 0;
        jboolean z = JNI_FALSE;
        std::string text;
    };

    Result Call(Returns returns, const char* cls, const char* method, const char* sig,
                std::span<const JavaArg> args);
    jclass FindJavaClass(JNIEnv* env, const char* cls);

    JavaVM* vm_;
    jobject loader_ = nullptr;  // global reference
    jmethodID loadClass_ = nullptr;
};
