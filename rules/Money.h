#pragma once
#include <cstdint>
#include <limits>

// Money in 냥 is unsigned 64-bit, and a record read from a damaged file (or a very long lucky
// run) may already sit near the top. A sum that would pass the top stays at the top instead of
// wrapping round to almost nothing, so every addition of money is made here, by the rules and
// the application alike.
inline uint64_t AddMoney(uint64_t money, uint64_t amount)
{
    constexpr uint64_t kTop = std::numeric_limits<uint64_t>::max();
    return money > kTop - amount ? kTop : money + amount;
}
