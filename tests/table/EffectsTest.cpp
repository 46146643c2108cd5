// The event effects of the card node, headless: their pictures at chosen times, their removal,
// the durations they hand the scene, and their sounds with the times they start.
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "TableViewFixture.h"
#include "engine/Label.h"
#include "rules/CGameCard.h"
#include "rules/CGameManager.h"
#include "table/CNodeBar.h"
#include "table/CNodeCard.h"
#include "table/CNodeGUI.h"

namespace {

constexpr const char* kEff = "pzImage/effect/";
constexpr const char* kMenu = "pzImage/menu/";
constexpr float kDelay = 0.9f;

// Runs the effects of a card node against a stepped clock. A test starts an effect on `card`,
// advances time with run() or runTo(), then looks up pictures by sheet name and sounds in
// `played`. Two parents matter: passing pictures hang on the card node itself and are counted by
// effectChildren(), while set marks and bak marks live in the card layer under fixed tags and
// outlast the effect that made them. `game` is the rules model that the bak checks read; replacing
// the card node does not reset it.
class EffectsTest : public TableViewFixture {
protected:
    // Leaves a new game with player 0 as winner and a card node at speed 4.5, so a test that needs
    // nothing else can use `card` directly.
    void SetUp() override
    {
        TableViewFixture::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // code below would go on with a table that was not set up.
        if (IsSkipped()) return;
        game = newGameModel();
        game->winner = 0;
        // A multiplier of 1 means the penalty does not apply: the bak tests raise single ones to 2
        // and expect no mark for those left at 1.
        game->multi_gwangbak = game->multi_meongbak = game->multi_pibak = game->multi_gobak = 1;
        card = newCard(4.5f);
    }

    // A fresh card node at a game speed (4.5 or 3.0) with a new game's table.
    CNodeCard* newCard(float speed)
    {
        // The old node goes first, so pictures and marks of an earlier case cannot be counted in
        // the next one. Sprite pointers taken from it are stale from here on. The fixture clock
        // runs on, which is why looping tests note `t0 = now` after this call.
        if (card) card->removeFromParent();
        // The option is the one way the wanted speed reaches the node, so it is written before
        // setGameSpeed(). Whatever is not exactly 4.5f selects option 1, the 3.0 speed.
        app->game_speed = speed == 4.5f ? 0 : 1;
        card = scene->addChild(CNodeCard::create());
        card->setGameSpeed();
        card->initCard();
        return card;
    }
    // The children of the card node that effects left there (the card layer is not one).
    size_t effectChildren() const { return card->getChildrenCount() - 1; }
    // Parent of the set marks (tags 1000 to 1003) and the bak marks (1004 to 1011).
    eng::Node* layer() const { return card->getCardLayer(); }

