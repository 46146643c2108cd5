/*
 * Plays a seeded stream of random input and platform callbacks against the running game and checks
 * the game after each frame. Within a frame injectInput comes first: it delivers the steps that
 * are due and, once the current event is spent and its pause over, has makeEvent plan the next
 * one. observe then checks that input is open, that money is conserved and that the save file
 * matches the running record, and moves frame_ on. The first failed check stops the run and prints
 * the recent events with the replay text. The same text sits in a static buffer for the case that
 * the process dies.
 */
#include "platform/desktop/Monkey.h"

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdarg>
#include <cstring>
#include <iterator>
#include <memory>
#include <unistd.h>

#include "app/AppManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/KeyboardListener.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "game/CSceneGame.h"
#include "platform/NativeCallbacks.h"
#include "platform/desktop/DesktopBridge.h"
#include "platform/desktop/DesktopKeys.h"
#include "platform/desktop/TopPopup.h"
#include "rules/CGameManager.h"
#include "table/CNodeCard.h"
#include "screens/CHbLayer.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
// Chooses between the two ways to learn of a fatal error: the sanitizer's death callback or this
// program's own signal handlers.
#define NURI_MONKEY_SANITIZED 1
#endif

namespace {

constexpr float kWidth = eng::Director::kDesignWidth;
constexpr float kHeight = eng::Director::kDesignHeight;

// What a rewarded video may answer: watched, cancelled, not loaded, no network.
constexpr int kVideoCodes[] = {0, 1, 10, 100};
// Values no video answers, as a confused or newer Java part might send them.
constexpr int kStrayValues[] = {-1, 2, 3, 9, 11, 99, 101, 255, 1000, INT_MIN, INT_MAX};

// Kinds of event and how often each comes, out of the sum of the weights.
enum class Kind { Tap, Drag, Hold, SecondFinger, Cancel, Back, Background, Video, Stray, VideoAnswer, Ask, AppInfo, Key };
// Weights are relative and need not make 100. makeEvent adds them up, at present to 96, so a tap
// is due 34 times in 96.
struct KindWeight {
    Kind kind;
    int weight;
};
// Rows: the kinds, most of them touches, the platform's answers about one in five.
constexpr KindWeight kKinds[] = {
    {Kind::Tap, 34},        {Kind::Drag, 8},   {Kind::Hold, 4},  {Kind::SecondFinger, 6},
    {Kind::Cancel, 6},      {Kind::Back, 8},   {Kind::Background, 3}, {Kind::Video, 10},
    {Kind::Stray, 4},       {Kind::VideoAnswer, 5}, {Kind::Ask, 3}, {Kind::AppInfo, 1},
    {Kind::Key, 4},
};

// Pauses after an event, in frames: mostly at once, now and then the time a person thinks.
struct Gap {
    int weight;
    // Both ends can be drawn. At 60 frames a second the longest pause, 1200, is 20 seconds.
    int shortest, longest;
};
// Rows: the share of the gaps and their range; the longest stays under the stall limit.
constexpr Gap kGaps[] = {{60, 0, 10}, {30, 10, 60}, {9, 60, 300}, {1, 300, 1200}};

// What a crash or a sanitizer report prints: the event being made, written where a signal
// handler may read it without taking a lock.
char g_lastEvent[512] = "";
bool g_handlersInstalled = false;

// Runs inside a signal handler or a sanitizer callback, so it uses plain write: stdio could be
// holding its lock or be halfway through an update at that moment.
void WriteLastEvent() {
    // The buffer stays empty until the first event is made, and a death before that prints
    // nothing.
    if (g_lastEvent[0] == '\0') return;
    const char head[] = "\nmonkey: died during ";
    ssize_t ignored = write(STDERR_FILENO, head, sizeof head - 1);
    ignored = write(STDERR_FILENO, g_lastEvent, std::strlen(g_lastEvent));
    ignored = write(STDERR_FILENO, "\n", 1);
    (void)ignored;
}

#ifndef NURI_MONKEY_SANITIZED
// Signals whose default action ends the process; abort, and with it a failed assert, arrives as
// SIGABRT.
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

void OnFatalSignal(int sig) {
    WriteLastEvent();
    // The default action is restored before raising again, so the process still dies of the
    // original signal and its parent sees the true cause. Without the reset the raised signal
    // would come back to this handler.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}
#endif

// Process-wide state behind a flag: a second call changes nothing.
void InstallCrashNote() {
    if (g_handlersInstalled) return;
    g_handlersInstalled = true;
#ifdef NURI_MONKEY_SANITIZED
    // The sanitizers own the fatal signals; they call this after their report.
    __sanitizer_set_death_callback(WriteLastEvent);
#else
    for (int sig : kFatalSignals) std::signal(sig, OnFatalSignal);
#endif
}

void RemoveCrashNote() {
    if (!g_handlersInstalled) return;
    g_handlersInstalled = false;
    // Cleared so that a later death in the same process is not blamed on an event of a finished
    // run.
    g_lastEvent[0] = '\0';
#ifdef NURI_MONKEY_SANITIZED
    __sanitizer_set_death_callback(nullptr);
#else
    // Sets the default actions, not handlers that may have been in place before InstallCrashNote.
    for (int sig : kFatalSignals) std::signal(sig, SIG_DFL);
#endif
}

// The centres of every shown picture and text under `node`: buttons, cards, marks.
void CollectTargets(eng::Node* node, std::vector<eng::Vec2>& out) {
    // A hidden node ends the walk for its whole subtree, so buttons of a closed panel are never
    // aimed at.
    if (node == nullptr || !node->isVisible()) return;
    if (dynamic_cast<eng::Sprite*>(node) != nullptr || dynamic_cast<eng::Label*>(node) != nullptr) {
        const eng::Size size = node->getContentSize();
        // The middle in the node's own coordinates, then moved to the screen: a 100 x 40 picture
        // gives (50, 20) before the conversion.
        const eng::Vec2 centre = node->convertToWorldSpace(eng::Vec2(0.5f * size.width, 0.5f * size.height));
        // A centre outside the screen is dropped, but the children are still visited, as they may
        // lie inside.
        if (centre.x >= 0 && centre.x <= kWidth && centre.y >= 0 && centre.y <= kHeight) out.push_back(centre);
    }
    for (eng::Node* child : node->getChildren()) CollectTargets(child, out);
}

// The names are indexed by the numeric value of Op, so their order must follow that enum; a value
// beyond the list gives "?".
const char* OpName(int op) {
    static constexpr const char* kNames[] = {"down", "move", "up", "cancel", "back", "background",
                                             "foreground", "value", "video answers", "int asked",
                                             "int64 asked", "string asked", "app info", "sign-in", "key",
                                             "adverts answer", "finished"};
    return op >= 0 && op < static_cast<int>(std::size(kNames)) ? kNames[op] : "?";
}

// Folds one value into a running hash. The order of the calls matters, so two runs with the same
// steps in a different order get different digests. Unsigned overflow wraps and is part of the
// mixing.
uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
    return h;
}

}  // namespace

