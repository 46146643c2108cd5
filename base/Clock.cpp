/*
 * Switches between system time and a pinned time; now_ is read only while pinned_ is true.
 */
#include "base/Clock.h"

#include <chrono>

double Clock::SystemNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void Clock::UseSystem() { pinned_ = false; }

void Clock::Start(int64_t unix) {
    pinned_ = true;
    now_ = static_cast<double>(unix);
}
