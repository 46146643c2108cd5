#pragma once

#include "rules/AiView.h"

// The computer's judgement at the levels that read the table (1 and 2): every decision a
// function of what the seat can see, and nothing else.
namespace ai {

inline constexpr int kLevels = 5;

// The level of the computer seated at a channel: the free channel seats the beginner, the
// paying channels stronger players the higher their stake.
int levelOfChannel(int channel);
// The name the table gives a level: 입문, 초급, 중급, 고급, 최고급 ("" for no level).
const char* levelName(int level);

// The hand place to play.
int choosePlace(const AiView& v, int level);
// Which of the two floor cards of the pending choice to take (0 or 1).
int chooseFloor(const AiView& v, int level);
// 1: the September cup counts as double junk, 0: as an animal.
int chooseCup(const AiView& v, int level);
// 1 go, 0 stop.
int chooseGo(const AiView& v, int level);

// The worth of playing a hand place now, as the level judges it: what choosePlace maximises.
double placeScore(const AiView& v, int place, int level);

// How much a pile is worth to its owner: the points it makes now, and a share of the points
// the combinations it has begun could still make while the other pile does not block them.
double pileWorth(const AiView::Pile& pile, const AiView::Pile& other);

}  // namespace ai