// bridge may be null; its uses test for that. out is written by fail and printSummary and is not
// closed here, so it must stay open as long as this object is used. The seed is kept beside the
// dice for the summary line.
Monkey::Monkey(int events, uint64_t seed, DesktopBridge* bridge, std::FILE* out, std::string replay)
    : events_(events), seed_(seed), dice_(seed), bridge_(bridge), out_(out), replay_(std::move(replay)) {
    InstallCrashNote();
}

Monkey::~Monkey() { RemoveCrashNote(); }


// The edges themselves now and then: where areas meet is where bounds go wrong.
float Monkey::pickX() { return chance(20) ? (chance(2) ? 0.0f : kWidth) : static_cast<float>(pick(5401)) / 10.0f; }
// Tenths of a design point, with 9601 values so that the far edge, 960.0, can come up as well.
float Monkey::pickY() { return chance(20) ? (chance(2) ? 0.0f : kHeight) : static_cast<float>(pick(9601)) / 10.0f; }

// Aims either at something visible or at any point of the screen. Targets depend on what the game
// shows, so a replay draws the same points just as long as the game itself behaves the same.
void Monkey::pickPoint(float& x, float& y) {
    if (chance(2)) {
        std::vector<eng::Vec2> targets;
        CHbLayer* main = CHbLayer::getMainLayer();
        auto* table = dynamic_cast<CSceneGame*>(main);
        // Hand cards are aimed at while the table itself is the top layer. With a popup above it
        // they couldn't be reached, and a further roll leaves the table's other pictures a share.
        if (table != nullptr && desktop::TopLayer(table) == table && !chance(3)) {
            // Most of what a player does at the table is playing a hand card: aim there, or a
            // game would seldom end among the table's many other pictures.
            for (int place = 0; place < table->game_manager->playerOwnCountCard(0); ++place)
                if (eng::Sprite* card = table->node_card->getSpriteCardMainByTag(table->game_manager->playerOwnGetTag(0, place)))
                    targets.push_back(card->getPosition());
        }
        // Reached with an empty list when a popup is open, another screen runs, the roll went
        // against the cards or none was found.
        if (targets.empty() && main != nullptr) CollectTargets(desktop::TopLayer(main), targets);
        // Added to whichever list was built. A hidden overlay contributes nothing, because
        // CollectTargets skips invisible nodes.
        if (eng::Node* overlay = eng::Director::getInstance()->getOverlay()) CollectTargets(overlay, targets);
        if (!targets.empty()) {
            const eng::Vec2 at = targets[static_cast<size_t>(pick(static_cast<int>(targets.size())))];
            x = at.x;
            y = at.y;
            return;
        }
    }
    // Also the way out when aiming was chosen but nothing was there to aim at.
    x = pickX();
    y = pickY();
}

