/*
 * Runs the host binary for nine seconds on a virtual X display and judges the run by what it
 * leaves: the stop time it prints, a JSON dump of its scene and a screenshot.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/platform/DumpJson.h"
#include "tests/platform/HostRun.h"

namespace {

using namespace hostrun;
namespace fs = std::filesystem;

// A real window on a virtual X display, with the real clock and an injected back key: at the
// table's first turn it opens the give-up question.
TEST(HostWindow, RunsInAWindowAndWritesItsScreen)
{
    TempDir tmp;
    fs::path shot = tmp.path() / "window.png", dump = tmp.path() / "asked.json";
    // The times depend on each other: back at 7.5, dump at 8.2 and shot at 8.3 all fall before the
    // end at 9, and the dump must come after the key.
    Result r = RunHost({NURI_XVFB_RUN, "-a", "-s", "-screen 0 720x1280x24", NURI_HOST_BINARY, "--table", "0", "--clock",
                        "1767000000", "--seconds", "9", "--save-dir", tmp.path().string(), "--back", "7.5", "--dump",
                        "8.2:" + dump.string(), "--shot", "8.3:" + shot.string()},
                       tmp.path(), 120);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    // "stopped after " is 14 characters long, so atof starts right at the number.
    double stopped = std::atof(r.out.c_str() + r.out.find("stopped after ") + 14);
    EXPECT_GE(stopped, 9.0) << r.out;
    EXPECT_LT(stopped, 10.0) << r.out;
    dumpjson::Value doc;
    std::string error;
    ASSERT_TRUE(dumpjson::Reader::Parse(hostrun::ReadAll(dump), doc, error)) << error;
    EXPECT_EQ(dumpjson::AtPath(doc["scene"], "/mainlayer/2002").size(), 1u) << "the back key did not reach the table";

    Picture p = Look(shot);
    ASSERT_TRUE(p.loaded) << r.err;
    EXPECT_GT(p.width, 0);
    fs::copy_file(shot, hostrun::KeptPicture("host_window.png"), fs::copy_options::overwrite_existing);
    // Without the generated pictures the colour count proves nothing, so only the shot's loading
    // and width are checked.
    if (fs::exists(fs::path(NURI_RESOURCE_DIR) / "pzImage" / "game" / "game_card.png")) {
        EXPECT_GT(p.colours, 20u) << "the window's screen is nearly blank";
    }
}

}  // namespace
