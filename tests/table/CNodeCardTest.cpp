// The card view at rest: the table it builds, faces, count boxes, hand and floor views, hint
// marks, bomb dummies, the next-card preview and the game speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Label.h"
#include "rules/CGamePlayer.h"
#include "tests/table/CardsFixture.h"

namespace {

using namespace cardlayout;

using CardView = CardsFixture;

// A few junk pics of plain value, and the two double junk cards of the months.
constexpr int kJunk[] = {2, 3, 6, 7, 10, 11, 14, 15, 18, 19, 22, 23};
constexpr int kDoubleJunk = 41;

// The number on a count box is a child label under tag 512. The reset test asserts that it exists;
// the later tests dereference the result without checking it.
eng::Label* BoxLabel(eng::Node* box) { return box->getChildByTag<eng::Label>(512); }

// Looks at the table just as the fixture leaves it, with no hand rigged and nothing laid from the
// model, so the values here are the starting state that the other tests build on.
TEST_F(CardView, ResetBuildsTheDeckTheIconAndTheCountBoxes) {
    eng::Node* layer = cards->getCardLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->isVisible());
    // Tags 0 to 50 are the deck's cards. The draw order equals the tag, so card 50 is drawn last
    // and is the top of the pile, which is why the icon below is expected at deckPlace(50).
    for (int t = 0; t < 51; ++t) {
        eng::Sprite* c = card(t);
        ASSERT_NE(c, nullptr) << t;
        ExpectAt(c, deckPlace(t));
        EXPECT_EQ(c->getLocalZOrder(), t);
        EXPECT_FLOAT_EQ(c->getScale(), 0.7f);
        // The shadow is a child of the card's main sprite under tag 100, while the face is reached
        // through getSpriteCardImageByTag. Fading or recolouring one must not be mistaken for the
        // other.
        auto* shadow = c->getChildByTag<eng::Sprite>(100);
        ASSERT_NE(shadow, nullptr);
        EXPECT_EQ(shadow->getTextureRect(), kCellShadow);
        EXPECT_EQ(shadow->getOpacity(), 150);
        EXPECT_EQ(shadow->getPosition(), eng::Vec2(0, 0));
        EXPECT_EQ(face(t), kCellBack) << "every card starts face down";
        EXPECT_EQ(cards->getSpriteCardImageByTag(t)->getOpacity(), 255);
    }
    auto* icon = layer->getChildByTag<eng::Sprite>(102);
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->isVisible());
    ExpectAt(icon, deckPlace(50), "on the top card");
    EXPECT_EQ(icon->getLocalZOrder(), 900);
    EXPECT_EQ(icon->getTextureRect(), kCellNextIcon);
    for (int p = 0; p < 2; ++p) {
        for (int kind = 0; kind < 4; ++kind) {
            // Box tags run in fours per player: 500 to 503 for player 0 and 504 to 507 for player
            // 1. Player 1 with kind 2, for example, is 500 + 4 + 2 = 506.
            auto* box = layer->getChildByTag<eng::Sprite>(500 + 4 * p + kind);
            ASSERT_NE(box, nullptr);
            EXPECT_FALSE(box->isVisible());
            EXPECT_EQ(box->getLocalZOrder(), 900);
            EXPECT_EQ(box->getOpacity(), 200);
            EXPECT_EQ(box->getPosition(), countBox(p, kind, 0));
            ASSERT_NE(BoxLabel(box), nullptr);
            EXPECT_EQ(BoxLabel(box)->getString(), "0");
        }
    }
    // Tag 51 is the first one past the deck and the first a bomb dummy will get, so a fresh table
    // must have neither a card nor a face under it.
    EXPECT_EQ(cards->getSpriteCardMainByTag(51), nullptr);
    EXPECT_EQ(cards->getSpriteCardImageByTag(51), nullptr);
}

TEST_F(CardView, ANewGameRebuildsFromScratch) {
    // Dirties the table in three ways, a greyed face, a moved card and an added dummy, so that
    // each leftover can be checked after the rebuild.
    cards->set_sprite_card_match_nothing(5);
    card(5)->setPosition(10, 10);
    const int dummy = cards->make_card_bomb(0, 3);
    cards->initCard();
    EXPECT_EQ(cards->getSpriteCardMainByTag(dummy), nullptr);
    ExpectAt(card(5), deckPlace(5));
    EXPECT_EQ(cards->getSpriteCardImageByTag(5)->getColor(), (eng::Color3B{255, 255, 255}));
    // Both counters must go back to their starting values: the first raise order is counted from
    // 251, and the next dummy must get tag 51 again rather than carry on from the last game.
    EXPECT_EQ(cards->getZCounter(), 251);
    EXPECT_EQ(cards->getBombTagCounter(), 51);
    EXPECT_FALSE(cards->isOwnViewCompact());
}

