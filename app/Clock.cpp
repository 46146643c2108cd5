/*
 * Keeps the game's time in two file-wide variables: g_pinned picks between the system clock and
 * g_now for every read.
 */
#include "app/Clock.h"

#include <chrono>

namespace {
bool g_pinned = false;
double g_now = 0.0;  // seconds since the epoch while pinned

double systemNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

int64_t Clock::Now() { return static_cast<int64_t>(NowPrecise()); }

double Clock::NowPrecise() { return g_pinned ? g_now : systemNow(); }

void Clock::UseSystem() { g_pinned = false; }

void Clock::Start(int64_t unix) {
    g_pinned = true;
    g_now = static_cast<double>(unix);
}

void Clock::Advance(double seconds) {
    // A negative or NaN step fails the test, so a pinned clock never runs backwards here.
    if (g_pinned && seconds > 0) g_now += seconds;
}

bool Clock::IsPinned() { return g_pinned; }
