// nuripae-sim: whole games headless through the rules, with every invariant checked after
// every step. Exits non-zero, naming the game and the step, when one breaks.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/AppManager.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "tools/sim/Arena.h"
#include "tools/sim/CGameRunner.h"

namespace {

// Goes to stderr, as do the error messages below, so stdout carries only result lines.
void usage() {
    std::fprintf(stderr,
                 "usage: nuripae-sim --games N [--clock UNIX] [--seed S] [--no-app] [--no-audit]\n"
                 "       nuripae-sim --arena A:B --games N [--seed S] [--threads T]\n"
                 "  --no-app    settle without the application record (no save file at all)\n"
                 "  --no-audit  skip the invariant checks (to measure the games alone)\n"
                 "  --arena A:B the computer at level A against level B (0..4), each deal twice\n"
                 "              with the seats swapped; --threads (1..4, default 4) share the deals\n");
}

// "A:B", both levels of the computer.
bool parseArena(const char* text, int* a, int* b) {
    // The length test runs first, so the three indexed characters exist. The comma expression at
    // the end is reached only when every test has passed, so a rejected text leaves both outputs
    // untouched: "3:1" stores 3 and 1, while "5:0" and "3:10" store nothing.
    return std::strlen(text) == 3 && text[1] == ':' && text[0] >= '0' && text[0] <= '4' && text[2] >= '0' &&
           text[2] <= '4' && ((*a = text[0] - '0'), (*b = text[2] - '0'), true);
}

// Returns the process exit status. The result line goes to stdout before broken games are looked
// at, so it appears even when the status is 1; the elapsed time goes to stderr.
int runArena(int a, int b, long long games, long long seed, long long threads) {
    const auto start = std::chrono::steady_clock::now();
    // main has already held threads to 1..4, so the narrowing loses nothing. A negative seed wraps
    // modulo 2^64, so -1 becomes the largest 64-bit value.
    const arena::Result r = arena::play(a, b, games, static_cast<uint64_t>(seed), static_cast<int>(threads));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("arena %d:%d games=%lld a_wins=%lld b_wins=%lld draws=%lld a_win_rate=%.4f a_stakes_per_game=%.3f "
                "ci95=%.3f\n",
                a, b, static_cast<long long>(r.games), static_cast<long long>(r.a_wins),
                static_cast<long long>(r.b_wins), static_cast<long long>(r.draws), r.winRate(), r.stakesPerGame(),
                r.ci95());
    std::fprintf(stderr, "arena %d:%d: %.1f s\n", a, b, seconds);
    if (r.broken > 0) {
        std::fprintf(stderr, "nuripae-sim: %lld arena games broke\n", static_cast<long long>(r.broken));
        return 1;
    }
    return 0;
}

// Accepts a text only if the whole of it is one decimal number, and writes the output only then. A
// minus sign passes, so callers that need a lower bound test it themselves.
bool parseInt(const char* text, long long* out) {
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    // end == text means no digits were found, as with an empty argument; a character left at end
    // rejects input such as "12x".
    if (end == text || *end != '\0') return false;
    *out = value;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // A clock of -1 stands for no --clock given.
    long long games = 1000, clock = -1, seed = 1;
    bool useApp = true;
    bool audit = true;
    // arenaA stays -1 unless --arena parses, and that is what later picks the mode.
    int arenaA = -1, arenaB = -1;
    long long threads = 4;
    // Each option that takes a value steps i once more to pass over it. A missing, malformed or
    // out-of-range value fails its condition and falls through to the usage text. The range tests
    // run after the variable is written, which does no harm because that path exits. A repeated
    // option keeps its last value.
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        // Zero is allowed: no game is played, the totals print as zeros and the status is 0.
        if (!std::strcmp(argv[i], "--games") && hasValue && parseInt(argv[i + 1], &games) && games >= 0) {
            ++i;
        } else if (!std::strcmp(argv[i], "--clock") && hasValue && parseInt(argv[i + 1], &clock)) {
            ++i;
        } else if (!std::strcmp(argv[i], "--seed") && hasValue && parseInt(argv[i + 1], &seed)) {
            ++i;
        } else if (!std::strcmp(argv[i], "--arena") && hasValue && parseArena(argv[i + 1], &arenaA, &arenaB)) {
            ++i;
        } else if (!std::strcmp(argv[i], "--threads") && hasValue && parseInt(argv[i + 1], &threads) &&
                   threads >= 1 && threads <= 4) {
            ++i;
        } else if (!std::strcmp(argv[i], "--no-app")) {
            useApp = false;
        } else if (!std::strcmp(argv[i], "--no-audit")) {
            audit = false;
        } else {
            usage();
            // Status 2 marks a bad command line, apart from 1 for a failed run.
            return 2;
        }
    }
    // Comes before the mode is chosen, so both modes start with the clock set. Any negative
    // --clock counts as not given.
    Clock::Start(clock >= 0 ? clock : Clock::Now());
    // Leaves before the save directory and the runner are made, so --no-app and --no-audit change
    // nothing here.
    if (arenaA >= 0) return runArena(arenaA, arenaB, games, seed, threads);