// Plans one whole event as steps with frame numbers, then describes it for the reports and sets
// the time of the next. The previous steps must all have run, since they are discarded here. The
// order of the rolls is part of a replay: one roll more or less changes everything after it for
// the same seed.
void Monkey::makeEvent() {
    summary_.events += 1;
    steps_.clear();
    nextStep_ = 0;
    const uint64_t at = frame_;
    // The delay counts from the current frame. A step with delay 0 still runs in this frame,
    // because injectInput goes round its loop again after planning.
    auto add = [&](uint64_t after, Op op, int id = 0, float x = 0, float y = 0, int value = 0) {
        steps_.push_back({at + after, op, id, x, y, value});
    };

    int total = 0;
    for (const KindWeight& k : kKinds) total += k.weight;
    // Walks the rows, taking off each weight that r exceeds. With r = 40 the tap's 34 comes off,
    // leaving 6, which is below the drag's 8, so a drag is chosen.
    int r = pick(total);
    Kind kind = kKinds[0].kind;
    for (const KindWeight& k : kKinds) {
        if (r < k.weight) {
            kind = k.kind;
            break;
        }
        r -= k.weight;
    }

    float x = 0, y = 0;
    char what[160] = "";
    // Taken for every kind, touch or not, and never reused. This is what lets the stray end under
    // Cancel name a touch that never began.
    const int id = nextTouchId_++;
    switch (kind) {
    case Kind::Tap: {
        pickPoint(x, y);
        add(0, Op::Down, id, x, y);
        const int up = 1 + pick(6);
        add(static_cast<uint64_t>(up), Op::Up, id, x, y);
        std::snprintf(what, sizeof what, "tap at %.1f,%.1f held %d frames", x, y, up);
        break;
    }
    case Kind::Drag: {
        pickPoint(x, y);
        float tx = 0, ty = 0;
        pickPoint(tx, ty);
        const int moves = 2 + pick(10);
        add(0, Op::Down, id, x, y);
        for (int i = 1; i <= moves; ++i) {
            // Runs up to exactly 1: with 4 moves the fractions are 0.25, 0.5, 0.75 and 1. The last
            // move thus reaches the target, and the release follows there one frame later.
            const float f = static_cast<float>(i) / static_cast<float>(moves);
            add(static_cast<uint64_t>(i), Op::Move, id, x + (tx - x) * f, y + (ty - y) * f);
        }
        add(static_cast<uint64_t>(moves + 1), Op::Up, id, tx, ty);
        std::snprintf(what, sizeof what, "drag from %.1f,%.1f to %.1f,%.1f in %d moves", x, y, tx, ty, moves);
        break;
    }
    case Kind::Hold: {
        pickPoint(x, y);
        // 60 to 299 frames, from one second to just under five.
        const int frames = 60 + pick(240);
        add(0, Op::Down, id, x, y);
        add(static_cast<uint64_t>(frames), Op::Up, id, x, y);
        std::snprintf(what, sizeof what, "touch held at %.1f,%.1f for %d frames", x, y, frames);
        break;
    }
    case Kind::SecondFinger: {
        float x2 = 0, y2 = 0;
        pickPoint(x, y);
        pickPoint(x2, y2);
        const int second = nextTouchId_++;
        // The first finger lifts either after the second or close to the second's landing. With
        // down2 = 3 and up2 = 5 that is frame 5 to 10 in one case and 3 to 5 in the other, so the
        // two touches can end in either order.
        const int down2 = pick(6), up2 = down2 + 1 + pick(6), up1 = pick(2) ? up2 + pick(6) : down2 + pick(3);
        const bool cancelSecond = chance(3);
        add(0, Op::Down, id, x, y);
        add(static_cast<uint64_t>(down2), Op::Down, second, x2, y2);
        add(static_cast<uint64_t>(up2), cancelSecond ? Op::Cancel : Op::Up, second, x2, y2);
        add(static_cast<uint64_t>(up1), Op::Up, id, x, y);
        // The first finger's release was added last but may be due earlier, and injectInput stops
        // at the first step still in the future. The sort is stable so that, within one frame, a
        // finger's landing stays ahead of the releases added after it.
        std::stable_sort(steps_.begin(), steps_.end(), [](const Step& a, const Step& b) { return a.frame < b.frame; });
        std::snprintf(what, sizeof what, "finger at %.1f,%.1f, a second at %.1f,%.1f%s", x, y, x2, y2,
                      cancelSecond ? " cancelled" : "");
        break;
    }
    case Kind::Cancel: {
        pickPoint(x, y);
        if (chance(4)) {
            // An end or a cancel for a touch that never began, as after a lost event.
            add(0, chance(2) ? Op::Up : Op::Cancel, id, x, y);
            std::snprintf(what, sizeof what, "stray end of a touch at %.1f,%.1f", x, y);
            break;
        }
        const int frames = 1 + pick(10);
        add(0, Op::Down, id, x, y);
        // Half of frames never exceeds frames, so the move comes before the cancel; with frames =
        // 1 it falls in the same frame as the landing.
        if (chance(2)) add(static_cast<uint64_t>(frames / 2), Op::Move, id, pickX(), pickY());
        add(static_cast<uint64_t>(frames), Op::Cancel, id, x, y);
        std::snprintf(what, sizeof what, "touch at %.1f,%.1f cancelled after %d frames", x, y, frames);
        break;
    }
    case Kind::Back: {
        const int presses = chance(5) ? 2 + pick(3) : 1;
        for (int i = 0; i < presses; ++i) add(static_cast<uint64_t>(i * pick(4)), Op::Back);
        std::snprintf(what, sizeof what, "back key x%d", presses);
        break;
    }
    case Kind::Background: {
        const int frames = 1 + pick(300);
        add(0, Op::Background);
        // What the Java part may deliver while the game is away.
        if (chance(3)) add(static_cast<uint64_t>(pick(frames)), Op::IntValue, 0, 0, 0, kVideoCodes[pick(4)]);
        if (chance(10)) {
            // The system ends the application while it is away; the player opens it again.
            add(static_cast<uint64_t>(frames), Op::Finish);
            // No Foreground step follows, so inBackground_ stays set until relaunchAfterExit
            // clears it.
            std::snprintf(what, sizeof what, "to the background, ended there after %d frames", frames);
            break;
        }
        add(static_cast<uint64_t>(frames), Op::Foreground);
        std::snprintf(what, sizeof what, "to the background for %d frames", frames);
        break;
    }
    case Kind::Video: {
        const int code = kVideoCodes[pick(4)];
        add(0, Op::IntValue, 0, 0, 0, code);
        std::snprintf(what, sizeof what, "platform value %d", code);
        break;
    }
    case Kind::Stray: {
        // Either a raw roll, which may be any number, or one of the listed edge values.
        const int code = chance(3) ? static_cast<int>(roll()) : kStrayValues[pick(static_cast<int>(std::size(kStrayValues)))];
        add(0, Op::IntValue, 0, 0, 0, code);
        std::snprintf(what, sizeof what, "stray platform value %d", code);
        break;
    }
    case Kind::VideoAnswer: {
        // Rolled even when the advert branch below doesn't use it; moving it would change the dice
        // for existing seeds.
        const int code = kVideoCodes[pick(4)];
        if (chance(3)) {
            // A full-screen advert's answer, or none at all, as with no network.
            const int answer = chance(4) ? -1 : kVideoCodes[pick(4)];
            add(0, Op::AdvertResult, 0, 0, 0, answer);
            std::snprintf(what, sizeof what, "full-screen adverts now answer %d", answer);
            break;
        }
        add(0, Op::VideoResult, 0, 0, 0, code);
        std::snprintf(what, sizeof what, "videos now answer %d", code);
        break;
    }
    case Kind::Ask: {
        const Op op = pick(3) == 0 ? Op::AskInt : (chance(2) ? Op::AskInt64 : Op::AskString);
        // Keys from -5 to 34, so negative ones are asked for too.
        const int key = pick(40) - 5;
        add(0, op, 0, 0, 0, key);
        std::snprintf(what, sizeof what, "the Java part asks (%s) key %d", OpName(static_cast<int>(op)), key);
        break;
    }
    case Kind::Key: {
        // A hand place's number key or Enter; without the desktop's keys, the back key.
        const int key = pick(DesktopKeys::kHandPlaces + 1) - 1;
        add(0, keys_ != nullptr ? Op::Key : Op::Back, 0, 0, 0, key);
        // -1 is Enter. Otherwise the place is turned back into its key: place 0 prints 1 and place
        // 9 prints 0.
        std::snprintf(what, sizeof what, "desktop key %s", key < 0 ? "Enter" : std::to_string((key + 1) % 10).c_str());
        break;
    }
    case Kind::AppInfo: {
        const bool login = chance(2);
        add(0, login ? Op::Login : Op::AppInfo);
        std::snprintf(what, sizeof what, "%s", login ? "sign-in succeeded" : "the application information arrives");
        break;
    }
    }
    event_ = what;
    char line[224];
    std::snprintf(line, sizeof line, "event %d at %.2f s: %s", summary_.events, static_cast<double>(frame_) / 60, what);
    // Dropping the oldest before adding keeps the list at kRecentEvents lines at most.
    if (recent_.size() >= kRecentEvents) recent_.erase(recent_.begin());
    recent_.emplace_back(line);
    // Filled before any step of this event runs, so a crash during the first step already names
    // it. A long replay text is cut at the buffer's size but stays terminated.
    std::snprintf(g_lastEvent, sizeof g_lastEvent, "event %d of %d (%s) at frame %llu; replay: %s", summary_.events,
                  events_, what, static_cast<unsigned long long>(frame_), replay_.c_str());

    int gapTotal = 0;
    for (const Gap& g : kGaps) gapTotal += g.weight;
    // The same walk as for the kinds. With g = 95, 60 and then 30 come off, leaving 5, which is
    // below 9: the pause is 60 to 300 frames.
    int g = pick(gapTotal);
    int gap = 0;
    for (const Gap& row : kGaps) {
        if (g < row.weight) {
            gap = row.shortest + pick(row.longest - row.shortest + 1);
            break;
        }
        g -= row.weight;
    }
    // Counted from the last step, not from the start of the event. A last step at frame 100 with a
    // pause of 0 puts the next event at 101, so events don't overlap.
    nextEventFrame_ = steps_.back().frame + 1 + static_cast<uint64_t>(gap);
}

