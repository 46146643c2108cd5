// Any bytes as the desktop stand-in's leaderboard file: reading it never crashes, a score sent
// afterwards is kept when it is the best, and the next run reads every board exactly as this
// one left it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/Log.h"
#include "platform/desktop/DesktopBridge.h"
#include "tools/fuzz/FuzzDir.h"

namespace {

constexpr int kBoards = 4;

void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "broken property: %s\n", what);
    std::abort();
}

void Send(DesktopBridge& bridge, int board, int64_t value) {
    const JavaArg args[2] = {{board, nullptr}, {value, nullptr}};
    bridge.CallVoid("com/hblib/assist/G", "SendLeaderBoard", "(IJ)V", args);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    NuriLogSetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The last bytes choose the score sent after the load; the rest is the file.
    int board = 0;
    int64_t value = 0;
    if (size >= 9) {
        board = data[size - 9] % kBoards;
        std::memcpy(&value, data + size - 8, sizeof value);
        size -= 9;
    }
    fuzzdir::Clear();
    fuzzdir::WriteFile(DesktopBridge::kLeaderboardFile, data, size);

    uint64_t shown[kBoards];
    {
        DesktopBridge bridge(fuzzdir::Path());
        const uint64_t before = bridge.BestScore(board);
        Send(bridge, board, value);
        const uint64_t after = bridge.BestScore(board);
        if (value >= 0) {
            const uint64_t sent = static_cast<uint64_t>(value);
            Require(after == (sent > before ? sent : before), "a sent score was not kept");
        } else {
            Require(after == before, "a negative score changed the board");
        }
        for (int b = 0; b < kBoards; ++b) shown[b] = bridge.BestScore(b);
    }

    // The next run reads the board exactly as this one left it.
    DesktopBridge next(fuzzdir::Path());
    for (int b = 0; b < kBoards; ++b)
        Require(next.BestScore(b) == shown[b], "a board changed over a restart");
    return 0;
}