    // The model set up in SetUp and shared by successive card nodes of one test, so cards or
    // multipliers put into it stay until the test changes them.
    CGameManager* game = nullptr;
    // The current node, replaced by newCard(); null before the first call, which newCard() checks
    // for.
    CNodeCard* card = nullptr;
};

// ---------------------------------------------------------------- one table for every effect

enum class When { Real, Scaled, AtOnce };
struct Snd {
    const char* file;  // or "good" / "bad": any reaction voice of that set
    When when;
};
// One row describes one effect call and is run at both card speeds by the table tests, so an
// effect added here is checked for its return value, sounds, cleanup and picture cells together.
struct EffectCase {
    const char* name;
    // Void effects are wrapped in a lambda that returns -1 itself; with `returns` also -1 they
    // pass the duration test and still take part in the others.
    std::function<float(CNodeCard&)> start;  // what the effect returns; -1 for the ones returning nothing
    float returns;
    // True where the effect hands back real seconds it has already divided, such as 1.1 / 4.5 =
    // 0.244 for DDadak. False covers both real durations and nominal ones the caller must divide:
    // Kiss returns 4.5 at both speeds although its character stays for 4.5 / speed.
    bool perSpeed;  // returned already divided by the game speed
    // The complete list, not a sample: a sound that is heard but missing here fails the sound
    // test. An empty list therefore states that the effect is silent.
    std::vector<Snd> sounds;
};

// Go 12 is here beside Go 1 because counts past nine share the ninth voice, and the four Dan rows
// because each set has its own sound.
const std::vector<EffectCase>& Effects()
{
    using C = CNodeCard&;
    // Built once on the first call and shared by the tests. The lambdas take the node as an
    // argument rather than capture it, so the rows stay valid when newCard() replaces the node.
    static const std::vector<EffectCase> cases = {
        {"Hit", [](C c) { c.effAni_Hit(180, 430, kDelay); return -1.0f; }, -1, false,
         {{"eff_card_basic.mp3", When::Scaled}}},
        {"Hit_Big", [](C c) { c.effAni_Hit_Big(180, 430, kDelay); return -1.0f; }, -1, false,
         {{"eff_card_strong.mp3", When::Scaled}}},
        {"Hit_Empty", [](C c) { c.effAni_Hit_Empty(180, 430, kDelay); return -1.0f; }, -1, false,
         {{"eff_card_empty.mp3", When::Scaled}}},
        {"Hit_Ani", [](C c) { c.effAni_Hit_Ani(2, 180, 430, kDelay); return -1.0f; }, -1, false, {}},
        {"Kiss", [](C c) { return c.effAni_Kiss(1, 0, kDelay); }, 4.5f, false,
         {{"eff_game_jjok.mp3", When::Scaled},
          {"eff_game_jjok1.mp3", When::Scaled},
          {"eff_game1_jjok.mp3", When::Scaled}}},
        {"Puk", [](C c) { return c.effAni_Puk(1, 0, kDelay); }, 4.5f, false,
         {{"eff_game_bbuk.mp3", When::Scaled}, {"bad", When::Scaled}}},
        {"DDadak", [](C c) { return c.effAni_DDadak(1, 0, kDelay); }, 1.1f, true,
         {{"eff_game1_ddadak.mp3", When::Scaled}, {"eff_game_ddadak.mp3", When::Scaled}, {"good", When::Scaled}}},
        {"Puk_ja", [](C c) { return c.effAni_Puk_ja(1, 0, kDelay); }, 1.1f, true,
         {{"eff_game_jabbuk.mp3", When::Scaled}, {"eff_game1_jabbuk.mp3", When::Scaled}, {"good", When::Scaled}}},
        {"Clean", [](C c) { return c.effAni_Clean(kDelay); }, 1.2f, false,
         {{"eff_game_ssakssl.mp3", When::Real},
          {"eff_game_ssakssl1.mp3", When::Real},
          {"eff_game1_ssakssl.mp3", When::Real}}},
        {"Kwang 2", [](C c) { return c.effAni_Kwang(2, 0, kDelay); }, 0.8f, false,
         {{"eff_game1_kwang2.mp3", When::Real}}},
        {"Kwang 3", [](C c) { return c.effAni_Kwang(3, 1, kDelay); }, 0.8f, false,
         {{"eff_game1_kwang3.mp3", When::Real}}},
        {"Kwang 4", [](C c) { return c.effAni_Kwang(4, 0, kDelay); }, 0.8f, false,
         {{"eff_game1_kwang4.mp3", When::Real}}},
        {"Kwang 5", [](C c) { return c.effAni_Kwang(5, 1, kDelay); }, 0.8f, false,
         {{"eff_game1_kwang5.mp3", When::Real}}},
        {"Go 1", [](C c) { return c.effAni_Go(1, kDelay); }, 1.2f, false,
         {{"eff_game1_go1.mp3", When::Real}, {"eff_game_go.mp3", When::Real}, {"eff_game_go1.mp3", When::Real}}},
        {"Go 12", [](C c) { return c.effAni_Go(12, kDelay); }, 1.2f, false,
         {{"eff_game1_go9.mp3", When::Real}, {"eff_game_go.mp3", When::Real}, {"eff_game_go1.mp3", When::Real}}},
        {"Stop", [](C c) { return c.effAni_Stop(kDelay); }, 1.2f, false,
         {{"eff_game_stop.mp3", When::Real}, {"eff_game_stop1.mp3", When::Real}, {"eff_game1_stop.mp3", When::Real}}},
        {"President", [](C c) { return c.effAni_President(1, kDelay); }, 1.0f, false,
         {{"eff_game1_chongtong.mp3", When::Real}}},
        {"3Puk", [](C c) { return c.effAni_3Puk(kDelay); }, 1.0f, false, {}},
        {"Nagari", [](C c) { return c.effAni_Nagari(kDelay); }, 1.0f, false,
         {{"eff_game1_nagari.mp3", When::Real}, {"eff_game_nagari.mp3", When::Real}}},
        {"Bomb", [](C c) { return c.effAni_Bomb(kDelay); }, 0.2f, false, {{"eff_game1_bomb.mp3", When::Scaled}}},
        {"shake", [](C c) { return c.effAni_shake(1, 2, 3, kDelay); }, 0.0f, false,
         {{"eff_game1_shake.mp3", When::Real}, {"eff_game_shake.mp3", When::Real}}},
        {"CardSteal", [](C c) { c.effAni_CardSteal(kDelay, {100, 100}); return -1.0f; }, -1, false,
         {{"eff_card_hide.mp3", When::Scaled}}},
        {"GamePop", [](C c) { return c.effAni_GamePop(0, 30000, 0); }, 1.8f, false, {{"eff_popup.mp3", When::AtOnce}}},
        {"Dan_Alert", [](C c) { return c.effAni_Dan_Alert(0, 0, kDelay); }, 0.8f, false,
         {{"eff_game_bisang.mp3", When::Real}}},
        {"Dan hong-dan", [](C c) { return c.effAni_Dan(0, 0, kDelay); }, 0.8f, false,
         {{"eff_game1_dan_hong.mp3", When::Real}}},
        {"Dan cheong-dan", [](C c) { return c.effAni_Dan(1, 1, kDelay); }, 0.8f, false,
         {{"eff_game1_dan_chung.mp3", When::Real}}},
        {"Dan cho-dan", [](C c) { return c.effAni_Dan(2, 0, kDelay); }, 0.8f, false,
         {{"eff_game1_dan_cho.mp3", When::Real}}},
        {"Dan godori", [](C c) { return c.effAni_Dan(3, 1, kDelay); }, 0.8f, false,
         {{"eff_game1_godori.mp3", When::Real}, {"eff_game_godori.mp3", When::Real}}},
    };
    return cases;
}

// Tells whether a heard file fits an expected entry. "good" and "bad" accept one of three voices,
// since the effect makes that choice; other entries must equal the name exactly, so `file` has to
// come without a folder.
bool SoundMatches(const char* expected, const std::string& file)
{
    static const std::set<std::string> good = {"eff_game1_good1.mp3", "eff_game1_good2.mp3", "eff_game1_good3.mp3"};
    static const std::set<std::string> bad = {"eff_game1_bad1.mp3", "eff_game1_bad2.mp3", "eff_game1_bad3.mp3"};
    if (std::string(expected) == "good") return good.count(file) > 0;
    if (std::string(expected) == "bad") return bad.count(file) > 0;
    return file == expected;
}

// Checks the returned number alone and does not step the clock. A scene waiting for an effect has
// to know whether to divide the value, so a unit changed by mistake must show here: Puk_ja must
// give 0.244 at 4.5 and 0.367 at 3.0, while Go gives 1.2 at both.
TEST_F(EffectsTest, ReturnedDurationsAreInTheirOwnUnitAtBothSpeeds)
{
    for (float speed : {4.5f, 3.0f}) {
        for (const EffectCase& c : Effects()) {
            newCard(speed);
            const float expected = c.perSpeed ? c.returns / speed : c.returns;
            EXPECT_FLOAT_EQ(c.start(*card), expected) << c.name << " at speed " << speed;
        }
    }
}

// Matches heard sounds against expected ones in both directions: an expected sound that is absent
// or mistimed fails, and so does an extra one.
TEST_F(EffectsTest, SoundsStartAtTheirTimesScaledOnlyWhereTheyFollowTheCards)
{
    for (float speed : {4.5f, 3.0f}) {
        for (const EffectCase& c : Effects()) {
            newCard(speed);
            // Drops what earlier cases played, so that leftovers at the end belong to this effect.
            played.clear();
            const double t0 = now;
            c.start(*card);
            // The latest expected start is 0.9 s, so 2.5 s also leaves room to catch sounds that
            // come too late or should not come.
            run(2.5);
            // A copy, because matched entries are struck off it below.
            std::vector<Played> heard = played;
            for (const Snd& s : c.sounds) {
                // Offset from the call. For a Scaled sound at speed 3.0 this is 0.9 / 3.0 = 0.3,
                // while a Real one stays at 0.9.
                const double at = s.when == When::AtOnce ? 0.0 : s.when == When::Scaled ? kDelay / speed : kDelay;
                auto it = std::find_if(heard.begin(), heard.end(), [&](const Played& p) {
                    return SoundMatches(s.file, p.file) && std::abs(p.at - t0 - at) <= kSlack;
                });
                if (it == heard.end()) {
                    ADD_FAILURE() << c.name << " at speed " << speed << ": no " << s.file << " at " << at;
                    // Goes on to the next sound; erasing the end iterator below would be undefined
                    // behaviour.
                    continue;
                }
                // Striking the match off keeps one playback from satisfying two expected entries,
                // and leaves the unexpected ones for the loop below.
                heard.erase(it);
            }
            for (const Played& p : heard)
                ADD_FAILURE() << c.name << " at speed " << speed << ": unexpected " << p.file << " at " << p.at - t0;
        }
    }
}

// Go plays three sounds and GamePop one when the option is on, so silence here is due to the
// option. The card node already exists when eff_on is cleared, so the option must take effect
// without creating the node again.
TEST_F(EffectsTest, SoundsFollowTheEffectOption)
{
    app->eff_on = 0;
    card->effAni_Go(3, 0);
    card->effAni_GamePop(1, 1000, 13);
    run(1.0);
    EXPECT_TRUE(played.empty());
}

// Pictures left behind would pile up over a long game. A go started with a 0.9 s delay has its
// banner gone after about 2.2 s, so the 6.2 s waited here leaves a wide margin.
TEST_F(EffectsTest, EveryEffectRemovesItsPicturesWhenItEnds)
{
    // Marks stay in the card layer by design; everything drawn on the card node itself goes,
    // the shooting star of a go included.
    for (float speed : {4.5f, 3.0f}) {
        for (const EffectCase& c : Effects()) {
            newCard(speed);
            c.start(*card);
            run(0.2);
            run(6.0);
            EXPECT_EQ(effectChildren(), 0u) << c.name << " at speed " << speed;
        }
    }
}

// Looks at what is shown during the run and not just at the start, since strips and poses change
// their cell on the way.
TEST_F(EffectsTest, EveryPictureShownIsACellOfTheAssetManifest)
{
    for (const EffectCase& c : Effects()) {
        newCard(4.5f);
        c.start(*card);
        // Checks before stepping, so the first look is at time 0 and the last at 2.4 s. At speed
        // 4.5 that covers the second pose of Kiss and Puk, which comes at 2.7 / 4.5 = 0.6 s.
        for (int step = 0; step < 25; ++step) {
            for (const std::string& off : cellsOffTheManifest(card)) ADD_FAILURE() << c.name << ": " << off;
            run(0.1);
        }
    }
    // Still works on the node of the last row, godori, whose mark is in the card layer. Settling
    // it and adding four bak marks brings those cells under the same check.
    card->resultAlertMark(false, false, -1);
    for (int m = 0; m < 4; ++m) card->makeBak_Mark(1, m, true);
    for (const std::string& off : cellsOffTheManifest(card)) ADD_FAILURE() << "marks: " << off;
}

// The node is kept across the five gos on purpose: a star that survived one go would make the next
// count 2 instead of 1.
TEST_F(EffectsTest, ManyGosLeaveNoShootingStarBehind)
{
    for (int go = 1; go <= 5; ++go) {
        card->effAni_Go(go, 0);
        run(0.5);
        const auto meteors = sprites(card, kMenu, "meteor.png");
        ASSERT_EQ(meteors.size(), 1u) << "go " << go;
        // Just below the 1000 of the go banner's container, which is also a child of the card
        // node.
        EXPECT_EQ(meteors[0]->getLocalZOrder(), 990);
        EXPECT_EQ(meteors[0]->getParent(), card);
        run(1.0);
        EXPECT_TRUE(sprites(card, kMenu, "meteor.png").empty()) << "go " << go;
    }
}

// ---------------------------------------------------------------- impacts

TEST_F(EffectsTest, ImpactFlashAndSparksShowAtTheImpactAndGo)
{
    // At 4.5 the impact comes 0.2 s after the call, the flash goes at 0.267 s, the sparks at 0.378 s.
    struct Case {
        const char* name;
        // Both effects get the same point and delay, so the rows differ in flash size and number
        // of sparks alone.
        std::function<void(CNodeCard&)> start;
        float scale;
        size_t sparks;
    } cases[] = {
        {"Hit", [](CNodeCard& c) { c.effAni_Hit(180, 430, kDelay); }, 2.0f, 1},
        {"Hit_Big", [](CNodeCard& c) { c.effAni_Hit_Big(180, 430, kDelay); }, 3.0f, 2},
    };
    for (const Case& c : cases) {
        newCard(4.5f);
        const double t0 = now;
        c.start(*card);
        // Halfway to the impact: the flash exists from the call on but must stay hidden until 0.2
        // s.
        run(0.1);
        auto flash = sprites(card, kEff, "game_eff_hit.png");
        ASSERT_EQ(flash.size(), 1u) << c.name;
        EXPECT_FALSE(shown(flash[0])) << c.name;
        EXPECT_EQ(flash[0]->getLocalZOrder(), 50000) << c.name;
        EXPECT_EQ(flash[0]->getTextureRect(), eng::Rect(0, 0, 320, 400)) << c.name;
        EXPECT_FLOAT_EQ(flash[0]->getScale(), c.scale) << c.name;

        // Inside the flash's short life, from 0.2 s to 0.267 s, which is 0.3 / 4.5 long.
        runTo(t0 + 0.24);
        EXPECT_TRUE(shown(flash[0])) << c.name;
        EXPECT_EQ(worldPos(flash[0]), eng::Vec2(180, 430)) << c.name;
        auto sparks = sprites(card, kEff, "game_eff_hit_ani.png");
        ASSERT_EQ(sparks.size(), c.sparks) << c.name;
        // The places lie opposite each other about the impact at (180, 430): 26 left and 46 up,
        // then 26 right and 46 down. The second spark is turned by 180 degrees to match. A plain
        // hit uses the first alone.
        const eng::Vec2 sparkAt[2] = {{154, 476}, {206, 384}};
        for (size_t i = 0; i < sparks.size(); ++i) {
            EXPECT_TRUE(shown(sparks[i])) << c.name << i;
            EXPECT_EQ(sparks[i]->getLocalZOrder(), 50000) << c.name << i;
            EXPECT_EQ(worldPos(sparks[i]), sparkAt[i]) << c.name << i;
            EXPECT_FLOAT_EQ(sparks[i]->getRotation(), i == 0 ? 0.0f : 180.0f) << c.name << i;
        }

        // Between the end of the flash and the end of the sparks. The sprites are looked up again
        // because flash[0] has been removed by now.
        runTo(t0 + 0.30);
        EXPECT_TRUE(sprites(card, kEff, "game_eff_hit.png").empty()) << c.name;
        EXPECT_EQ(sprites(card, kEff, "game_eff_hit_ani.png").size(), c.sparks) << c.name;
        runTo(t0 + 0.42);
        EXPECT_EQ(effectChildren(), 0u) << c.name;
    }
}

// The puff stands 30 above the slot and 30 to its right, or 30 to its left once x passes 480. The
// rows 480 and 481 pin the limit: 480 gives 510 unmirrored, 481 gives 451 mirrored.
TEST_F(EffectsTest, EmptySlotPuffGoesLeftAndMirroredOnlyPastX480)
{
    const struct {
        float x;
        eng::Vec2 at;
        bool mirrored;
    } cases[] = {{490, {460, 750}, true}, {481, {451, 750}, true}, {480, {510, 750}, false}, {50, {80, 750}, false}};
    for (const auto& c : cases) {
        newCard(4.5f);
        // With no delay the sprite is in place as soon as the call returns, so place and mirroring
        // are read before the clock moves.
        card->effAni_Hit_Empty(c.x, 720, 0);
        auto puff = sprites(card, kEff, "game_eff_empty.png");
        ASSERT_EQ(puff.size(), 1u);
        EXPECT_EQ(worldPos(puff[0]), c.at) << c.x;
        EXPECT_EQ(puff[0]->isFlippedX(), c.mirrored) << c.x;
        EXPECT_EQ(puff[0]->getLocalZOrder(), 50000);
        // Fades in over 0.25 / 4.5 s, stays, fades out and is gone after 0.95 / 4.5 s.
        run(0.1);
        EXPECT_TRUE(shown(puff[0]));
        EXPECT_EQ(puff[0]->getOpacity(), 255);
        // 0.25 s in total, just past the end at 0.95 / 4.5 = 0.211 s.
        run(0.15);
        EXPECT_EQ(effectChildren(), 0u) << c.x;
    }
}

// ---------------------------------------------------------------- slot labels and characters

TEST_F(EffectsTest, SlotLabelsAndCharactersStayBetweenX56And484)
{
    // The four slot effects must agree on one place for a slot and stack index, so each row is
    // checked against all of them. Clamping touches x alone; y is left to follow the stack.
    const struct {
        int slot, index;
        eng::Vec2 at;
    } cases[] = {
        {1, 0, {210, 720}},   // plain: 30 right of the card
        {2, 0, {80, 430}},    // left column
        {5, 3, {484, 696}},   // right column: clamped, y still follows the stack
        {11, 6, {484, 528}},  // a deep stack at the right edge
        {4, 2, {406, 704}},
    };
    for (const auto& c : cases) {
        newCard(4.5f);
        card->effAni_DDadak(c.slot, c.index, 0);
        auto label = sprites(card, kEff, "game_eff_3.png");
        ASSERT_EQ(label.size(), 1u);
        EXPECT_EQ(worldPos(label[0]), c.at) << c.slot << "/" << c.index;
        EXPECT_EQ(label[0]->getTextureRect(), eng::Rect(0, 60, 100, 60));

        // A new node, because both labels come from the same sheet and the old one would make the
        // count 2. Their cells are neighbours in it: x 0 for DDadak, x 100 for Puk_ja.
        newCard(4.5f);
        card->effAni_Puk_ja(c.slot, c.index, 0);
        label = sprites(card, kEff, "game_eff_3.png");
        ASSERT_EQ(label.size(), 1u);
        EXPECT_EQ(worldPos(label[0]), c.at) << c.slot << "/" << c.index;
        EXPECT_EQ(label[0]->getTextureRect(), eng::Rect(100, 60, 100, 60));

        for (int which = 0; which < 2; ++which) {
            newCard(4.5f);
            if (which == 0)
                card->effAni_Kiss(c.slot, c.index, 0);
            else
                card->effAni_Puk(c.slot, c.index, 0);
            // The two effects share their placing but use different sheets, so the sheet name also
            // tells which one ran.
            const char* sheet = which == 0 ? "eff_cha_5.png" : "eff_cha_6.png";
            auto parts = sprites(card, kEff, sheet);
            ASSERT_EQ(parts.size(), 1u) << sheet;  // the strip has no picture until it plays
            EXPECT_EQ(worldPos(parts[0]), c.at) << sheet << " " << c.slot << "/" << c.index;
            EXPECT_EQ(parts[0]->getTextureRect(), eng::Rect(0, 0, 96, 100));
        }
    }
}

// Two clocks follow each other in one effect: the wait keeps pace with the cards, the pop and fade
// do not. The times below are absolute and count from the call, so the clock must not be stepped
// before it.
TEST_F(EffectsTest, SlotLabelPopsAfterTheScaledDelayAndThenRunsInRealTime)
{
    card->effAni_DDadak(1, 0, kDelay);  // shows at 0.9 / 4.5 = 0.2 s
    auto label = sprites(card, kEff, "game_eff_3.png");
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0]->getLocalZOrder(), 1000);
    runTo(0.15);
    EXPECT_FALSE(shown(label[0]));
    // Hidden and at scale 0, so the label can grow from nothing when its time comes.
    EXPECT_FLOAT_EQ(label[0]->getScale(), 0.0f);
    runTo(0.55);  // grown to full size 0.3 s after showing, not 0.3 / 4.5
    EXPECT_TRUE(shown(label[0]));
    EXPECT_FLOAT_EQ(label[0]->getScale(), 1.0f);
    EXPECT_EQ(label[0]->getOpacity(), 255);
    runTo(1.05);  // fading: 0.2 + 0.3 + 0.4 = 0.9, gone at 1.1
    EXPECT_LT(label[0]->getOpacity(), 255);
    runTo(1.15);
    EXPECT_EQ(effectChildren(), 0u);
}

