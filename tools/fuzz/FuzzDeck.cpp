// Any bytes as the host's --deck file: parsing never crashes; what it accepts is a list of
// whole stock orders the rules can deal (each pic once, a month card last), which reads back
// the same when written out again; what it refuses is explained and hands nothing to the rules.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/desktop/DeckFile.h"
#include "rules/CGameManager.h"
#include "tools/fuzz/FuzzDir.h"

namespace {

void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "broken property: %s\n", what);
    std::abort();
}

std::string Written(const std::vector<std::vector<int>>& orders) {
    std::string text;
    for (const auto& order : orders) {
        for (size_t i = 0; i < order.size(); ++i) text += (i ? " " : "") + std::to_string(order[i]);
        text += '\n';
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::vector<int>> orders;
    std::string error;
    const bool ok = DeckFile::Parse(text, orders, error);
    if (ok) {
        Require(!orders.empty(), "an accepted file without an order");
        for (const auto& order : orders) {
            Require(order.size() == 51, "an order that is not 51 cards");
            bool seen[51] = {};
            for (int pic : order) {
                Require(pic >= 0 && pic < 51, "a pic outside the deck");
                Require(!seen[pic], "a pic twice in one order");
                seen[pic] = true;
            }
            Require(order.back() < 48, "a bonus card last in the stock");
        }
        std::vector<std::vector<int>> again;
        std::string againError;
        Require(DeckFile::Parse(Written(orders), again, againError) && again == orders,
                "the orders read back differently");
    } else {
        Require(!error.empty(), "a refusal without a reason");
    }

    // Through the file: the rules get every order of an accepted file and nothing of another.
    fuzzdir::Clear();
    fuzzdir::WriteFile("deck.txt", data, size);
    CGameManager::clearRiggedDecks();
    std::string loadError;
    const bool loaded = DeckFile::Load(fuzzdir::Path() + "/deck.txt", loadError);
    Require(loaded == ok, "the file and its text were judged differently");
    Require(CGameManager::riggedDeckCount() == (ok ? static_cast<int>(orders.size()) : 0),
            "the rules got other orders than the file holds");
    Require(loaded || !loadError.empty(), "a refused file without a reason");
    CGameManager::clearRiggedDecks();
    return 0;
}
