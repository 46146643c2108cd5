#include "rules/AiPolicy.h"

#include <algorithm>

#include "base/SplitMix.h"
#include "rules/AiPlayer.h"
#include "rules/AiView.h"
#include "rules/CGameManager.h"
#include "rules/GameDriver.h"

namespace ai {

namespace {

// The look-ahead's own generator, apart from the game's.
struct Sampler {
    uint64_t state;
    uint64_t next() {
        return SplitMixNext(state);
    }
    // Below n from the top 32 bits.
    int below(int n) { return static_cast<int>(((next() >> 32) * static_cast<uint64_t>(n)) >> 32); }
};

// Answers one decision of one seat as told, then plays like the seat's playout policy.
class Forced : public GamePolicy {
public:
    Forced(GamePolicy& base, int seat, Decision what, int answer)
        : base_(base), seat_(seat), what_(what), answer_(answer) {}
    int choosePlace(const CGameManager& gm, int player) override {
        return take(player, kDecidePlace) ? answer_ : base_.choosePlace(gm, player);
    }
    int chooseFloor(const CGameManager& gm, int player, int which) override {
        return take(player, kDecideFloor) ? answer_ : base_.chooseFloor(gm, player, which);
    }
    int chooseCup(const CGameManager& gm, int player) override {
        return take(player, kDecideCup) ? answer_ : base_.chooseCup(gm, player);
    }
    int chooseGo(const CGameManager& gm, int player) override {
        return take(player, kDecideGo) ? answer_ : base_.chooseGo(gm, player);
    }

private:
    bool take(int player, Decision what) {
        if (used_ || player != seat_ || what != what_) return false;
        used_ = true;
        return true;
    }
    GamePolicy& base_;
    int seat_;
    Decision what_;
    int answer_;
    bool used_ = false;
};

// The rest of a sampled game as the playout level plays it, every go or stop, when asked for,
// decided by playing both answers out on the sample itself: it is one dealt game with nothing
// hidden left, so the playout's players know how it would go on.
class Playout : public GamePolicy {
public:
    Playout(int level, bool goAhead) : base_(level), goAhead_(goAhead) {}
    int choosePlace(const CGameManager& gm, int player) override { return base_.choosePlace(gm, player); }
    int chooseFloor(const CGameManager& gm, int player, int which) override {
        return base_.chooseFloor(gm, player, which);
    }
    int chooseCup(const CGameManager& gm, int player) override { return base_.chooseCup(gm, player); }
    int chooseGo(const CGameManager& gm, int player) override {
        if (!goAhead_) return base_.chooseGo(gm, player);
        int64_t money[2];
        for (int answer = 0; answer < 2; ++answer) {
            CGameManager g = gm;
            AiPolicy seats[2] = {AiPolicy(base_.level()), AiPolicy(base_.level())};
            Forced forced(seats[player], player, kDecideGo, answer);
            GamePolicy& seat0 = player == 0 ? static_cast<GamePolicy&>(forced) : seats[0];
            GamePolicy& seat1 = player == 1 ? static_cast<GamePolicy&>(forced) : seats[1];
            GameDriver::playOn(g, seat0, seat1, nullptr, GameDriver::TurnPoint::kChooseGo);
            money[answer] = static_cast<int64_t>(g.money[player]);
        }
        return money[1] > money[0] ? 1 : 0;
    }

private:
    AiPolicy base_;
    bool goAhead_;
};

// Where the driver picks a game up for each decision.
GameDriver::TurnPoint resumeAt(Decision what) {
    switch (what) {
        case kDecidePlace: return GameDriver::TurnPoint::kChooseCard;
        case kDecideGo: return GameDriver::TurnPoint::kChooseGo;
        default: return GameDriver::TurnPoint::kChoices;
    }
}

// The hand places worth trying: one of each kind of card (two junk of a month play alike),
// the most promising first, at most `widest`.
int candidatePlaces(const AiView& v, int level, int widest, int* out) {
    struct Scored {
        int place;
        double score;
    } scored[10];
    int count = 0;
    for (int place = 0; place < v.hand_count && place < 10; ++place) {
        const int pic = v.hand_pic[place];
        bool same = false;
        for (int i = 0; i < count && !same; ++i) {
            const int other = v.hand_pic[scored[i].place];
            if (pic < 0 || other < 0) same = pic < 0 && other < 0;
            else
                same = AiView::monthOf(pic) == AiView::monthOf(other) && AiView::monthOf(pic) >= 0 &&
                       card_kind_table[pic].kind == card_kind_table[other].kind &&
                       card_kind_table[pic].value == card_kind_table[other].value;
        }
        if (same) continue;
        scored[count++] = {place, placeScore(v, place, level)};
    }
    std::stable_sort(scored, scored + count, [](const Scored& a, const Scored& b) { return a.score > b.score; });
    if (count > widest) count = widest;
    for (int i = 0; i < count; ++i) out[i] = scored[i].place;
    return count;
}

// Deals the cards `seat` cannot see anew over the places they may lie in: the other hand and
// the stock. The places are taken in an order that reads no card (the hand's tags sorted, then
// the stock from the bottom) and the cards are the view's unseen set, so the sample depends on
// the view and the sampler alone. False when the game does not add up (nothing is changed).
bool redeal(CGameManager& g, const AiView& v, Sampler rng) {
    CGameCard& deck = g.deck();
    CGamePlayer& other = *g.get_player(v.other);
    int tags[CARD_COUNT];
    int count = 0;
    for (const auto& own : other.own)
        if (own.tag >= 0 && own.tag < CARD_COUNT) tags[count++] = own.tag;
    std::sort(tags, tags + count);
    for (int tag = 0; tag <= deck.card_cursor; ++tag) tags[count++] = tag;
    if (count != v.unseen_count) return false;

    int pics[CARD_COUNT];
    int n = 0;
    for (int pic = 0; pic < CARD_COUNT; ++pic)
        if (v.unseen[pic]) pics[n++] = pic;
    for (int i = n - 1; i > 0; --i) std::swap(pics[i], pics[rng.below(i + 1)]);
    for (int i = 0; i < n; ++i) deck.card_pic[tags[i]] = pics[i];
    // The last card of the stock is never a bonus card.
    if (deck.card_cursor >= 0 && isBonusPic(deck.card_pic[0])) {
        for (int tag = 1; tag <= deck.card_cursor; ++tag) {
            if (isBonusPic(deck.card_pic[tag])) continue;
            std::swap(deck.card_pic[0], deck.card_pic[tag]);
            break;
        }
    }

    // The other hand sorted for its new cards, its information worked out afresh at its turn
    // check. A four of a month it was dealt would have been shown at a turn check it has had.
    other.arrange_own(deck);
    int months[12] = {};
    for (int i = 0; i < 10; ++i) {
        const int month = deck.get_month_of_tag(other.own[i].tag);
        if (month >= 0) months[month] += 1;
    }
    for (auto& own : other.own) {
        if (own.tag < 0 || own.tag >= CARD_COUNT) continue;
        own.same_month_count = 0;
        own.match_slot = -1;
        const int month = deck.get_month_of_tag(own.tag);
        own.play_kind = month >= 0 && months[month] == 4 && !other.first_turn ? 3 : 0;
    }
    return true;
}

}  // namespace

bool dealUnseen(CGameManager& g, const AiView& v, uint64_t seed) { return redeal(g, v, Sampler{seed}); }

SearchDepth depthOf(int level) {
    // An answer of two costs a third of a hand card's five or six: it gets three times the deals.
    if (level >= 4) return {36, 108, 2, 6, true};
    return {24, 64, 2, 5, false};
}

uint64_t searchSeed(const CGameManager& gm, uint64_t counter) {
    // What the game's own draws are seeded with (the clock at its last seeded draw, the
    // shuffle's at the table), its shuffle count, and the counter: nothing of the unseen cards.
    Sampler mix{static_cast<uint64_t>(gm.random_base) * 0x100000001B3ULL ^
                static_cast<uint64_t>(gm.deck().shuffle_count) << 40 ^ (counter * 0x9E3779B97F4A7C15ULL)};
    return mix.next();
}

int search(const CGameManager& gm, int seat, Decision what, int level, uint64_t seed) {
    const AiView v = AiView::of(gm, seat);
    const SearchDepth depth = depthOf(level);
    int answers[10];
    int count = 0;
    switch (what) {
        case kDecidePlace: count = candidatePlaces(v, depth.playout_level, depth.widest, answers); break;
        default:
            // Two floor cards of one kind and value leave the same game whichever is taken.
            if (what == kDecideFloor && v.choice_pic[0] >= 0 && v.choice_pic[1] >= 0 &&
                card_kind_table[v.choice_pic[0]].kind == card_kind_table[v.choice_pic[1]].kind &&
                card_kind_table[v.choice_pic[0]].value == card_kind_table[v.choice_pic[1]].value)
                return 1;
            answers[0] = 0;
            answers[1] = 1;
            count = 2;
            break;
    }
    if (count == 1) return answers[0];
    if (count == 0) return 0;

    int64_t total[10] = {};
    Sampler seeds{seed};
    const uint64_t before = gm.money[seat];
    const int samples = what == kDecidePlace ? depth.samples : depth.choice_samples;
    for (int k = 0; k < samples; ++k) {
        CGameManager sample = gm;
        if (!redeal(sample, v, Sampler{seeds.next()})) break;
        for (int i = 0; i < count; ++i) {
            CGameManager g = sample;
            Playout playout[2] = {Playout(depth.playout_level, depth.playout_go_ahead),
                                  Playout(depth.playout_level, depth.playout_go_ahead)};
            Forced forced(playout[seat], seat, what, answers[i]);
            GamePolicy& seat0 = seat == 0 ? static_cast<GamePolicy&>(forced) : playout[0];
            GamePolicy& seat1 = seat == 1 ? static_cast<GamePolicy&>(forced) : playout[1];
            GameDriver::playOn(g, seat0, seat1, nullptr, resumeAt(what));
            total[i] += static_cast<int64_t>(g.money[seat]) - static_cast<int64_t>(before);
        }
    }
    int best = 0;
    for (int i = 1; i < count; ++i)
        if (total[i] > total[best]) best = i;
    return answers[best];
}

int AiPolicy::decide(const CGameManager& gm, int player, Decision what) {
    if (level_ == 0) {
        // The beginner's draws move the game's own counter and generator.
        CGameManager& game = const_cast<CGameManager&>(gm);
        switch (what) {
            case kDecidePlace: return game.aiCard(player, 0);
            case kDecideFloor: return game.aiSelCard(player, 0);
            case kDecideCup: return game.aiDpi(player, 0);
            default: return game.aiGo(player, 0);
        }
    }
    if (level_ >= 3) return search(gm, player, what, level_, searchSeed(gm, counter_++));
    const AiView v = AiView::of(gm, player);
    switch (what) {
        case kDecidePlace: return ai::choosePlace(v, level_);
        case kDecideFloor: return ai::chooseFloor(v, level_);
        case kDecideCup: return ai::chooseCup(v, level_);
        default: return ai::chooseGo(v, level_);
    }
}

int AiPolicy::choosePlace(const CGameManager& gm, int player) { return decide(gm, player, kDecidePlace); }
int AiPolicy::chooseFloor(const CGameManager& gm, int player, int) { return decide(gm, player, kDecideFloor); }
int AiPolicy::chooseCup(const CGameManager& gm, int player) { return decide(gm, player, kDecideCup); }
int AiPolicy::chooseGo(const CGameManager& gm, int player) { return decide(gm, player, kDecideGo); }

}  // namespace ai