TEST_F(CardView, TheFaceSwitchShowsEachCardsOwnCell) {
    // The hands are given as pics, but the view knows cards only by tag, so every card has to be
    // looked up with handTag before its sprite can be touched.
    rig({0, 13, 47, 48}, {49, 50}, {}, {});
    for (int pic : {0, 13, 47, 48}) {
        const int tag = handTag(0, pic);
        cards->sprite_func_card_display(card(tag));
        EXPECT_EQ(face(tag), faceOf(pic)) << "pic " << pic;
    }
    for (int pic : {49, 50}) {
        const int tag = handTag(1, pic);
        cards->sprite_func_card_display(card(tag));
        EXPECT_EQ(face(tag), faceOf(pic)) << "pic " << pic;
    }
    const int dummy = cards->make_card_bomb(1, 5);
    EXPECT_EQ(face(dummy), kCellBack) << "the computer's dummy stays face down until it is shown";
    cards->sprite_func_card_display(card(dummy));
    // Cells are 98 by 144, so this rectangle is column 8 (8 * 98 = 784) and row 3 (3 * 144 = 432)
    // of the sheet, both counted from zero.
    EXPECT_EQ(face(dummy), (eng::Rect{784, 432, 98, 144}));
    cards->sprite_func_card_display(nullptr);  // a call-back on a removed card is harmless
}

TEST_F(CardView, BombDummiesTakeTheNextTagAndAHandPlace) {
    // Both hands hold three cards in places 0 to 2, so the places used below lie beyond the cards
    // already held.
    rig({0, 1, 2}, {4, 5, 6}, {}, {});
    struct {
        // The user sees the dummy's own picture at once; the computer's dummy shows the card back,
        // since its hand is face down.
        int player, place;
        eng::Rect cell;
    } cases[] = {{0, 3, kCellDummy}, {0, 4, kCellDummy}, {1, 8, kCellBack}};
    int expectTag = 51;
    for (const auto& c : cases) {
        // The hand entry is read before the call and compared after it, to prove that making the
        // sprite does not write the new tag into the player's hand.
        const int held = gm->playerOwnGetTag(c.player, c.place);
        const int tag = cards->make_card_bomb(c.player, c.place);
        EXPECT_EQ(tag, expectTag++);
        ASSERT_NE(card(tag), nullptr);
        EXPECT_EQ(card(tag)->getLocalZOrder(), 10000 + tag);
        EXPECT_EQ(card(tag)->getPosition(), handPlace(c.player, c.place, cards->getOwnRowCards()));
        EXPECT_FLOAT_EQ(card(tag)->getScale(), 0.8f);
        EXPECT_EQ(face(tag), c.cell);
        EXPECT_EQ(gm->playerOwnGetTag(c.player, c.place), held) << "the view leaves the hand to the rules";
    }
    // There is no player 2. The refusal must also use up no tag: the three dummies took 51, 52 and
    // 53, so the counter stands at 54 and not 55.
    EXPECT_EQ(cards->make_card_bomb(2, 0), -1);
    EXPECT_EQ(cards->getBombTagCounter(), 54);
}

