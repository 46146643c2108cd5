/*
 * Builds the table's fixed display once and afterwards only changes it in place. init fetches the
 * shared game and drawing objects and creates the background, the two player panels and the advert
 * button; their children carry tags, by which the later calls find them again. Texts, colours and
 * marks are read from the game object whenever an update is asked for, so a change in the rules
 * shows only after the matching call. turnShown remembers whose turn is on display, which lets
 * updateTurn be called repeatedly without restarting anything. A panel or label that is missing is
 * skipped.
 */
#include "table/CNodeGUI.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

#include "app/AppManager.h"
#include "app/CDraw.h"
#include "app/HbUtil.h"
#include "base/Log.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "engine/Repeat.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "rules/CGameManager.h"

namespace {

constexpr const char* kGameDir = "pzImage/game/";
constexpr const char* kMenuDir = "pzImage/menu/";
constexpr const char* kFont = "font/font.ttf";
constexpr float kFontSize = 24;

constexpr eng::Color4B kWhite = {255, 255, 255, 255};
constexpr eng::Color4B kYellow = {255, 240, 0, 255};

// Panel centre y by player: the user's above its hand, the computer's near the top.
constexpr float kPanelY[2] = {346, 796};

constexpr int kTurnSound = 54;
constexpr uint8_t kPulseLow = 150;
// Time for one fade, so a full pulse down to the low opacity and back lasts 3.2 seconds.
constexpr float kPulseHalf = 1.6f;

constexpr float kDetailPressed = 0.9f, kDetailReleased = 1.0f;
// The advert button is built at 0.7 but released at 0.6: after its first touch it stays
// smaller than it was drawn, which is how the table has always looked.
constexpr float kAdsOffBuilt = 0.7f, kAdsOffPressed = 0.54f, kAdsOffReleased = 0.6f;

// Money is unsigned; past the largest signed amount (only a damaged value gets there) the
// text would turn negative, so it stops there.
std::string MoneyText(uint64_t money)
{
    // The limit is applied while the value is still unsigned. After the cast it would be too late,
    // as a large amount would already have become negative.
    const uint64_t shown = std::min<uint64_t>(money, std::numeric_limits<int64_t>::max());
    return HbUtil::SetDigitNumText(static_cast<int64_t>(shown), 1, 2, true, 1);
}

}  // namespace

// The caller owns the node, and gets null if init fails, so a half-built one is never handed out.
std::unique_ptr<CNodeGUI> CNodeGUI::create()
{
    auto node = std::make_unique<CNodeGUI>();
    if (!node->init()) return nullptr;
    return node;
}

bool CNodeGUI::init()
{
    if (!eng::Node::init()) return false;
    turnShown = -1;
    visibleAdOff = true;
    // Both pointers have to be set before init_sprite_ui, which draws through one and reads the
    // money and the leader from the other.
    game = CGameManager::GetInstance();
    draw = CDraw::GetInstance();
    init_sprite_ui();
    return true;
}

void CNodeGUI::init_sprite_ui()
{
    eng::Texture2D* bg = draw->GetTexture(kGameDir, "game_bg_0.jpg");
    draw->createSpriteWithTexture(this, bg, {0, 0, 540, 960}, {270, 480}, ALIGN_CENTER, true, 1.0f);

    makeProfileSprite(0);
    makeProfileSprite(1);

    eng::Texture2D* object = draw->GetTexture(kMenuDir, "game_object.png");
    eng::Sprite* adsOff =
        draw->createSpriteWithTexture(this, object, {0, 258, 68, 68}, {270, 458}, ALIGN_CENTER, true, kAdsOffBuilt);
    if (adsOff) adsOff->setTag(kTagAdsOff);
    // Comes after the tag is set, because the button is looked up by that tag.
    set_visible_ad_off();
}

