// The card atlas, rendered in-process: the cells the table cuts are there, the faces can be
// told apart, the marks laid over a hand card keep it visible, and the drawing is repeatable.

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "base/Log.h"
#include "tools/assetgen/cards/CardArt.h"

namespace {

namespace fs = std::filesystem;
using assetgen::kGameCardSheet;

fs::path MakeTempDir() {
    std::string tmpl = (fs::temp_directory_path() / "nuri-cards-XXXXXX").string();
    const char* made = mkdtemp(tmpl.data());
    return made ? fs::path(made) : fs::path();
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const Cell* FindCell(const char* name) {
    for (int i = 0; i < kGameCardSheet.cellCount; ++i)
        if (std::strcmp(kGameCardSheet.cells[i].name, name) == 0) return &kGameCardSheet.cells[i];
    return nullptr;
}

// The sheet is drawn once for the whole suite; each test reads pixels from it.
class CardSheet : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = MakeTempDir();
        ASSERT_FALSE(dir_.empty());
        ASSERT_TRUE(assetgen::WriteCardSheet(dir_.string()));
        file_ = dir_ / kGameCardSheet.folder / kGameCardSheet.file;
        surface_ = cairo_image_surface_create_from_png(file_.c_str());
        ASSERT_EQ(cairo_surface_status(surface_), CAIRO_STATUS_SUCCESS);
    }
    static void TearDownTestSuite() {
        cairo_surface_destroy(surface_);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    static int Alpha(int x, int y) { return Pixel(x, y) >> 24; }
    static uint32_t Pixel(int x, int y) {
        const unsigned char* data = cairo_image_surface_get_data(surface_);
        const int stride = cairo_image_surface_get_stride(surface_);
        return reinterpret_cast<const uint32_t*>(data + y * stride)[x];
    }
    static int CountAlpha(const CellRect& r, bool opaque) {
        int n = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) n += opaque ? Alpha(x, y) == 255 : Alpha(x, y) == 0;
        return n;
    }
    // How many pixels of two equal-sized cells differ visibly in any channel.
    static int CountDifferent(const CellRect& a, const CellRect& b) {
        int n = 0;
        for (int y = 0; y < a.h; ++y)
            for (int x = 0; x < a.w; ++x) {
                const uint32_t p = Pixel(a.x + x, a.y + y), q = Pixel(b.x + x, b.y + y);
                for (int shift = 0; shift < 32; shift += 8) {
                    const int d = static_cast<int>((p >> shift) & 0xff) - static_cast<int>((q >> shift) & 0xff);
                    if (d > 24 || d < -24) {
                        ++n;
                        break;
                    }
                }
            }
        return n;
    }

    static fs::path dir_;
    static fs::path file_;
    static cairo_surface_t* surface_;
};

fs::path CardSheet::dir_;
fs::path CardSheet::file_;
cairo_surface_t* CardSheet::surface_ = nullptr;

TEST_F(CardSheet, EveryCellIsInsideTheImageNamedOnceAndNotBlank) {
    ASSERT_EQ(cairo_image_surface_get_width(surface_), kGameCardSheet.width);
    ASSERT_EQ(cairo_image_surface_get_height(surface_), kGameCardSheet.height);
    std::set<std::string> names;
    for (int i = 0; i < kGameCardSheet.cellCount; ++i) {
        const Cell& c = kGameCardSheet.cells[i];
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(names.insert(c.name).second);
        ASSERT_GE(c.rect.x, 0);
        ASSERT_GE(c.rect.y, 0);
        ASSERT_LE(c.rect.x + c.rect.w, kGameCardSheet.width);
        ASSERT_LE(c.rect.y + c.rect.h, kGameCardSheet.height);
        const int area = c.rect.w * c.rect.h;
        EXPECT_GT(area - CountAlpha(c.rect, false), area / 10) << "cell is (nearly) empty";
    }
}

