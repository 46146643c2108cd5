/*
 * Plays four batches of 2000 seeded games through CGameRunner and compares one hash per batch with
 * a stored constant. The runner reports its steps to observeStep, handing back the Fold that
 * foldGames gave it as context; the step's name and value go in first, then the state of the
 * CGameCard and CGameManager singletons. The runner's statistics close the number. The order of
 * the add calls is part of the expected constants, so moving, adding or dropping a field changes
 * them even when the games play the same.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

#include "base/Clock.h"
#include "base/Log.h"
#include "rules/CGameCard.h"
#include "rules/CGameManager.h"
#include "rules/Random.h"
#include "tools/sim/CGameRunner.h"

// Whole seeded games folded, step by step, into one number: everything the table scene and the
// popups can read from the model after every operation the runner makes. Any change to what a
// game does (a plan, a capture, a score, a multiplier, money, an event, the random draws)
// changes the number. A change that speeds the rules up must leave it as it is.
namespace {

// A running 64-bit hash that depends on order, so two fields that swap unequal values give another
// number. The arithmetic is unsigned, so overflow simply wraps.
class Fold {
public:
    void add(int64_t v) {
        // The multiplier is odd, so for a given input this step and the shift below can both be
        // undone: two states that differ still differ after the same later inputs.
        h_ = (h_ ^ static_cast<uint64_t>(v)) * 0xFF51AFD7ED558CCDULL;
        h_ ^= h_ >> 32;
    }
    void add(uint64_t v) { add(static_cast<int64_t>(v)); }
    // Sign extension makes -1 fold alike as int and int64_t. Without this overload an int argument
    // would be ambiguous between the int64_t, uint64_t and bool ones.
    void add(int v) { add(static_cast<int64_t>(v)); }
    void add(bool v) { add(static_cast<int64_t>(v ? 1 : 0)); }
    // Folds the characters and not the pointer, whose address could differ between runs.
    void add(const char* text) {
        for (; *text; ++text) add(static_cast<int>(*text));
    }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 0x9E3779B97F4A7C15ULL;
};

void foldPlayer(Fold& f, const CGamePlayer& p) {
    for (const auto& own : p.own) {
        f.add(own.tag);
        f.add(own.same_month_count);
        f.add(own.match_slot);
        f.add(own.play_kind);
    }
    // Tag and value share one number: tag 5 with value 2 gives 42. Different pairs stay distinct
    // as long as value lies in 0 to 7.
    for (const auto& g : p.gain_kwang) f.add(g.tag * 8 + g.value);
    for (const auto& g : p.gain_ten) f.add(g.tag * 8 + g.value);
    for (const auto& g : p.gain_line) f.add(g.tag * 8 + g.value);
    for (const auto& g : p.gain_pi) f.add(g.tag * 8 + g.value);
    for (int v : {p.score_kwang, p.count_kwang, p.score_ten, p.count_ten, p.score_line, p.count_line,
                  p.score_pi, p.count_pi, p.score_hongdan, p.score_cheongdan, p.score_chodan, p.score_godori,
                  p.own_count, p.go_score, p.score, p.go_count, p.shake_count, p.bbuk_count, p.bbuk_streak,
                  p.president_multi})
        f.add(v);
    f.add(p.first_turn);
}

void foldModel(Fold& f) {
    const CGameCard* deck = CGameCard::GetInstance();
    CGameManager* gm = CGameManager::GetInstance();
    for (int pic : deck->card_pic) f.add(pic);
    for (const auto& slot : deck->badak)
        for (int tag : slot) f.add(tag);
    for (int owner : deck->badak_ppuk_owner) f.add(owner);
    for (const auto& info : deck->jokbo_info) {
        f.add(info.state);
        f.add(info.owner);
        f.add(info.count);
        f.add(info.alert);
    }
    f.add(deck->card_cursor);
    for (bool out : deck->out_card_unit) f.add(out);
    f.add(deck->shuffle_count);
    // With the seed folded, an added or dropped draw shows at the step where it happens, even if
    // the game takes the same course. The cast settles the overload, as long long need not be the
    // type behind int64_t.
    f.add(static_cast<int64_t>(Random::seed));

    f.add(gm->turn);
    for (const auto& played : gm->play_cards) f.add(played.tag * 16 + played.col);
    for (int v : {gm->play_slot, gm->play_slot_count, gm->back_slot, gm->back_tag, gm->back_slot_count})
        f.add(v);
    for (const auto& list : gm->get_list)
        for (int tag : list) f.add(tag);
    f.add(gm->steal_count);
    f.add(gm->is_bomb);
    f.add(gm->take_four);
    f.add(gm->event_flag);
    for (int v : {gm->kwang_event, gm->clean_flag, gm->turn_event, gm->double_pi_choice, gm->pop_kind})
        f.add(v);
    for (int arg : gm->pop_args) f.add(arg);
    f.add(gm->pop_result);
    f.add(gm->pop_extra);
    for (int v : {gm->first_player, gm->ai_level, gm->nagari, gm->channel, gm->last_winner, gm->random_count})
        f.add(v);
    f.add(gm->money[0]);
    f.add(gm->money[1]);
    f.add(gm->stake);
    f.add(gm->win_money);
    f.add(gm->paid_money);
    for (int v : {gm->multi_go, gm->multi_gwangbak, gm->multi_meongbak, gm->multi_pibak, gm->multi_gobak,
                  gm->multi_shake, gm->multi_nagari, gm->multi_president, gm->win_score_kwang,
                  gm->win_score_ten, gm->win_score_line, gm->win_score_pi, gm->win_go_count, gm->win_hongdan,
                  gm->win_cheongdan, gm->win_chodan, gm->win_godori, gm->winner, gm->win_score, gm->win_multi})
        f.add(v);
    // Only the entries of the last step mean anything; the rest are left from earlier steps.
    f.add(gm->get_log_count);
    for (int i = 0; i < gm->get_log_count; ++i) {
        const auto& got = gm->get_log[i];
        for (int v : {got.tag, got.player, got.from, got.kind, got.place}) f.add(v);
    }
    f.add(gm->capture_sound);
    f.add(gm->bomb_dummy[0]);
    f.add(gm->bomb_dummy[1]);
    f.add(gm->next_dummy_tag);
    foldPlayer(f, *gm->get_player(0));
    foldPlayer(f, *gm->get_player(1));
}

// The name and value are folded along with the model, so a step that leaves the model as it was
// still changes the number.
void observeStep(void* context, const char* step, int value) {
    Fold& f = *static_cast<Fold*>(context);
    f.add(step);
    f.add(value);
    foldModel(f);
}

struct GameRun {
    int64_t clock;
    uint64_t policySeed;
    bool audit;
};

uint64_t foldGames(const GameRun& run, int games) {
    Clock::Start(run.clock);
    // Declared before the runner, which is given its address through the options, so it outlives
    // the runner.
    Fold fold;
    CGameRunner::Options options;
    options.policy_seed = run.policySeed;
    options.audit = run.audit;
    options.use_app = false;
    options.observer = observeStep;
    options.observer_context = &fold;
    CGameRunner runner(options);
    for (int game = 0; game < games; ++game) {
        const CGameRunner::End end = runner.playGame();
        // ASSERT_NE needs a void function, so the failure is recorded here and the break below
        // ends the batch; the caller then compares a partial number.
        EXPECT_NE(end, CGameRunner::END_BROKEN)
            << "game " << game << ", step " << runner.failedStep() << ": " << runner.failure();
        if (end == CGameRunner::END_BROKEN) break;
    }
    const CGameRunner::Stats& s = runner.stats();
    for (int64_t v : {s.games, s.wins[0], s.wins[1], s.draws, s.ends[0], s.ends[1], s.ends[2], s.auto_stops,
                      s.go_calls, s.bombs, s.shakes, s.bbuks, s.jjoks, s.ddadaks, s.jabbuks, s.ppuk_taken,
                      s.ssakssl, s.bonus_plays, s.bonus_flips, s.bonus_on_badak, s.selects, s.cup_choices,
                      s.presidents_badak, s.presidents_hand, s.presidents_played_on, s.turn_events,
                      s.reentries})
        fold.add(v);
    fold.add(s.money_moved);
    return fold.value();
}

}  // namespace

TEST(GoldenGames, SeededGamesPlayExactlyAsBefore) {
    NuriLogSetQuiet(true);
    // The singletons carry their counters and the last settlement from run to run, so the runs
    // go in this order, each continuing from the last, in a binary of their own.
    struct Case {
        GameRun run;
        uint64_t expected;
    };
    const Case cases[] = {
        {{1700000000, 1, false}, 0x399edf6ab2b2b63aULL},
        {{1650000000, 7, true}, 0x970a7c68a3a5f4b8ULL},
        {{1234567890, 42, false}, 0x6faaf447de0bc202ULL},
        {{86400, 20240229, true}, 0xdf628e0dcada474cULL},
    };
    for (const Case& c : cases) {
        const uint64_t got = foldGames(c.run, 2000);
        // A mismatch does not stop the later batches. std::hex comes last so that the clock and
        // the policy seed still print in decimal.
        EXPECT_EQ(got, c.expected) << "clock " << c.run.clock << ", policy seed " << c.run.policySeed
                                   << ": got 0x" << std::hex << got;
    }
}
