#pragma once
// A stand-in for the Java part that records every void call with its numeric arguments; the
// other calls answer as the seam does by default, like a Java part whose methods are missing.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/PlatformBridge.h"

namespace testsupport {

class RecordingBridge : public PlatformBridge {
public:
    struct Call {
        std::string method;
        std::vector<int64_t> numbers;
    };
    std::vector<Call> calls;

    void CallVoid(const char*, const char* method, const char*,
                  std::span<const JavaArg> args) override {
        Call call{method, {}};
        for (const auto& a : args) call.numbers.push_back(a.number);
        calls.push_back(call);
    }

    int count(const std::string& method) const {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                              [&](const Call& c) { return c.method == method; }));
    }
    std::vector<std::string> methods() const {
        std::vector<std::string> names;
        for (const auto& c : calls) names.push_back(c.method);
        return names;
    }
};

}  // namespace testsupport
