// The game's one font can draw every character of every text the game shows.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

namespace {

// Code points of a UTF-8 text; a broken byte sequence yields U+FFFD.
std::set<uint32_t> CodePoints(const std::string& s) {
    std::set<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The top bits of the lead byte give the length: 110 means two bytes, 1110 three, 11110
        // four. A stray continuation byte matches none of them and gets 0, which the next check
        // treats as broken.
        const int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
            out.insert(0xFFFD);
            // Moves on by a single byte, so decoding picks up again at the next valid lead byte.
            ++i;
            continue;
        }
        // The mask strips the length bits from the lead byte. For EA B0 80, length 3 gives mask 0F
        // and so 0A; adding six bits from each following byte makes 2B0, then AC00.
        uint32_t cp = len == 1 ? c : c & (0xFF >> (len + 1));
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
        out.insert(cp);
        i += static_cast<size_t>(len);
    }
    return out;
}

TEST(FontFile, HasAGlyphForEveryCharacterOfTheGameTexts) {
    std::ifstream in(std::string(NURI_TEST_SOURCE_DIR) + "/game_texts.txt");
    ASSERT_TRUE(in) << "fixture missing";
    std::set<uint32_t> needed;
    int hangul = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        for (uint32_t cp : CodePoints(line)) {
            // Spaces and control characters need no glyph.
            if (cp > ' ') needed.insert(cp);
        }
    }
    for (uint32_t cp : needed) hangul += (cp >= 0xAC00 && cp <= 0xD7A3) ? 1 : 0;
    ASSERT_GT(hangul, 100) << "the fixture lost its texts";
    EXPECT_EQ(needed.count(0xFFFD), 0u) << "the fixture is not UTF-8";

    FT_Library lib = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&lib), 0);
    FT_Face face = nullptr;
    const std::string font = std::string(NURI_RESOURCE_DIR) + "/font/font.ttf";
    ASSERT_EQ(FT_New_Face(lib, font.c_str(), 0, &face), 0) << font;
    std::string missing;
    for (uint32_t cp : needed) {
        // FreeType returns index 0 for a character the font lacks. Collecting all of them lets one
        // failure list every gap.
        if (FT_Get_Char_Index(face, cp) == 0) {
            char code[16];
            std::snprintf(code, sizeof code, " U+%04X", static_cast<unsigned>(cp));
            missing += code;
        }
    }
    EXPECT_TRUE(missing.empty()) << "no glyph for" << missing;
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
}

}  // namespace