// Unlike the slot labels, these characters stay on the card speed to the end. With the 0.9 delay
// the nominal marks are 0.9 shown, 2.7 second pose and 5.4 gone: 0.2, 0.6 and 1.2 s at speed 4.5,
// or 0.3, 0.9 and 1.8 s at 3.0.
TEST_F(EffectsTest, SlotCharacterChangesPoseAndPlaysItsStripOnTheCardSpeed)
{
    // Rows: which effect, its sheet, the strip's place from the character and its frame size.
    const struct {
        bool kiss;
        const char* sheet;
        eng::Vec2 stripOffset;
        float w, h;
    } cases[] = {{true, "eff_cha_5.png", {24, 38}, 60, 60}, {false, "eff_cha_6.png", {32, -34}, 40, 32}};
    for (const auto& c : cases) {
        for (float speed : {4.5f, 3.0f}) {
            newCard(speed);
            const double t0 = now;
            if (c.kiss)
                card->effAni_Kiss(1, 0, kDelay);
            else
                card->effAni_Puk(1, 0, kDelay);
            // Place of slot 1, index 0, as in the slot table above; the strip's offset is added to
            // it.
            const eng::Vec2 at(210, 720);
            // The checks sit 0.05 s before and after the expected moment, which bounds the start
            // without depending on one exact frame.
            runTo(t0 + kDelay / speed - 0.05);
            auto parts = sprites(card, kEff, c.sheet);
            ASSERT_EQ(parts.size(), 1u);
            EXPECT_FALSE(shown(parts[0]));
            runTo(t0 + kDelay / speed + 0.05);
            EXPECT_TRUE(shown(parts[0]));
            EXPECT_EQ(parts[0]->getTextureRect(), eng::Rect(0, 0, 96, 100));

            // Second pose and the strip 1.8 nominal seconds after the start.
            runTo(t0 + (kDelay + 1.8) / speed + 0.05);
            // Looked up again because the strip has a picture now and counts as a second sprite of
            // the same sheet, after the character.
            parts = sprites(card, kEff, c.sheet);
            ASSERT_EQ(parts.size(), 2u) << c.sheet << " " << speed;
            EXPECT_EQ(parts[0]->getTextureRect(), eng::Rect(96, 0, 96, 100));
            EXPECT_TRUE(shown(parts[1]));
            EXPECT_EQ(worldPos(parts[1]), at + c.stripOffset);
            // The strip's frames begin at y 100 of the sheet, right below the poses, which are 100
            // high.
            EXPECT_EQ(parts[1]->getTextureRect(), eng::Rect(0, 100, c.w, c.h));
            // The third frame, 0.9 nominal seconds into the strip.
            runTo(t0 + (kDelay + 1.8 + 1.0) / speed);
            // Frame n starts at x = n * w, so the third one is at 120 for Kiss and 80 for Puk. The
            // check comes 1.0 nominal second into the strip, a little after that frame begins at
            // 0.9.
            EXPECT_EQ(parts[1]->getTextureRect(), eng::Rect(2 * c.w, 100, c.w, c.h));

            // The container: hold 4.0 and fade 0.5 after the delay, all on the card speed.
            runTo(t0 + (kDelay + 4.5) / speed - 0.05);
            // Character and strip hang in one container, so they count as one child and disappear
            // together.
            EXPECT_EQ(effectChildren(), 1u);
            runTo(t0 + (kDelay + 4.5) / speed + 0.05);
            EXPECT_EQ(effectChildren(), 0u) << c.sheet << " " << speed;
        }
    }
}

