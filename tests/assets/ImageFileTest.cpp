// Writing and reading pictures: the JPEG writer's output reads back as the picture drawn, and
// a file that is missing, empty or cut short reads as no picture (with a log line), not a crash.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/Log.h"
#include "tools/assetgen/draw/Canvas.h"
#include "tools/assetgen/draw/ImageFile.h"

namespace fs = std::filesystem;

namespace assetgen {
namespace {

// Sends a small two-colour drawing through the JPEG writer and back through ImageFile, then gives
// the reader damaged files and the writers a path that cannot exist. Each test starts with an
// empty folder named by process id, so parallel processes do not collide; it is cleared before and
// after because tests in one process reuse the name. Log output is quiet during a test, but lines
// must still be counted, since the broken-file test compares NuriLogLineCount before and after
// each read.
class ImageFiles : public ::testing::Test {
protected:
    void SetUp() override {
        NuriLogSetQuiet(true);
        dir_ = fs::path(::testing::TempDir()) / ("nuri_imagefile_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        fs::remove_all(dir_);
        NuriLogSetQuiet(false);
    }
    // A 64 x 32 picture, red on the left half and blue on the right.
    static void DrawHalves(const Canvas& c) {
        cairo_set_source_rgb(c.cr(), 1, 0, 0);
        cairo_rectangle(c.cr(), 0, 0, 32, 32);
        cairo_fill(c.cr());
        cairo_set_source_rgb(c.cr(), 0, 0, 1);
        cairo_rectangle(c.cr(), 32, 0, 32, 32);
        cairo_fill(c.cr());
    }
    std::string Bytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    fs::path dir_;
};

TEST_F(ImageFiles, JpegReadsBackAsDrawn) {
    Canvas c(64, 32, true);
    DrawHalves(c);
    std::string path = (dir_ / "deep/folder/halves.jpg").string();
    // Neither deep nor folder exists yet, so success here also requires the writer to create the
    // missing parent folders.
    ASSERT_TRUE(c.WriteJpeg(path, 90));
    EXPECT_FALSE(fs::exists(path + ".part"));
    ImageFile img(path);
    ASSERT_TRUE(img.ok());
    EXPECT_TRUE(img.isJpeg());
    EXPECT_EQ(img.width(), 64);
    EXPECT_EQ(img.height(), 32);
    // JPEG is lossy, so both samples sit 24 pixels from the colour edge at x = 32 and are held to
    // loose bounds. Alpha is the top byte, then red, green and blue: pure red would be 0xffff0000.
    uint32_t left = img.Pixel(8, 16), right = img.Pixel(56, 16);
    EXPECT_EQ(left >> 24, 0xffu);
    EXPECT_GT((left >> 16) & 0xff, 200u);
    EXPECT_LT(left & 0xff, 60u);
    EXPECT_GT(right & 0xff, 200u);
    EXPECT_LT((right >> 16) & 0xff, 60u);
    EXPECT_EQ(img.Pixel(64, 0), 0u) << "outside the picture";
}

TEST_F(ImageFiles, BrokenFilesReadAsNoPicture) {
    Canvas c(64, 32, true);
    DrawHalves(c);
    ASSERT_TRUE(c.WriteJpeg((dir_ / "good.jpg").string(), 90));
    ASSERT_TRUE(c.WritePng((dir_ / "good.png").string()));
    // The shortened files are cut from pictures the writers have just made, so the missing tail is
    // their only damage.
    std::string jpeg = Bytes(dir_ / "good.jpg"), png = Bytes(dir_ / "good.png");
    // File names and the bytes written under them.
    const std::pair<const char*, std::string> kFiles[] = {
        {"empty.jpg", ""},
        {"short.jpg", jpeg.substr(0, jpeg.size() / 3)},
        {"header_only.jpg", jpeg.substr(0, 2)},
        {"garbage.jpg", std::string(500, '\x5a')},
        {"short.png", png.substr(0, png.size() / 2)},
        {"text.png", "not a picture at all"},
    };
    for (const auto& [name, bytes] : kFiles) {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before ImageFile opens the file.
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    std::string missing = (dir_ / "missing.png").string();
    for (const auto& [name, bytes] : kFiles) {
        SCOPED_TRACE(name);
        int before = NuriLogLineCount();
        ImageFile img((dir_ / name).string());
        EXPECT_FALSE(img.ok());
        EXPECT_EQ(img.width(), 0);
        EXPECT_EQ(img.Pixel(0, 0), 0u);
        EXPECT_EQ(NuriLogLineCount(), before + 1);
    }
    ImageFile none(missing);
    EXPECT_FALSE(none.ok());
}

TEST_F(ImageFiles, UnwritablePlaceFailsCleanly) {
    // A regular file cannot act as a folder, so both paths below fail whatever the permissions
    // are.
    std::ofstream(dir_ / "blocker") << "x";
    Canvas c(8, 8, false);
    EXPECT_FALSE(c.WritePng((dir_ / "blocker/a.png").string()));
    Canvas j(8, 8, true);
    EXPECT_FALSE(j.WriteJpeg((dir_ / "blocker/a.jpg").string(), 90));
}

}  // namespace
}  // namespace assetgen
