#include <gtest/gtest.h>

#include <string>

#include "tests/platform/HostRun.h"

namespace {

using hostrun::Look;
using hostrun::Picture;
using hostrun::Result;
using hostrun::RunHost;
using hostrun::TempDir;
namespace fs = std::filesystem;

// A real window on a virtual X display, with the real clock and an injected touch.
TEST(HostWindow, RunsInAWindowAndWritesItsScreen)
{
    TempDir tmp;
    fs::path shot = tmp.path() / "window.png";
    Result r = RunHost({NURI_XVFB_RUN, "-a", "-s", "-screen 0 720x1280x24", NURI_HOST_BINARY, "--seconds", "2",
                    "--save-dir", tmp.path().string(), "--tap", "1.5:55,420", "--shot", "1.8:" + shot.string()},
                   tmp.path(), 120);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    double stopped = std::atof(r.out.c_str() + r.out.find("stopped after ") + 14);
    EXPECT_GE(stopped, 2.0) << r.out;
    EXPECT_LT(stopped, 3.0) << r.out;
    EXPECT_NE(r.err.find("touch at (55, 420)"), std::string::npos) << r.err;

    Picture p = Look(shot);
    ASSERT_TRUE(p.loaded) << r.err;
    EXPECT_GT(p.width, 0);
    fs::copy_file(shot, hostrun::KeptPicture("host_window.png"), fs::copy_options::overwrite_existing);
    if (fs::exists(fs::path(NURI_RESOURCE_DIR) / "pzImage" / "game" / "game_card.png")) {
        EXPECT_GT(p.colours, 20u) << "the window's screen is nearly blank";
    } else {
        // Without pictures the table is the plain felt colour.
        SDL_Color felt = p.at(270, 480);
        EXPECT_GT(felt.g, felt.r);
        EXPECT_GT(felt.g, felt.b);
    }
}

}  // namespace
