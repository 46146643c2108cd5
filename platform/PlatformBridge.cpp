#include "platform/PlatformBridge.h"

namespace {

// Answers like a Java part whose every method is missing.
class NullBridge final : public PlatformBridge {
public:
    void CallVoid(const char*, const char*, const char*, std::span<const JavaArg>) override {}
    int CallInt(const char*, const char*, const char*, std::span<const JavaArg>) override {
        return 0;
    }
    bool CallBool(const char*, const char*, const char*, std::span<const JavaArg>) override {
        return false;
    }
    std::string CallString(const char*, const char*, const char*,
                           std::span<const JavaArg>) override {
        return {};
    }
};

NullBridge nullBridge;
PlatformBridge* installed = &nullBridge;

}  // namespace

PlatformBridge& PlatformBridge::Current() { return *installed; }

void PlatformBridge::Install(PlatformBridge* bridge) {
    installed = bridge != nullptr ? bridge : &nullBridge;
}
