// A window on a CPU keeps its last frame and redraws only the rectangles that changed. Over
// real runs of the host (a played game at the table; menus, popups, scrolling and the
// background from launch on), every frame drawn that way must equal, pixel for pixel, the
// same frame drawn whole, at window sizes that scale the picture down, not at all, and up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "tests/platform/HostRun.h"

namespace {

using namespace hostrun;

std::string Tail(const std::string& text) { return text.substr(text.size() > 3000 ? text.size() - 3000 : 0); }

// Runs the host with the check at an output size; `options` play the run.
void ExpectEveryFrameWhole(const char* size, const std::vector<std::string>& options)
{
    if (!HaveResources()) GTEST_SKIP() << "no generated resources under " << NURI_RESOURCE_DIR;
    TempDir tmp;
    std::vector<std::string> argv = {kHost, "--headless", "--clock", "1767225600", "--save-dir",
                                     (tmp.path() / "saves").string(), "--check-redraw", size};
    argv.insert(argv.end(), options.begin(), options.end());
    Result r = RunHost(argv, tmp.path(), 400);
    ASSERT_EQ(r.exitCode, 0) << Tail(r.out) << Tail(r.err);
    std::smatch m;
    const std::regex summary("redraw check: (\\d+) frames, (\\d+) of them redrawn in part, (\\d+) differ");
    ASSERT_TRUE(std::regex_search(r.out, m, summary)) << Tail(r.out);
    const long frames = std::stol(m[1]), partial = std::stol(m[2]), differ = std::stol(m[3]);
    EXPECT_EQ(differ, 0) << Tail(r.out);
    EXPECT_GT(frames, 1000);
    // A check where every frame was drawn whole would prove nothing.
    EXPECT_GT(partial, frames / 2) << "most frames of a game change only a little";
}

// Each run is its own CTest entry (the check draws every frame twice, so they take a while):
// the build runs them side by side.

// The deal, plays, captures, effects and the settlement's popups, scaled down to the picture
// of a window on a 1280 x 1024 screen.
TEST(HostRedrawCheck, TableScaledDown) { ExpectEveryFrameWhole("518x921", {"--table", "0", "--autoplay", "1"}); }

// Launch, the start and title scenes, the menu with its board, popups, drags through the
// channel list and the background, by a random user, unscaled.
TEST(HostRedrawCheck, MenusUnscaled) { ExpectEveryFrameWhole("540x960", {"--monkey", "40", "--seed", "20270103"}); }

// Another user's run, scaled up.
TEST(HostRedrawCheck, MenusScaledUp) { ExpectEveryFrameWhole("562x1000", {"--monkey", "25", "--seed", "5"}); }

}  // namespace
