#pragma once
// Runs the desktop host as a child process and looks at what it leaves behind.
#include <SDL.h>
#include <SDL_image.h>
#include <signal.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace hostrun {

namespace fs = std::filesystem;

struct Result {
    int exitCode = -1;  // -1: did not end by itself within the time limit
    std::string out;
    std::string err;
};

inline std::string ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A fresh directory for one test's files, removed with the object.
class TempDir {
public:
    TempDir()
    {
        std::string pattern = (fs::temp_directory_path() / "nuripae-host-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
    }
    ~TempDir()
    {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

#ifdef NURI_HOST_BINARY
// The host binary under test.
inline const std::string kHost = NURI_HOST_BINARY;
#endif

// Whether the generated resources are there, judged by one file below their folder (by default
// the card atlas every table draws); a test of the host is skipped without them.
inline bool HaveResources(const char* file = "pzImage/game/game_card.png")
{
    return fs::exists(fs::path(NURI_RESOURCE_DIR) / file);
}

// argv[0] is the program; output goes to files in `scratch`.
inline Result RunHost(const std::vector<std::string>& argv, const fs::path& scratch, int limitSeconds = 60)
{
    Result r;
    fs::path outFile = scratch / "stdout.txt", errFile = scratch / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        r.err = "could not start " + argv[0];
        return r;
    }
    int status = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            r.out = ReadAll(outFile);
            r.err = ReadAll(errFile) + "\n(killed after the time limit)";
            return r;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.out = ReadAll(outFile);
    r.err = ReadAll(errFile);
    return r;
}

// The settled games of an --autoplay run, from its line a game.
struct AutoplayGames {
    int games = 0;
    int userWins = 0, computerWins = 0;
    // The lines whose table money and saved money differ; a user left with nothing is left
    // out, since the record then holds the consolation money instead.
    std::vector<std::string> unsaved;
};

inline AutoplayGames ReadAutoplayGames(const std::string& out)
{
    static const std::regex line(
        R"(game \d+: (user|computer) won \d+ points x\d+, paid \d+; money (\d+) / \d+, saved (\d+))");
    AutoplayGames g;
    std::istringstream lines(out);
    for (std::string text; std::getline(lines, text);) {
        std::smatch m;
        if (!std::regex_search(text, m, line)) continue;
        ++g.games;
        (m[1] == "user" ? g.userWins : g.computerWins) += 1;
        if (m[2] != "0" && m[2] != m[3]) g.unsaved.push_back(text);
    }
    return g;
}

// What a screenshot shows, in a few simple facts.
struct Picture {
    bool loaded = false;
    int width = 0, height = 0;
    size_t colours = 0;  // distinct colours on a 10-pixel grid
    // RGB at a design point (540 x 960, y up).
    SDL_Color at(float x, float y) const
    {
        int px = static_cast<int>(x / 540.0f * static_cast<float>(width));
        int py = static_cast<int>((960.0f - y) / 960.0f * static_cast<float>(height));
        if (px < 0 || py < 0 || px >= width || py >= height) return SDL_Color{0, 0, 0, 0};
        return pixels[static_cast<size_t>(py * width + px)];
    }
    std::vector<SDL_Color> pixels;
};

inline Picture Look(const fs::path& png)
{
    Picture p;
    SDL_Surface* raw = IMG_Load(png.c_str());
    if (!raw) return p;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return p;
    p.loaded = true;
    p.width = s->w;
    p.height = s->h;
    p.pixels.resize(static_cast<size_t>(s->w * s->h));
    std::set<uint32_t> seen;
    for (int y = 0; y < s->h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            SDL_Color c{row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
            p.pixels[static_cast<size_t>(y * s->w + x)] = c;
            if (x % 10 == 0 && y % 10 == 0) seen.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
        }
    }
    p.colours = seen.size();
    SDL_FreeSurface(s);
    return p;
}

#ifdef NURI_TEST_OUTPUT_DIR
// Where a test keeps its pictures for people to look at.
inline fs::path KeptPicture(const std::string& name)
{
    fs::path dir = fs::path(NURI_TEST_OUTPUT_DIR);
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir / name;
}
#endif

}  // namespace hostrun