void Monkey::run(const Step& s) {
    // The digest takes in the step before it is delivered, so it covers the input itself. The
    // value passes through 32 unsigned bits, or a negative one would spread over the op in the
    // upper half; positions count in tenths, 270.5 as 2705.
    summary_.digest = Mix(Mix(Mix(summary_.digest, s.frame), static_cast<uint64_t>(s.op) << 32 | static_cast<uint32_t>(s.value)),
                          static_cast<uint64_t>(s.x * 10) << 32 | static_cast<uint32_t>(s.y * 10));
    eng::Director* director = eng::Director::getInstance();
    eng::EventDispatcher* events = director->getEventDispatcher();
    const eng::Vec2 at(s.x, s.y);
    switch (s.op) {
    case Op::Down:
        summary_.touches += 1;
        events->touchBegan(s.id, at);
        break;
    case Op::Move: events->touchMoved(s.id, at); break;
    case Op::Up: events->touchEnded(s.id, at); break;
    case Op::Cancel: events->touchCancelled(s.id, at); break;
    case Op::Back:
        summary_.backs += 1;
        // A rewarded video standing in takes the back key for itself, as on the phone.
        if (bridge_ == nullptr || !bridge_->CancelVideo()) {
            // Press and release go out in the same frame. Both are needed: HostOverlay, for one,
            // closes its screens on the release.
            events->keyPressed(eng::KeyCode::Back);
            events->keyReleased(eng::KeyCode::Back);
        }
        break;
    case Op::Background:
        summary_.backgrounds += 1;
        // Stops the stall clock in checkInputState until the game is in front again.
        inBackground_ = true;
        director->enterBackground();
        break;
    case Op::Foreground:
        inBackground_ = false;
        director->enterForeground();
        break;
    case Op::IntValue:
        summary_.platformValues += 1;
        NativeCallbacks::OnSendIntValue(s.value);
        break;
    case Op::VideoResult:
        // Without a bridge the step does nothing, though it still counts in the digest.
        if (bridge_ != nullptr) bridge_->SetVideoResult(s.value);
        break;
    case Op::Finish: NativeCallbacks::AppFinish(); break;
    case Op::AdvertResult:
        // The planned -1 becomes "no answer" here; zero and above are result codes.
        if (bridge_ != nullptr) bridge_->SetFrontAdAnswer(s.value >= 0, s.value);
        break;
    case Op::AskInt: (void)NativeCallbacks::GetIntValue(s.value); break;
    case Op::AskInt64: (void)NativeCallbacks::GetInt64Value(s.value); break;
    case Op::AskString: (void)NativeCallbacks::GetStringValue(s.value); break;
    case Op::AppInfo: {
        // Ordinary texts next to awkward ones: empty, non-Latin, 300 characters long, and bytes
        // that are not valid UTF-8.
        const std::string texts[6] = {"NuriPae", "1.0.0", "", "누리패", std::string(300, 'x'), "\xff\xfe"};
        NativeCallbacks::CallAppInfo(texts);
        break;
    }
    case Op::Login: NativeCallbacks::GoogleLoginSuccess(); break;
    case Op::Key:
        if (keys_ != nullptr) keys_->press(s.value);
        break;
    }
}