// Measures when the picture really appears instead of working it out from the delay, so sound and
// picture are held to each other even if the delay rule changes.
TEST_F(EffectsTest, ASlotCharacterIsHeardWhenItAppears)
{
    // Rows: which effect and its sheet; every sound it starts must come with the first frame
    // that shows its character, at either card speed.
    const struct {
        bool kiss;
        const char* sheet;
    } cases[] = {{true, "eff_cha_5.png"}, {false, "eff_cha_6.png"}};
    for (const auto& c : cases) {
        for (float speed : {4.5f, 3.0f}) {
            newCard(speed);
            played.clear();
            const double t0 = now;
            if (c.kiss)
                card->effAni_Kiss(1, 0, kDelay);
            else
                card->effAni_Puk(1, 0, kDelay);
            auto parts = sprites(card, kEff, c.sheet);
            ASSERT_EQ(parts.size(), 1u);
            double appeared = -1;
            // One frame at a time, to know the moment to a frame. The 3 s limit turns a character
            // that does not show into a failure rather than an endless loop; the expected times
            // are 0.2 and 0.3 s.
            while (now - t0 < 3.0 && appeared < 0) {
                run(kFrame);
                if (shown(parts[0])) appeared = now;
            }
            ASSERT_GE(appeared, 0) << c.sheet << " never showed at speed " << speed;
            // Lets late sounds come in as well, so that they are compared and not missed.
            run(2.0);
            ASSERT_FALSE(played.empty()) << c.sheet;
            // Both values are on the fixture clock; t0 is taken off for the message alone.
            for (const Played& p : played)
                EXPECT_NEAR(p.at, appeared, kSlack) << p.file << " at speed " << speed << ", the picture at "
                                                    << appeared - t0 << " s";
        }
    }
}

