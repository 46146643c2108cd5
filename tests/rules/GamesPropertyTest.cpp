#include <gtest/gtest.h>

#include "base/Clock.h"
#include "base/Log.h"
#include "rules/CGameManager.h"
#include "tools/sim/CGameRunner.h"

// Whole seeded games with every invariant checked after every step.
TEST(GamesProperty, TenThousandGamesKeepEveryInvariant) {
    NuriLogSetQuiet(true);
    Clock::Start(1650000000);
    CGameRunner::Options options;
    options.policy_seed = 7;
    options.audit = true;
    options.use_app = false;
    CGameRunner runner(options);
    for (int game = 0; game < 10000; ++game) {
        const CGameRunner::End end = runner.playGame();
        ASSERT_NE(end, CGameRunner::END_BROKEN)
            << "game " << game << ", step " << runner.failedStep() << ": " << runner.failure();
    }
    const CGameRunner::Stats& s = runner.stats();
    EXPECT_EQ(s.games, 10000);
    // The run must have met the rare paths too, or it proves little.
    for (int64_t seen : {s.ends[0], s.ends[1], s.ends[2], s.auto_stops, s.bombs, s.shakes, s.bbuks, s.jjoks,
                         s.ddadaks, s.jabbuks, s.ppuk_taken, s.ssakssl, s.bonus_plays, s.bonus_flips,
                         s.bonus_on_badak, s.selects, s.cup_choices, s.presidents_played_on})
        EXPECT_GT(seen, 0);
}