// Timing goes by frame_ alone, which is why the clock argument is unused and a replay doesn't
// depend on real time.
void Monkey::injectInput(double /*now*/) {
    if (failed_ || finished_) return;
    for (;;) {
        while (nextStep_ < steps_.size() && steps_[nextStep_].frame <= frame_) run(steps_[nextStep_++]);
        // Returns while steps are waiting, when all events have been made, or during a pause. A
        // fresh event sets nextEventFrame_ past this frame, so at most one event starts per call.
        if (nextStep_ < steps_.size() || summary_.events >= events_ || frame_ < nextEventFrame_) return;
        makeEvent();
    }
}

// Takes a printf format, and 64-bit money must be cast to match %llu. The first failure is kept
// and later calls return at once, so the report names the event that came before the trouble.
void Monkey::fail(double now, const char* what, ...) {
    if (failed_) return;
    char text[400];
    va_list args;
    va_start(args, what);
    std::vsnprintf(text, sizeof text, what, args);
    va_end(args);
    char line[1200];
    if (summary_.events == 0)
        std::snprintf(line, sizeof line, "before the first event at %.2f s: %s", now, text);
    else
        std::snprintf(line, sizeof line, "event %d of %d (%s) at %.2f s: %s", summary_.events, events_, event_.c_str(),
                      now, text);
    failure_ = line;
    failed_ = true;
    std::fprintf(out_, "monkey: FAILED %s\n", line);
    for (const std::string& e : recent_) std::fprintf(out_, "monkey:   after %s\n", e.c_str());
    std::fprintf(out_, "monkey: replay: %s\n", replay_.c_str());
    // Pushes the report out at once, in case the process ends without closing the stream.
    std::fflush(out_);
}