// ---------------------------------------------------------------- game-level effects

TEST_F(EffectsTest, GoShowsItsCountCellAndFourJumpingFigures)
{
    // Rows: go count, the banner cell shown.
    const struct {
        int count;
        // Cells of 160 x 108, three to a row. Count 5 is the fifth cell, so column 1 and row 1
        // give (160, 108); count 9 gives (320, 216), and 12 is held at the ninth cell.
        eng::Rect cell;
    } cases[] = {{1, {0, 0, 160, 108}}, {5, {160, 108, 160, 108}}, {9, {320, 216, 160, 108}},
                 {12, {320, 216, 160, 108}}};
    const float figureX[4] = {92, 156, 384, 448};
    for (const auto& c : cases) {
        newCard(4.5f);
        const double t0 = now;
        card->effAni_Go(c.count, 0.5f);
        auto banner = sprites(card, kEff, "game_eff_0.png");
        ASSERT_EQ(banner.size(), 1u);
        EXPECT_EQ(banner[0]->getTextureRect(), c.cell) << c.count;
        EXPECT_EQ(worldPos(banner[0]), eng::Vec2(270, 586));
        // The banner sits in a container that takes the z-order and tag. Tag 1000 is also that of
        // set mark 0, but the mark is a child of the card layer, so the two lookups do not meet.
        EXPECT_EQ(banner[0]->getParent()->getLocalZOrder(), 1000);
        EXPECT_EQ(banner[0]->getParent()->getTag(), 1000);
        // A delay scaled by 4.5 would have ended at 0.11 s, so a banner still hidden at 0.4 s
        // shows that this one is real time.
        run(0.4);
        EXPECT_FALSE(shown(banner[0]));
        auto figures = sprites(card, kEff, "eff_cha_0.png");
        ASSERT_EQ(figures.size(), 4u);
        for (int f = 0; f < 4; ++f) {
            EXPECT_EQ(worldPos(figures[f]), eng::Vec2(figureX[f], 592)) << f;
            // Each figure has its own row of the sheet, 116 high, and standing is the first
            // column. In the air it changes to the second column at x 84.
            EXPECT_EQ(figures[f]->getTextureRect(), eng::Rect(0, 116.0f * f, 84, 116)) << f;
        }
        // Real time, whatever the card speed: grown by 0.8, figures in the air at 1.1.
        runTo(t0 + 0.85);
        EXPECT_TRUE(shown(banner[0]));
        EXPECT_FLOAT_EQ(banner[0]->getScale(), 1.0f);
        runTo(t0 + 1.2);
        for (int f = 0; f < 4; ++f) {
            EXPECT_EQ(figures[f]->getTextureRect(), eng::Rect(84, 116.0f * f, 84, 116)) << f;
            // The jump goes straight up, so y is compared as greater while x must not move at all.
            EXPECT_GT(figures[f]->getPositionY(), 592.0f) << f;
            EXPECT_FLOAT_EQ(figures[f]->getPositionX(), figureX[f]) << f;
        }
        runTo(t0 + 1.5);  // landed: jump 0.6 from 0.8, back down in 0.05
        for (int f = 0; f < 4; ++f) {
            EXPECT_EQ(figures[f]->getTextureRect(), eng::Rect(0, 116.0f * f, 84, 116)) << f;
            EXPECT_FLOAT_EQ(figures[f]->getPositionY(), 592.0f) << f;
        }
        // The fade starts at 0.5 + 1.1 = 1.6 s and lasts 0.2 s, so the container is there at 1.75
        // s and gone at 1.85 s.
        runTo(t0 + 1.75);  // fading since 1.6
        EXPECT_EQ(effectChildren(), 1u);
        runTo(t0 + 1.85);
        EXPECT_EQ(effectChildren(), 0u);
    }
}

// Four effects share one banner routine in time and place and differ by their cell and by an added
// character. The times are real: the 0.3 s delay would be 0.067 s on the card speed, yet the
// banner is still hidden at 0.25 s.
TEST_F(EffectsTest, GameBannersShowTheirCellForTheirTime)
{
    // Rows: effect, banner cell of "game_eff_1.png", character sheet and its first frame.
    const struct {
        const char* name;
        std::function<void(CNodeCard&)> start;
        eng::Rect cell;
        // Null for effects whose row claims nothing about a character; the block below is skipped
        // for them.
        const char* character;
        eng::Rect frame;
    } cases[] = {
        {"Stop", [](CNodeCard& c) { c.effAni_Stop(0.3f); }, {218, 0, 218, 108}, "eff_cha_3.png", {0, 0, 128, 148}},
        {"President", [](CNodeCard& c) { c.effAni_President(0, 0.3f); }, {218, 0, 218, 108}, nullptr, {}},
        {"3Puk", [](CNodeCard& c) { c.effAni_3Puk(0.3f); }, {218, 0, 218, 108}, nullptr, {}},
        {"Nagari", [](CNodeCard& c) { c.effAni_Nagari(0.3f); }, {0, 0, 218, 108}, nullptr, {}},
    };
    for (const auto& c : cases) {
        newCard(4.5f);
        const double t0 = now;
        c.start(*card);
        auto banner = sprites(card, kEff, "game_eff_1.png");
        ASSERT_EQ(banner.size(), 1u) << c.name;
        EXPECT_EQ(banner[0]->getTextureRect(), c.cell) << c.name;
        EXPECT_EQ(worldPos(banner[0]), eng::Vec2(270, 586)) << c.name;
        runTo(t0 + 0.25);
        EXPECT_FALSE(shown(banner[0])) << c.name;
        // 0.35 s after showing, by which time the banner has grown to its full size.
        runTo(t0 + 0.65);
        EXPECT_TRUE(shown(banner[0])) << c.name;
        EXPECT_FLOAT_EQ(banner[0]->getScale(), 1.0f) << c.name;
        if (c.character) {
            auto ch = sprites(card, kEff, c.character);
            ASSERT_EQ(ch.size(), 1u) << c.name;
            EXPECT_EQ(worldPos(ch[0]), eng::Vec2(434, 582)) << c.name;
        }
        runTo(t0 + 1.55);  // delay 0.3 + hold 1.1 + fade 0.2
        EXPECT_EQ(effectChildren(), 1u) << c.name;
        runTo(t0 + 1.65);
        EXPECT_EQ(effectChildren(), 0u) << c.name;
    }
}

// The card speed is 4.5 here, yet all times are plain seconds from the 0.3 s delay, as the sweep
// belongs to the whole table and not to one card's motion.
TEST_F(EffectsTest, SweepFlashGrowsAndItsCharacterPlaysInRealTime)
{
    card->effAni_Clean(0.3f);
    run(0.2);
    auto flash = sprites(card, kEff, "game_eff_hit.png");
    ASSERT_EQ(flash.size(), 1u);
    EXPECT_FALSE(shown(flash[0]));
    EXPECT_EQ(worldPos(flash[0]), eng::Vec2(270, 582));
    // The character has no picture before its animation starts, while the flash already exists
    // hidden.
    EXPECT_TRUE(sprites(card, kEff, "eff_cha_4.png").empty());
    runTo(0.65);
    EXPECT_TRUE(shown(flash[0]));
    EXPECT_FLOAT_EQ(flash[0]->getScale(), 2.0f);
    auto sweeper = sprites(card, kEff, "eff_cha_4.png");
    ASSERT_EQ(sweeper.size(), 1u);
    EXPECT_EQ(worldPos(sweeper[0]), eng::Vec2(270, 582));
    EXPECT_EQ(sweeper[0]->getTextureRect(), eng::Rect(180, 0, 180, 136));  // second frame from 0.25
    // The two frames last 0.25 s each, so the second round starts at 0.3 + 0.5 = 0.8 s and the
    // first frame is back at 0.9 s.
    runTo(0.9);
    EXPECT_EQ(sweeper[0]->getTextureRect(), eng::Rect(0, 0, 180, 136));  // second round
    runTo(1.65);  // 0.3 + 1.2 + 0.2 = 1.7
    EXPECT_EQ(effectChildren(), 1u);
    runTo(1.75);
    EXPECT_EQ(effectChildren(), 0u);
}

