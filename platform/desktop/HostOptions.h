#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What the desktop host was asked to do on its command line. Parsing never exits the process:
// it fills the options or says in one sentence what was wrong, and main() decides the exit code.
class HostOptions {
public:
    struct Shot {
        double time;
        std::string file;
    };
    // The scene graph as JSON at a time.
    struct Dump {
        double time;
        std::string file;
    };
    struct Tap {
        double time;
        float x;
        float y;
    };
    // The application in the background from `time` for `seconds`.
    struct Background {
        double time;
        double seconds;
    };
    // A desktop key at a time: a hand place 0..9 (the keys 1..9 and 0) or Enter.
    struct Key {
        static constexpr int kEnter = -1;
        double time;
        int key;
    };

    bool headless = false;
    bool help = false;
    bool printStartup = false;
    bool clockSet = false;
    int64_t clockUnix = 0;
    std::string saveDir;
    std::string resourceDir;
    // Stop after this many seconds of (virtual) time; 0 runs until the game ends itself.
    double seconds = 0.0;
    std::vector<Shot> shots;
    std::vector<Tap> taps;
    std::vector<double> backs;
    // Number of settled games for the scripted player; 0 means no autoplay.
    int autoplay = 0;
    bool videoResultSet = false;
    int videoResult = 0;
    std::vector<Dump> dumps;
    // Where every sound started is written, one line each; empty for none.
    std::string soundLog;
    // Number of random input events; 0 means no monkey. Its dice start at monkeySeed.
    int monkey = 0;
    uint64_t monkeySeed = 1;
    bool monkeySeedSet = false;
    // Where every call the desktop stand-in receives is written, one line each; empty for none.
    std::string bridgeLog;
    std::vector<Background> backgrounds;
    std::vector<Key> keys;
    // Start at the table of this channel instead of the start scene; -1 for the start scene.
    int tableChannel = -1;
    // >= 0: the computer plays at this level (0..4) at every table, whatever the channel.
    int computerLevel = -1;
    // The next games' stock orders (one game a line), instead of the clock's shuffles; empty
    // for none.
    std::string deckFile;
    // What a full-screen advert answers; frontAdAnswers false: it never answers.
    bool frontAdAnswers = true;
    int frontAdCode = 0;
    // Headless: every frame drawn as a window on a CPU draws it (changed rectangles of a kept
    // canvas, scaled to this output size) and compared with the same frame drawn whole; 0 for
    // no check.
    int checkRedrawWidth = 0, checkRedrawHeight = 0;

    // argv[0] is the program name and is skipped. Accepts "--name value" and "--name=value".
    // Returns false with `error` set on an unknown option, a missing or malformed value.
    static bool Parse(int argc, const char* const* argv, HostOptions& out, std::string& error);
    static const char* Usage();
};
