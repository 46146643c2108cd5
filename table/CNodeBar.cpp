/*
 * Builds the information strip of the table and fills its four labels from the channel number, the
 * rules and the user's record. The background sprite and its labels are made once, in init(), and
 * each label is tagged; update_game_bar() later finds them by tag and replaces only their text and
 * colour. init() therefore has to come first: without the bar sprite a refresh changes nothing. No
 * value is kept between refreshes, so a changed record shows up only at the next call.
 */
#include "table/CNodeBar.h"

#include <cstdio>
#include <string>

#include "app/AppManager.h"
#include "app/CDraw.h"
#include "app/HbUtil.h"
#include "base/Log.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "rules/AiPlayer.h"
#include "rules/CGameManager.h"

namespace {

constexpr const char* kFont = "font/font.ttf";
constexpr float kFontSize = 18;
constexpr eng::Color4B kWhite = {255, 255, 255, 255};
// The opponent's level, quieter than the grade beside it.
constexpr float kLevelSize = 16;
constexpr eng::Color4B kLevelColour = {220, 220, 220, 255};
// The level label is placed by its right edge, so its text ends at x = 218, 52 units left of the
// grade's centre at 270, and a longer name grows away from the grade.
constexpr float kLevelRight = 218;

struct Grade {
    const char* name;
    eng::Color4B colour;
};

// Grade of each channel: the names the channel menu writes on its cards, and their colours.
constexpr Grade kGrades[] = {
    {"일반", {0, 240, 255, 255}},   {"매니아", {20, 188, 180, 255}}, {"프로", {255, 200, 0, 255}},
    {"마스터", {255, 80, 80, 255}}, {"달인", {200, 70, 255, 255}},   {"신", {54, 116, 190, 255}},
    {"자유", {140, 255, 50, 255}},
};

// Channel 0..12 -> its grade.
constexpr int kChannelGrade[AppManager::kChannelCount] = {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 6};

}  // namespace

std::unique_ptr<CNodeBar> CNodeBar::create()
{
    auto node = std::make_unique<CNodeBar>();
    if (!node->init()) return nullptr;
    return node;
}

bool CNodeBar::init()
{
    if (!eng::Node::init()) return false;
    Init_Var();
    init_sprite_bar();
    return true;
}

void CNodeBar::init_sprite_bar()
{
    CDraw* draw = CDraw::GetInstance();
    eng::Texture2D* tex = draw->GetTexture("pzImage/game/", "game_top_back.png");
    eng::Sprite* bar = draw->createSpriteWithTexture(this, tex, {0, 0, 540, 40}, ALIGN_CENTER, kTagBar, -999, true, 1.0f);
    bar->setPosition(270, 940);
    // Positions are inside the 540 x 40 bar: y = 20 is its middle, and x = 10 and x = 530 leave 10
    // units to either edge. The texts are placeholders until the first refresh.
    if (eng::Label* l = CDraw::DrawText(bar, "0", 10, 20, kFont, kFontSize, kWhite, ALIGN_LEFT | ALIGN_VCENTER))
        l->setTag(kTagStake);
    if (eng::Label* l = CDraw::DrawText(bar, "0", 270, 20, kFont, kFontSize, kWhite, ALIGN_CENTER)) l->setTag(kTagGrade);
    if (eng::Label* l = CDraw::DrawText(bar, "0", 530, 20, kFont, kFontSize, kWhite, ALIGN_RIGHT | ALIGN_VCENTER))
        l->setTag(kTagRecord);
    if (eng::Label* l = CDraw::DrawText(bar, "", kLevelRight, 20, kFont, kLevelSize, kLevelColour,
                                        ALIGN_RIGHT | ALIGN_VCENTER))
        l->setTag(kTagLevel);
}

void CNodeBar::update_game_bar(int channel)
{
    // The channel indexes kChannelGrade below, so it has to be in range before anything is looked
    // up.
    if (channel < 0 || channel >= AppManager::kChannelCount) {
        NuriLog("CNodeBar: no channel %d, showing channel 0", channel);
        channel = 0;
    }
    eng::Node* bar = getChildByTag(kTagBar);
    if (!bar) return;
    char text[128];

    const std::string stake =
        HbUtil::SetDigitNumText(static_cast<int64_t>(AppManager::getChannelStake(channel)), 1, 2, true, 1);
    std::snprintf(text, sizeof text, "점 %s", stake.c_str());
    if (auto* l = bar->getChildByTag<eng::Label>(kTagStake)) l->setString(text);

    // Two lookups: channel 9 has grade 4, which is 달인 with its own colour.
    const Grade& grade = kGrades[kChannelGrade[channel]];
    std::snprintf(text, sizeof text, "[ %s ]", grade.name);
    if (auto* l = bar->getChildByTag<eng::Label>(kTagGrade)) {
        l->setString(text);
        l->setTextColor(grade.colour);
    }

    std::snprintf(text, sizeof text, "상대 %s", ai::levelName(CGameManager::GetInstance()->aiLevelAt(channel)));
    if (auto* l = bar->getChildByTag<eng::Label>(kTagLevel)) l->setString(text);

    // 64-bit, so that a long record cannot overflow w * 1000; a damaged record's negative
    // counts read as none.
    const AppManager* app = AppManager::GetInstance();
    const int64_t w = app->win_count > 0 ? app->win_count : 0;
    const int64_t l = app->lose_count > 0 ? app->lose_count : 0;
    // The win rate in tenths of a percent, cut off rather than rounded: 7 wins and 5 losses give
    // 7000 / 12 = 583, printed as 58.3%. Without a finished game it stays 0 and nothing is
    // divided.
    const int64_t r = w + l >= 1 ? w * 1000 / (w + l) : 0;
    std::snprintf(text, sizeof text, "%lld승%lld패(%lld.%lld%%)", static_cast<long long>(w), static_cast<long long>(l),
                  static_cast<long long>(r / 10), static_cast<long long>(r % 10));
    if (auto* label = bar->getChildByTag<eng::Label>(kTagRecord)) label->setString(text);
}
