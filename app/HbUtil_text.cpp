/*
 * Formats numbers and durations as display text. Amounts come out abbreviated, split into Korean
 * units, comma-grouped or as plain digits, depending on type and language, with an optional
 * currency suffix. Durations become colon-separated fields starting at hours, minutes or seconds.
 */
#include "app/HbUtil.h"

#include <cinttypes>
#include <cstdio>

namespace {

// Korean myriad units by (digits after the group) / 4; row 0 is never produced.
constexpr const char* kKoreanUnits[] = {"천", "만", "억", "조", "경", "해", "자",
                                        "양", "구", "간", "정", "재", "극"};
// English abbreviations by (digits - leading digits - 3) / 3.
constexpr const char* kEnglishUnits[] = {"K", "M", "B", "T", "QD", "QT"};
// Currency suffix by language index (0 English, 1 Korean).
constexpr const char* kCurrency[] = {" Coins", "냥"};

constexpr int kEnglishUnitCount = sizeof kEnglishUnits / sizeof kEnglishUnits[0];
constexpr int kKoreanUnitCount = sizeof kKoreanUnits / sizeof kKoreanUnits[0];
constexpr int kCurrencyCount = sizeof kCurrency / sizeof kCurrency[0];

void appendPadded(std::string& out, long long value, bool pad) {
    char buf[24];
    std::snprintf(buf, sizeof buf, pad && value <= 9 ? "%02lld" : "%lld", value);
    out += buf;
}

}  // namespace

std::string HbUtil::SetDigitNumText(int64_t value, int type, int maxGroups, bool withUnit,
                                    int language) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%" PRId64, value);
    const std::string s = digits;
    const int n = static_cast<int>(s.size());
    std::string out;

    if (type == 1 && language == 0 && n > 6) {
        // One to three leading digits stay before the point. For 1234567, n is 7 and h is 1, so
        // the text is "1", then ".23", and unit (7 - 1 - 3) / 3 = 1 adds "M". Further digits are
        // cut, not rounded: 1999999 shows 1.99M.
        const int h = n % 3 == 0 ? 3 : n % 3;
        out.append(s, 0, static_cast<size_t>(h));
        if (s[h] != '0' || s[h + 1] != '0') {
            out += '.';
            out.append(s, static_cast<size_t>(h), 2);
        }
        int unit = (n - h - 3) / 3;
        if (unit >= kEnglishUnitCount) unit = kEnglishUnitCount - 1;
        out += kEnglishUnits[unit];
    } else {
        // English amounts too short to abbreviate fall back to comma groups.
        const int walkType = (type == 1 && language == 0) ? 0 : type;
        const int groupSize = walkType == 1 ? 4 : 3;
        bool skipping = false;
        int groups = 0;
        for (int i = 0; i < n; ++i) {
            // Digits still to come after this one; a separator is due when r is a non-zero
            // multiple of the group size.
            const int r = n - 1 - i;
            if (walkType == 1) {
                // Drops the leading zeros of a later group. The continue also jumps over the unit
                // below, so an all-zero group leaves no unit: 100002345 becomes 1억2345.
                if (skipping && s[i] == '0') continue;
                skipping = false;
            }
            out += s[i];
            if (walkType == 2 || r <= 0 || r % groupSize != 0) continue;
            if (walkType == 1) {
                const int unit = r / 4;
                out += kKoreanUnits[unit < kKoreanUnitCount ? unit : kKoreanUnitCount - 1];
                skipping = true;
            } else {
                out += ',';
            }
            ++groups;
            // Cuts after the unit just written: 12345678 in Korean units with maxGroups 1 gives
            // 1234만. Zero or less shows all groups.
            if (maxGroups > 0 && groups >= maxGroups) break;
        }
    }

    if (withUnit && language >= 0 && language < kCurrencyCount) out += kCurrency[language];
    return out;
}

std::string HbUtil::SetDigitNumTime(int seconds, int firstField, bool pad) {
    // Negative durations show as zero.
    long long s = seconds < 0 ? 0 : seconds;
    std::string out;
    if (firstField <= 0) {
        const long long h = s / 3600;
        s -= 3600 * h;
        appendPadded(out, h, pad);
        out += ':';
    }
    // Without an hours field the minutes take in the hours: 3725 seconds padded is 01:02:05 from
    // field 0 but 62:05 from field 1.
    if (firstField <= 1) {
        appendPadded(out, s / 60, pad);
        out += ':';
        s %= 60;
    }
    if (firstField <= 2) appendPadded(out, s, pad);
    return out;
}