TEST_F(CardView, ACountBoxShowsCardsOrPointsUpToTheStopCard) {
    rig({}, {}, {}, {});
    CGamePlayer* user = gm->get_player(0);
    // Tag 503 is player 0's box of kind 3, the junk pile.
    eng::Node* box = cards->getCardLayer()->getChildByTag(500 + 3);
    auto junkTag = [&](int i) { return tagOf(kJunk[i]); };

    cards->updateCardNum(0, 3, -1);
    EXPECT_FALSE(box->isVisible()) << "no stop card hides the box";

    giveJunk(0, {kJunk[0]});
    cards->updateCardNum(0, 3, junkTag(0));
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(BoxLabel(box)->getString(), "1");
    EXPECT_EQ(BoxLabel(box)->getTextColor(), (eng::Color4B{255, 255, 255, 255}));
    EXPECT_EQ(static_cast<eng::Sprite*>(box)->getTextureRect(), (eng::Rect{0, 0, 20, 20}));
    // The last argument of countBox is the number of places the pile takes up, not the number
    // shown. The box moves along as the pile grows, so the two must be checked apart.
    EXPECT_EQ(box->getPosition(), countBox(0, 3, 1));
    EXPECT_EQ(box->getLocalZOrder(), 900);

    // The pile now holds a plain junk and a double one: 1 + 2 = 3 on the label, but only two cards
    // lying on the table.
    giveJunk(0, {kDoubleJunk});
    cards->updateCardNum(0, 3, tagOf(kDoubleJunk));
    EXPECT_EQ(BoxLabel(box)->getString(), "3") << "a double junk counts 2";
    EXPECT_EQ(box->getPosition(), countBox(0, 3, 2)) << "but takes one place";

    cards->updateCardNum(0, 3, junkTag(0));
    EXPECT_EQ(BoxLabel(box)->getString(), "1") << "only the cards up to the stop card count";
    EXPECT_EQ(box->getPosition(), countBox(0, 3, 1));

    // Seven more plain junk bring the count to 1 + 2 + 7 = 10 on nine cards. That is the first
    // count that scores, so the label changes from cards to points, while the box stands after
    // place 9.
    for (int i = 1; i < 8; ++i) giveJunk(0, {kJunk[i]});
    ASSERT_EQ(user->get_pi_count(true, -1), 10);
    // A full copy of the player, compared after the update, catches any change to the player's
    // state made merely to work out the points shown.
    const CGamePlayer scoredBefore = *user;
    cards->updateCardNum(0, 3, junkTag(7));
    EXPECT_EQ(BoxLabel(box)->getString(), "1") << "ten junk score a point, shown on the scoring face";
    EXPECT_TRUE(*user == scoredBefore) << "showing the points rescored the pile";
    EXPECT_EQ(BoxLabel(box)->getTextColor(), (eng::Color4B{0, 0, 0, 255}));
    EXPECT_EQ(static_cast<eng::Sprite*>(box)->getTextureRect(), (eng::Rect{20, 0, 20, 20}));
    EXPECT_EQ(box->getPosition(), countBox(0, 3, 9));

    // Tag 504 is player 1's box of kind 0. The stop card passed next lies in player 0's junk, so
    // the search through player 1's pile can't find it.
    eng::Node* brights = cards->getCardLayer()->getChildByTag(500 + 4 + 0);
    cards->updateCardNum(1, 0, junkTag(0));
    EXPECT_FALSE(brights->isVisible()) << "a stop card not in the pile counts nothing";
}

