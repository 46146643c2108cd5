// Every sheet the game cuts, read back from the resource folder and held against the manifest:
// the file is there and decodes, has the size the cells assume, every cell lies inside it and
// has something drawn in it, cells that overlap share only clear pixels, no cell's art crosses
// into the cell beside it, animation frames differ, full-screen pictures are opaque JPEG and
// the others carry alpha.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "tools/assetgen/draw/ImageFile.h"
#include "tools/assetgen/manifest/Manifest.h"

namespace assetgen {
namespace {

std::string PathOf(const Sheet& s) { return std::string(NURI_RESOURCE_DIR) + "/" + s.folder + s.file; }

bool HasSuffix(const std::string& s, const char* tail) {
    std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

struct CellInk {
    int covered = 0;   // pixels with any alpha
    bool varied = false;  // more than one colour
};

CellInk InkOf(const ImageFile& img, const CellRect& r) {
    CellInk ink;
    uint32_t first = img.Pixel(r.x, r.y);
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            uint32_t px = img.Pixel(x, y);
            if ((px >> 24) != 0) ++ink.covered;
            if (px != first) ink.varied = true;
        }
    }
    return ink;
}

class SheetFiles : public ::testing::TestWithParam<const Sheet*> {};

TEST_P(SheetFiles, MatchesManifest) {
    const Sheet& s = *GetParam();
    ImageFile img(PathOf(s));
    ASSERT_TRUE(img.ok()) << PathOf(s);
    EXPECT_EQ(img.width(), s.width);
    EXPECT_EQ(img.height(), s.height);

    std::string file = s.file;
    if (s.opaque) {
        EXPECT_TRUE(HasSuffix(file, ".jpg")) << "full-screen pictures are JPEG";
        EXPECT_TRUE(img.isJpeg());
    } else {
        EXPECT_TRUE(HasSuffix(file, ".png"));
        // A sheet of cells needs clear pixels between and around its pictures.
        bool anyClear = false;
        for (int y = 0; y < img.height() && !anyClear; ++y) {
            for (int x = 0; x < img.width() && !anyClear; ++x) anyClear = (img.Pixel(x, y) >> 24) == 0;
        }
        EXPECT_TRUE(anyClear) << file << " has no transparent pixel";
    }

    for (int i = 0; i < s.cellCount; ++i) {
        const Cell& c = s.cells[i];
        SCOPED_TRACE(file + " cell " + c.name);
        ASSERT_GT(c.rect.w, 0);
        ASSERT_GT(c.rect.h, 0);
        ASSERT_GE(c.rect.x, 0);
        ASSERT_GE(c.rect.y, 0);
        ASSERT_LE(c.rect.x + c.rect.w, s.width);
        ASSERT_LE(c.rect.y + c.rect.h, s.height);
        CellInk ink = InkOf(img, c.rect);
        // A cell must show something: a few percent of it drawn, in more than one colour.
        EXPECT_GE(ink.covered * 50, c.rect.w * c.rect.h) << "cell is (nearly) blank";
        EXPECT_TRUE(ink.varied) << "cell is one flat colour";
    }

    // The frames of a character sheet are played one after another: two equal frames would
    // make the figure stand still.
    if (file.find("cha_") != std::string::npos) {
        for (int i = 0; i < s.cellCount; ++i) {
            for (int j = i + 1; j < s.cellCount; ++j) {
                const CellRect& a = s.cells[i].rect;
                const CellRect& b = s.cells[j].rect;
                if (a.w != b.w || a.h != b.h) continue;
                bool same = true;
                for (int y = 0; y < a.h && same; ++y) {
                    for (int x = 0; x < a.w && same; ++x) {
                        same = img.Pixel(a.x + x, a.y + y) == img.Pixel(b.x + x, b.y + y);
                    }
                }
                EXPECT_FALSE(same) << file << ": frames " << s.cells[i].name << " and "
                                   << s.cells[j].name << " are the same picture";
            }
        }
    }

    // Cells may share a strip only where nothing is drawn; otherwise cutting one shows a
    // sliver of its neighbour.
    for (int i = 0; i < s.cellCount; ++i) {
        for (int j = i + 1; j < s.cellCount; ++j) {
            const CellRect& a = s.cells[i].rect;
            const CellRect& b = s.cells[j].rect;
            int x0 = std::max(a.x, b.x), x1 = std::min(a.x + a.w, b.x + b.w);
            int y0 = std::max(a.y, b.y), y1 = std::min(a.y + a.h, b.y + b.h);
            if (x0 >= x1 || y0 >= y1) continue;
            int drawn = 0;
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) drawn += (img.Pixel(x, y) >> 24) != 0;
            }
            EXPECT_EQ(drawn, 0) << file << ": " << s.cells[i].name << " and " << s.cells[j].name
                                << " overlap over drawn pixels";
        }
    }
}