void CNodeGUI::makeProfileSprite(int player)
{
    // Checked before anything else, since the player indexes kPanelY, panel and the game's money
    // below.
    if (player != 0 && player != 1) {
        NuriLog("CNodeGUI: no panel for player %d", player);
        return;
    }
    eng::Texture2D* profile = draw->GetTexture(kGameDir, "game_profile.png");
    eng::Sprite* p =
        draw->createSpriteWithTexture(this, profile, {0, 0, 540, 74}, {270, kPanelY[player]}, ALIGN_CENTER, true, 1.0f);
    // Stored before setLeadMark is called, which gets the panel through getPanel and would
    // otherwise find none and draw no mark.
    panel[player] = p;
    if (!p) return;

    setLeadMark(player);

    const std::string money = MoneyText(game->money[player]);
    // Money is aligned to the right at 474 and the score to the left at 64, so both grow toward
    // the middle of the panel as they get longer.
    if (eng::Label* l = CDraw::DrawText(p, money.c_str(), 474, 38, kFont, kFontSize, kWhite, ALIGN_RIGHT | ALIGN_VCENTER))
        l->setTag(kTagMoney);
    if (eng::Label* l = CDraw::DrawText(p, "0점", 64, 38, kFont, kFontSize, kWhite, ALIGN_LEFT | ALIGN_VCENTER))
        l->setTag(kTagScore);

    eng::Texture2D* turn = draw->GetTexture(kGameDir, "turn.png");
    draw->createSpriteWithTexture(p, turn, {0, 0, 540, 68}, ALIGN_CENTER, kTagTurn, 10, false, 1.0f)
        ->setPosition(270, 34);

    eng::Texture2D* detail = draw->GetTexture(kGameDir, "btn_detail.png");
    draw->createSpriteWithTexture(p, detail, {0, 0, 38, 38}, ALIGN_CENTER, kTagDetail, -999, true, 1.0f)
        ->setPosition(508, 36);
}

// The lead mark says who leads the game being played, so it is chosen again at every game
// start: the lead passes to the winner, and a mark chosen once would go on naming the first
// game's leader.
void CNodeGUI::setLeadMark(int player)
{
    eng::Sprite* p = getPanel(player);
    if (!p) return;
    // The two looks lie side by side in one texture: the leader's cell starts at x 0, the other
    // player's at x 46.
    const eng::Rect cell = game->first_player == player ? eng::Rect(0, 0, 46, 44) : eng::Rect(46, 0, 46, 44);
    // A mark that exists gets a new cell and no second sprite, so repeated game starts do not pile
    // marks on the panel.
    if (auto* mark = p->getChildByTag<eng::Sprite>(kTagLeadMark)) {
        mark->setTextureRect(cell);
        return;
    }
    eng::Texture2D* tex = draw->GetTexture(kGameDir, "mark_first.png");
    draw->createSpriteWithTexture(p, tex, cell, ALIGN_CENTER, kTagLeadMark, -999, true, 1.0f)->setPosition(34, 36);
}

void CNodeGUI::initGUI()
{
    initProfile(0);
    initProfile(1);
    // Forgets the turn shown in the last game. Without this, updateTurn would return early when
    // the new game opens with the same player, and the highlight and the sound would be left out.
    turnShown = -1;
    set_visible_ad_off();
    updateTurn();
}

void CNodeGUI::initProfile(int player)
{
    setLeadMark(player);
    // The game's money is read only once the label is found, so an index without a panel never
    // reaches that array.
    if (eng::Label* money = panelLabel(player, kTagMoney)) money->setString(MoneyText(game->money[player]));
    if (eng::Label* score = panelLabel(player, kTagScore)) score->setString("0점");
}

void CNodeGUI::update_money()
{
    for (int p = 0; p < 2; ++p)
        if (eng::Label* money = panelLabel(p, kTagMoney)) money->setString(MoneyText(game->money[p]));
}

int CNodeGUI::update_score(int player)
{
    if (player != 0 && player != 1) {
        NuriLog("CNodeGUI: no score for player %d", player);
        return 0;
    }
    const CGamePlayer* self = game->get_player(player);
    const CGamePlayer* other = game->get_player(1 - player);
    const int score = self->read_game_score();
    // The multiplier depends on both players, so the opponent is passed in along with the game's
    // nagari value.
    const int multi = self->read_game_multi(other, game->nagari, true);
    char text[64];
    // A multiplier below 2 is left out: score 7 with 1 reads "7점", with 4 it reads "7점X4배". The
    // return value is the plain 7 in both cases.
    if (multi < 2)
        std::snprintf(text, sizeof text, "%d점", score);
    else
        std::snprintf(text, sizeof text, "%d점X%d배", score, multi);
    if (eng::Label* label = panelLabel(player, kTagScore)) label->setString(text);
    return score;
}