// Input counts as open when a host overlay is up or the topmost layer is in its normal state.
// Dealing and animations close it for a while, which is fine until the wait grows past
// kStallSeconds.
void Monkey::checkInputState(double now, bool backgrounded) {
    const bool overlayUp =
        bridge_ != nullptr && (bridge_->IsVideoShowing() || bridge_->IsBoardShowing() || bridge_->IsPageShowing());
    CHbLayer* main = CHbLayer::getMainLayer();
    CHbLayer* top = main != nullptr ? desktop::TopLayer(main) : nullptr;
    if (overlayUp || (top != nullptr && top->state == CHbLayer::kStateNormal)) {
        // Zero also serves observe as the sign that input is open, which the run needs before it
        // may finish.
        sinceInput_ = 0;
        return;
    }
    // The game's own time stands still in the background; so does the wait.
    if (!backgrounded) sinceInput_ += now - lastNow_;
    // The wait grows by the time since the last observe, which stores lastNow_ after this check.
    if (sinceInput_ > kStallSeconds) {
        if (main == nullptr)
            fail(now, "stalled: no main layer for %.0f s", kStallSeconds);
        else
            fail(now, "stalled: no input for %.0f s (main layer state %d, top layer %s in state %d)", kStallSeconds,
                 main->state, top == main ? "the main layer" : "a popup", top->state);
    }
}

