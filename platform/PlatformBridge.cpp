/*
 * Holds the process-wide bridge pointer and the do-nothing base behaviour; a plain instance of the
 * base class serves as the fallback bridge.
 */
#include "platform/PlatformBridge.h"

void PlatformBridge::CallVoid(const char*, const char*, const char*, std::span<const JavaArg>) {}

int PlatformBridge::CallInt(const char*, const char*, const char*, std::span<const JavaArg>) {
    return 0;
}

bool PlatformBridge::CallBool(const char*, const char*, const char*, std::span<const JavaArg>) {
    return false;
}

std::string PlatformBridge::CallString(const char*, const char*, const char*,
                                       std::span<const JavaArg>) {
    return {};
}

namespace {

PlatformBridge nullBridge;
PlatformBridge* installed = &nullBridge;

}  // namespace

PlatformBridge& PlatformBridge::Current() { return *installed; }

void PlatformBridge::Install(PlatformBridge* bridge) {
    // Null selects nullBridge, so Current() can dereference the pointer without a check.
    installed = bridge != nullptr ? bridge : &nullBridge;
}
