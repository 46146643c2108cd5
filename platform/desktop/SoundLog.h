#pragma once
#include <cstdio>
#include <functional>
#include <string>

// The host's record of every sound the game starts, one line each as the audio engine starts
// it, so effects played at once, after a delay or as music all land here alike:
//     <seconds, 3 decimals> <path under the resources>[ loop]
// Lines are flushed as they are written, so a run that crashes keeps what it played.
class SoundLog {
public:
    SoundLog() = default;
    ~SoundLog();
    SoundLog(const SoundLog&) = delete;
    SoundLog& operator=(const SoundLog&) = delete;

    // Truncates `file` and hooks the audio engine; `clock` tells the time of each line. False
    // (and one log line) when the file cannot be written; then nothing is hooked.
    bool Open(const std::string& file, std::function<double()> clock);
    // Unhooks and closes; also done by the destructor.
    void Close();

    static std::string Line(double seconds, const std::string& path, bool loop);

private:
    std::FILE* out_ = nullptr;
    std::function<double()> clock_;
};