TEST_F(CardView, HintMarksGreyMarkAndClearTheFace) {
    rig({0, 4, 8, 12, 16}, {}, {}, {});
    // One card per kind of mark. The tags are taken once, as the marks hang on the sprites and the
    // hand does not change during the test.
    const int grey = handTag(0, 0), corners = handTag(0, 4), arrow0 = handTag(0, 8), arrow1 = handTag(0, 12),
              bomb = handTag(0, 16);
    auto faceOfTag = [&](int tag) { return cards->getSpriteCardImageByTag(tag); };

    cards->set_sprite_card_match_nothing(grey);
    EXPECT_EQ(faceOfTag(grey)->getColor(), (eng::Color3B{150, 150, 150}));

    // Kind 2 frames the face with two corner pieces, while kinds 0 and 3 add a single arrow under
    // tag 1008. Code that looks for a mark by that tag won't find the corners.
    cards->set_sprite_card_match(corners, 2);
    ASSERT_EQ(faceOfTag(corners)->getChildrenCount(), 2u);
    EXPECT_EQ(faceOfTag(corners)->getChildByTag(1008), nullptr) << "the corners carry no tag";
    for (eng::Node* n : faceOfTag(corners)->getChildren()) {
        auto* piece = static_cast<eng::Sprite*>(n);
        EXPECT_FLOAT_EQ(piece->getScale(), 0.8f);
        EXPECT_EQ(piece->getNumberOfRunningActions(), 0u);
        // The pieces carry no tag and their order is not part of the contract, so each is told
        // apart by its cell. The top one hangs from the upper left corner of the face; the bottom
        // one sits one pixel outside the lower right, at x 99 on a face 98 wide.
        if (piece->getTextureRect() == kCellCornerTop) {
            EXPECT_EQ(piece->getPosition(), eng::Vec2(0, 144));
            EXPECT_EQ(piece->getAnchorPoint(), eng::Vec2(0, 1));
        } else {
            EXPECT_EQ(piece->getTextureRect(), kCellCornerBottom);
            EXPECT_EQ(piece->getPosition(), eng::Vec2(99, -1));
            EXPECT_EQ(piece->getAnchorPoint(), eng::Vec2(1, 0));
        }
    }

    cards->set_sprite_card_match(arrow0, 0);
    cards->set_sprite_card_match(arrow1, 3);
    cards->set_sprite_card_mark_bomb(bomb, -1);
    // The grey card gets a bomb mark as well, so that clearing it later has to undo both a tint
    // and a child. A slot of -1 selects the rocking picture, and slot 4 the pulsing one.
    cards->set_sprite_card_mark_bomb(grey, 4);
    auto* a0 = faceOfTag(arrow0)->getChildByTag<eng::Sprite>(1008);
    auto* a1 = faceOfTag(arrow1)->getChildByTag<eng::Sprite>(1008);
    auto* rocking = faceOfTag(bomb)->getChildByTag<eng::Sprite>(1008);
    auto* pulsing = faceOfTag(grey)->getChildByTag<eng::Sprite>(1008);
    ASSERT_TRUE(a0 && a1 && rocking && pulsing);
    EXPECT_EQ(a0->getTextureRect(), kCellArrow0);
    EXPECT_EQ(a1->getTextureRect(), kCellArrow1);
    EXPECT_EQ(rocking->getTextureRect(), kCellBombNoSlot);
    EXPECT_EQ(pulsing->getTextureRect(), kCellBombOnSlot);
    // x 49 is the middle of the 98 wide face. The bomb is centred in height too, at 144 / 2 = 72,
    // while the arrow starts higher up.
    ExpectAt(a0, 49, 120);
    ExpectAt(rocking, 49, 72);
    EXPECT_FLOAT_EQ(rocking->getRotation(), 15);

    // One full swing lasts 1.6 seconds, so 0.8 is the far end for all three marks: the arrow is up
    // and squashed, the bomb has tipped from 15 to -15 degrees, and the pulse is at its smallest.
    runTo(0.8);
    ExpectAt(a0, 49, 140, "the arrow at the top of its bob");
    EXPECT_NEAR(a0->getScaleY(), 0.6f, 1e-4);
    EXPECT_NEAR(rocking->getRotation(), -15, 1e-3);
    EXPECT_NEAR(pulsing->getScale(), 0.8f, 1e-4);
    runTo(1.6);
    ExpectAt(a0, 49, 120, "and back down");
    EXPECT_NEAR(a0->getScaleY(), 1.0f, 1e-4);
    EXPECT_NEAR(rocking->getRotation(), 15, 1e-3);
    // 0.4 seconds into the second swing. An action that ran only once would have left the arrow at
    // 120.
    runTo(2.0);
    EXPECT_GT(a0->getPositionY(), 120.5f) << "the bob repeats";

    // Clearing must remove every child, not just the one under tag 1008: the corners have no tag
    // and would stay behind if it went by tag alone.
    for (int tag : {grey, corners, arrow0, bomb}) {
        cards->set_sprite_card_init(tag);
        EXPECT_EQ(faceOfTag(tag)->getChildrenCount(), 0u);
        EXPECT_EQ(faceOfTag(tag)->getColor(), (eng::Color3B{255, 255, 255}));
    }
    cards->set_sprite_card_init(300);  // no such card: nothing happens
}

