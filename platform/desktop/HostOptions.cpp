/*
 * Turns the command line into a HostOptions value, or into one error sentence. Parse walks the
 * arguments once, splits each into a name and a value, checks the name against kValueOptions and
 * hands both to ApplyValue, which converts the text with the strict parsers at the top and stores
 * the result. Rules that span several options come after the loop, because the options may stand
 * in any order. The error string carries the outcome: it is cleared first, and anything written
 * into it means failure.
 */
#include "platform/desktop/HostOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

// The bounds for --tap points. The error message in ApplyValue and the usage text spell out 540 x
// 960 themselves, so a change here has to be made there as well.
constexpr float kDesignWidth = 540.0f;
constexpr float kDesignHeight = 960.0f;

// Whole-string numeric parses: "3x" or "" are errors, not 3 or 0.
bool ParseDouble(std::string_view text, double& out)
{
    // strtod needs a terminating zero, which a string_view into the middle of an argument lacks,
    // hence the copy.
    std::string s(text);
    if (s.empty()) return false;
    char* end = nullptr;
    // strtod sets errno on a range error but doesn't clear it on success, so a value left by an
    // earlier call would reject a good number.
    errno = 0;
    double v = std::strtod(s.c_str(), &end);
    // Three ways to fail: out of range ("1e999"), text left after the number ("3x"), and "inf" or
    // "nan", which strtod itself accepts. On failure out keeps its old value.
    if (errno != 0 || end != s.c_str() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool ParseInt64(std::string_view text, int64_t& out)
{
    std::string s(text);
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(s.c_str(), &end, 10);
    // Base 10 makes "0x10" stop at the x and fail the end test; 9223372036854775808 is one too
    // large for the type and fails through errno.
    if (errno != 0 || end != s.c_str() + s.size()) return false;
    out = v;
    return true;
}

bool ParseInt(std::string_view text, int& out)
{
    int64_t v = 0;
    // The range is tested on the 64-bit value, before the cast could change it: 2147483648 parses
    // as an int64_t but is refused here.
    if (!ParseInt64(text, v) || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

bool ParseTime(std::string_view text, double& out)
{
    // A negative number has already been stored in out when this returns false, so a caller must
    // drop out on failure.
    return ParseDouble(text, out) && out >= 0.0;
}

bool EndsWithPng(std::string_view file)
{
    // Five characters means at least one before the extension: "a.png" passes, ".png" alone does
    // not. Mixed case such as ".Png" is refused below.
    if (file.size() < 5) return false;
    std::string_view ext = file.substr(file.size() - 4);
    return ext == ".png" || ext == ".PNG";
}

bool EndsWithJson(std::string_view file)
{
    // As with pictures, a bare ".json" is no file name; here just the lower-case extension counts.
    return file.size() > 5 && file.substr(file.size() - 5) == ".json";
}

// The options that take a value, and whether each is one of those that may repeat.
struct ValueOption {
    const char* name;
    // False makes Parse refuse a second use. True belongs to options whose values ApplyValue
    // appends to a vector.
    bool repeatable;
};
// Rows: every option that takes a value.
constexpr ValueOption kValueOptions[] = {
    {"--clock", false},   {"--save-dir", false}, {"--resources", false},
    {"--seconds", false}, {"--shot", true},      {"--tap", true},
    {"--back", true},     {"--autoplay", false}, {"--video-result", false},
    {"--dump", true},     {"--sound-log", false}, {"--bridge-log", false},
    {"--background", true}, {"--key", true},     {"--table", false},
    {"--front-ad", false}, {"--level", false},
    {"--monkey", false},  {"--seed", false},     {"--deck", false},
    {"--check-redraw", false},
};

// Decides whether Parse may take the next argument as a value. A name added to the table needs its
// own branch in ApplyValue too, since a name without one falls through to success and its value is
// lost.
bool TakesValue(std::string_view name)
{
    for (const ValueOption& o : kValueOptions)
        if (name == o.name) return true;
    return false;
}

bool Repeatable(std::string_view name)
{
    for (const ValueOption& o : kValueOptions)
        if (name == o.name) return o.repeatable;
    return false;
}

// Converts and stores one value. Scalar options may be written before their range test fails, so
// out is not usable after false; the repeatable ones fill a local entry and append it once all its
// parts are valid.
bool ApplyValue(std::string_view name, std::string_view value, HostOptions& out, std::string& error)
{
    // Returns false so that a branch can set the message and leave in one statement. A bad value
    // reads like: --seconds: expected a positive number of seconds, got "0".
    auto fail = [&](const char* what) {
        error = std::string(name) + ": " + what + ", got \"" + std::string(value) + "\"";
        return false;
    };
    if (name == "--clock") {
        if (!ParseInt64(value, out.clockUnix) || out.clockUnix < 0)
            return fail("expected seconds since the epoch");
        // Zero is a valid clock value and also the default, so this flag is what tells "given"
        // from "not given".
        out.clockSet = true;
    } else if (name == "--save-dir" || name == "--resources") {
        if (value.empty()) return fail("expected a directory");
        (name == "--save-dir" ? out.saveDir : out.resourceDir) = std::string(value);
    } else if (name == "--seconds") {
        // Zero is refused because the field uses it for "no limit"; leaving the option out is the
        // way to ask for that.
        if (!ParseDouble(value, out.seconds) || out.seconds <= 0.0)
            return fail("expected a positive number of seconds");
    } else if (name == "--shot") {
        // The first colon splits, so the file name may contain more of them: "1.5:a:b.png" is time
        // 1.5 and file "a:b.png".
        size_t colon = value.find(':');
        HostOptions::Shot shot{};
        if (colon == std::string_view::npos || !ParseTime(value.substr(0, colon), shot.time))
            return fail("expected T:FILE.png with a time T >= 0");
        shot.file = std::string(value.substr(colon + 1));
        if (!EndsWithPng(shot.file)) return fail("expected T:FILE.png, a file name ending in .png");
        out.shots.push_back(shot);
    } else if (name == "--tap") {
        size_t colon = value.find(':');
        // The comma is looked for after the colon. In "2:270,480" the colon is at 1 and the comma
        // at 5, so X is the 5 - 1 - 1 = 3 characters "270" and Y is "480".
        size_t comma = value.find(',', colon == std::string_view::npos ? 0 : colon);
        HostOptions::Tap tap{};
        double x = 0, y = 0;
        if (colon == std::string_view::npos || comma == std::string_view::npos ||
            !ParseTime(value.substr(0, colon), tap.time) ||
            !ParseDouble(value.substr(colon + 1, comma - colon - 1), x) ||
            !ParseDouble(value.substr(comma + 1), y))
            return fail("expected T:X,Y with a time T >= 0");
        // Both edges belong to the screen, so 540,960 is accepted. The test runs on the doubles,
        // before rounding to float.
        if (x < 0 || x > kDesignWidth || y < 0 || y > kDesignHeight)
            return fail("X,Y must lie on the 540 x 960 design screen");
        tap.x = static_cast<float>(x);
        tap.y = static_cast<float>(y);
        out.taps.push_back(tap);
    } else if (name == "--back") {
        double t = 0;
        if (!ParseTime(value, t)) return fail("expected a time T >= 0");
        out.backs.push_back(t);
    } else if (name == "--autoplay") {
        if (!ParseInt(value, out.autoplay) || out.autoplay < 1)
            return fail("expected a number of games >= 1");
    } else if (name == "--dump") {
        size_t colon = value.find(':');
        HostOptions::Dump dump{};
        if (colon == std::string_view::npos || !ParseTime(value.substr(0, colon), dump.time))
            return fail("expected T:FILE.json with a time T >= 0");
        dump.file = std::string(value.substr(colon + 1));
        if (!EndsWithJson(dump.file)) return fail("expected T:FILE.json, a file name ending in .json");
        out.dumps.push_back(dump);
    } else if (name == "--sound-log") {
        if (value.empty()) return fail("expected a file name");
        out.soundLog = std::string(value);
    } else if (name == "--bridge-log") {
        if (value.empty()) return fail("expected a file name");
        out.bridgeLog = std::string(value);
    } else if (name == "--background") {
        // "10:2.5" means away at 10 s for 2.5 s. The start may be zero, the length may not.
        size_t colon = value.find(':');
        HostOptions::Background b{};
        if (colon == std::string_view::npos || !ParseTime(value.substr(0, colon), b.time) ||
            !ParseDouble(value.substr(colon + 1), b.seconds) || b.seconds <= 0.0)
            return fail("expected T:S, a time T >= 0 and S > 0 seconds");
        out.backgrounds.push_back(b);
    } else if (name == "--key") {
        size_t colon = value.find(':');
        HostOptions::Key k{};
        if (colon == std::string_view::npos || !ParseTime(value.substr(0, colon), k.time))
            return fail("expected T:KEY with a time T >= 0");
        // Keys are stored as places counted from zero: "1" gives 0, "7" gives 6, "0" gives 9, and
        // "enter" gives kEnter, which is -1 and so collides with no place.
        std::string_view key = value.substr(colon + 1);
        if (key == "enter") {
            k.key = HostOptions::Key::kEnter;
        } else if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
            // The keys 1..9 and 0 stand for the hand places 1..10.
            k.key = key[0] == '0' ? 9 : key[0] - '1';
        } else {
            return fail("expected T:KEY with KEY a digit 0..9 or enter");
        }
        out.keys.push_back(k);
    } else if (name == "--table") {
        // The default -1, which stands for the start scene, can't be typed; it means the option
        // was left out.
        if (!ParseInt(value, out.tableChannel) || out.tableChannel < 0 || out.tableChannel > 12)
            return fail("expected a channel 0..12");
    } else if (name == "--level") {
        if (!ParseInt(value, out.computerLevel) || out.computerLevel < 0 || out.computerLevel > 4)
            return fail("expected a level 0..4");
    } else if (name == "--front-ad") {
        // The word is tested before the number, so "none" never reaches ParseInt. It leaves
        // frontAdCode at its default.
        if (value == "none") {
            out.frontAdAnswers = false;
        } else if (!ParseInt(value, out.frontAdCode)) {
            return fail("expected an integer result code or none");
        }
    } else if (name == "--monkey") {
        if (!ParseInt(value, out.monkey) || out.monkey < 1) return fail("expected a number of events >= 1");
    } else if (name == "--seed") {
        int64_t seed = 0;
        // Negative seeds are refused before the cast to unsigned, which would turn -1 into a huge
        // number.
        if (!ParseInt64(value, seed) || seed < 0) return fail("expected a seed >= 0");
        out.monkeySeed = static_cast<uint64_t>(seed);
        // Seed 1 is also the default, so Parse needs this flag to notice a --seed given without
        // --monkey.
        out.monkeySeedSet = true;
    } else if (name == "--deck") {
        if (value.empty()) return fail("expected a file of stock orders");
        out.deckFile = std::string(value);
    } else if (name == "--check-redraw") {
        // "1280x720" splits at index 4 into 1280 and 720. A capital X is not found and fails.
        const size_t x = value.find('x');
        if (x == std::string_view::npos || !ParseInt(value.substr(0, x), out.checkRedrawWidth) ||
            !ParseInt(value.substr(x + 1), out.checkRedrawHeight) || out.checkRedrawWidth < 1 ||
            out.checkRedrawHeight < 1 || out.checkRedrawWidth > 8192 || out.checkRedrawHeight > 8192)
            return fail("expected WIDTHxHEIGHT in pixels, each 1..8192");
    } else if (name == "--video-result") {
        if (!ParseInt(value, out.videoResult)) return fail("expected an integer result code");
        out.videoResultSet = true;
    }
    return true;
}

}  // namespace

bool HostOptions::Parse(int argc, const char* const* argv, HostOptions& out, std::string& error)
{
    // Both are reset so that nothing from an earlier call survives; the final return depends on
    // error being empty when no rule was broken.
    out = HostOptions{};
    error.clear();
    // Holds just the names that may appear once; repeatable options are never entered.
    std::vector<std::string> seen;
    for (int i = 1; i < argc; ++i) {
        // A null entry becomes empty text, which then fails below as an unknown option.
        std::string_view arg = argv[i] ? argv[i] : "";
        std::string_view name = arg;
        std::string_view value;
        bool inlineValue = false;
        size_t eq = arg.find('=');
        // The first equals sign splits, so "--save-dir=/a=b" keeps "/a=b" as its value. Arguments
        // without the two dashes are not split.
        if (arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            inlineValue = true;
        }

        if (name == "--headless" || name == "--help" || name == "-h" || name == "--print-startup") {
            // Even an empty value is refused for a plain flag, as in "--headless=".
            if (inlineValue) {
                error = std::string(name) + " takes no value";
                return false;
            }
            if (name == "--headless") out.headless = true;
            else if (name == "--print-startup") out.printStartup = true;
            else out.help = true;
            continue;
        }
        // Stray words without dashes end here too, since there are no positional arguments.
        if (!TakesValue(name)) {
            error = "unknown option \"" + std::string(arg) + "\"";
            return false;
        }
        // The next argument is taken whatever it looks like, which lets "--front-ad -1" work. An
        // inline empty value is not "missing": it goes on to ApplyValue, which judges it.
        if (!inlineValue) {
            if (i + 1 >= argc || argv[i + 1] == nullptr) {
                error = std::string(name) + " needs a value";
                return false;
            }
            value = argv[++i];
        }
        if (!Repeatable(name)) {
            for (const std::string& s : seen)
                if (s == name) {
                    error = std::string(name) + " given twice";
                    return false;
                }
            seen.emplace_back(name);
        }
        if (!ApplyValue(name, value, out, error)) return false;
    }
    // The monkey's replays rest on the virtual clock, and it plays alone.
    if (out.monkeySeedSet && out.monkey == 0) error = "--seed is the monkey's; it needs --monkey N";
    else if (out.monkey > 0 && !out.headless) error = "--monkey runs headless only (add --headless)";
    else if (out.monkey > 0 && out.autoplay > 0) error = "--monkey and --autoplay cannot play at once";
    else if (out.checkRedrawWidth > 0 && !out.headless) error = "--check-redraw runs headless only (add --headless)";
    // The chain above sets at most one message, that of the first rule broken.
    return error.empty();
}

const char* HostOptions::Usage()
{
    return "usage: nuripae [options]\n"
           "  --headless           no window, no audio device, virtual clock (1/60 s per frame)\n"
           "  --clock UNIX         start the game clock at UNIX seconds (headless: virtual time)\n"
           "  --save-dir DIR       where the save file lives\n"
           "  --resources DIR      where the pictures, sounds and font are\n"
           "  --seconds S          stop after S seconds of (virtual) time\n"
           "  --shot T:FILE.png    write the screen at time T (repeatable)\n"
           "  --tap T:X,Y          touch the design point X,Y (540 x 960, y up) at time T (repeatable)\n"
           "  --back T             press the back key at time T (repeatable)\n"
           "  --autoplay N         a scripted player plays N settled games\n"
           "  --video-result CODE  what rewarded videos answer (default 0)\n"
           "  --dump T:FILE.json   write the scene graph at time T as JSON (repeatable)\n"
           "  --sound-log FILE     write a line for every sound started: time and file\n"
           "  --bridge-log FILE    write a line for every call the desktop Java stand-in receives\n"
           "  --background T:S     send the application to the background at T for S seconds (repeatable)\n"
           "  --key T:KEY          press a desktop key at T: 1..9, 0 (hand places 1..10) or enter (repeatable)\n"
           "  --table CHANNEL      start at the table of CHANNEL (0..12) instead of the start scene\n"
           "  --level L            the computer plays at level L (0..4) at every table, whatever the channel\n"
           "  --deck FILE          the next games' stock orders, one game a line (51 pics, first drawn first)\n"
           "  --front-ad CODE|none what full-screen adverts answer (default 0; none: no answer)\n"
           "  --monkey N           N random input events at random moments, the game checked after each\n"
           "  --seed S             the monkey's dice (default 1); with --clock a run replays exactly\n"
           "  --print-startup      print the time from start to the first drawn frame\n"
           "  --check-redraw WxH   headless: draw every frame by changed rectangles onto a WxH output, as a\n"
           "                       window on a CPU does, and compare each with the frame drawn whole\n"
           "  --help               this text\n";
}
