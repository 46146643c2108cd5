// The sound generator itself: same bytes every run, clean failures, and voice texts that
// espeak-ng reads as Korean.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "base/Log.h"
#include "tools/assetgen/sounds/SoundGen.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TempDir {
public:
    explicit TempDir(const char* name) : path_(fs::temp_directory_path() / (std::string(name) + "_" + std::to_string(::getpid()))) {
        fs::remove_all(path_);
    }
    ~TempDir() { fs::remove_all(path_); }
    std::string str() const { return path_.string(); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// One sound of each kind is made twice; any timestamp, unseeded noise or thread-order effect
// shows up as a byte difference.
TEST(SoundGen, WritesTheSameBytesEveryRun) {
    TempDir a("nuri_sounds_a");
    TempDir b("nuri_sounds_b");
    for (int index : {0, 6, 18}) {
        const SoundEntry& e = assetgen::kSounds[index];
        SCOPED_TRACE(e.file);
        ASSERT_TRUE(assetgen::WriteSound(a.str(), index));
        ASSERT_TRUE(assetgen::WriteSound(b.str(), index));
        const std::string first = ReadAll(a.path() / "sounds" / e.file);
        EXPECT_FALSE(first.empty());
        EXPECT_TRUE(first == ReadAll(b.path() / "sounds" / e.file));
    }
    // No temporary file is left beside the sounds.
    for (const auto& f : fs::directory_iterator(a.path() / "sounds")) EXPECT_EQ(f.path().extension(), ".mp3") << f.path();
}

TEST(SoundGen, BadRequestsFailWithALogLine) {
    NuriLogSetQuiet(true);
    TempDir blocked("nuri_sounds_blocked");
    // A plain file where the resource folder should be: nothing can be made inside it.
    { std::ofstream(blocked.path()) << "x"; }
    const std::string root = blocked.str();
    struct Case {
        const char* what;
        bool (*run)(const std::string&);
    };
    // Rows: the request, a call that must fail.
    const Case cases[] = {
        {"all sounds into a file", [](const std::string& r) { return assetgen::WriteSounds(r, 2); }},
        {"one sound into a file", [](const std::string& r) { return assetgen::WriteSound(r, 1); }},
        {"the font into a file", [](const std::string& r) { return assetgen::WriteFont(r); }},
        {"index below the table", [](const std::string& r) { return assetgen::WriteSound(r + "_none", -1); }},
        {"index past the table", [](const std::string& r) { return assetgen::WriteSound(r + "_none", assetgen::kSoundCount); }},
    };
    for (const Case& c : cases) {
        const int before = NuriLogLineCount();
        EXPECT_FALSE(c.run(root)) << c.what;
        EXPECT_GT(NuriLogLineCount(), before) << c.what;
    }
    fs::remove(blocked.path());
    NuriLogSetQuiet(false);
}

// espeak-ng falls back to another language (marked "(en)" and the like) or to spelling out
// symbols when a text is not plain Korean; the line would then not be the call it names.
TEST(SoundGen, VoiceTextsAreReadAsKorean) {
    for (int i = 0; i < assetgen::kSoundCount; ++i) {
        const SoundEntry& e = assetgen::kSounds[i];
        if (e.kind != SoundKind::Voice) continue;
        SCOPED_TRACE(e.file);
        const std::string cmd = std::string("espeak-ng -q -x -v ko '") + e.what + "' 2>&1";
        std::string phonemes;
        if (FILE* p = popen(cmd.c_str(), "r")) {
            char buf[256];
            while (std::fgets(buf, sizeof buf, p)) phonemes += buf;
            EXPECT_EQ(pclose(p), 0);
        }
        EXPECT_GE(phonemes.size(), 2u);
        EXPECT_EQ(phonemes.find('('), std::string::npos) << phonemes;
    }
}

}  // namespace