TEST_F(CardView, TheCompactHandAndItsFlag) {
    rig({0, 4, 8, 12, 16, 20, 24, 28, 32, 36}, {}, {}, {});
    cards->layoutFromModel();
    const int marked = gm->playerOwnGetTag(0, 2);
    cards->set_sprite_card_match(marked, 0);
    eng::Node* mark = cards->getSpriteCardImageByTag(marked)->getChildByTag(1008);
    // The tag has to be read before the place is emptied, as the hand no longer leads to this
    // sprite afterwards.
    const int played = gm->playerOwnGetTag(0, 9);
    gm->playerOwnRemoveTag(0, 9);  // a played place is left where it is
    card(played)->setPosition(300, 600);

    cards->setViewOwnCard(true);
    EXPECT_TRUE(cards->isOwnViewCompact()) << "set at once";
    // The switch takes 0.1 seconds, so the card in place 7 should be midway between its normal
    // place in a row of ten and the compact x of 27 + 54 * 7 = 405. The start is a row of ten
    // because the hand was laid out before one card was played.
    runFor(0.05);
    EXPECT_NEAR(card(gm->playerOwnGetTag(0, 7))->getPositionX(), (handPlace(0, 7, 10).x + 27 + 54 * 7) / 2.0, 0.5)
        << "half way";
    runFor(0.05);
    for (int i = 0; i < 9; ++i) {
        const int tag = gm->playerOwnGetTag(0, i);
        ExpectAt(card(tag), compactHandPlace(i));
        EXPECT_FLOAT_EQ(card(tag)->getScale(), 0.57f);
    }
    ExpectAt(card(played), 300, 600, "the played card");
    EXPECT_TRUE(mark->isPaused());

    // The view is settled by now, so any movement here could only come from the mark's own bob.
    const eng::Vec2 before = mark->getPosition();
    runFor(0.5);
    EXPECT_EQ(mark->getPosition(), before) << "a paused mark does not bob";

    cards->set_sprite_player_arrange(0, 0, played, 9);
    // The arrange move lasts 0.2 seconds divided by the game speed, about 0.044 at 4.5, plus a
    // small margin. The flag decides which row it aims for, so it must still be set when the move
    // is asked for.
    runFor(0.2 / 4.5 + 0.01);
    ExpectAt(card(played), compactHandPlace(9), "arranged into the compact row");

    cards->setViewOwnCard(false);
    EXPECT_TRUE(cards->isOwnViewCompact()) << "the normal view clears the flag only after 0.1";
    // 0.09 stops just short of the 0.1 second switch and the next 0.02 carries it past, which pins
    // the moment the flag drops. Until then a card arranged would still go to the compact row.
    runFor(0.09);
    EXPECT_TRUE(cards->isOwnViewCompact());
    runFor(0.02);
    EXPECT_FALSE(cards->isOwnViewCompact());
    for (int i = 0; i < 9; ++i) {
        // Nine cards are left: the row closes up for nine.
        ExpectAt(card(gm->playerOwnGetTag(0, i)), handPlace(0, i, 9).x, handPlace(0, i, 9).y);
        EXPECT_FLOAT_EQ(card(gm->playerOwnGetTag(0, i))->getScale(), 0.8f);
    }
    EXPECT_FALSE(mark->isPaused());
}

TEST_F(CardView, TheUsersRowDrawsEachCardOverItsLeftNeighbour) {
    // A closed-up row shows only the left part of each card but the last: the draw order must
    // follow the places, whatever order the cards were raised in, for the touch grid to find
    // the card a finger is on.
    rig({0, 4, 8, 12, 16, 20, 24, 28, 32, 36}, {}, {}, {});
    cards->layoutFromModel();
    std::vector<eng::Node*> row;
    for (int i = 0; i < 10; ++i) row.push_back(card(gm->playerOwnGetTag(0, i)));
    // Collects the layer in draw order and compares the positions of neighbours in that list. It
    // checks the order really drawn rather than the z values, so ties are settled as they are on
    // screen.
    auto inPlaceOrder = [&] {
        std::vector<eng::Node*> drawn;
        cards->getCardLayer()->collectInDrawOrder(drawn);
        auto at = [&](eng::Node* n) { return std::find(drawn.begin(), drawn.end(), n) - drawn.begin(); };
        for (int i = 1; i < 10; ++i)
            if (at(row[i]) < at(row[i - 1])) return false;
        return true;
    };
    EXPECT_TRUE(inPlaceOrder()) << "laid from the model";

    // The scene re-lays a sorted hand from its last place to its first; a card dealt or drawn
    // since was raised over the others.
    cards->sprite_func_card_zorder_up(row[3]);
    // Going from place 9 down to 0 is the awkward direction: if each card were simply raised over
    // the last, place 0 would end on top and the row would be drawn backwards.
    for (int i = 9; i >= 0; --i) cards->set_sprite_player_arrange(0, 0, gm->playerOwnGetTag(0, i), i);
    runFor(0.2 / 4.5 + 0.01);
    EXPECT_TRUE(inPlaceOrder()) << "after re-laying";
    for (eng::Node* n : row)
        EXPECT_LT(n->getLocalZOrder(), 10000 + cards->getZCounter()) << "below whatever is raised next";

    cards->sprite_func_card_zorder_up(row[5]);
    // The hand was never compact here, so asking for the normal view has nothing to move, yet it
    // must still put the raised card back in its order.
    cards->setViewOwnCard(false);
    EXPECT_TRUE(inPlaceOrder()) << "when the user's turn shows the hand";
}

