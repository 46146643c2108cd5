// Model operations that only the table scene and its popups ask for: changes the scene needs
// that no turn or settlement step makes on its own (each one a single change of the model, so
// that the scene never writes the rules' members itself).
#include "rules/CGameManager.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>

#include "rules/Money.h"

uint64_t CGameManager::payDoubleWinnings() {
    // One video buys one doubling: a second success code, or a result popup answered twice,
    // must not pay again for the same game.
    if (winnings_doubled || last_winner != 0 || paid_money == 0) return 0;
    const uint64_t before = money[0];
    money[0] = AddMoney(before, paid_money);
    const uint64_t added = money[0] - before;
    winnings_doubled = true;
    return added;
}

// ---- asked by the table scene ----

bool CGameManager::take_clean_flag() {
    const bool swept = clean_flag != 0;
    clean_flag = 0;
    return swept;
}

int CGameManager::take_kwang_event() {
    const int event = kwang_event;
    if (event > 1) kwang_event = 0;
    return event;
}

int CGameManager::take_jokbo_news(int set) {
    if (set < 0 || set > 3) return kSetNoNews;
    CGameCard::JokboInfo& info = deck_.jokbo_info[set];
    if (info.alert > 0 && info.state == 1) {
        const int news = info.alert == 2 ? kSetCompleted : kSetOneMissing;
        if (news == kSetCompleted) info.state = 2;
        info.alert = 0;
        return news;
    }
    if (info.state == -2) {
        info.state = -1;
        return kSetSplit;
    }
    return kSetNoNews;
}

// ---- stock orders given ahead ----

namespace {

// The orders still to be dealt, the first at the front.
std::deque<std::array<int, CARD_COUNT>>& riggedDecks() {
    static std::deque<std::array<int, CARD_COUNT>> decks;
    return decks;
}

}  // namespace

const char* CGameManager::checkDeckOrder(const int* pics, int count) {
    if (count != CARD_COUNT) return "a stock order has 51 cards";
    bool seen[CARD_COUNT] = {};
    for (int i = 0; i < count; ++i) {
        if (pics[i] < 0 || pics[i] >= CARD_COUNT) return "a pic lies outside 0..50";
        if (seen[pics[i]]) return "a pic appears twice";
        seen[pics[i]] = true;
    }
    // The last card of the stock must be a month card for the last flip to end on one.
    if (isBonusPic(pics[count - 1])) return "the last card of the stock is a bonus card";
    return nullptr;
}

bool CGameManager::rigDeck(const int* pics, int count) {
    if (checkDeckOrder(pics, count) != nullptr) return false;
    std::array<int, CARD_COUNT> order{};
    std::copy(pics, pics + CARD_COUNT, order.begin());
    riggedDecks().push_back(order);
    return true;
}

int CGameManager::riggedDeckCount() { return static_cast<int>(riggedDecks().size()); }

void CGameManager::clearRiggedDecks() { riggedDecks().clear(); }

bool CGameManager::useRiggedDeck() {
    auto& decks = riggedDecks();
    if (decks.empty() || world_.world == nullptr) return false;
    const std::array<int, CARD_COUNT> order = decks.front();
    decks.pop_front();
    // The stock is drawn from its top, the highest tag: the first card of the order is tag 50.
    for (int i = 0; i < CARD_COUNT; ++i) deck_.card_pic[CARD_COUNT - 1 - i] = order[i];
    return true;
}
