// The generator run as the build runs it: the same bytes on every run whatever the number of
// workers, and a clear failure (never a crash) when it cannot write.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "tools/assetgen/draw/ImageFile.h"

namespace fs = std::filesystem;

namespace {

// Runs the generator with `args`; returns its exit code, or -1 when it did not exit normally.
int RunGenerator(const std::string& args) {
    std::string cmd = std::string("'") + NURI_ASSETGEN + "' " + args + " >/dev/null 2>&1";
    int st = std::system(cmd.c_str());
    if (st == -1 || !WIFEXITED(st)) return -1;
    return WEXITSTATUS(st);
}

std::map<std::string, std::string> ReadTree(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        files[fs::relative(e.path(), root).string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

class GeneratorRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(::testing::TempDir()) / ("nuri_assetgen_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(GeneratorRun, PicturesAreTheSameBytesWhateverTheWorkers) {
    fs::path a = dir_ / "a", b = dir_ / "b";
    ASSERT_EQ(RunGenerator("images '" + a.string() + "' 1"), 0);
    ASSERT_EQ(RunGenerator("images '" + b.string() + "' 3"), 0);
    auto first = ReadTree(a), second = ReadTree(b);
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [name, bytes] : first) {
        auto it = second.find(name);
        ASSERT_NE(it, second.end()) << name;
        EXPECT_TRUE(it->second == bytes) << name << " differs between runs";
    }

    // The contact sheet still comes out when a sheet is missing: it shows a placeholder.
    fs::remove(a / "pzImage/menu/shine.png");
    fs::path contact = dir_ / "contact.png";
    ASSERT_EQ(RunGenerator("contact '" + a.string() + "' '" + contact.string() + "'"), 0);
    assetgen::ImageFile sheet(contact.string());
    EXPECT_TRUE(sheet.ok());
    EXPECT_GT(sheet.height(), 1000);
}

TEST_F(GeneratorRun, ReportsWhatItCannotDo) {
    // A regular file where a folder must go: nothing can be written beneath it.
    fs::path blocker = dir_ / "blocker";
    std::ofstream(blocker) << "x";
    struct Case {
        const char* what;
        std::string args;
        int exitCode;
    };
    const Case kCases[] = {
        {"images under a file", "images '" + (blocker / "res").string() + "'", 1},
        {"contact sheet under a file",
         "contact '" + dir_.string() + "' '" + (blocker / "c.png").string() + "'", 1},
        {"unknown command", "paint '" + dir_.string() + "'", 2},
        {"no root", "images", 2},
        {"contact without an output", "contact '" + dir_.string() + "'", 2},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(RunGenerator(c.args), c.exitCode) << c.what;
    }
}

}  // namespace
