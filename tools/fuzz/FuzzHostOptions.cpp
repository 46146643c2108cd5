// Any command line: the bytes split at NUL into arguments. Parsing never crashes, accepts only
// what the host can use (times finite and not negative, taps on the design screen, picture and
// dump names of their kind), explains every refusal, and gives the same answer twice.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/desktop/HostOptions.h"

namespace {

// The abort is what makes libFuzzer report the input as a crash and keep it. Unlike assert, the
// check stays in a build with NDEBUG.
void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "broken property: %s\n", what);
    std::abort();
}

// NaN would already fail the comparison, but positive infinity would pass it, so isfinite is
// needed as well.
bool GoodTime(double t) { return std::isfinite(t) && t >= 0.0; }

// The name must be longer than the tail, so a bare ".png" fails and "a.png" passes. The size test
// also keeps the subtraction from wrapping below zero.
bool EndsWith(const std::string& s, const char* tail) {
    const std::string t(tail);
    return s.size() > t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// Compares field by field, so an option added to HostOptions has to be added here too, or a value
// left over in it goes unnoticed. Times are compared exactly, since both sides come from the same
// text.
bool SameOptions(const HostOptions& a, const HostOptions& b) {
    if (a.headless != b.headless || a.help != b.help || a.printStartup != b.printStartup ||
        a.clockSet != b.clockSet || a.clockUnix != b.clockUnix || a.saveDir != b.saveDir ||
        a.resourceDir != b.resourceDir || a.seconds != b.seconds || a.autoplay != b.autoplay ||
        a.videoResultSet != b.videoResultSet || a.videoResult != b.videoResult ||
        a.soundLog != b.soundLog || a.shots.size() != b.shots.size() ||
        a.taps.size() != b.taps.size() || a.backs != b.backs || a.dumps.size() != b.dumps.size() ||
        a.monkey != b.monkey || a.monkeySeed != b.monkeySeed ||
        a.monkeySeedSet != b.monkeySeedSet || a.bridgeLog != b.bridgeLog ||
        a.backgrounds.size() != b.backgrounds.size() || a.keys.size() != b.keys.size() ||
        a.tableChannel != b.tableChannel || a.deckFile != b.deckFile ||
        a.frontAdAnswers != b.frontAdAnswers || a.frontAdCode != b.frontAdCode)
        return false;
    // The sizes were found equal above, so an index into one list is valid in the other, here and
    // in the loops below.
    for (size_t i = 0; i < a.backgrounds.size(); ++i)
        if (a.backgrounds[i].time != b.backgrounds[i].time ||
            a.backgrounds[i].seconds != b.backgrounds[i].seconds)
            return false;
    for (size_t i = 0; i < a.keys.size(); ++i)
        if (a.keys[i].time != b.keys[i].time || a.keys[i].key != b.keys[i].key) return false;
    for (size_t i = 0; i < a.shots.size(); ++i)
        if (a.shots[i].time != b.shots[i].time || a.shots[i].file != b.shots[i].file) return false;
    for (size_t i = 0; i < a.taps.size(); ++i)
        if (a.taps[i].time != b.taps[i].time || a.taps[i].x != b.taps[i].x ||
            a.taps[i].y != b.taps[i].y)
            return false;
    for (size_t i = 0; i < a.dumps.size(); ++i)
        if (a.dumps[i].time != b.dumps[i].time || a.dumps[i].file != b.dumps[i].file) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first word takes the program's own place, argv[0], so the fuzzed bytes begin at argv[1].
    std::vector<std::string> words(1, "nuripae");
    std::string word;
    for (size_t i = 0; i < size; ++i) {
        // A NUL ends a word even when nothing came before it, so the bytes a, NUL, NUL, b give
        // "a", "" and "b": empty arguments are tried as well.
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    // The last word needs no NUL after it; when the input does end in one, no extra empty word is
    // added.
    if (!word.empty()) words.push_back(word);
    std::vector<const char*> argv;
    // These pointers reach into the strings of `words`, which must not change from here until the
    // last parse is done.
    for (const auto& w : words) argv.push_back(w.c_str());
    // As in main, a null pointer follows the last argument; argc is taken from `words` and so does
    // not count it.
    argv.push_back(nullptr);
    const int argc = static_cast<int>(words.size());

    HostOptions options;
    std::string error;
    // A used object must not leak into the next parse.
    options.shots.push_back({1.0, "stale.png"});
    options.headless = true;
    const bool ok = HostOptions::Parse(argc, argv.data(), options, error);

    // This one starts from the defaults, so comparing it with `options` shows whether anything set
    // beforehand survived the parse.
    HostOptions again;
    std::string againError;
    Require(HostOptions::Parse(argc, argv.data(), again, againError) == ok,
            "the same line parsed two ways");
    Require(error == againError, "the same line gave two errors");

    // After a refusal only the message is checked; what the options then hold is not looked at.
    if (!ok) {
        Require(!error.empty(), "a refusal without a reason");
        return 0;
    }
    Require(error.empty(), "an accepted line with an error");
    Require(SameOptions(options, again), "a used object changed the result");
    Require(!options.clockSet || options.clockUnix >= 0, "a clock before the epoch");
    // Exactly 0 is let through on its own, and anything else must be finite and above it.
    Require(options.seconds == 0.0 || (std::isfinite(options.seconds) && options.seconds > 0.0),
            "a run length that is not a positive number");
    Require(options.autoplay >= 0, "a negative autoplay count");
    // Only the two spellings ".png" and ".PNG" count, so "a.Png" would break the property.
    for (const auto& s : options.shots)
        Require(GoodTime(s.time) && (EndsWith(s.file, ".png") || EndsWith(s.file, ".PNG")),
                "a bad shot");
    for (const auto& d : options.dumps)
        Require(GoodTime(d.time) && EndsWith(d.file, ".json"), "a bad dump");
    // Both edges belong to the screen: a tap at 540, 960 is good, one at 541 is not.
    for (const auto& t : options.taps)
        Require(GoodTime(t.time) && t.x >= 0 && t.x <= 540 && t.y >= 0 && t.y <= 960,
                "a tap off the design screen");
    for (double b : options.backs) Require(GoodTime(b), "a bad back-key time");
    for (const auto& b : options.backgrounds)
        Require(GoodTime(b.time) && std::isfinite(b.seconds) && b.seconds > 0.0,
                "a bad background time or length");
    for (const auto& k : options.keys)
        Require(GoodTime(k.time) && k.key >= HostOptions::Key::kEnter && k.key <= 9,
                "a key that is neither a hand place nor Enter");
    Require(options.tableChannel >= -1 && options.tableChannel <= 12, "a channel off the list");
    Require(options.monkey >= 0, "a negative number of monkey events");
    return 0;
}