TEST_F(CardView, AFloorSlotSpreadsAllButItsFirstCard) {
    // Slot 0 holds three cards and slot 1 a single one, which has nothing to spread.
    rig({}, {}, {{0, 1, 2}, {4}}, {});
    cards->layoutFromModel();
    const int first = deck->get_tag_on_badak(0, 0), second = deck->get_tag_on_badak(0, 1),
              third = deck->get_tag_on_badak(0, 2), lone = deck->get_tag_on_badak(1, 0);
    // No frame is run between these calls and the checks: spreading and closing a slot place the
    // cards at once.
    cards->setViewBadakCard(true, 0);
    cards->setViewBadakCard(true, 1);
    ExpectAt(card(first), floorPlace(0, 0));
    ExpectAt(card(second), floorPlace(0, 1, true));
    ExpectAt(card(third), floorPlace(0, 2, true));
    ExpectAt(card(lone), floorPlace(1, 0));
    cards->setViewBadakCard(false, 0);
    ExpectAt(card(second), floorPlace(0, 1));
    ExpectAt(card(third), floorPlace(0, 2));
    cards->setViewBadakCard(true, 12);  // not a slot: logged, nothing moves
}

TEST_F(CardView, ArrangingEasesOnlyAtTheSlowSpeed) {
    rig({0, 4}, {}, {}, {});
    // Start both cards from the deck's top so that the quarter point tells the curves apart.
    const struct {
        int gameSpeed;
        float speed;
        bool eased;
    } cases[] = {{0, 4.5f, false}, {1, 3.0f, true}};
    for (const auto& c : cases) {
        app->game_speed = c.gameSpeed;
        cards->setGameSpeed();
        ASSERT_FLOAT_EQ(cards->getGameSpeed(), c.speed);
        const int tag = handTag(0, 0);
        // Put back to the start in each round, because the round before left the card at its place
        // in the hand, where there would be no movement to measure.
        card(tag)->setPosition(270, 646);
        const eng::Vec2 to = handPlace(0, 0, 2);
        cards->set_sprite_player_arrange(0, 0, tag, 0);
        // The move lasts 0.2 / speed, so 0.05 / speed is a quarter of it at either speed: about
        // 0.011 seconds at 4.5 and 0.017 at 3.0. The card travels left, so one that lags behind
        // the straight line has a larger x.
        runFor(0.05 / c.speed);
        const float linear = 270 + (to.x - 270) * 0.25f;
        if (c.eased)
            EXPECT_GT(card(tag)->getPositionX(), linear + 20) << "ease in-out lags at a quarter";
        else
            EXPECT_NEAR(card(tag)->getPositionX(), linear, 0.5) << "no easing";
        // Together with the first quarter this makes 0.25 / speed, safely past the end of the
        // move.
        runFor(0.2 / c.speed);
        ExpectAt(card(tag), to.x, to.y);
        EXPECT_GE(card(tag)->getLocalZOrder(), 10000) << "raised while it moves";
    }
}

TEST_F(CardView, FloorArrangeAndQuickPlacement) {
    rig({}, {}, {{0}, {1}}, {});
    cards->layoutFromModel();
    const int a = deck->get_tag_on_badak(0, 0), b = deck->get_tag_on_badak(1, 0);
    cards->set_sprite_badak_arrange(0.3f, 0.3f, a, 1, 1);
    EXPECT_EQ(card(a)->getLocalZOrder(), 251) << "re-ordered to the running counter at once";
    // The delay is divided by the speed like the move itself: 0.3 / 4.5 is about 0.067 seconds.
    // The card must still be in its old slot just before that, and has arrived after delay and
    // move together, about 0.133.
    runTo(0.3 / 4.5 - 0.005);
    ExpectAt(card(a), floorPlace(0, 0), "waits its scaled delay");
    runTo(0.6 / 4.5 + 0.001);
    ExpectAt(card(a), floorPlace(1, 1));
    // The card waited at the plain order 251; starting to move raised it with the next counter
    // value into the range above 10000, over the cards at rest.
    EXPECT_EQ(card(a)->getLocalZOrder(), 10000 + 252);

    // An odd scale is set first so that the check shows the call putting it back to the floor size
    // itself.
    card(b)->setScale(1.2f);
    cards->set_sprite_badak_arrange_result(b, 4, 2);
    EXPECT_FLOAT_EQ(card(b)->getScale(), 0.7f);
    runFor(0.1 + 0.001);  // not scaled
    ExpectAt(card(b), floorPlace(4, 2));
}