// The event picks the cell and the player picks the height: y 256 for player 0, 892 for player 1.
// The cells are not in event order, as 3, 4 and 5 take x 0, 100 and 200 and event 2 comes last at
// 300.
TEST_F(EffectsTest, BrightBannerByEventAndPlayer)
{
    const struct {
        int event, player;
        eng::Rect cell;
        eng::Vec2 at;
    } cases[] = {
        {2, 0, {300, 180, 100, 60}, {56, 256}},
        {2, 1, {300, 180, 100, 60}, {56, 892}},
        {3, 0, {0, 180, 100, 60}, {56, 256}},
        {4, 1, {100, 180, 100, 60}, {56, 892}},
        {5, 0, {200, 180, 100, 60}, {56, 256}},
    };
    for (const auto& c : cases) {
        newCard(4.5f);
        card->effAni_Kwang(c.event, c.player, 0);
        auto banner = sprites(card, kEff, "game_eff_2.png");
        ASSERT_EQ(banner.size(), 1u);
        EXPECT_EQ(banner[0]->getTextureRect(), c.cell) << c.event;
        EXPECT_EQ(worldPos(banner[0]), c.at) << c.event << "/" << c.player;
        EXPECT_EQ(banner[0]->getLocalZOrder(), 1000);
        run(0.35);
        EXPECT_FLOAT_EQ(banner[0]->getScale(), 1.0f);
        // 1.35 s in total, past the 1.2 s of hold and fade.
        run(1.0);  // hold 1.0, fade 0.2
        EXPECT_EQ(effectChildren(), 0u);
    }
}

// The amount is unsigned and the sign comes from the player: plus for 0, minus for 1. Zero parts
// are left out, so 30000 reads 3만 and 12345 reads 1만2345. Events 3 and 4 share one name.
TEST_F(EffectsTest, EventMoneyOverlayNamesTheEventAndSignsTheAmount)
{
    const struct {
        int player;
        // The last row goes past what a signed 64-bit number holds. It must show the largest
        // signed value, 9223372036854775807, cut to its two highest units, 922경 and 3372조; a plain
        // conversion would have turned it into -1.
        uint64_t amount;
        int event;
        const char* name;
        const char* money;
    } cases[] = {
        {0, 30000, 0, "첫뻑", "+3만냥"},       {1, 30000, 1, "연뻑", "-3만냥"},
        {0, 12345, 2, "첫따닥", "+1만2345냥"}, {1, 5000, 12, "첫폭탄", "-5000냥"},
        {0, 10000, 13, "첫쪽", "+1만냥"},      {0, 210000, 3, "쓰리뻑", "+21만냥"},
        {1, 210000, 4, "쓰리뻑", "-21만냥"},
        {0, UINT64_MAX, 13, "첫쪽", "+922경3372조냥"},  // past the signed range: not negative
    };
    for (const auto& c : cases) {
        newCard(4.5f);
        card->effAni_GamePop(c.player, c.amount, c.event);
        auto back = sprites(card, kMenu, "s_pop_back.png");
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(worldPos(back[0]), eng::Vec2(270, 576));
        EXPECT_EQ(back[0]->getLocalZOrder(), 50000);
        // No delay and no clock step: the panel is up as soon as the call returns.
        EXPECT_TRUE(shown(back[0]));
        auto texts = labels(back[0]);
        // The order matters to the checks below: the event's name first, then the money. Their
        // positions are relative to the panel.
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0]->getString(), c.name) << c.event;
        EXPECT_EQ(texts[0]->getPosition(), eng::Vec2(210, 122));
        EXPECT_FLOAT_EQ(texts[0]->getFontSize(), 50);
        EXPECT_EQ(texts[0]->getTextColor(), (eng::Color4B{255, 255, 255, 255}));
        EXPECT_EQ(texts[1]->getString(), c.money) << c.event;
        EXPECT_EQ(texts[1]->getPosition(), eng::Vec2(210, 70));
        EXPECT_FLOAT_EQ(texts[1]->getFontSize(), 40);
        EXPECT_EQ(texts[1]->getTextColor(), (eng::Color4B{255, 240, 0, 255}));
        // The panel goes between 1.45 and 1.55 s, earlier than the 1.8 s the effect returns to its
        // caller.
        run(1.45);
        EXPECT_EQ(effectChildren(), 1u);
        run(0.1);
        EXPECT_EQ(effectChildren(), 0u);
    }
}

// ---------------------------------------------------------------- set marks

TEST_F(EffectsTest, SetMarksPopInBesideThePilesAndStay)
{
    // Rows: set, player, the mark's cell while collected, its place.
    const struct {
        // The set number also gives the tag, 1000 + set, by which later calls find the mark again.
        // The set decides x and the player y: 270 for player 0, 892 for player 1.
        int set, player;
        eng::Rect cell;
        eng::Vec2 at;
    } cases[] = {
        {0, 0, {100, 60, 100, 60}, {292, 270}}, {1, 0, {200, 60, 100, 60}, {330, 270}},
        {2, 1, {300, 60, 100, 60}, {254, 892}}, {3, 1, {0, 60, 100, 60}, {146, 892}},
    };
    for (const auto& c : cases) {
        newCard(4.5f);
        card->effAni_Dan_Alert(c.set, c.player, 0.2f);
        // The tag lookup gives a plain node; the cast both reaches the texture rectangle and
        // confirms that the mark is a sprite.
        auto* mark = dynamic_cast<eng::Sprite*>(layer()->getChildByTag(1000 + c.set));
        ASSERT_NE(mark, nullptr) << c.set;
        EXPECT_EQ(mark->getTextureRect(), c.cell);
        EXPECT_EQ(mark->getPosition(), c.at);
        EXPECT_EQ(mark->getLocalZOrder(), 1000);
        run(0.1);
        EXPECT_FALSE(shown(mark));
        // 0.35 s after the call, so 0.15 s into the pop-in that began at 0.2 s.
        run(0.25);  // mid pop-in: grown past its resting size, turning
        EXPECT_TRUE(shown(mark));
        EXPECT_GT(mark->getScale(), 0.4f);
        run(0.5);
        EXPECT_FLOAT_EQ(mark->getScale(), 0.4f);
        // Whole turns count as upright, so the mark may end its spin at 360 or a multiple of it.
        EXPECT_FLOAT_EQ(std::fmod(mark->getRotation(), 360.0f), 0.0f);
        // The cross is made together with the mark and kept hidden under tag 0, centred on the 100
        // x 60 cell at (50, 30). A split then has to show it, not create it.
        auto* cross = dynamic_cast<eng::Sprite*>(mark->getChildByTag(0));
        ASSERT_NE(cross, nullptr);
        EXPECT_FALSE(cross->isVisible());
        EXPECT_EQ(cross->getTextureRect(), eng::Rect(0, 240, 100, 60));
        EXPECT_EQ(cross->getPosition(), eng::Vec2(50, 30));
        // Long after the effect has ended the same sprite must still be there, as the mark reports
        // a lasting state of the game.
        run(10);
        EXPECT_EQ(layer()->getChildByTag(1000 + c.set), mark);
    }
}

