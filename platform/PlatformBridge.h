#pragma once
#include <cstdint>
#include <span>
#include <string>

// One argument of a static Java call. The JNI signature decides how it is read: an int or a
// long takes `number`, a String takes `text` (UTF-8, null passes a null reference).
struct JavaArg {
    int64_t number = 0;
    const char* text = nullptr;
};

// What HPlatformAddon calls through: the JNI bridge on the phone, the desktop stand-in for the
// Java part on Linux. The application installs one when it starts; until then (and in every
// test that installs none) a null bridge answers 0, false and "" and does nothing.
// Every call is made on the main thread.
class PlatformBridge {
public:
    virtual ~PlatformBridge() = default;

    // Unless a bridge says otherwise it answers like a Java part whose every method is
    // missing: a void call does nothing, the others give 0, false and "".
    virtual void CallVoid(const char* cls, const char* method, const char* sig,
                          std::span<const JavaArg> args);
    virtual int CallInt(const char* cls, const char* method, const char* sig,
                        std::span<const JavaArg> args);
    virtual bool CallBool(const char* cls, const char* method, const char* sig,
                          std::span<const JavaArg> args);
    virtual std::string CallString(const char* cls, const char* method, const char* sig,
                                   std::span<const JavaArg> args);

    // The bridge in use; never null.
    static PlatformBridge& Current();
    // The caller keeps ownership and must uninstall (Install(nullptr)) before destroying it.
    static void Install(PlatformBridge* bridge);
};
