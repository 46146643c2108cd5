// The host's --deck file and the rules' stock orders given ahead.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "app/AppGameWorld.h"
#include "platform/desktop/DeckFile.h"
#include "rules/CGameManager.h"

namespace {

// 51 pics in draw order: 50 down to 0 (a month card last).
std::string Line(std::vector<int> pics = {})
{
    if (pics.empty()) {
        pics.resize(CARD_COUNT);
        // Filling from the back puts 0 in the last place and 50 in the first.
        std::iota(pics.rbegin(), pics.rend(), 0);
    }
    std::string s;
    for (int p : pics) s += std::to_string(p) + " ";
    return s;
}

TEST(DeckFile, BadLinesAreRefusedByNumberAndReason)
{
    std::vector<int> twice(CARD_COUNT);
    std::iota(twice.rbegin(), twice.rend(), 0);
    // Place 3 held 47 and place 4 holds 46, so 46 now comes twice and 47 is missing, while the
    // count stays at 51.
    twice[3] = twice[4];
    std::vector<int> bonusLast(CARD_COUNT);
    // Counting upwards leaves pic 50, a bonus card, at the bottom of the stock.
    std::iota(bonusLast.begin(), bonusLast.end(), 0);
    std::vector<int> outOfRange(CARD_COUNT);
    std::iota(outOfRange.rbegin(), outOfRange.rend(), 0);
    outOfRange[0] = 51;
    // Rows: the file's text and what its error must say.
    const struct {
        std::string text, says;
    } cases[] = {
        {Line() + "\n1 2 3\n", "line 2: a stock order has 51 cards (it has 3)"},
        {"# first\n\n" + Line(twice), "line 3: a pic appears twice"},
        {Line(outOfRange), "line 1: a pic lies outside 0..50"},
        {Line(bonusLast), "line 1: the last card of the stock is a bonus card"},
        {Line() + "\n" + Line() + " x\n", "line 2: \"x\" is not a number"},
        {"12,13,four", "line 1: \"four\" is not a number"},
        {"# only a comment\n", "no stock order in it"},
    };
    for (const auto& c : cases) {
        std::vector<std::vector<int>> orders;
        std::string error;
        EXPECT_FALSE(DeckFile::Parse(c.text, orders, error)) << c.says;
        EXPECT_EQ(error, c.says);
    }
}

TEST(DeckFile, GoodLinesBecomeTheNextGamesStocks)
{
    // The waiting orders are static state shared with other tests, and the count of 0 below relies
    // on starting empty.
    CGameManager::clearRiggedDecks();
    std::vector<std::vector<int>> orders;
    std::string error;
    std::string second = Line();
    // The second order uses commas, trailing one included, to show that both separators are read
    // alike.
    for (char& c : second)
        if (c == ' ') c = ',';
    ASSERT_TRUE(DeckFile::Parse("# two games\n" + Line() + "\n\n" + second + "\n", orders, error)) << error;
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[1].front(), 50);

    EXPECT_FALSE(DeckFile::Load("/nonexistent/deck.txt", error));
    EXPECT_NE(error.find("/nonexistent/deck.txt"), std::string::npos) << error;
    EXPECT_EQ(CGameManager::riggedDeckCount(), 0);

    // The first card of an order is the top of the stock: the first card dealt.
    std::vector<int> order(CARD_COUNT);
    std::iota(order.begin(), order.end(), 0);
    std::swap(order.front(), order.back());
    // After both swaps the order is 49, 1 to 48, 50, 0: the top card differs from its plain place
    // and the bottom one is pic 0.
    std::swap(order[49], order[0]);  // keep a month card at the bottom
    ASSERT_EQ(CGameManager::checkDeckOrder(order.data(), CARD_COUNT), nullptr);
    ASSERT_TRUE(CGameManager::rigDeck(order.data(), CARD_COUNT));
    CGameManager* gm = CGameManager::GetInstance();
    AppGameWorld::installOnTable(false);
    gm->init_start();
    EXPECT_TRUE(gm->useRiggedDeck());
    const CGameCard* deck = CGameCard::GetInstance();
    // Tags run against the order: order[0] has tag 50, the top of the stock, and order[50] has tag
    // 0.
    for (int k = 0; k < CARD_COUNT; ++k) EXPECT_EQ(deck->get_pic_by_tag(CARD_COUNT - 1 - k), order[k]) << k;
    const CGameManager::DealCard first = gm->set_card_back_to_badak(-1);
    EXPECT_EQ(deck->get_pic_by_tag(first.tag), order[0]);
    // The single order was used up by the first start, so this one finds none waiting.
    gm->init_start();
    EXPECT_FALSE(gm->useRiggedDeck()) << "an order deals one game only";
}

}  // namespace