void Monkey::checkTable(double now, CSceneGame* scene) {
    CGameManager* gm = scene->game_manager;
    const int state = scene->state;
    // A new table can be in the same state as the one before it, so the serial, not the state,
    // shows that the scene changed.
    const bool newScene = scene->getSerial() != scene_;
    const uint64_t sum = gm->money[0] + gm->money[1];
    // Acts on entering the deal, not during it. The sum taken here is what later frames are
    // measured against. A save file that can't be read is passed over, as checkSaveFile reports
    // it.
    if (state == CSceneGame::kStateDealing && (newScene || sceneState_ != CSceneGame::kStateDealing)) {
        inGame_ = true;
        gameMoney_ = sum;
        if (std::unique_ptr<AppManager> saved = AppManager::ReadSaveFile(); saved && saved->money != gm->money[0])
            fail(now, "the save file holds %llu at the deal, the table %llu",
                 static_cast<unsigned long long>(saved->money), static_cast<unsigned long long>(gm->money[0]));
    }
    // Entering the result state counts a game once, however many frames the result stays up.
    if (inGame_ && state == CSceneGame::kStateResult && (newScene || sceneState_ != CSceneGame::kStateResult)) {
        summary_.settled += 1;
        summary_.moneyMoved += gm->paid_money;
    }
    if (inGame_ && state != CSceneGame::kStateLeaving) {
        // Only the doubled winnings of a won game add money, never more than was paid.
        const bool doubled = state == CSceneGame::kStateResult && gm->winnings_doubled && gm->last_winner == 0;
        // With 1000 + 1000 at the deal and 300 paid, the sum must stay 2000; after a doubled win
        // by player 0 it may be up to 2300.
        const bool conserved = sum == gameMoney_ || (doubled && sum > gameMoney_ && sum - gameMoney_ <= gm->paid_money);
        if (!conserved)
            fail(now, "money not conserved on the table: %llu + %llu, %llu at the deal (table state %d, paid %llu%s)",
                 static_cast<unsigned long long>(gm->money[0]), static_cast<unsigned long long>(gm->money[1]),
                 static_cast<unsigned long long>(gameMoney_), state, static_cast<unsigned long long>(gm->paid_money),
                 gm->winnings_doubled ? ", doubled" : "");
    }
    if (state == CSceneGame::kStateNormal && gm->turn == 1) fail(now, "input is open on the computer's turn");
    // Comes after the money check. The next deal takes a new sum.
    if (state == CSceneGame::kStateLeaving) inGame_ = false;
    // Stored last, because the tests above compare this frame with the previous one.
    scene_ = scene->getSerial();
    sceneState_ = state;
}