// Takes two marks through the possible ends of a set. Set 1 is split and gets the cross, set 3 is
// completed and changes its cell, and set 2 is completed without having been announced.
TEST_F(EffectsTest, SplitSetKeepsItsMarkWithTheCrossAndCompletedSetKeepsItsPicture)
{
    card->effAni_Dan_Alert(1, 0, 0);
    card->effAni_Dan_Alert(3, 1, 0);
    run(0.1);  // cut the pop-in short: settling puts the mark at rest
    // No time is stepped before the next checks, so settling must put scale and opacity to their
    // final values itself and not wait for the pop-in it cuts off.
    card->resultAlertMark(false, false, 1);
    auto* split = layer()->getChildByTag(1001);
    ASSERT_NE(split, nullptr);
    EXPECT_TRUE(shown(split));
    EXPECT_FLOAT_EQ(split->getScale(), 0.4f);
    EXPECT_EQ(split->getOpacity(), 255);
    auto* cross = split->getChildByTag(0);
    EXPECT_TRUE(cross->isVisible());
    // Visible but at scale 0: the cross grows past its size to about 1.5 at 0.3 s and is back at
    // 1.0 by 0.55 s.
    EXPECT_FLOAT_EQ(cross->getScale(), 0.0f);
    run(0.3);
    EXPECT_NEAR(cross->getScale(), 1.5f, 0.05f);
    run(0.25);
    EXPECT_FLOAT_EQ(cross->getScale(), 1.0f);
    // The other set is untouched by a settle aimed at one set.
    EXPECT_FALSE(layer()->getChildByTag(1003)->getChildByTag(0)->isVisible());

    // Godori completes: done settles it without a cross, then it turns to its completed cell.
    card->resultAlertMark(true, false, 3);
    card->effAni_Dan(3, 1, 0);
    auto* done = dynamic_cast<eng::Sprite*>(layer()->getChildByTag(1003));
    ASSERT_NE(done, nullptr);
    // The completed cell is 60 below the collecting one in the sheet: y 120 instead of 60 at the
    // same x.
    EXPECT_EQ(done->getTextureRect(), eng::Rect(0, 120, 100, 60));
    EXPECT_EQ(done->getPosition(), eng::Vec2(146, 892));
    EXPECT_FALSE(done->getChildByTag(0)->isVisible());
    // The completed picture must hold, and the cross on the other set with it.
    run(10);
    EXPECT_EQ(done->getTextureRect(), eng::Rect(0, 120, 100, 60));
    EXPECT_FLOAT_EQ(done->getScale(), 0.4f);
    EXPECT_TRUE(split->getChildByTag(0)->isVisible());

    // A set completed without an alert first gets its mark made on the spot.
    card->effAni_Dan(2, 0, 0);
    auto* cho = dynamic_cast<eng::Sprite*>(layer()->getChildByTag(1002));
    ASSERT_NE(cho, nullptr);
    EXPECT_EQ(cho->getTextureRect(), eng::Rect(300, 120, 100, 60));
    EXPECT_EQ(cho->getPosition(), eng::Vec2(254, 270));

    // The next game's table clears them.
    card->initCard();
    for (int s = 0; s < 4; ++s) EXPECT_EQ(layer()->getChildByTag(1000 + s), nullptr);
}

// ---------------------------------------------------------------- bak marks

