/*
 * Checks how the engine measures, loads, caches and stores files: mp3 lengths, headless playback,
 * missing or broken assets, textures, rendered texts and the writable directory. Most inputs are
 * made by the tests, in memory or in the test output directory, and the mp3 builder serves both
 * the length and the playback tests. Calls that should complain run through logLines, which pins
 * the exact number of log lines. The writable directory tests change the process environment and a
 * shared FileUtils, so they put both back.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Mp3Length.h"
#include "engine/TextCache.h"

#include <SDL.h>
#include <SDL_image.h>

using namespace eng;

namespace {

class Resources : public EngineFixture {
protected:
    // Takes the difference of a global counter, so everything logged while `fn` runs is counted,
    // whoever logs it.
    int logLines(const std::function<void()>& fn) {
        const int before = NuriLogLineCount();
        fn();
        return NuriLogLineCount() - before;
    }
};

// `frames` MPEG-1 layer III frames of 128 kbit/s at 44.1 kHz (417 bytes each, silent
// payload), optionally behind an ID3v2 tag and a LAME "Info" frame.
std::vector<uint8_t> mp3(int frames, bool id3, bool info) {
    std::vector<uint8_t> out;
    if (id3) {
        // The last byte gives how many bytes follow the ten of the header, so it has to match the
        // padding inserted next.
        const uint8_t tag[10] = {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 20};
        out.insert(out.end(), tag, tag + 10);
        out.insert(out.end(), 20, 0);
    }
    auto frame = [&](bool infoFrame) {
        const size_t start = out.size();
        out.insert(out.end(), {0xff, 0xfb, 0x90, 0x00});
        // 144 * 128000 / 44100 is 417.9, cut to 417. The size includes the four header bytes just
        // written.
        out.resize(start + 417, 0);
        // The marker sits after the 4 header bytes and the 32 bytes of side information that a
        // stereo MPEG-1 frame has.
        if (infoFrame) std::copy_n("Info", 4, out.begin() + long(start + 4 + 32));
    };
    // Comes on top of `frames`: it carries no sound and must not add to the length.
    if (info) frame(true);
    for (int i = 0; i < frames; ++i) frame(false);
    return out;
}

std::string writeTemp(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string path = std::string(NURI_TEST_OUTPUT_DIR) + "/" + name;
    // The temporary stream is closed, and so flushed, at the end of this statement; the file is
    // complete when the path is returned.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
}

struct LengthCase {
    int frames;
    bool id3, info;
};
// Rows: how the file is made; its length is frames * 1152 / 44100 whatever the wrapping.
constexpr LengthCase kLengths[] = {{100, false, false}, {100, true, false}, {100, true, true}, {1, false, true}};

TEST_F(Resources, Mp3LengthComesFromTheFrameHeaders) {
    for (const LengthCase& c : kLengths) {
        const auto bytes = mp3(c.frames, c.id3, c.info);
        // 100 frames give 100 * 1152 / 44100 = 2.612 s. The last row holds two frames in the data,
        // but only the one with sound counts, so 0.026 s is expected.
        EXPECT_NEAR(mp3Seconds(bytes.data(), bytes.size()), c.frames * 1152.0 / 44100, 1e-9);
    }
    // No byte here is 0xff, so there is no frame header to find and the result is -1, the same as
    // for no data at all.
    const std::vector<uint8_t> junk(1000, 0x55);
    EXPECT_EQ(mp3Seconds(junk.data(), junk.size()), -1);
    EXPECT_EQ(mp3Seconds(nullptr, 0), -1);
}

TEST_F(Resources, HeadlessAudioIdsPlayPauseAndEndOnTheDirectorsClock) {
    const std::string path = writeTemp("engine_test_2s.mp3", mp3(77, true, true));  // 2.01 s
    const int id = AudioEngine::play2d(path);
    const int loop = AudioEngine::play2d(path, true);
    EXPECT_NE(id, loop);
    EXPECT_EQ(AudioEngine::getState(id), AudioState::Playing);
    frames(60);
    AudioEngine::pauseAll();
    EXPECT_EQ(AudioEngine::getState(id), AudioState::Paused);
    frames(600);  // paused time does not count
    AudioEngine::resumeAll();
    EXPECT_EQ(AudioEngine::getState(id), AudioState::Playing);
    // A sound that has played to its end reports Error, just like an id that was never given out.
    // Of its 120.7 ticks 60 were used before the pause, so it ends on the 61st from here.
    const int more = framesUntil([&] { return AudioEngine::getState(id) == AudioState::Error; });
    EXPECT_EQ(more, 61);  // 2.0114 s in all: tick 121
    EXPECT_EQ(AudioEngine::getState(loop), AudioState::Playing);
    AudioEngine::stop(loop);
    EXPECT_EQ(AudioEngine::getState(loop), AudioState::Error);
    const int again = AudioEngine::play2d(path);
    // Dropping the file from the cache also ends the sound that is playing from it.
    AudioEngine::uncache(path);
    EXPECT_EQ(AudioEngine::getState(again), AudioState::Error);
    EXPECT_EQ(AudioEngine::getState(12345), AudioState::Error);
}

TEST_F(Resources, MissingFilesGiveOneLogLineAndASafeDefault) {
    std::unique_ptr<Sprite> sprite;
    // The sprite is declared outside the lambda so that it can be examined after the log lines are
    // counted.
    EXPECT_EQ(logLines([&] { sprite = Sprite::create("pzImage/none/missing.png"); }), 1);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size());
    std::unique_ptr<Label> label;
    EXPECT_EQ(logLines([&] { label = Label::createWithTTF("누리패", "font/missing.ttf", 20); }), 1);
    EXPECT_FALSE(label->hasFont());
    EXPECT_EQ(label->getContentSize(), Size());
    // The same missing font again is not logged again.
    EXPECT_EQ(logLines([&] { label->setString("다시"); }), 0);
    int id = -1;
    EXPECT_EQ(logLines([&] { id = AudioEngine::play2d("sounds/missing.mp3"); }), 1);
    // A missing sound still gets an ordinary id; the failure shows only in its state.
    EXPECT_NE(id, AudioEngine::kInvalidId);
    EXPECT_EQ(AudioEngine::getState(id), AudioState::Error);
    // The file exists but its bytes are no image, so this covers failed decoding and not a failed
    // lookup.
    const std::string junk = writeTemp("engine_test_junk.png", std::vector<uint8_t>(64, 7));
    EXPECT_EQ(logLines([&] { EXPECT_EQ(director()->getTextureCache()->addImage(junk), nullptr); }), 1);
}

TEST_F(Resources, TextureRectangleOutsideItsImageIsClippedAndLogged) {
    std::vector<uint8_t> px(64 * 32 * 4, 255);
    auto tex = Texture2D::createWithRGBA(px.data(), 64, 32);
    std::unique_ptr<Sprite> s;
    // The rectangle reaches x 80 and y 48 in a 64 x 32 image, so 16 is cut from both sides and 16
    // x 16 remains.
    EXPECT_EQ(logLines([&] { s = Sprite::createWithTexture(tex.get(), Rect(48, 16, 32, 32)); }), 1);
    EXPECT_EQ(s->getTextureRect(), Rect(48, 16, 16, 16));
    EXPECT_EQ(s->getContentSize(), Size(16, 16));
    EXPECT_EQ(logLines([&] { s->setTextureRect(Rect(0, 0, 64, 32)); }), 0);
}

TEST_F(Resources, TextureCacheReadsEachPathOnceAndSpritesOutliveRemoval) {
    std::vector<uint8_t> px(8 * 8 * 4, 200);
    auto tex = Texture2D::createWithRGBA(px.data(), 8, 8);
    const std::string path = std::string(NURI_TEST_OUTPUT_DIR) + "/engine_test_cache.png";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
    TextureCache* cache = director()->getTextureCache();
    Texture2D* a = cache->addImage(path);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(cache->addImage(path), a);
    auto sprite = Sprite::createWithTexture(a);
    cache->removeAllTextures();
    // The sprite has to hold its own share of the texture, as the cache has just let go of its
    // one.
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 8);
}

TEST_F(Resources, WritableDirectoryComesFromTheHostOrTheEnvironmentAndIsCreated) {
    const std::string base = std::string(NURI_TEST_OUTPUT_DIR) + "/engine_writable";
    // Removes what an earlier run left, so that finding the directory below proves it was created
    // now.
    std::filesystem::remove_all(base);
    FileUtils* f = FileUtils::getInstance();
    f->setWritablePath(base + "/given");
    EXPECT_EQ(f->getWritablePath(), base + "/given/");
    EXPECT_TRUE(std::filesystem::is_directory(base + "/given"));
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied, because the pointer from getenv may not survive the setenv that follows.
    const std::string saved = oldXdg ? oldXdg : "";
    setenv("XDG_DATA_HOME", (base + "/xdg").c_str(), 1);
    f->setWritablePath("");
    EXPECT_EQ(f->getWritablePath(), base + "/xdg/nuripae/");
    // Without XDG_DATA_HOME the path falls back to .local/share under HOME.
    unsetenv("XDG_DATA_HOME");
    f->setWritablePath("");
    const char* home = std::getenv("HOME");
    if (home) {
        setenv("HOME", (base + "/home").c_str(), 1);
        // The path is worked out when it is asked for and not when it is set: HOME was changed
        // after setWritablePath and still counts.
        EXPECT_EQ(f->getWritablePath(), base + "/home/.local/share/nuripae/");
        setenv("HOME", home, 1);
    }
    if (!saved.empty()) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    // A directory that cannot be made: "" and a log line.
    f->setWritablePath("/proc/nuripae-test/save");
    EXPECT_EQ(logLines([&] { EXPECT_EQ(f->getWritablePath(), ""); }), 1);
    // FileUtils is shared, so the unusable path must not stay behind for later tests.
    f->setWritablePath("");
}

TEST_F(Resources, WritingAFileReplacesItWholeOrNotAtAll) {
    FileUtils* f = FileUtils::getInstance();
    const std::string path = std::string(NURI_TEST_OUTPUT_DIR) + "/engine_test_write.bin";
    ASSERT_TRUE(f->writeDataToFile({1, 2, 3}, path));
    EXPECT_EQ(f->getDataFromFile(path), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_FALSE(f->writeDataToFile({9}, "/proc/nuripae-test/file"));
    // A file that cannot be read gives an empty vector.
    EXPECT_TRUE(f->getDataFromFile("/nonexistent/file").empty());
}

TEST_F(Resources, TextCacheStaysBounded) {
    const std::string font = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";
    if (!std::filesystem::exists(font)) GTEST_SKIP() << "no Nanum font";
    TextCache* texts = director()->getTextCache();
    // The number makes each text different, so none is served from the cache and the limit is
    // overrun by 10.
    for (size_t i = 0; i < TextCache::kMaxTexts + 10; ++i) texts->render(font, 12, std::to_string(i) + "냥", 0, 0);
    EXPECT_LE(texts->renderedCount(), TextCache::kMaxTexts);
}

}  // namespace
