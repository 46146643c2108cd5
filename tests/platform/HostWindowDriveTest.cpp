// The game in a real window on a virtual X display, played by xdotool the way a user plays it
// (drive_window.sh says what it does). Its pictures of the window are kept.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/platform/HostRun.h"

namespace {

using namespace hostrun;
namespace fs = std::filesystem;

uint32_t Card32(const std::string& bytes, size_t at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// An xwd picture of a 24- or 32-bit TrueColor window, written as a PNG. False when it is not
// one.
bool XwdToPng(const fs::path& xwd, const fs::path& png)
{
    const std::string b = ReadAll(xwd);
    if (b.size() < 100) return false;
    const uint32_t headerSize = Card32(b, 0), format = Card32(b, 8), width = Card32(b, 16), height = Card32(b, 20),
                   byteOrder = Card32(b, 28), bitsPerPixel = Card32(b, 44), bytesPerLine = Card32(b, 48),
                   colours = Card32(b, 76);
    const size_t data = size_t(headerSize) + size_t(colours) * 12;
    if (format != 2 || bitsPerPixel != 32 || width == 0 || height == 0 ||
        b.size() < data + size_t(bytesPerLine) * height)
        return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, int(width), int(height), 32, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) return false;
    for (uint32_t y = 0; y < height; ++y) {
        auto* out = static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
        const auto* in = reinterpret_cast<const unsigned char*>(b.data() + data + size_t(y) * bytesPerLine);
        for (uint32_t x = 0; x < width; ++x, in += 4) {
            // 0x00RRGGBB, least significant byte first unless the file says otherwise.
            const uint32_t v = byteOrder == 0 ? uint32_t(in[0]) | uint32_t(in[1]) << 8 | uint32_t(in[2]) << 16
                                              : uint32_t(in[3]) | uint32_t(in[2]) << 8 | uint32_t(in[1]) << 16;
            out[4 * x] = uint8_t(v >> 16);
            out[4 * x + 1] = uint8_t(v >> 8);
            out[4 * x + 2] = uint8_t(v);
            out[4 * x + 3] = 255;
        }
    }
    const bool ok = IMG_SavePNG(s, png.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool Dark(SDL_Color c) { return c.r < 8 && c.g < 8 && c.b < 8; }

// A pixel of a picture by window pixel (x right, y down).
SDL_Color Pixel(const hostrun::Picture& p, int x, int y)
{
    return p.pixels[size_t(y) * size_t(p.width) + size_t(x)];
}

TEST(HostWindowDrive, AUserPlaysFromLaunchToATableAndClosesTheWindow)
{
    const std::string xvfb = NURI_XVFB_RUN, xdotool = NURI_XDOTOOL, xwd = NURI_XWD, closer = NURI_X_CLOSE;
    if (xvfb.empty() || xdotool.empty() || xwd.empty() || closer.empty())
        GTEST_SKIP() << "the window test needs xvfb-run, xdotool, xwd (x11-apps) and Xlib; missing:"
                     << (xvfb.empty() ? " xvfb-run" : "") << (xdotool.empty() ? " xdotool" : "")
                     << (xwd.empty() ? " xwd" : "") << (closer.empty() ? " Xlib" : "");
    if (!fs::exists(fs::path(NURI_RESOURCE_DIR) / "pzImage" / "menu" / "title_bg.jpg"))
        GTEST_SKIP() << "no generated pictures under " << NURI_RESOURCE_DIR;

    TempDir tmp;
    Result r = RunHost({xvfb, "-a", "-s", "-screen 0 1280x1280x24", "/bin/sh", NURI_DRIVE_SCRIPT, tmp.path().string(),
                        NURI_HOST_BINARY, closer},
                       tmp.path(), 240);
    const std::string steps = ReadAll(tmp.path() / "steps.txt");
    const std::string host = ReadAll(tmp.path() / "host.out") + ReadAll(tmp.path() / "host.err");
    ASSERT_EQ(r.exitCode, 0) << steps << "\n" << r.err << "\n" << host;
    EXPECT_NE(steps.find("turns 3"), std::string::npos) << steps;
    EXPECT_NE(steps.find("a turn by click"), std::string::npos) << steps;
    EXPECT_NE(steps.find("a turn by key 1"), std::string::npos) << "the number key played no card\n" << steps;
    // The close button ends the application as the Java part's finish does.
    EXPECT_NE(host.find("(the game ended)"), std::string::npos) << host;

    std::vector<std::string> names = {"start", "title", "daily", "menu", "dealt", "turns", "leave", "back"};
    std::vector<hostrun::Picture> pictures;
    for (const std::string& name : names) {
        const fs::path png = hostrun::KeptPicture("window_" + name + ".png");
        ASSERT_TRUE(XwdToPng(tmp.path() / (name + ".xwd"), png)) << name;
        pictures.push_back(hostrun::Look(png));
        ASSERT_TRUE(pictures.back().loaded) << name;
    }
    // 900 x 1000: the picture is 562 x 1000, with black bars of 169 pixels left and right.
    for (size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const hostrun::Picture& p = pictures[i];
        ASSERT_EQ(p.width, 900);
        ASSERT_EQ(p.height, 1000);
        for (int y : {10, 500, 990}) {
            EXPECT_TRUE(Dark(Pixel(p, 20, y))) << "the left bar at " << y;
            EXPECT_TRUE(Dark(Pixel(p, 880, y))) << "the right bar at " << y;
        }
        EXPECT_GT(p.colours, 30u) << "the picture is nearly blank";
    }
    // The leave question stands over the table, and is gone again after the second Escape.
    const hostrun::Picture &leave = pictures[6], &back = pictures[7];
    int changed = 0;
    for (int y = 300; y < 700; y += 10)
        for (int x = 250; x < 650; x += 10) {
            const SDL_Color a = Pixel(leave, x, y), b = Pixel(back, x, y);
            changed += a.r != b.r || a.g != b.g || a.b != b.b;
        }
    EXPECT_GT(changed, 400) << "the leave question did not show, or did not go";
}

}  // namespace