TEST_F(CardView, JunkIsReLaidAtOnce) {
    rig({}, {}, {}, {});
    const int tag = tagOf(kJunk[3]);
    // The 5 second argument must not hold the card back: its place is checked without running a
    // single frame.
    cards->set_arrange_pi(5.0f, 1, tag, 8);
    ExpectAt(card(tag), pilePlace(1, KIND_PI, 8));
}

TEST_F(CardView, TheNextCardPreview) {
    cards->show_next_card_icon(30);
    eng::Node* icon = cards->getCardLayer()->getChildByTag(102);
    EXPECT_TRUE(icon->isVisible());
    ExpectAt(icon, deckPlace(30));
    cards->hide_next_card_icon();
    EXPECT_FALSE(icon->isVisible());

    cards->show_next_card_icon(30);
    // The first number is the pic to show, the second the place in the deck where the preview
    // lies. It takes over from the icon at the same spot, so the icon has to go.
    cards->make_next_card(17, 30);
    EXPECT_FALSE(icon->isVisible());
    EXPECT_TRUE(cards->isUseNextCard());
    auto* preview = cards->getChildByTag<eng::Sprite>(103);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->getParent(), cards) << "on the node itself, above the card layer";
    EXPECT_EQ(preview->getLocalZOrder(), 900);
    ExpectAt(preview, deckPlace(30));
    EXPECT_FLOAT_EQ(preview->getScale(), 0.7f);
    EXPECT_EQ(preview->getTextureRect(), faceOf(17));
    // Starts clear and takes half a second each way, so it is full at 0.5 and clear again at 1.0.
    // At 1.25 it is about half way up the second blink, near 127, hence the limit of 100.
    EXPECT_EQ(preview->getOpacity(), 0);
    runTo(0.5);
    EXPECT_EQ(preview->getOpacity(), 255);
    runTo(1.0);
    EXPECT_EQ(preview->getOpacity(), 0);
    runTo(1.25);
    EXPECT_GT(preview->getOpacity(), 100) << "it keeps blinking";

    cards->off_next_card();
    EXPECT_FALSE(cards->isUseNextCard());
    EXPECT_EQ(cards->getChildByTag(103), nullptr);
    // Switching off with no preview up must do no harm.
    cards->off_next_card();

    // A second offer replaces the first; otherwise one preview would blink on for good.
    cards->make_next_card(17, 30);
    cards->make_next_card(21, 29);
    runFor(0.01);
    cards->off_next_card();
    runFor(0.01);
    // Previews share tag 103, so a first one left behind by the second offer would turn up in this
    // lookup once the second is gone.
    EXPECT_EQ(cards->getChildByTag(103), nullptr);
}

TEST_F(CardView, APreviewLeftFromTheLastGameGoesWithTheTable) {
    cards->make_next_card(17, 30);
    cards->initCard();  // clears the flag before rebuilding
    EXPECT_FALSE(cards->isUseNextCard());
    // Cleanup that asked the flag whether a preview exists would skip this one, as the flag is
    // already cleared; the sprite has to be removed regardless.
    EXPECT_EQ(cards->getChildByTag(103), nullptr);
    cards->make_next_card(60, 30);
    EXPECT_EQ(cards->getChildByTag(103), nullptr) << "no picture for that pic: no preview";
    EXPECT_FALSE(cards->isUseNextCard());
}

TEST_F(CardView, TheGameSpeedFollowsTheSavedOption) {
    // A new view is needed to see the default, because the fixture's own already runs at 4.5.
    auto fresh = CNodeCard::create();
    EXPECT_FLOAT_EQ(fresh->getGameSpeed(), 3.0f) << "until it is set";
    // Option 7 is neither of the two speeds tested elsewhere; a saved value like that must fall
    // back to the slow 3.0 and not leave the speed unset.
    for (const auto& [option, speed] : {std::pair{0, 4.5f}, {1, 3.0f}, {7, 3.0f}}) {
        app->game_speed = option;
        fresh->setGameSpeed();
        EXPECT_FLOAT_EQ(fresh->getGameSpeed(), speed) << option;
    }
}

}  // namespace
