/*
 * Pins down the exact text that HbUtil makes from amounts and durations. Tables of inputs run
 * through SetDigitNumText in its Korean, English and plain forms, and through SetDigitNumTime. The
 * functions get all they need as arguments, so no fixture or clock is set up.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "app/HbUtil.h"

namespace {

struct MoneyCase {
    int64_t value;
    const char* text;
};

// The game's one money form: Korean units, at most two groups, with "냥".
TEST(MoneyText, KoreanTwoGroupsWithUnit) {
    // Groups are powers of 10000. Lower groups are cut off without rounding, and empty ones are
    // skipped without using up a place: 100000005 shows its 1억 and its 5.
    const MoneyCase cases[] = {
        {0, "0냥"},
        {5000, "5000냥"},
        {9999, "9999냥"},
        {10000, "1만냥"},
        {12345, "1만2345냥"},
        {100000, "10만냥"},
        {1000000, "100만냥"},
        {10050000, "1005만냥"},
        {100000005, "1억5냥"},
        {123456789, "1억2345만냥"},
        {199999999, "1억9999만냥"},
        {1234567890123, "1조2345억냥"},
        {10000000000000000, "1경냥"},
        {std::numeric_limits<int64_t>::max(), "922경3372조냥"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HbUtil::SetDigitNumText(c.value, 1, 2, true, 1), c.text) << c.value;
}

TEST(MoneyText, EnglishAbbreviationsTruncate) {
    // Below a million the number is written out. Above, two decimals are kept by truncation, so
    // 1239999 stays 1.23M, and trailing zeros go: 1.00M becomes 1M.
    const MoneyCase cases[] = {
        {123456, "123,456 Coins"},
        {1234567, "1.23M Coins"},
        {1239999, "1.23M Coins"},
        {1005000, "1M Coins"},
        {10000000, "10M Coins"},
        {12345678901, "12.34B Coins"},
        {std::numeric_limits<int64_t>::max(), "9.22QT Coins"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HbUtil::SetDigitNumText(c.value, 1, 2, true, 0), c.text) << c.value;
}

TEST(MoneyText, OtherFormsAndLimits) {
    struct Case {
        int64_t value;
        int type;
        int maxGroups;
        bool withUnit;
        const char* text;
    };
    // A group limit of 0 means no limit, so 123456789 keeps all three groups.
    const Case cases[] = {
        {1234567, 0, 0, false, "1,234,567"},
        {1234567, 0, 1, false, "1,"},
        {123, 0, 0, false, "123"},
        {1234567, 2, 1, false, "1234567"},
        {123456789, 1, 0, false, "1억2345만6789"},
        {100010000, 1, 0, true, "1억1만냥"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HbUtil::SetDigitNumText(c.value, c.type, c.maxGroups, c.withUnit, 1), c.text)
            << c.value << " type " << c.type;
    // Negative amounts are never shown; they must still make some text rather than fault.
    EXPECT_FALSE(HbUtil::SetDigitNumText(-123456789, 1, 2, true, 1).empty());
    // The smallest int64_t has no positive counterpart, so simply negating it would overflow.
    EXPECT_FALSE(HbUtil::SetDigitNumText(std::numeric_limits<int64_t>::min(), 1, 2, true, 0).empty());
}

TEST(TimeText, FieldsAndPadding) {
    struct Case {
        int seconds;
        int firstField;
        bool pad;
        const char* text;
    };
    // The first field takes in everything above it: 3725 seconds from minutes on is 62:05.
    // Negative time counts as zero.
    const Case cases[] = {
        {300, 1, true, "05:00"},    {59, 1, true, "00:59"},   {3725, 0, true, "01:02:05"},
        {3725, 1, true, "62:05"},   {-5, 1, true, "00:00"},   {3725, 2, true, "3725"},
        {5, 2, true, "05"},         {65, 1, false, "1:5"},    {36000, 0, true, "10:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HbUtil::SetDigitNumTime(c.seconds, c.firstField, c.pad), c.text)
            << c.seconds << " from field " << c.firstField;
}

}  // namespace
