/*
 * Writes one line per started sound to a text file, through an observer that Open registers with
 * the audio engine and Close takes away again.
 */
#include "platform/desktop/SoundLog.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "base/Log.h"
#include "engine/AudioEngine.h"

SoundLog::~SoundLog()
{
    Close();
}

bool SoundLog::Open(const std::string& file, std::function<double()> clock)
{
    Close();
    out_ = std::fopen(file.c_str(), "w");
    if (!out_) {
        NuriLog("nuripae: the sound log %s cannot be written: %s", file.c_str(), std::strerror(errno));
        return false;
    }
    clock_ = std::move(clock);
    eng::AudioEngine::setPlayObserver([this](const std::string& path, bool loop) {
        const std::string line = Line(clock_ ? clock_() : 0.0, path, loop);
        std::fputs(line.c_str(), out_);
        std::fflush(out_);
    });
    return true;
}

void SoundLog::Close()
{
    if (!out_) return;
    // Unhooked before the file closes, so the observer, which holds `this`, is never left writing
    // to a closed file.
    eng::AudioEngine::setPlayObserver(nullptr);
    std::fclose(out_);
    out_ = nullptr;
}

std::string SoundLog::Line(double seconds, const std::string& path, bool loop)
{
    char time[32];
    // A negative time is written as 0.000.
    std::snprintf(time, sizeof time, "%.3f", seconds < 0 ? 0.0 : seconds);
    return std::string(time) + ' ' + path + (loop ? " loop\n" : "\n");
}