// Reads the file afresh and compares its money with the record in memory; a missing or unreadable
// file is a failure with the reader's own reason.
void Monkey::checkSaveFile(double now) {
    std::string why;
    std::unique_ptr<AppManager> saved = AppManager::ReadSaveFile(&why);
    if (!saved) {
        fail(now, "%s", why.c_str());
        return;
    }
    const uint64_t live = AppManager::GetInstance()->money;
    if (saved->money != live)
        fail(now, "the save file holds %llu, the running record %llu", static_cast<unsigned long long>(saved->money),
             static_cast<unsigned long long>(live));
}

// Belongs after injectInput in the same frame, since it advances frame_ at its end. Once the run
// has failed or finished it does nothing.
void Monkey::observe(double now) {
    if (failed_ || finished_) return;
    // True if the last step delivered was due in this very frame. It must be worked out before
    // frame_ moves on.
    const bool stepped = nextStep_ > 0 && steps_[nextStep_ - 1].frame == frame_;
    checkInputState(now, inBackground_);
    if (auto* scene = dynamic_cast<CSceneGame*>(CHbLayer::getMainLayer()))
        checkTable(now, scene);
    else
        scene_ = 0;
    // After every frame an input arrived in, and a few times a second besides (timers save too).
    if (stepped || frame_ % 10 == 0) checkSaveFile(now);
    lastNow_ = now;
    ++frame_;

    // Having made all events is not enough: the steps must be delivered and input open again, so a
    // game that hangs after the last event is still caught as a stall.
    if (!failed_ && summary_.events >= events_ && nextStep_ >= steps_.size() && sinceInput_ == 0) {
        finished_ = true;
        // The final money goes in too, so two runs with equal input but different results differ
        // in their digests.
        summary_.digest = Mix(summary_.digest, AppManager::GetInstance()->money);
    }
}

// Starts the game again through launch after it has ended and checks that the money survived. True
// means the run goes on; false means it was already over or has just failed.
bool Monkey::relaunchAfterExit(double now, const std::function<void()>& launch) {
    if (failed_ || finished_) return false;
    std::unique_ptr<AppManager> saved = AppManager::ReadSaveFile();
    if (!saved) {
        // Reads the file once more to report why it couldn't be loaded.
        checkSaveFile(now);
        return false;
    }
    summary_.relaunches += 1;
    // Taken before launch, which may write the file again.
    const uint64_t before = saved->money;
    launch();
    // The new process state starts in front and without a table, so the marks left by the old one
    // are dropped; otherwise the stall clock would stay stopped and the old sum would be held
    // against new games.
    inBackground_ = false;
    scene_ = 0;
    inGame_ = false;
    const uint64_t after = AppManager::GetInstance()->money;
    if (after != before)
        fail(now, "the game left with %llu saved and came back with %llu", static_cast<unsigned long long>(before),
             static_cast<unsigned long long>(after));
    return !failed_;
}

// Two runs of the same command can be compared by the digest alone. The ending tells a failure
// from a run stopped before it was finished.
void Monkey::printSummary(double now) const {
    std::fprintf(out_,
                 "monkey: %d events (seed %llu): %d touches, %d back keys, %d backgrounds, %d platform values; "
                 "%d relaunches; %d games settled, %llu moved; %.0f s of game time; digest %016llx%s\n",
                 summary_.events, static_cast<unsigned long long>(seed_), summary_.touches, summary_.backs,
                 summary_.backgrounds, summary_.platformValues, summary_.relaunches, summary_.settled,
                 static_cast<unsigned long long>(summary_.moneyMoved), now,
                 static_cast<unsigned long long>(summary_.digest), failed_ ? ", FAILED" : (finished_ ? "" : ", unfinished"));
}