// The rectangles the table cuts: picture p on the 8-column grid, the bonus pictures and the
// pieces in the two right-hand columns.
TEST_F(CardSheet, CellsSitWhereTheTableCutsThem) {
    for (int pic = 0; pic < 51; ++pic) {
        const Cell* c = FindCell(("card_" + std::to_string(pic)).c_str());
        ASSERT_NE(c, nullptr) << pic;
        const int x = pic < 48 ? 98 * (pic % 8) : 784, y = pic < 48 ? 144 * (pic / 8) : 144 * (pic - 48);
        EXPECT_EQ(c->rect.x, x) << pic;
        EXPECT_EQ(c->rect.y, y) << pic;
        EXPECT_EQ(c->rect.w, 98) << pic;
        EXPECT_EQ(c->rect.h, 144) << pic;
    }
    struct Expected {
        const char* name;
        CellRect rect;
    };
    // The table's pieces: name and the rectangle it cuts.
    constexpr Expected kPieces[] = {
        {"bomb_dummy", {784, 432, 98, 144}},   {"bomb_hint", {784, 576, 98, 144}},
        {"card_back", {784, 720, 98, 144}},    {"card_shadow", {882, 0, 98, 144}},
        {"hint_corner_tl", {882, 144, 50, 72}}, {"hint_corner_br", {882, 216, 50, 72}},
        {"hint_arrow_0", {882, 290, 98, 72}},   {"hint_arrow_1", {882, 362, 98, 72}},
        {"shake_hint", {882, 432, 98, 144}},   {"next_card_icon", {882, 720, 98, 144}},
    };
    for (const Expected& e : kPieces) {
        const Cell* c = FindCell(e.name);
        ASSERT_NE(c, nullptr) << e.name;
        EXPECT_EQ(std::memcmp(&c->rect, &e.rect, sizeof e.rect), 0) << e.name;
    }
}

// Two faces that look alike would make the player misread a capture: every face and the back
// must differ from every other in a visible share of their pixels, the two junk of a month too.
TEST_F(CardSheet, FacesAndBackAreAllDistinct) {
    std::vector<const Cell*> faces;
    for (int pic = 0; pic < 51; ++pic) faces.push_back(FindCell(("card_" + std::to_string(pic)).c_str()));
    faces.push_back(FindCell("card_back"));
    faces.push_back(FindCell("bomb_dummy"));
    for (const Cell* c : faces) ASSERT_NE(c, nullptr);
    const int minDifferent = 98 * 144 / 20;
    for (size_t i = 0; i < faces.size(); ++i)
        for (size_t j = i + 1; j < faces.size(); ++j)
            EXPECT_GT(CountDifferent(faces[i]->rect, faces[j]->rect), minDifferent)
                << faces[i]->name << " looks like " << faces[j]->name;
}

// A face must hide what lies under it; the marks laid over a hand card must not.
TEST_F(CardSheet, FacesAreSolidAndMarksLeaveTheCardVisible) {
    constexpr const char* kSolid[] = {"card_0", "card_28", "card_44", "card_47", "card_50",
                                      "card_back", "bomb_dummy"};
    for (const char* name : kSolid) {
        const CellRect r = FindCell(name)->rect;
        const CellRect inner{r.x + 4, r.y + 4, r.w - 8, r.h - 8};
        EXPECT_EQ(CountAlpha(inner, true), inner.w * inner.h) << name;
    }
    constexpr const char* kMarks[] = {"bomb_hint", "shake_hint", "hint_corner_tl", "hint_corner_br",
                                      "hint_arrow_0", "hint_arrow_1", "next_card_icon"};
    for (const char* name : kMarks) {
        const CellRect r = FindCell(name)->rect;
        EXPECT_GT(CountAlpha(r, false), r.w * r.h / 3) << name;
    }
    const CellRect shadow = FindCell("card_shadow")->rect;
    EXPECT_EQ(CountAlpha(shadow, true), 0) << "the shadow must stay translucent";
}

// The second hint arrow and the shake mark share two pixel rows; anything drawn there would
// show as a sliver at the edge of the other.
TEST_F(CardSheet, SharedEdgeRowsStayClear) {
    const CellRect arrow = FindCell("hint_arrow_1")->rect;
    const CellRect shake = FindCell("shake_hint")->rect;
    ASSERT_GT(arrow.y + arrow.h, shake.y);
    const CellRect shared{shake.x, shake.y, shake.w, arrow.y + arrow.h - shake.y};
    EXPECT_EQ(CountAlpha(shared, false), shared.w * shared.h);
}

TEST_F(CardSheet, RedrawingGivesTheSameBytes) {
    const fs::path again = MakeTempDir();
    ASSERT_TRUE(assetgen::WriteCardSheet(again.string()));
    const std::string first = ReadBytes(file_);
    EXPECT_FALSE(first.empty());
    EXPECT_TRUE(first == ReadBytes(again / kGameCardSheet.folder / kGameCardSheet.file));
    std::error_code ec;
    fs::remove_all(again, ec);
}

TEST(CardSheetWrite, UnwritableRootFailsWithOneLogLine) {
    const fs::path dir = MakeTempDir();
    ASSERT_FALSE(dir.empty());
    const fs::path blocker = dir / "not-a-folder";
    std::ofstream(blocker) << "x";
    NuriLogSetQuiet(true);
    const int before = NuriLogLineCount();
    EXPECT_FALSE(assetgen::WriteCardSheet((blocker / "res").string()));
    EXPECT_EQ(NuriLogLineCount() - before, 1);
    NuriLogSetQuiet(false);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
