// Whole headless games through the rules on one core, and the heap allocations they make.
// One iteration is one game played by CGameRunner: the shuffle, the deal, bonus cards and
// months gathered on the floor, every turn through the rules operations in the table's order
// (hand refresh, play, flip, choices, captures, junk owed, turn events, score, go or stop), the
// computer's and the seeded user's decisions, and the model half of the settlement (money
// between the two sides; no application record, statistics or save file). The clock is pinned
// and moves one second a step. audit:0 is the games alone; audit:1 adds the invariant checks
// after every step, which the game itself never runs. BM_CopyGame is the price of a copy of
// the table's game in the middle of a game, the look-ahead's first step.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "base/Clock.h"
#include "rules/CGameManager.h"
#include "tools/sim/CGameRunner.h"

namespace {
std::atomic<long long> g_allocations{0};
}  // namespace

// Counting every allocation of the process; a game must make none. The replacements pair
// malloc with free themselves, which GCC cannot see across the two functions.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

static void BM_WholeGames(benchmark::State& state) {
    Clock::Start(1700000000);
    CGameRunner::Options options;
    options.audit = state.range(0) != 0;
    options.use_app = false;
    CGameRunner runner(options);
    runner.playGame();  // first use builds the singletons
    const long long before = g_allocations.load();
    long long games = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(runner.playGame());
        ++games;
    }
    const long long allocations = g_allocations.load() - before;
    state.SetItemsProcessed(games);
    state.counters["games_per_sec"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
    state.counters["allocs_per_game"] = games ? static_cast<double>(allocations) / static_cast<double>(games) : 0.0;
}
BENCHMARK(BM_WholeGames)->Arg(0)->ArgName("audit");
BENCHMARK(BM_WholeGames)->Arg(1)->ArgName("audit");

static void BM_CopyGame(benchmark::State& state) {
    Clock::Start(1700000000);
    CGameRunner::Options options;
    CGameRunner runner(options);
    runner.playGame();
    CGameManager* table = CGameManager::GetInstance();
    table->init_start();
    table->deal_cards();
    // Counted apart from the timed loop, which the benchmark library allocates in now and then.
    const long long before = g_allocations.load();
    constexpr int kCounted = 1000;
    for (int i = 0; i < kCounted; ++i) {
        CGameManager copy = *table;
        benchmark::DoNotOptimize(copy);
    }
    const double allocations = static_cast<double>(g_allocations.load() - before) / kCounted;
    for (auto _ : state) {
        CGameManager copy = *table;
        benchmark::DoNotOptimize(copy);
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = static_cast<double>(sizeof(CGameManager));
    state.counters["allocs_per_copy"] = allocations;
}
BENCHMARK(BM_CopyGame);

BENCHMARK_MAIN();