    // The run settles through the application record like the table does, so it must never
    // touch the player's own save file.
    std::string saveDir;
    if (useApp) {
        // mkdtemp writes the generated name over the X's, so this must be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/nuripae-sim-XXXXXX";
        if (!mkdtemp(pattern)) {
            std::fprintf(stderr, "nuripae-sim: cannot make a temporary save directory\n");
            return 1;
        }
        saveDir = pattern;
        // The directory is redirected before the record is reset, so the new record belongs to the
        // temporary location.
        AppManager::setSaveDirectory(saveDir);
        AppManager::GetInstance()->setNewPlayerRecord();
    }

    CGameRunner::Options options;
    options.policy_seed = static_cast<uint64_t>(seed);
    options.use_app = useApp;
    options.audit = audit;
    CGameRunner runner(options);

    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    // Stops at the first broken game but does not return, so the temporary directory is still
    // removed and the totals still print. The count starts at 0 and the message adds 1, so the
    // first game is reported as game 1.
    for (long long game = 0; game < games; ++game) {
        if (runner.playGame() == CGameRunner::END_BROKEN) {
            std::fprintf(stderr, "nuripae-sim: game %lld, step \"%s\": %s\n", game + 1,
                         runner.failedStep(), runner.failure());
            status = 1;
            break;
        }
    }
    // Taken before the directory is removed, so the cleanup does not lower the games per second.
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // saveDir is empty under --no-app, when there is nothing to remove.
    if (!saveDir.empty()) std::filesystem::remove_all(saveDir);

    const CGameRunner::Stats& s = runner.stats();
    std::printf("games=%lld user_wins=%lld computer_wins=%lld draws=%lld\n",
                static_cast<long long>(s.games), static_cast<long long>(s.wins[0]),
                static_cast<long long>(s.wins[1]), static_cast<long long>(s.draws));
    std::printf("ends: stop=%lld (last card %lld) president=%lld three_bbuk=%lld\n",
                static_cast<long long>(s.ends[0]), static_cast<long long>(s.auto_stops),
                static_cast<long long>(s.ends[1]), static_cast<long long>(s.ends[2]));
    std::printf("events: go=%lld bomb=%lld shake=%lld bbuk=%lld jjok=%lld ddadak=%lld jabbuk=%lld "
                "pile_taken=%lld ssakssl=%lld turn_events=%lld\n",
                static_cast<long long>(s.go_calls), static_cast<long long>(s.bombs),
                static_cast<long long>(s.shakes), static_cast<long long>(s.bbuks),
                static_cast<long long>(s.jjoks), static_cast<long long>(s.ddadaks),
                static_cast<long long>(s.jabbuks), static_cast<long long>(s.ppuk_taken),
                static_cast<long long>(s.ssakssl), static_cast<long long>(s.turn_events));
    std::printf("bonus: played=%lld flipped=%lld on_floor=%lld; choices: floor=%lld cup=%lld; "
                "presidents: floor=%lld hand=%lld played_on=%lld\n",
                static_cast<long long>(s.bonus_plays), static_cast<long long>(s.bonus_flips),
                static_cast<long long>(s.bonus_on_badak), static_cast<long long>(s.selects),
                static_cast<long long>(s.cup_choices), static_cast<long long>(s.presidents_badak),
                static_cast<long long>(s.presidents_hand), static_cast<long long>(s.presidents_played_on));
    std::printf("money_moved=%llu channel_entries=%lld\n", static_cast<unsigned long long>(s.money_moved),
                static_cast<long long>(s.reentries));
    // The guard avoids dividing by zero when the run is too short for the clock to measure.
    std::printf("%s games_per_sec=%.0f\n", status == 0 ? "ok" : "BROKEN",
                seconds > 0 ? static_cast<double>(s.games) / seconds : 0.0);
    return status;
}
