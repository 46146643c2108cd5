// The card motions on the virtual clock: where a card is, how big, how high it draws and which
// face it shows at chosen moments, what each motion returns, when its sounds start, and that a
// finished step leaves every card where the model's re-layout would put it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "app/CDraw.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "engine/View.h"
#include "rules/CGamePlayer.h"
#include "tests/table/CardsFixture.h"

namespace {

using namespace cardlayout;

constexpr double kEps = 0.002;   // a moment just before or after an instant, in real seconds
constexpr double kHear = 0.0015; // a sound starts within the frame that reaches its time

constexpr const char* kMove = "eff_card_move.mp3";
constexpr const char* kHide = "eff_card_hide.mp3";
constexpr const char* kHitBasic = "eff_card_basic.mp3";
constexpr const char* kHitEmpty = "eff_card_empty.mp3";
constexpr const char* kHitStrong = "eff_card_strong.mp3";

// Drives single card motions on a virtual clock and checks a card's place, scale, face, draw order
// and sounds at chosen instants. Motions take nominal seconds, which the game speed divides into
// real ones, while the clock counts real seconds. So most tests compute a nominal instant, divide
// it by the speed and look a moment before and after it. Where a test also changes the model, it
// ends by comparing the animated table with a fresh layout.
class CardMotion : public CardsFixture {
protected:
    // What a card looks like to the player: where, how big, which face, how far turned.
    struct Look {
        eng::Vec2 pos;
        float scale;
        eng::Rect face;
        float squash;  // the drawn width factor of the camera turn, 1 face-on
        // Positions of the children tagged 100 and 101. They part to (-8, -8) and (8, 8) while a
        // card is lifted and return to (0, 0) when it is set down.
        eng::Vec2 shadow, image;
        bool operator==(const Look&) const = default;
    };
    // The absolute cosine makes an orbit angle of 360 equal to one of 0, so a card that finished a
    // full turn compares equal to one that was just laid out. Rounding to three decimals absorbs
    // the float error of the angle, which matters because the values are compared exactly.
    Look look(int tag) const {
        eng::Sprite* c = card(tag);
        const float squash = std::round(std::fabs(std::cos(c->getOrbitAngle() * 3.14159265f / 180)) * 1000) / 1000;
        return {c->getPosition(), c->getScale(), face(tag), squash, c->getChildByTag(100)->getPosition(),
                c->getChildByTag(101)->getPosition()};
    }
    // The card layer also holds the count boxes, so a child counts as a card here when it has a
    // child tagged 101. Results are keyed by tag, which lets two snapshots be matched whatever the
    // draw order.
    std::map<int, Look> lookOfEveryCard() const {
        std::map<int, Look> all;
        for (eng::Node* n : cards->getCardLayer()->getChildren())
            if (n->getChildByTag(101)) all[n->getTag()] = look(n->getTag());
        return all;
    }
    // Every card where the model's re-layout puts it.
    void expectLaidOutByTheModel() {
        // The snapshot must come first, because layoutFromModel moves the very cards being
        // compared and leaves them in their laid-out state. Call this after the motions have
        // ended. Draw order and rotation are not compared.
        const std::map<int, Look> before = lookOfEveryCard();
        cards->layoutFromModel();
        const std::map<int, Look> after = lookOfEveryCard();
        // A differing count stops the check here; otherwise the lookup by tag below would throw
        // for a card missing after the layout.
        ASSERT_EQ(before.size(), after.size());
        for (const auto& [tag, was] : before) {
            // Comparing field by field, rather than with the whole-struct operator, makes a
            // failure name the property that differs.
            const Look& should = after.at(tag);
            EXPECT_EQ(was.pos, should.pos) << "tag " << tag;
            EXPECT_FLOAT_EQ(was.scale, should.scale) << "tag " << tag;
            EXPECT_EQ(was.face, should.face) << "tag " << tag;
            EXPECT_EQ(was.squash, should.squash) << "tag " << tag;
            EXPECT_EQ(was.shadow, should.shadow) << "tag " << tag;
            EXPECT_EQ(was.image, should.image) << "tag " << tag;
        }
    }
    // Boxes are tagged four to a player, starting at 500: the junk box (kind 3) is 503 for player
    // 0 and 507 for player 1. The text sits in a child tagged 512.
    eng::Label* boxLabel(int player, int kind) const {
        return cards->getCardLayer()->getChildByTag(500 + 4 * player + kind)->getChildByTag<eng::Label>(512);
    }
    // Recomputes the expected lift point independently of the motion. Both coordinates are cut to
    // whole units and so is 80 % of their distance: from x 42 to 188 the distance is 146, 116.8
    // becomes 116, and the card rises at 158. Each further card of a group is shifted 118 to the
    // right.
    static eng::Vec2 lift(eng::Vec2 c, eng::Vec2 t, int order) {
        auto axis = [](float from, float to) {
            const int step = static_cast<int>(0.8f * std::abs(static_cast<int>(from) - static_cast<int>(to)));
            return static_cast<float>(to >= from ? static_cast<int>(from) + step : static_cast<int>(from) - step);
        };
        return {axis(c.x, t.x) + 118.0f * order, axis(c.y, t.y)};
    }
    // The headless view is made at the first screenshot and then kept by the director, so tests
    // that take none do without a view. The ASSERT leaves just this helper, not the calling test.
    void shoot(const char* name) {
        if (director()->getView() == nullptr) {
            director()->setView(eng::View::createHeadless(540, 960));
            // A plain green sheet behind everything else, at order -1, stands in for the table
            // background in the pictures.
            CDraw::GetInstance()->make_blind(scene, 0, 0, 540, 960, {0.12f, 0.36f, 0.22f, 1})->setLocalZOrder(-1);
        }
        std::filesystem::create_directories(NURI_SHOT_DIR);
        ASSERT_TRUE(director()->getView()->saveFrame(std::string(NURI_SHOT_DIR) + "/" + name));
    }
};

TEST_F(CardMotion, TheUsersPlayLiftsHoldsAndDrops) {
    // Pic 1 already lies in slot 3, so the played card becomes the second of that stack, place 1,
    // and takes the impact of a filled slot.
    rig({0, 9, 20}, {}, {{}, {}, {}, {1}}, {});
    cards->layoutFromModel();
    const int tag = handTag(0, 0);
    const eng::Vec2 from = card(tag)->getPosition(), to = floorPlace(3, 1);
    const eng::Vec2 peak = lift(from, to, 0);
    ASSERT_EQ(peak, eng::Vec2(158, 366)) << "80 % of the way, in whole units";
    // Puts hint marks on the card first, so that the check for zero children after the move has
    // something to find removed.
    cards->set_sprite_card_match(tag, 0);
    const int z0 = card(tag)->getLocalZOrder();

    const float impact = cards->actionMoveCardPlayerToBadak(0.2f, 0, tag, 3, 1, 0, false);
    // Delay, rise, hold and drop in nominal seconds. The result is not yet divided by the speed.
    EXPECT_FLOAT_EQ(impact, 0.2f + 0.4f + 0.3f + 0.2f);
    EXPECT_EQ(cards->getSpriteCardImageByTag(tag)->getChildrenCount(), 0u) << "hint marks cleared at once";

    // Nominal time over this speed is real time: the landing at 1.1 nominal comes about 0.244 real
    // seconds after the start.
    const double s = 4.5;
    runTo(0.2 / s - kEps);
    EXPECT_EQ(card(tag)->getPosition(), from);
    EXPECT_EQ(card(tag)->getLocalZOrder(), z0) << "not raised before its delay";
    runTo(0.2 / s + kEps);
    // A card is raised when its motion starts, not when it is queued. It takes the running counter
    // on top of 10000, and the counter then steps on, so a card raised later draws above this one.
    EXPECT_EQ(card(tag)->getLocalZOrder(), 10000 + 251);
    EXPECT_EQ(cards->getZCounter(), 252);
    runTo(0.6 / s + kEps);
    ExpectAt(card(tag), peak.x, peak.y, "at the lift point");
    EXPECT_NEAR(card(tag)->getScale(), 1.2f, 1e-4);
    EXPECT_EQ(card(tag)->getChildByTag(100)->getPosition(), eng::Vec2(-8, -8)) << "lifted off its shadow";
    EXPECT_EQ(card(tag)->getChildByTag(101)->getPosition(), eng::Vec2(8, 8));
    // The hold ends at 0.2 + 0.4 + 0.3 = 0.9, so the card must still be at its peak just before
    // that.
    runTo(0.9 / s - kEps);
    ExpectAt(card(tag), peak.x, peak.y, "held 0.3");
    runTo(1.1 / s - kEps);
    EXPECT_NE(card(tag)->getPosition(), to);
    runTo(1.1 / s + kEps);
    ExpectAt(card(tag), to.x, to.y, "landed");
    EXPECT_NEAR(card(tag)->getScale(), 0.7f, 1e-4);
    EXPECT_EQ(card(tag)->getChildByTag(100)->getPosition(), eng::Vec2(0, 0));
    EXPECT_EQ(card(tag)->getChildByTag(101)->getPosition(), eng::Vec2(0, 0));
    EXPECT_EQ(face(tag), faceOf(0)) << "the user's card does not turn";
    EXPECT_EQ(card(tag)->getOrbitAngle(), 0);

    EXPECT_NEAR(heardAt(kMove), 0.2 / s, kHear);
    EXPECT_NEAR(heardAt(kHitBasic), 1.1 / s, kHear) << "a filled slot takes the plain impact";
    EXPECT_EQ(timesHeard(kHitEmpty), 0);
}

TEST_F(CardMotion, TheComputersPlayTurnsOverAtItsLiftPoint) {
    rig({}, {5, 30}, {}, {});
    cards->layoutFromModel();
    const int tag = handTag(1, 30);
    ASSERT_EQ(face(tag), kCellBack);
    const eng::Vec2 to = floorPlace(7, 0);

    const float impact = cards->actionMoveCardPlayerToBadak(0, 1, tag, 7, 0, 0, false);
    // The computer's card hangs 0.5 at its lift point instead of the user's 0.3, which leaves room
    // for the turn: impact comes at delay + 1.1, not delay + 0.9.
    EXPECT_FLOAT_EQ(impact, 0.4f + 0.5f + 0.2f);
    const double s = 4.5;
    // The first quarter turn runs from 0.4 to 0.6, so at 0.5 the card should stand at 45 degrees.
    // The absolute cosine accepts either direction of turning.
    runTo(0.5 / s);
    EXPECT_NEAR(std::fabs(std::cos(card(tag)->getOrbitAngle() * 3.14159265f / 180)), std::cos(3.14159265 / 4), 0.01)
        << "half way to edge-on";
    EXPECT_EQ(face(tag), kCellBack);
    runTo(0.6 / s - kEps);
    EXPECT_EQ(face(tag), kCellBack) << "still the back until it stands edge-on";
    EXPECT_GT(card(tag)->getOrbitAngle(), 85);
    runTo(0.6 / s + kEps);
    EXPECT_EQ(face(tag), faceOf(30)) << "the face shows from the edge-on instant";
    // At the edge-on instant the angle jumps from about 90 to about 270 and then runs on to 360.
    // Skipping the half between them keeps the cosine positive, so the new face is not drawn
    // mirrored.
    EXPECT_GT(card(tag)->getOrbitAngle(), 270);
    runTo(0.8 / s + kEps);
    EXPECT_NEAR(std::cos(card(tag)->getOrbitAngle() * 3.14159265f / 180), 1, 1e-3) << "face-on again";
    runTo(0.9 / s - kEps);
    EXPECT_NEAR(card(tag)->getScale(), 1.2f, 1e-4) << "lingers 0.5 at its lift point";
    runTo(1.1 / s + kEps);
    ExpectAt(card(tag), to.x, to.y);
    EXPECT_NEAR(heardAt(kHitEmpty), 1.1 / s, kHear) << "an empty slot takes the empty-slot impact";
    EXPECT_EQ(timesHeard(kHitBasic), 0);
}

// The scene waits nominal times through the same speed wrapper, so the landing comes at the
// returned time divided by the speed, with the impact the slot calls for.
TEST_F(CardMotion, ImpactTimesAtBothSpeeds) {
    // The floor is left empty, so it is the index passed to the motion, not a card lying there,
    // that makes a slot count as filled.
    rig({0, 4, 8, 12}, {16, 20, 24, 28}, {}, {});
    cards->layoutFromModel();
    const struct {
        int gameSpeed;
        int player, pic;
        float delay;
        int slot, index;
        // Index 0 gives the empty-slot sound even when this is set, as the second case shows. With
        // a higher index this picks the strong impact over the plain one.
        bool big;
        // Delay + 0.9 for the user and delay + 1.1 for the computer: 0.5 gives 1.4 for the user,
        // 0.15 gives 1.25 for the computer.
        float impact;
        const char* sound;
    } cases[] = {
        {0, 0, 0, 0.2f, 1, 1, false, 1.1f, kHitBasic},   {0, 1, 16, 0.0f, 2, 0, true, 1.1f, kHitEmpty},
        {0, 0, 4, 0.5f, 3, 2, true, 1.4f, kHitStrong},   {1, 1, 20, 0.15f, 4, 1, false, 1.25f, kHitBasic},
        {1, 0, 8, 0.0f, 5, 0, false, 0.9f, kHitEmpty},  {1, 1, 24, 0.3f, 6, 3, true, 1.4f, kHitStrong},
    };
    for (const auto& c : cases) {
        // The setting takes effect through setGameSpeed, so both must come before the speed is
        // read and the motion started.
        app->game_speed = c.gameSpeed;
        cards->setGameSpeed();
        const double speed = cards->getGameSpeed();
        // The cases share one running clock, so instants are measured from here. The same value is
        // handed to heardAt, so that a sound from an earlier case is not taken for this one.
        const double start = now;
        const int tag = handTag(c.player, c.pic);
        const float impact = cards->actionMoveCardPlayerToBadak(c.delay, c.player, tag, c.slot, c.index, 0, c.big);
        EXPECT_NEAR(impact, c.impact, 1e-5) << "pic " << c.pic;
        runTo(start + impact / speed - kEps);
        EXPECT_NE(card(tag)->getPosition(), floorPlace(c.slot, c.index)) << "pic " << c.pic;
        runTo(start + impact / speed + kEps);
        EXPECT_EQ(card(tag)->getPosition(), floorPlace(c.slot, c.index)) << "pic " << c.pic;
        EXPECT_NEAR(heardAt(c.sound, start), start + impact / speed, kHear) << "pic " << c.pic;
        // Lets this motion finish completely before the next case changes the speed.
        runFor(0.5);
    }

    // The card flipped from the deck lands 1.2 after its delay.
    const struct {
        int gameSpeed;
        float delay;
        int slot, index;
        bool big;
        const char* sound;
    } flips[] = {{0, 0, 8, 0, false, kHitEmpty}, {1, 1.4f, 9, 1, true, kHitStrong}, {0, 0.3f, 10, 2, false, kHitBasic}};
    for (const auto& f : flips) {
        app->game_speed = f.gameSpeed;
        cards->setGameSpeed();
        const double speed = cards->getGameSpeed();
        const double start = now;
        const int tag = deck->move_card_cursor();
        const float impact = cards->actionMoveCardBackToBadak(f.delay, tag, f.slot, f.index, f.big);
        // The 1.2 is a rise of 0.4, a wait of 0.6 and a drop of 0.2; with the delay of 1.4 that
        // makes 2.6.
        EXPECT_NEAR(impact, f.delay + 1.2f, 1e-5);
        runTo(start + impact / speed + kEps);
        EXPECT_EQ(card(tag)->getPosition(), floorPlace(f.slot, f.index));
        EXPECT_NEAR(heardAt(f.sound, start), start + impact / speed, kHear) << "flip onto slot " << f.slot;
        runFor(0.5);
    }
}

TEST_F(CardMotion, AThreeCardBombRisesSideBySide) {
    rig({0, 1, 2, 20}, {}, {{}, {}, {3}}, {});
    cards->layoutFromModel();
    const int tags[3] = {handTag(0, 0), handTag(0, 1), handTag(0, 2)};
    // Literal values guard the lift helper itself. The third card would rise to x 98 by the 80 %
    // rule, and two shifts of 118 bring it to 334.
    const eng::Vec2 expected[3] = {{54, 366}, {195, 359}, {334, 353}};
    float impacts[3];
    for (int order = 0; order < 3; ++order) {
        // The start must be read before the motion is queued, since the lift point is worked out
        // from where the card lies.
        const eng::Vec2 from = card(tags[order])->getPosition();
        EXPECT_EQ(lift(from, floorPlace(2, 1 + order), order), expected[order]) << order;
        impacts[order] = cards->actionMoveCardPlayerToBadak(0.15f * order, 0, tags[order], 2, 1 + order, order, true);
    }
    const double s = 4.5;
    for (int order = 0; order < 3; ++order) {
        // The cards start 0.15 apart and reach their lift points at 0.4, 0.55 and 0.7 nominal.
        runTo((0.15 * order + 0.4) / s + kEps);
        ExpectAt(card(tags[order]), expected[order].x, expected[order].y, "lift point");
    }
    EXPECT_FLOAT_EQ(impacts[2], 0.3f + 0.9f);
    runTo(impacts[2] / s + kEps);
    for (int order = 0; order < 3; ++order) ExpectAt(card(tags[order]), floorPlace(2, 1 + order).x, floorPlace(2, 1 + order).y);
    EXPECT_GT(card(tags[2])->getLocalZOrder(), card(tags[0])->getLocalZOrder()) << "the later card draws above";
    EXPECT_EQ(timesHeard(kHitStrong), 3);
}

TEST_F(CardMotion, DealtCardsLandFaceUpOnTheFloorAndInTheUsersHand) {
    // The model deals first and returns the tag with its destination, which the motion then
    // follows. The closing comparison relies on the two agreeing.
    const CGameManager::DealCard toFloor = gm->set_card_back_to_badak(-1);
    const CGameManager::DealCard toUser = gm->set_card_back_to_player(0, -1);
    const CGameManager::DealCard toComputer = gm->set_card_back_to_player(1, -1);
    ASSERT_EQ(toFloor.tag, 50);
    cards->actionMoveCardBackToBadakAtDeal(0.2f, toFloor.tag, toFloor.slot, toFloor.place);
    cards->actionMoveCardBackToPlayer(0.4f, 0, toUser.tag, toUser.place);
    cards->actionMoveCardBackToPlayer(0.6f, 1, toComputer.tag, toComputer.place);
    const int floorPic = deck->get_pic_by_tag(toFloor.tag), userPic = deck->get_pic_by_tag(toUser.tag);
    const double s = 4.5;

    // Half way through the floor card's 0.2 flight, where its scale peaks at 0.8 before settling
    // at 0.7.
    runTo(0.3 / s);
    EXPECT_NEAR(card(toFloor.tag)->getScale(), 0.8f, 0.005) << "swells on its way";
    // The floor card lands at 0.4 but is edge-on at 0.45, so its turn outlasts its flight and the
    // back still shows on landing.
    runTo(0.45 / s - kEps);
    EXPECT_EQ(face(toFloor.tag), kCellBack);
    runTo(0.45 / s + kEps);
    EXPECT_EQ(face(toFloor.tag), faceOf(floorPic)) << "edge-on 0.25 after the delay";
    // A hand card turns sooner than a floor card: edge-on is 0.2 after its delay of 0.4.
    runTo(0.6 / s - kEps);
    EXPECT_EQ(face(toUser.tag), kCellBack);
    runTo(0.6 / s + kEps);
    EXPECT_EQ(face(toUser.tag), faceOf(userPic));
    ExpectAt(card(toFloor.tag), floorPlace(toFloor.slot, toFloor.place).x, floorPlace(toFloor.slot, toFloor.place).y,
             "floor card landed at delay + 0.2");
    EXPECT_NEAR(card(toFloor.tag)->getScale(), 0.7f, 1e-4);
    runTo(0.7 / s + kEps);
    // A game is dealt into the places of a full hand's row.
    const eng::Vec2 userPlace = handPlace(0, toUser.place, kHandPlaces);
    ExpectAt(card(toUser.tag), userPlace.x, userPlace.y, "hand card at delay + 0.3");
    EXPECT_NEAR(card(toUser.tag)->getScale(), 0.8f, 1e-4);
    runTo(1.0 / s);
    EXPECT_EQ(face(toComputer.tag), kCellBack) << "the computer's cards stay face down";
    ExpectAt(card(toComputer.tag), handPlace(1, toComputer.place, kHandPlaces).x,
             handPlace(1, toComputer.place, kHandPlaces).y);

    // Searching from just before each expected instant skips the earlier starts of the same sound,
    // so three different starts are checked.
    for (double at : {0.2 / s, 0.4 / s, 0.6 / s}) EXPECT_NEAR(heardAt(kMove, at - 0.001), at, kHear);
    EXPECT_EQ(timesHeard(kMove), 3);
    expectLaidOutByTheModel();
}

TEST_F(CardMotion, AHandViewSwitchCutsADealShortFaceUp) {
    const CGameManager::DealCard d = gm->set_card_back_to_player(0, -1);
    cards->actionMoveCardBackToPlayer(0, 0, d.tag, d.place);
    // Nominal 0.1 lies before the edge-on instant at 0.2, so the switch interrupts a card that
    // still shows its back.
    runTo(0.1 / 4.5);
    ASSERT_EQ(face(d.tag), kCellBack) << "mid-turn";
    cards->setViewOwnCard(true);
    runFor(0.1 + kEps);
    // The interrupted turn must not leave the card face down or at an angle: the switch has to
    // finish the turn as well as move the card to its compact place.
    EXPECT_EQ(face(d.tag), faceOf(deck->get_pic_by_tag(d.tag)));
    EXPECT_EQ(card(d.tag)->getOrbitAngle(), 0);
    ExpectAt(card(d.tag), compactHandPlace(d.place).x, compactHandPlace(d.place).y);
    EXPECT_FLOAT_EQ(card(d.tag)->getScale(), 0.57f);
}

TEST_F(CardMotion, CapturesLandOneByOneAndTheBoxClimbs) {
    rig({}, {}, {{2, 3, 41}}, {});
    cards->layoutFromModel();
    gm->turn = 0;
    const int tags[3] = {tagOf(2), tagOf(41), tagOf(3)};
    // The model owns all three captures before any card flies. The box must therefore count up to
    // the card that has just landed rather than show the finished pile.
    for (int tag : tags) gm->playerGainSetTag(0, tag, deck->get_pic_by_tag(tag), KIND_PI);
    // Clears the cards from slot 0 in the model too; otherwise the closing re-layout would find
    // them both on the floor and in the pile.
    for (int slotPlace = 0; slotPlace < 3; ++slotPlace) deck->badak[0][slotPlace] = -1;
    for (int i = 0; i < 3; ++i) cards->actionMoveCardToPlayerGet(0.1f * i, 0, tags[i], 3, i, false);

    eng::Node* box = cards->getCardLayer()->getChildByTag(503);
    // In flying order the pics are 2, 41 and 3, worth 1, 2 and 1, which gives running totals of 1,
    // 3 and 4.
    const char* climbs[3] = {"1", "3", "4"};  // the double junk counts 2
    const double s = 4.5;
    for (int i = 0; i < 3; ++i) {
        runTo((0.1 * i + 0.3) / s + kEps);
        ExpectAt(card(tags[i]), pilePlace(0, 3, i).x, pilePlace(0, 3, i).y, "in its pile place");
        EXPECT_NEAR(card(tags[i])->getScale(), 0.51f, 1e-4);
        EXPECT_GE(card(tags[i])->getLocalZOrder(), 10000) << "still above the table";
        // The box changes 0.05 after a card lands. Until then it is hidden for the first card and
        // shows the previous total for the later ones.
        runTo((0.1 * i + 0.35) / s - kEps);
        if (i == 0)
            EXPECT_FALSE(box->isVisible());
        else
            EXPECT_EQ(boxLabel(0, 3)->getString(), climbs[i - 1]);
        runTo((0.1 * i + 0.35) / s + kEps);
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(boxLabel(0, 3)->getString(), climbs[i]) << "card " << i;
        EXPECT_EQ(static_cast<eng::Sprite*>(box)->getTextureRect(), (eng::Rect{0, 0, 20, 20}));
        EXPECT_EQ(box->getPosition(), countBox(0, 3, i + 1));
        // The draw order drops from the raised range at the same instant as the box changes, so
        // later cards of the pile lie above earlier ones.
        EXPECT_EQ(card(tags[i])->getLocalZOrder(), 251 + 3 + i + 2) << "lowered into the pile's order";
    }
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(heardAt(kMove, 0.1 * i / s - 0.001), 0.1 * i / s, kHear) << "card " << i;
    EXPECT_EQ(timesHeard(kMove), 3);
    EXPECT_EQ(timesHeard(kHide), 0);
    expectLaidOutByTheModel();
}

TEST_F(CardMotion, ACaptureShowsPointsOnceThePileScores) {
    rig({}, {}, {}, {});
    gm->turn = 1;
    // Ten junk cards, enough for one point. All are in the model before the single motion starts.
    const int pics[] = {2, 3, 6, 7, 10, 11, 14, 15, 18, 19};
    for (int pic : pics) gm->playerGainSetTag(1, tagOf(pic), pic, KIND_PI);
    cards->actionMoveCardToPlayerGet(0, 1, tagOf(2), 3, 0, true);
    runTo(0.35 / 4.5 + kEps);
    EXPECT_EQ(boxLabel(1, 3)->getString(), "1") << "the points of the whole pile";
    EXPECT_EQ(boxLabel(1, 3)->getTextColor(), (eng::Color4B{0, 0, 0, 255}));
    // The text "1" could also mean one landed card. The second cell of the box texture, at x 20
    // instead of 0, is what tells points from a count.
    EXPECT_EQ(static_cast<eng::Sprite*>(cards->getCardLayer()->getChildByTag(507))->getTextureRect(),
              (eng::Rect{20, 0, 20, 20}));
    EXPECT_NEAR(heardAt(kHide), 0, kHear) << "a stolen card's sound";
}

TEST_F(CardMotion, ABombDummyGoesToTheFrontAndVanishesOnTheRealClock) {
    rig({0, 1, 2}, {}, {}, {});
    cards->layoutFromModel();
    const int dummy = cards->make_card_bomb(0, 5);
    cards->actionMoveCardPlayerByBomb(0.3f, 0, dummy);
    const double s = 4.5;
    // The flight takes 0.5 nominal after the delay of 0.3, so it ends about 0.18 real seconds in.
    runTo(0.8 / s + kEps);
    ExpectAt(card(dummy), frontPlace(0), "at the user's front");
    EXPECT_NEAR(card(dummy)->getScale(), 1.0f, 1e-4);
    EXPECT_EQ(card(dummy)->getChildByTag(100)->getPosition(), eng::Vec2(-8, -8)) << "lifted, never set down";
    // The removal is not divided by the speed: 0.3 + 0.5 is taken as 0.8 real seconds, long after
    // the card has arrived at the front.
    runTo(0.8 - kEps);
    EXPECT_NEAR(heardAt(kHide), 1.1 / s, kHear);
    ASSERT_NE(card(dummy), nullptr) << "still there just before delay + 0.5 real seconds";
    runTo(0.8 + kEps);
    EXPECT_EQ(card(dummy), nullptr);
}

TEST_F(CardMotion, ABonusCardGoesToTheFrontThenToTheJunk) {
    rig({48, 5}, {}, {}, {});
    cards->layoutFromModel();
    gm->turn = 0;
    const int tag = handTag(0, 48);
    // The card leaves the hand and joins the pile in the model before it flies, so the final
    // re-layout finds it in one place.
    gm->playerOwnRemoveTag(0, placeOf(0, 48));
    gm->playerGainSetTag(0, tag, 48, KIND_PI);
    cards->actionMoveCardToPlayerGetOwn(0.1f, 0, tag, 0);
    const double s = 4.5;
    runTo(0.6 / s + kEps);
    ExpectAt(card(tag), frontPlace(0));
    EXPECT_NEAR(card(tag)->getScale(), 1.0f, 1e-4);
    EXPECT_EQ(card(tag)->getChildByTag(101)->getPosition(), eng::Vec2(8, 8));
    // The flight to the front ends at 0.1 + 0.5 = 0.6, and the card is in the pile 0.8 later. The
    // box follows after another 0.05.
    runTo(1.4 / s + kEps);
    ExpectAt(card(tag), pilePlace(0, KIND_PI, 0));
    EXPECT_NEAR(card(tag)->getScale(), 0.51f, 1e-4);
    EXPECT_EQ(card(tag)->getChildByTag(101)->getPosition(), eng::Vec2(0, 0)) << "set down as it flies";
    runTo(1.45 / s + kEps);
    EXPECT_EQ(boxLabel(0, 3)->getString(), "2") << "a bonus card counts as double junk";
    expectLaidOutByTheModel();
}

TEST_F(CardMotion, TheFlipFromTheDeckRisesTurnsAndDrops) {
    const int tag = deck->move_card_cursor();
    const int pic = deck->get_pic_by_tag(tag);
    const eng::Vec2 to = floorPlace(6, 1);
    cards->actionMoveCardBackToBadak(0, tag, 6, 1, false);
    const double s = 4.5;
    runTo(0.4 / s + kEps);
    // The rise starts from the card's own height in the deck: for the top card of a full deck, at
    // y 646, it ends at 786.
    const eng::Vec2 top = deckPlace(tag) + eng::Vec2(0, 140);
    ExpectAt(card(tag), top, "straight up 140");
    EXPECT_NEAR(card(tag)->getScale(), 1.2f, 1e-4);
    runTo(0.6 / s - kEps);
    EXPECT_EQ(face(tag), kCellBack);
    runTo(0.6 / s + kEps);
    EXPECT_EQ(face(tag), faceOf(pic));
    // The turn is over by 0.8, but the card stays up until 1.0 so that its face can be seen before
    // the drop.
    runTo(1.0 / s - kEps);
    ExpectAt(card(tag), top, "waits 0.6 at the top");
    runTo(1.2 / s + kEps);
    ExpectAt(card(tag), to.x, to.y);
    EXPECT_NEAR(heardAt(kMove), 0, kHear);
}

TEST_F(CardMotion, ShuffleScattersGathersAndHandsOver) {
    int ended = 0;
    double endedAt = -1;
    // Counts the hand-overs as well as timing them, so that a second call for the same shuffle
    // would show.
    cards->setOnEndReadyCard([&] {
        ++ended;
        endedAt = now;
    });
    auto scatterLooks = [&] {
        std::vector<std::pair<eng::Vec2, float>> out;
        for (int t = 0; t < 51; ++t) out.push_back({card(t)->getPosition(), card(t)->getRotation()});
        return out;
    };
    cards->setReadyCard_Ani();
    // The shuffle runs in real seconds, untouched by the game speed. Its rounds start at 0, 0.3
    // and 0.6, and the gathering starts at 0.9 and ends at 1.2.
    runTo(0.2 + kEps);
    const auto first = scatterLooks();
    for (const auto& [pos, angle] : first) {
        EXPECT_GE(pos.x, 150);
        EXPECT_LE(pos.x, 389);
        EXPECT_GE(pos.y, 450);
        EXPECT_LE(pos.y, 749);
        // A turn to a % 360 takes the shorter way round, so it may end below 0.
        EXPECT_GT(angle, -360);
        EXPECT_LT(angle, 360);
    }
    runTo(0.5 + kEps);
    const auto second = scatterLooks();
    int moved = 0;
    // Two random places may coincide by chance, so the test asks for more than 40 of the 51 cards
    // to differ rather than all of them.
    for (int t = 0; t < 51; ++t) moved += !(first[t].first == second[t].first);
    EXPECT_GT(moved, 40) << "the same second scatters anew";
    runTo(1.2 - kEps);
    EXPECT_EQ(ended, 0);
    runTo(1.2 + kEps);
    EXPECT_EQ(ended, 1);
    for (int t = 0; t < 51; ++t) {
        ExpectAt(card(t), deckPlace(t), "gathered");
        // A turn may end at 360 or -360 as well as 0, and the remainder treats all three as
        // upright.
        EXPECT_EQ(std::fmod(card(t)->getRotation(), 360.0f), 0) << "upright, whichever way it turned";
    }
    EXPECT_NEAR(endedAt, 1.2, 2 * kEps);
    for (double at : {0.0, 0.3, 0.6, 0.9}) EXPECT_NEAR(heardAt(kMove, at - 0.001), at, kHear);

    // A new game in the same second still scatters differently: the counter is never reset.
    cards->initCard();
    cards->setReadyCard_Ani();
    runFor(0.2 + kEps);
    const auto again = scatterLooks();
    moved = 0;
    for (int t = 0; t < 51; ++t) moved += !(first[t].first == again[t].first);
    EXPECT_GT(moved, 40);
    // Together with the 0.2 already run this passes the 1.2 a shuffle needs, so the second
    // hand-over must have come.
    runFor(1.1);
    EXPECT_EQ(ended, 2);

    // Without a scene to hand over to, the end is harmless.
    cards->setOnEndReadyCard({});
    cards->setReadyCard_Ani();
    runFor(1.5);
    EXPECT_EQ(ended, 2);
}

// The whole deal as the table scene runs it, a hand sort and the floor re-laid: every card
// then stands where the model's re-layout puts it. Screenshots of the deal, a play in flight
// and a capture landing are left in the build tree.
TEST_F(CardMotion, ADealtTableMatchesTheModelsLayout) {
    const double s = cards->getGameSpeed();
    double base = 0;  // nominal time of the batch, as the scene's scaled waits add up
    // Two rounds of four floor cards and five for either player fill both hands with ten and put
    // eight cards on the floor. All motions are queued before the clock moves, so their delays
    // count from the start of the deal.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 4; ++i) {
            const CGameManager::DealCard d = gm->set_card_back_to_badak(-1);
            cards->actionMoveCardBackToBadakAtDeal(static_cast<float>(base + 0.2 * (i + 1)), d.tag, d.slot, d.place);
        }
        base += 1.6;
        for (int i = 0; i < 10; ++i) {
            // The computer gets the first five cards of a batch, the user the next five.
            const int player = i < 5 ? 1 : 0;
            const CGameManager::DealCard d = gm->set_card_back_to_player(player, -1);
            cards->actionMoveCardBackToPlayer(static_cast<float>(base + 0.2 * (i + 1)), player, d.tag, d.place);
        }
        base += 3.0;
    }
    // One nominal second into the first hand batch, with the computer's fifth card just setting
    // off.
    runTo((1.6 + 1.0) / s);
    shoot("deal.png");
    // Both rounds add up to 9.2 nominal. The last card starts at 4.6 + 1.6 + 2.0 = 8.2 and lands
    // 0.3 later, so everything is at rest here.
    runTo(base / s + 0.1);
    expectLaidOutByTheModel();

    // Sorts the hand in the model first; the loop then sends the sprites to their new places.
    gm->set_arrange_player_own(0);
    for (int place = 9; place >= 0; --place) {
        // Places without a card, or whose card is marked as played, have no sprite to move.
        const int tag = gm->playerOwnGetTag(0, place);
        if (tag >= 0 && tag < TAG_PLAYED) cards->set_sprite_player_arrange(0, 0, tag, place);
    }
    runFor(0.3 / s + 0.01);
    expectLaidOutByTheModel();

    // A play in flight, then its capture on landing: the hand's first junk card.
    int place = 0;
    // If the hand held no junk, place 0 would be played. The kind is read from the card later, so
    // the capture would still go to the right pile.
    for (int i = 0; i < 10; ++i)
        if (card_kind_table[deck->get_pic_by_tag(gm->playerOwnGetTag(0, i))].kind == KIND_PI) {
            place = i;
            break;
        }
    const int tag = gm->playerOwnGetTag(0, place);
    // An empty slot makes the played card the first of its stack, hence index 0 in the move.
    const int slot = deck->get_empty_badak();
    const double start = now;
    cards->actionMoveCardPlayerToBadak(0, 0, tag, slot, 0, 0, false);
    // The rise ends at 0.4 and the hold at 0.7, so the picture shows the card large and lifted.
    runTo(start + 0.5 / s);
    shoot("play.png");
    runTo(start + 1.0 / s);
    gm->turn = 0;
    // The play landed at 0.9. The model now takes the card straight from hand to pile without
    // entering it on the floor, so there is no slot to clear afterwards.
    gm->playerOwnRemoveTag(0, place);
    const int pic = deck->get_pic_by_tag(tag);
    const int kind = card_kind_table[pic].kind;
    gm->playerGainSetTag(0, tag, pic, kind);
    cards->actionMoveCardToPlayerGet(0.1f, 0, tag, kind, 0, false);
    runTo(start + 1.0 / s + 0.45 / s + kEps);  // landed, and its count box shown
    shoot("capture.png");
    runFor(0.5);
    expectLaidOutByTheModel();
}

}  // namespace
