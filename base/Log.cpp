/*
 * Writes printf-style lines to the platform's log and counts them.
 */
#include "base/Log.h"

#include <cstdarg>
#include <cstdio>

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace {
bool g_quiet = false;
int g_lines = 0;
}  // namespace

void NuriLog(const char* fmt, ...) {
    // Counted before the quiet test, so tests can silence the output and still see how many lines
    // were asked for.
    ++g_lines;
    if (g_quiet) return;
    va_list args;
    va_start(args, fmt);
#ifdef __ANDROID__
    __android_log_vprint(ANDROID_LOG_DEBUG, "main", fmt, args);
#else
    std::fputs("[main] ", stderr);
    std::vfprintf(stderr, fmt, args);
    std::fputc('\n', stderr);
#endif
    va_end(args);
}

void NuriLogSetQuiet(bool quiet) { g_quiet = quiet; }

int NuriLogLineCount() { return g_lines; }
