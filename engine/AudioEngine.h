#pragma once
#include <functional>
#include <string>

// Sound on SDL2_mixer. Every play gets an id; the state of an id is tracked by the engine
// itself from the sound's length, so it is the same with a sound card and without one (the
// headless host, a machine without audio): without a device nothing is heard, ids still
// play, end and pause on the director's clock. A missing file gives one log line and a
// silent id that ends at once.
namespace eng {

enum class AudioState { Error = -1, Initializing = 0, Playing = 1, Paused = 2 };

class AudioEngine {
public:
    static constexpr int kInvalidId = -1;

    // Chooses whether to open the audio device on first use (default true). The headless
    // host says false before playing anything.
    static void setUseDevice(bool useDevice);
    static bool hasDevice();

    // path: relative to the resource root, or absolute.
    static int play2d(const std::string& path, bool loop = false, float volume = 1.0f);
    static AudioState getState(int id);
    static void stop(int id);
    static void stopAll();
    static void pause(int id);
    static void resume(int id);
    static void pauseAll();
    static void resumeAll();
    static void setVolume(int id, float volume);
    // Seconds; -1 when unknown.
    static double getDuration(int id);
    static double getDuration(const std::string& path);
    static void preload(const std::string& path);
    static void uncache(const std::string& path);
    static void uncacheAll();
    // Stops everything, releases all sounds and closes the device.
    static void end();

    // Told of every play2d as it starts, with the path and the loop asked for, whether or not
    // there is a device or the file exists (the host's sound log). It only watches: what it
    // does cannot change the play. An empty function unhooks it.
    using PlayObserver = std::function<void(const std::string& path, bool loop)>;
    static void setPlayObserver(PlayObserver observer);

    // Called by the director every tick.
    static void update(double dt);
};

}  // namespace eng
