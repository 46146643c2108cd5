#pragma once
// Runs one of the system's command-line tools (lame, espeak-ng) and waits for it. The child
// gets no pipes of ours, so many can run from worker threads at once without holding each
// other open; its output goes to /dev/null.

#include <string>
#include <vector>

namespace assetgen {

// The tool's exit status, or -1 when it could not be started (logged).
int RunTool(const std::vector<std::string>& argv);

}  // namespace assetgen
