// The special events of a first turn on the real table: each row a rigged deal, the card the
// user taps, and what the model, the money and the table must show once the user may play again
// (or the game is over).
#include <functional>

#include "screens/CLayerResult.h"
#include "table/CLayerPopGame.h"
#include "tests/game/SceneFixture.h"

namespace {

// Turns a rigged stock order into a played turn and compares the outcome with a table of
// expectations. For each row the loop rebuilds the fixture, deals, optionally alters the rules'
// state, taps one card and lets playOn() answer popups until the turn settles; the row's check
// then reads the model before the computer moves. Afterwards the computer plays and the sprites
// are compared with the model. The rules and the deck are reached through GetInstance(), so the
// order of rebuild, deal, rig and tap matters. A second test spans two user turns, which one row
// cannot express.
class SceneEvents : public SceneFixture {
public:
    // What the rows' checks read.
    using SceneFixture::captured;
    using SceneFixture::gm;
    using SceneFixture::handPlaceOf;
    using SceneFixture::popup;
    using SceneFixture::savedMoney;

protected:
    // Waits until the user's turn is over (the computer's is about to start), the user may play
    // again or a result is shown; answers each decision popup with `answer` and lists the kinds
    // it saw.
    bool playOn(std::vector<int>& kinds, int answer) {
        // One pass handles one popup, so the bound of 20 stops a turn that keeps asking.
        for (int guard = 0; guard < 20; ++guard) {
            CLayerPopGame* pop = nullptr;
            const bool settled = runUntil(
                [&] {
                    // Looked up afresh on every frame, since popups open and close while the turn
                    // runs. An open decision is tested before the turn and the result, so it is
                    // answered even if the turn has already passed on.
                    pop = popup<CLayerPopGame>();
                    if (pop && pop->state == CHbLayer::kStateNormal) return true;
                    if (popup<CLayerResult>() != nullptr || gm->turn != 0) return true;
                    return state() == CHbLayer::kStateNormal && popupCount() == 0;
                },
                60);
            if (!settled) return false;
            // The wait ended without a decision that takes input: the turn passed, a result came
            // up or the user may play again.
            if (pop == nullptr || pop->state != CHbLayer::kStateNormal) return true;
            kinds.push_back(pop->kind);
            if (pop->buttons.count > 0) {
                // An answer beyond the popup's buttons falls back to button 0. The tap has to take
                // the popup out of its normal state, or the next pass would list the same popup
                // twice.
                tapButton(pop, answer < pop->buttons.count ? answer : 0);
            } else {
                // A popup without buttons has to close by itself; waiting for the pointer to
                // change keeps it from being listed again.
                runUntil([&] { return popup<CLayerPopGame>() != pop; }, 5);
            }
        }
        return false;
    }
};

// Rows fill this by position, so the order of the fields matters; rig stands last with a default
// so that most rows can leave it out.
struct EventCase {
    const char* name;
    RiggedDeal deal;
    // A pic, which names the card itself; its tag depends on the deal and comes from tagOf().
    int tapPic;
    int answer;  // to every decision popup
    std::vector<int> popups;  // the decision popups the turn opens, in order
    std::function<void(SceneEvents&, const RiggedDeal&, uint64_t moneyBefore)> check;
    // Rules' members set at the user's first turn, before the tap; none when empty.
    std::function<void(SceneEvents&, const RiggedDeal&)> rig = {};
};

// Lists the change does not assign keep PlainDeal()'s cards. A pic moved to another list must
// therefore also be taken out of its old one, or order() would place it twice.
RiggedDeal With(std::function<void(RiggedDeal&)> change) {
    RiggedDeal d = PlainDeal();
    change(d);
    return d;
}

TEST_F(SceneEvents, FirstTurnEvents) {
    const uint64_t stake = AppManager::getChannelStake(0);
    // Deals more than one row plays, answering otherwise or rigging more.
    // The first flip is January's last card: the user's January card played onto the floor's
    // makes a bbuk.
    const RiggedDeal bbukDeal = With([](RiggedDeal& d) {
        // Pic 3 leaves the computer's hand to become the flip, and 47 fills its place. Playing 0
        // onto the floor's 2 and flipping 3 gives a pile of three.
        d.com = {47, 5, 7, 9, 11, 13, 15, 17, 19, 21};
        d.stockHead = {3};
    });
    // The user's September cup and a September card on the floor.
    const RiggedDeal cupDeal = With([](RiggedDeal& d) {
        d.floor = {2, 6, 10, 14, 18, 22, 26, 34};
        d.user = {0, 1, 32, 37, 38, 41, 42, 45, 46, 47};
    });
    // The user's January card finds two different January cards on the floor.
    const RiggedDeal twoOfAMonthDeal = With([](RiggedDeal& d) {
        d.floor = {1, 2, 10, 14, 18, 22, 26, 30};
        d.user = {0, 33, 34, 37, 38, 41, 42, 45, 46, 6};
    });
    const std::vector<EventCase> cases = {
        {"shake: three of a month and none on the floor, counted and played",
         With([](RiggedDeal& d) {
             d.user = {0, 1, 33, 34, 35, 37, 38, 41, 42, 45};
             d.com = {46, 5, 7, 9, 11, 13, 15, 17, 19, 21};
         }),
         33, 0, {POP_SHAKE},
         [](SceneEvents& t, const RiggedDeal& d, uint64_t) {
             EXPECT_EQ(t.gm->get_player(0)->shake_count, 1);
             EXPECT_EQ(t.handPlaceOf(0, d.tagOf(33)), -1) << "the shaken card was played";
         }},
        {"bbuk on the first turn: the pile stays, owned, and the first-bbuk money is paid",
         bbukDeal,
         0, 0, {},
         [stake](SceneEvents& t, const RiggedDeal& d, uint64_t before) {
             const CGameCard* deck = CGameCard::GetInstance();
             int slot = -1;
             // The slot is searched for by month (pic / 4 is 0 for January). The tag test comes
             // first because -1 / 4 is also 0 in C++, so a pic of -1 would pass for January.
             for (int s = 0; s < BADAK_SLOTS; ++s)
                 if (deck->get_tag_on_badak(s, 0) >= 0 && deck->get_pic_on_badak(s, 0) / 4 == 0) slot = s;
             // Guards the indexing below against -1. It leaves just this lambda; the row's
             // remaining steps still run, and the next row stops at HasFatalFailure().
             ASSERT_GE(slot, 0);
             EXPECT_EQ(deck->get_count_badak_pos_card(slot), 3);
             EXPECT_EQ(deck->badak_ppuk_owner[slot], 0);
             EXPECT_EQ(t.gm->get_player(0)->bbuk_count, 1);
             EXPECT_FALSE(t.captured(0, d.tagOf(0)));
             EXPECT_EQ(t.gm->money[0], before + 7 * stake);
         }},
        {"jjok on the first turn: both cards taken and the first-jjok money paid",
         With([](RiggedDeal& d) {
             // No September card lies on the floor, so 33 stays alone until the flipped 34 matches
             // it.
             d.user = {0, 1, 33, 37, 38, 41, 42, 45, 46, 47};
             d.stockHead = {34};
         }),
         33, 0, {},
         [stake](SceneEvents& t, const RiggedDeal& d, uint64_t before) {
             EXPECT_TRUE(t.captured(0, d.tagOf(33)));
             EXPECT_TRUE(t.captured(0, d.tagOf(34)));
             EXPECT_EQ(t.gm->money[0], before + 7 * stake);
         }},
        {"ddadak on the first turn: four of a month taken and the first-ddadak money paid",
         With([](RiggedDeal& d) {
             // Floor 2 and 3, the played 0 and the flipped 1 make the four Januaries. The two
             // floor cards are alike, so no selection popup is expected.
             d.floor = {2, 3, 10, 14, 18, 22, 26, 30};
             d.user = {0, 33, 34, 37, 38, 41, 42, 45, 46, 6};
             d.com = {47, 5, 7, 9, 11, 13, 15, 17, 19, 21};
             d.stockHead = {1};
         }),
         0, 0, {},
         [stake](SceneEvents& t, const RiggedDeal& d, uint64_t before) {
             for (int pic : {0, 1, 2, 3}) EXPECT_TRUE(t.captured(0, d.tagOf(pic))) << pic;
             EXPECT_EQ(t.gm->money[0], before + 7 * stake);
         }},
        {"a bonus card flipped first lands on the played card's slot and is taken with it",
         With([](RiggedDeal& d) { d.stockHead = {48, 39}; }),
         0, 0, {},
         [](SceneEvents& t, const RiggedDeal& d, uint64_t) {
             // The bonus card does not end the flip: 39 is turned after it, matches nothing and
             // stays on the floor.
             EXPECT_TRUE(t.captured(0, d.tagOf(48)));
             EXPECT_TRUE(t.captured(0, d.tagOf(0)));
             EXPECT_FALSE(t.captured(0, d.tagOf(39)));
         }},
        {"a bonus card from the hand is taken, replaced from the stock, and the user plays again",
         With([](RiggedDeal& d) {
             d.user = {49, 1, 33, 34, 37, 38, 41, 42, 45, 46};
             d.com = {0, 5, 7, 9, 11, 13, 15, 17, 19, 21};
         }),
         49, 0, {},
         [](SceneEvents& t, const RiggedDeal& d, uint64_t) {
             EXPECT_TRUE(t.captured(0, d.tagOf(49)));
             EXPECT_EQ(t.gm->turn, 0);
             // Ten cards, less the bonus card, plus its replacement from the stock.
             EXPECT_EQ(t.gm->playerOwnCountCard(0), 10);
             EXPECT_GE(t.handPlaceOf(0, d.tagOf(39)), 0) << "the stock's top card came into the hand";
             EXPECT_EQ(t.gm->playerOwnCountCard(1), 10) << "the computer has not played";
         }},
        {"the September cup taken as an animal",
         cupDeal,
         32, 0, {POP_DOUBLE_PI},
         [](SceneEvents& t, const RiggedDeal& d, uint64_t) {
             EXPECT_EQ(t.gm->double_pi_choice, 1);
             // An empty place holds -1 and tagOf() also gives -1 for a pic it cannot find, so the
             // equality below could hold with no cup taken.
             EXPECT_GE(t.gm->get_player(0)->gain_ten[0].tag, 0);
             EXPECT_EQ(t.gm->get_player(0)->gain_ten[0].tag, d.tagOf(32));
         }},
        {"the September cup taken as double junk",
         cupDeal,
         32, 1, {POP_DOUBLE_PI},
         [](SceneEvents& t, const RiggedDeal& d, uint64_t) {
             EXPECT_EQ(t.gm->double_pi_choice, 2);
             EXPECT_EQ(t.gm->get_player(0)->gain_ten[0].tag, -1);
             EXPECT_TRUE(t.captured(0, d.tagOf(32)));
         }},
        {"two different floor cards of the month: the user picks the first",
         twoOfAMonthDeal,
         0, 0, {POP_SELECT},
         [](SceneEvents& t, const RiggedDeal& d, uint64_t) {
             EXPECT_TRUE(t.captured(0, d.tagOf(1)));
             EXPECT_FALSE(t.captured(0, d.tagOf(2)));
         }},
        {"two different floor cards of the month: the user picks the second",
         twoOfAMonthDeal,
         0, 1, {POP_SELECT},
         [](SceneEvents& t, const RiggedDeal& d, uint64_t) {
             EXPECT_TRUE(t.captured(0, d.tagOf(2)));
             EXPECT_FALSE(t.captured(0, d.tagOf(1)));
         }},
        {"a third bbuk wins 21 points at once",
         bbukDeal,
         0, 0, {},
         [stake](SceneEvents& t, const RiggedDeal&, uint64_t before) {
             EXPECT_NE(t.popup<CLayerResult>(), nullptr);
             EXPECT_EQ(t.gm->last_winner, 0);
             EXPECT_EQ(t.gm->win_score, 21);
             EXPECT_EQ(t.gm->paid_money, 21 * stake);
             // The same deal pays 7 stakes as a first bbuk; here the gain is exactly 21, with no 7
             // on top.
             EXPECT_EQ(t.gm->money[0], before + 21 * stake);
             EXPECT_EQ(t.savedMoney(), t.gm->money[0]);
         },
         [](SceneEvents& t, const RiggedDeal&) { t.gm->get_player(0)->bbuk_count = 2; }},
        {"a bonus card dealt to the floor goes to the leader and is replaced from the stock",
         With([](RiggedDeal& d) {
             d.floor = {48, 6, 10, 14, 18, 22, 26, 30};
             d.stockHead = {2, 39};
         }),
         0, 0, {},
         [](SceneEvents& t, const RiggedDeal& d, uint64_t) {
             EXPECT_TRUE(t.captured(0, d.tagOf(48)));
             EXPECT_TRUE(t.captured(0, d.tagOf(0)));
             EXPECT_TRUE(t.captured(0, d.tagOf(2))) << "the replacement lay in the bonus card's slot";
         }},
        {"a sweep of the floor with cards left in hand: the opponent owes a junk card",
         With([](RiggedDeal& d) {
             // After the rig the floor holds 2 and 6: the played 0 takes the first and the flipped
             // 5 the second. Pic 31 waits at the bottom of the stock, position 50 and so tag 0,
             // where no draw of this turn reaches it.
             d.com = {3, 7, 9, 11, 13, 15, 17, 19, 21, 23};
             d.stockHead = {5};
             d.stockTail = {31};
         }),
         0, 0, {},
         [](SceneEvents& t, const RiggedDeal& d, uint64_t) {
             EXPECT_TRUE(CGameCard::GetInstance()->isClean());
             EXPECT_TRUE(t.captured(0, d.tagOf(31))) << "the computer's junk card was handed over";
             EXPECT_FALSE(t.captured(1, d.tagOf(31)));
             EXPECT_EQ(t.gm->clean_flag, 0) << "the sweep was shown once";
         },
         [](SceneEvents& t, const RiggedDeal& d) {
             // The floor down to January's and February's junk, and a junk card for the computer.
             CGameCard* deck = CGameCard::GetInstance();
             // The floor list fills the slots in order, so slots 0 and 1 hold pics 2 and 6, the
             // two cards to keep.
             for (int slot = 2; slot < BADAK_SLOTS; ++slot)
                 for (int place = 0; place < BADAK_PLACES; ++place)
                     if (deck->get_tag_on_badak(slot, place) >= 0) deck->remove_tag_on_badak(slot, place);
             t.gm->playerGainSetTag(1, d.tagOf(31), 31, KIND_PI);
             t.gm->game_play_turn_check();
         }},
        {"two floor cards alike: no question, the second is taken",
         With([](RiggedDeal& d) {
             d.floor = {2, 3, 10, 14, 18, 22, 26, 30};
             d.user = {0, 33, 34, 37, 38, 41, 42, 45, 46, 6};
             d.com = {1, 5, 7, 9, 11, 13, 15, 17, 19, 21};
         }),
         0, 0, {},
         [](SceneEvents& t, const RiggedDeal& d, uint64_t) {
             EXPECT_TRUE(t.captured(0, d.tagOf(3)));
             EXPECT_FALSE(t.captured(0, d.tagOf(2)));
         }},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework sets the fixture up once per test, so the first pass discards that
        // setup and later passes discard the row before.
        TearDown();
        SetUp();
        start(&c.deal);
        // A failed assertion inside start() returns from start() alone, so it has to be looked for
        // here.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(untilUserTurn());
        if (c.rig) c.rig(*this, c.deal);
        // Read after the deal and the rig, so the checks measure what the tapped turn moved.
        const uint64_t before = gm->money[0];
        const uint64_t total = gm->money[0] + gm->money[1];
        // For example, pic 0 first in the user's hand is position 9 of the order, which gives tag
        // 51 - 1 - 9 = 41.
        tapCard(c.deal.tagOf(c.tapPic));
        // playOn() takes the normal state as the end of the turn, so after a tap that played
        // nothing it would return at once.
        EXPECT_NE(state(), CHbLayer::kStateNormal) << "the tap played nothing";
        std::vector<int> kinds;
        ASSERT_TRUE(playOn(kinds, c.answer));
        EXPECT_EQ(kinds, c.popups);
        // Checked before the computer's turn changes the table, where the user plays again.
        c.check(*this, c.deal, before);
        // Event money passes between the two players: what one gains the other loses.
        EXPECT_EQ(gm->money[0] + gm->money[1], total);
        // With a result on the table no further user turn comes, and the wait below would time
        // out.
        if (popup<CLayerResult>() != nullptr) continue;
        ASSERT_TRUE(untilUserTurn());
        // Lets the cards come to rest, which cardsOffTheModel() needs before it compares
        // positions.
        run(1.0);
        EXPECT_EQ(cardsOffTheModel(), std::vector<std::string>{});
    }
}

TEST_F(SceneEvents, ABbukPileTakenBackByItsOwnerIsAJabbuk) {
    RiggedDeal deal = PlainDeal();
    deal.com = {47, 5, 7, 9, 11, 13, 15, 17, 19, 21};
    // The flips in order: 3 completes the user's pile, 43 is the computer's and 36 the user's
    // second. Neither 43 nor 36 finds its month on the floor, and the computer holds no January
    // card to take the pile with.
    deal.stockHead = {3, 43, 36};
    start(&deal);
    ASSERT_TRUE(untilUserTurn());
    tapCard(deal.tagOf(0));
    ASSERT_TRUE(untilUserTurn());
    ASSERT_EQ(gm->get_player(0)->bbuk_count, 1);
    // Counted after the computer's turn, which may or may not have brought it junk.
    const uint64_t comJunk = static_cast<uint64_t>(gm->get_player(1)->get_pi_count(true, -1));
    tapCard(deal.tagOf(1));
    std::vector<int> kinds;
    ASSERT_TRUE(playOn(kinds, 0));
    for (int pic : {0, 1, 2, 3}) EXPECT_TRUE(captured(0, deal.tagOf(pic))) << pic;
    for (int owner : CGameCard::GetInstance()->badak_ppuk_owner) EXPECT_EQ(owner, -1);
    // The pile costs the computer a junk card when it has one.
    if (comJunk > 0) {
        // playOn() stops as the turn passes, before the computer can capture junk that would hide
        // the loss.
        EXPECT_LT(gm->get_player(1)->get_pi_count(true, -1), static_cast<int>(comJunk));
    }
    ASSERT_TRUE(untilUserTurn());
    run(1.0);
    EXPECT_EQ(cardsOffTheModel(), std::vector<std::string>{});
}

}  // namespace