// The panels show no counters of their own; the scene still reports them here.
void CNodeGUI::refresh_stat(int /*player*/, int /*stat*/, int /*value*/) {}

void CNodeGUI::updateTurn()
{
    const int t = game->turn;
    // Calls during the same turn end here, so the pulse does not start over and the sound is not
    // repeated.
    if (t == turnShown) return;
    turnShown = t;
    for (int p = 0; p < 2; ++p) {
        const eng::Color4B colour = p == t ? kYellow : kWhite;
        if (eng::Label* money = panelLabel(p, kTagMoney)) money->setTextColor(colour);
        if (eng::Label* score = panelLabel(p, kTagScore)) score->setTextColor(colour);
        // The player not on turn loses the highlight. A turn value that is neither 0 nor 1 matches
        // nobody, so both panels go white and dark.
        if (p != t) {
            stopHighlight(p);
            continue;
        }
        eng::Sprite* pp = getPanel(p);
        eng::Node* highlight = pp ? pp->getChildByTag(kTagTurn) : nullptr;
        if (!highlight) continue;
        // Clears a pulse that may still be running; two at once would both be setting the opacity.
        highlight->stopAllActions();
        highlight->setOpacity(255);
        highlight->setVisible(true);
        highlight->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::FadeTo::create(kPulseHalf, kPulseLow), eng::FadeTo::create(kPulseHalf, 255))))
            ->setAmbient(true);
    }
    // Sounds once when the turn passes to the user, and not for the computer's turn.
    if (t == 0) AppManager::GetInstance()->PlayEff(kTurnSound);
}

void CNodeGUI::offTurn()
{
    // No player has index -1, so the next updateTurn for player 0 or 1 takes full effect, even if
    // the same player is on turn again. The text colours stay as they are until then.
    turnShown = -1;
    stopHighlight(0);
    stopHighlight(1);
}

void CNodeGUI::stopHighlight(int player)
{
    eng::Sprite* p = getPanel(player);
    eng::Node* highlight = p ? p->getChildByTag(kTagTurn) : nullptr;
    if (!highlight) return;
    highlight->setOpacity(255);
    highlight->stopAllActions();
    highlight->setVisible(false);
}

// Sets a fixed scale, so pressing or releasing twice in a row does not shrink or enlarge the
// button further.
void CNodeGUI::setDetailButton(int player, bool pressed)
{
    eng::Sprite* p = getPanel(player);
    if (eng::Node* button = p ? p->getChildByTag(kTagDetail) : nullptr)
        button->setScale(pressed ? kDetailPressed : kDetailReleased);
}

void CNodeGUI::setAdsOffButton(bool pressed)
{
    if (eng::Node* button = getChildByTag(kTagAdsOff)) button->setScale(pressed ? kAdsOffPressed : kAdsOffReleased);
}

void CNodeGUI::set_visible_ad_off()
{
    // The flag is updated even when there is no button, so isVisibleAdOff gives the current answer
    // to whoever handles the touches.
    visibleAdOff = !AppManager::GetInstance()->isNoAdsTime();
    if (eng::Node* button = getChildByTag(kTagAdsOff)) button->setVisible(visibleAdOff);
}

eng::Sprite* CNodeGUI::getPanel(int player) const
{
    // Panels are reached by index from public calls too, so any other player gives null here and
    // the callers' null checks turn the call into nothing.
    if (player != 0 && player != 1) return nullptr;
    return panel[player];
}

// Null covers three cases alike: a wrong player, a panel that was not created, and a panel without
// a label of that tag.
eng::Label* CNodeGUI::panelLabel(int player, int tag) const
{
    eng::Sprite* p = getPanel(player);
    return p ? p->getChildByTag<eng::Label>(tag) : nullptr;
}