TEST_F(EffectsTest, BakMarkTagsAndPlaces)
{
    // Tags follow 1004 + 4 * player + mark, directly after the four set marks: player 1 with mark
    // 2 gives 1004 + 4 + 2 = 1010. The cell is 100 * mark along the first row, whichever player it
    // is.
    const struct {
        int player, mark, tag;
        eng::Rect cell;
        eng::Vec2 at;
    } cases[] = {
        {0, 0, 1004, {0, 0, 100, 60}, {42, 276}},    {0, 1, 1005, {100, 0, 100, 60}, {146, 276}},
        {0, 2, 1006, {200, 0, 100, 60}, {450, 276}}, {0, 3, 1007, {300, 0, 100, 60}, {270, 346}},
        {1, 0, 1008, {0, 0, 100, 60}, {42, 890}},    {1, 1, 1009, {100, 0, 100, 60}, {146, 890}},
        {1, 2, 1010, {200, 0, 100, 60}, {450, 890}}, {1, 3, 1011, {300, 0, 100, 60}, {270, 796}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(card->getBakMarkTag(c.player, c.mark), c.tag);
        // With true the mark stands at its resting scale at once, so the checks need no clock
        // step. The same node collects all eight marks, which also shows that their tags do not
        // collide.
        card->makeBak_Mark(c.player, c.mark, true);
        auto* mark = dynamic_cast<eng::Sprite*>(layer()->getChildByTag(c.tag));
        ASSERT_NE(mark, nullptr) << c.tag;
        EXPECT_EQ(mark->getTextureRect(), c.cell) << c.tag;
        EXPECT_EQ(mark->getPosition(), c.at) << c.tag;
        EXPECT_FLOAT_EQ(mark->getScale(), 0.4f) << c.tag;
        EXPECT_TRUE(shown(mark)) << c.tag;
        EXPECT_EQ(mark->getLocalZOrder(), 1000);
        // A second request changes nothing.
        const size_t before = layer()->getChildrenCount();
        // Asks again with the other flag value: the existing mark is neither doubled nor made to
        // pop in anew.
        card->makeBak_Mark(c.player, c.mark, false);
        EXPECT_EQ(layer()->getChildrenCount(), before);
        EXPECT_FLOAT_EQ(mark->getScale(), 0.4f);
    }
}

// Tells apart two things the node keeps for a bak: the sprite, which can be withdrawn, and the
// bak_mark flag, which remembers that it was shown. The flag is what keeps a withdrawn mark from
// coming back in the same game.
TEST_F(EffectsTest, BakMarksShowOnTheLoserAndAWithdrawnMarkStaysAway)
{
    CGamePlayer* loser = game->get_player(1);
    // The loser needs some junk, because a pibak mark on a player without junk is taken back, as
    // PibakMarkOfALoserWithoutJunkIsTakenBack shows.
    for (int t = 0; t < 3; ++t) loser->insert_card_pi(20 + t, 1);
    game->winner = 0;
    game->multi_gwangbak = 2;
    game->multi_pibak = 2;
    card->setBak_Mark_by_ScoreInfo(0);
    EXPECT_TRUE(card->bak_mark[1][0]);
    EXPECT_FALSE(card->bak_mark[1][1]);
    EXPECT_TRUE(card->bak_mark[1][2]);
    ASSERT_NE(layer()->getChildByTag(1008), nullptr);
    ASSERT_NE(layer()->getChildByTag(1010), nullptr);
    EXPECT_EQ(layer()->getChildByTag(1004), nullptr);  // nothing on the winner
    // Lets the pop-in run out; by now the mark must be at its resting scale.
    run(0.6);
    EXPECT_FLOAT_EQ(layer()->getChildByTag(1008)->getScale(), 0.4f);

    // The loser takes a bright on its turn: gwangbak no longer applies.
    loser->insert_card_kwang(0, 1);
    // chkBak_Mark looks at the player on turn, so the turn has to pass to the loser before the
    // call. The score of 3 is below the go score and withdraws nothing by itself.
    game->turn = 1;
    card->chkBak_Mark(3);
    run(0.1);
    EXPECT_EQ(layer()->getChildByTag(1008), nullptr);
    EXPECT_NE(layer()->getChildByTag(1010), nullptr);
    // The flag stays set although the sprite is gone.
    EXPECT_TRUE(card->bak_mark[1][0]);

    // The winner's next scoring check still finds gwangbak: the mark does not come back.
    game->turn = 0;
    // multi_gwangbak is still 2, so the score alone would call for the mark again; the flag set
    // earlier is what prevents it. Pibak was not withdrawn and stays.
    card->setBak_Mark_by_ScoreInfo(0);
    run(0.1);
    EXPECT_EQ(layer()->getChildByTag(1008), nullptr);
    EXPECT_NE(layer()->getChildByTag(1010), nullptr);
    // A new game on the same table starts without marks: gwangbak shows again.
    card->initCard();
    card->setBak_Mark_by_ScoreInfo(0);
    run(0.1);
    EXPECT_NE(layer()->getChildByTag(1008), nullptr);
}

// Puts up all four marks by hand and lets one check decide which go, so each penalty's rule is
// seen on its own. A bright ends gwangbak, eight junk end pibak, and a go score ends meongbak and
// gobak.
TEST_F(EffectsTest, BakMarksWithdrawnByTheRulesOfEachPenalty)
{
    // Rows: what the player on turn (1, the loser) has now, and which marks go.
    struct Case {
        const char* name;
        // Seven and eight stand on either side of the pibak limit.
        int pi;        // junk cards of value 1
        bool bright;
        int score;     // the score handed to the check; 7 and above is a go score
        bool gone[4];  // gwangbak, meongbak, pibak, gobak
    } cases[] = {
        {"nothing changed", 3, false, 3, {false, false, false, false}},
        {"a bright", 3, true, 3, {true, false, false, false}},
        {"eight junk", 8, false, 3, {false, false, true, false}},
        {"seven junk", 7, false, 3, {false, false, false, false}},
        {"a go score", 3, false, 7, {false, true, false, true}},
    };
    for (const Case& c : cases) {
        newCard(4.5f);
        CGamePlayer* p = game->get_player(1);
        // The model is shared by the rows, so the cards of the row before must be cleared or its
        // bright and junk would count again.
        p->init();
        for (int t = 0; t < c.pi; ++t) p->insert_card_pi(20 + t, 1);
        if (c.bright) p->insert_card_kwang(0, 1);
        for (int m = 0; m < 4; ++m) {
            // Flag and sprite are set together, the state setBak_Mark_by_ScoreInfo() leaves behind
            // for a mark it shows.
            card->bak_mark[1][m] = true;
            card->makeBak_Mark(1, m, true);
        }
        game->turn = 1;
        card->chkBak_Mark(c.score);
        run(0.1);
        for (int m = 0; m < 4; ++m) {
            // Compares absence with the expected absence, so a mark that goes wrongly fails as
            // well as one that stays wrongly. Tags 1008 to 1011 are those of player 1.
            EXPECT_EQ(layer()->getChildByTag(1008 + m) == nullptr, c.gone[m]) << c.name << " mark " << m;
            EXPECT_TRUE(card->bak_mark[1][m]) << c.name << " mark " << m;
        }
    }
}

// Here player 0 loses and has been given no junk, so pibak is refused although its multiplier is
// 2. The flag is false as well, unlike after a withdrawal by chkBak_Mark, where it stays true.
TEST_F(EffectsTest, PibakMarkOfALoserWithoutJunkIsTakenBack)
{
    game->winner = 1;
    game->multi_pibak = 2;
    card->setBak_Mark_by_ScoreInfo(1);
    run(0.1);
    EXPECT_FALSE(card->bak_mark[0][2]);
    EXPECT_EQ(layer()->getChildByTag(1006), nullptr);
}

// ---------------------------------------------------------------- pictures to look at

class EffectShots : public EffectsTest {
protected:
    void SetUp() override
    {
        EffectsTest::SetUp();
        if (IsSkipped()) return;
        // The node made by the base SetUp is dropped so that a new one can be added between the
        // GUI and the bar.
        card->removeFromParent();
        // newCard() calls removeFromParent() on a pointer that is not null, so it must not find
        // the node removed just above.
        card = nullptr;
        // Money, first player and the win and loss counts are filled in before initGUI(), so they
        // are there when the GUI is built.
        game->money[0] = 1234000;
        game->money[1] = 560000;
        game->first_player = 0;
        app->win_count = 2;
        app->lose_count = 1;
        auto* gui = scene->addChild(CNodeGUI::create());
        gui->initGUI();
        card = newCard(4.5f);
        auto* bar = scene->addChild(CNodeBar::create());
        bar->update_game_bar(5);
        CGameCard* deck = CGameCard::GetInstance();
        // A few cards face up on the floor, the rest stay on the deck.
        const struct {
            // Slot 1 gets a stack of three, indexes 0 to 2, so that the bbuk picture has a pile
            // for its character at slot 1, index 2.
            int tag, pic, slot, index;
        } floor[] = {{50, 4, 1, 0}, {49, 5, 1, 1}, {48, 6, 1, 2}, {47, 20, 5, 0}, {46, 33, 8, 0}, {45, 40, 2, 0}};
        for (const auto& f : floor) {
            // The picture number goes into the deck under the card's tag before
            // sprite_func_card_display() is called for that sprite, which is handed nothing else
            // to tell it which face to show.
            deck->card_pic[f.tag] = f.pic;
            eng::Sprite* c = card->getSpriteCardMainByTag(f.tag);
            c->setPosition(card->getBadakPosition(f.slot, f.index));
            // A higher index gets a higher z-order, so later cards of a stack lie on top.
            c->setLocalZOrder(300 + f.index);
            card->sprite_func_card_display(c);
        }
    }
    // An empty path means no picture was saved, and the assertion then keeps file_size() from
    // throwing on it. It leaves this helper alone; the test goes on to its next picture.
    void expectShot(const char* name)
    {
        const std::string path = shot(name);
        ASSERT_FALSE(path.empty()) << name;
        EXPECT_GT(std::filesystem::file_size(path), 10000u) << name;
    }
};

// One table is carried through all scenes. The 2 s waits let a passing effect end before the next
// one starts, while the bak and set marks stay and appear together in the later pictures.
TEST_F(EffectShots, BbukSweepGoBakAndSetMarks)
{
    card->effAni_Puk(1, 2, 0);
    run(0.6);  // second pose and its smoke
    expectShot("effect_bbuk");
    run(2.0);

    card->effAni_Clean(0);
    run(0.6);
    expectShot("effect_sweep");
    run(2.0);

    card->effAni_Go(3, 0);
    // The figures are in the air 0.6 s after a go starts, so this catches the jump.
    run(0.7);
    expectShot("effect_go");
    run(2.0);

    game->winner = 0;
    game->multi_gwangbak = game->multi_meongbak = game->multi_pibak = game->multi_gobak = 2;
    // One junk card keeps the loser's pibak mark from being taken back, so that it appears in the
    // picture.
    game->get_player(1)->insert_card_pi(30, 1);
    card->setBak_Mark_by_ScoreInfo(0);
    // Put up directly for the winner, which the scoring call would not do, so that a mark on the
    // lower side can be seen too.
    card->makeBak_Mark(0, 2, true);
    run(1.0);
    expectShot("effect_bak_marks");

    card->effAni_Dan_Alert(0, 0, 0);
    card->effAni_Dan_Alert(1, 0, 0);
    card->effAni_Dan(3, 1, 0);
    card->effAni_Dan_Alert(2, 1, 0);
    run(0.6);
    // Splits set 1 after its mark has popped in. The next 0.6 s give the cross time to reach its
    // resting size, which takes 0.55 s.
    card->resultAlertMark(false, false, 1);
    run(0.6);
    expectShot("effect_set_marks");

    card->effAni_GamePop(1, 30000, 1);
    run(0.3);
    expectShot("effect_event_money");
}

}  // namespace