// The card atlas lays its faces edge to edge, drawn pixels on both sides of every shared edge;
// the cells of every other sheet are separate pictures with clear pixels around each.
bool CellsMeetEdgeToEdge(const Sheet& s) { return std::string(s.file) == "game_card.png"; }

// A motif that reaches past its cell's edge shows as a speck at the edge of the cell beside it.
// Drawn pixels straddling an edge two cells share are that motif crossing over.
TEST_P(SheetFiles, ArtStaysInsideItsCell) {
    const Sheet& s = *GetParam();
    if (s.opaque || CellsMeetEdgeToEdge(s)) GTEST_SKIP() << s.file << " cells meet edge to edge";
    ImageFile img(PathOf(s));
    ASSERT_TRUE(img.ok()) << PathOf(s);
    auto drawn = [&](int x, int y) { return (img.Pixel(x, y) >> 24) != 0; };
    for (int i = 0; i < s.cellCount; ++i) {
        for (int j = 0; j < s.cellCount; ++j) {
            const CellRect& a = s.cells[i].rect;
            const CellRect& b = s.cells[j].rect;
            int across = 0;
            if (b.x == a.x + a.w) {  // b is right of a
                for (int y = std::max(a.y, b.y); y < std::min(a.y + a.h, b.y + b.h); ++y)
                    across += drawn(b.x - 1, y) && drawn(b.x, y);
            }
            if (b.y == a.y + a.h) {  // b is below a
                for (int x = std::max(a.x, b.x); x < std::min(a.x + a.w, b.x + b.w); ++x)
                    across += drawn(x, b.y - 1) && drawn(x, b.y);
            }
            EXPECT_EQ(across, 0) << s.file << ": art crosses between " << s.cells[i].name
                                 << " and " << s.cells[j].name;
        }
    }
}

std::string SheetName(const ::testing::TestParamInfo<const Sheet*>& info) {
    std::string n = std::string(info.param->folder) + info.param->file;
    for (char& ch : n) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return n;
}

std::vector<const Sheet*> Sheets() {
    int count = 0;
    const Sheet* const* all = AllSheets(&count);
    return std::vector<const Sheet*>(all, all + count);
}

INSTANTIATE_TEST_SUITE_P(AllSheets, SheetFiles, ::testing::ValuesIn(Sheets()), SheetName);

// Mistakes in the tables themselves: two sheets written to one file or two cells with one name.
TEST(Manifest, NamesAreUnique) {
    std::set<std::string> files;
    for (const Sheet* s : Sheets()) {
        EXPECT_TRUE(files.insert(std::string(s->folder) + s->file).second) << s->file;
        std::set<std::string> names;
        for (int i = 0; i < s->cellCount; ++i) {
            EXPECT_TRUE(names.insert(s->cells[i].name).second) << s->file << " repeats "
                                                                << s->cells[i].name;
        }
    }
}

// The fixed names the game loads by; a renamed sheet would leave the game without a picture.
TEST(Manifest, HoldsTheSheetsLoadedByName) {
    // Folder and file of sheets the game opens by name, with whether they must be opaque.
    struct Named {
        const char* folder;
        const char* file;
        bool opaque;
    };
    constexpr Named kNamed[] = {
        {"pzImage/game/", "game_bg_0.jpg", true},
        {"pzImage/menu/", "main_bg.jpg", true},
        {"pzImage/menu/", "title_bg.jpg", true},
        {"pzImage/game/", "game_card.png", false},
        {"pzImage/menu/", "btn_1.png", false},
        {"pzImage/menu/", "pop_title.png", false},
        {"pzImage/effect/", "game_eff_2.png", false},
    };
    for (const Named& n : kNamed) {
        const Sheet* s = FindSheet(n.folder, n.file);
        ASSERT_NE(s, nullptr) << n.folder << n.file;
        EXPECT_EQ(s->opaque, n.opaque) << n.file;
    }
    EXPECT_EQ(FindSheet("pzImage/menu/", "no_such.png"), nullptr);
}

}  // namespace
}  // namespace assetgen
