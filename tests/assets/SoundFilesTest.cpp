// Every sound the game plays by index is a real MP3 of a sensible length and level.

#include <mpg123.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/sounds/SoundGen.h"

namespace {

// MP3 files are decoded whole into 16-bit samples, then measured for length, loudness and
// clipping, and for how well the music's end joins its start. Decode fills a Decoded, whose ok
// must be checked before the samples mean anything, and RmsOf measures a slice of them. Samples of
// all channels sit in one interleaved vector, so counts and offsets are in samples, not frames,
// and slices should start on a frame boundary. The suite calls mpg123_init once before the first
// decode.
struct Decoded {
    bool ok = false;
    long rate = 0;
    int channels = 0;
    std::vector<int16_t> pcm;  // interleaved

    // Stereo at 44100 Hz with 88200 samples gives 88200 / 2 / 44100 = 1 s. The ok test also keeps
    // the zero defaults of channels and rate out of the division.
    double Seconds() const { return ok ? static_cast<double>(pcm.size()) / channels / rate : 0.0; }
};

Decoded Decode(const std::string& path) {
    Decoded d;
    mpg123_handle* h = mpg123_new(nullptr, nullptr);
    if (h == nullptr) return d;
    // Gapless decoding trims the silence an encoder pads onto both ends; left in, it would count
    // as a gap in the music loop.
    mpg123_param(h, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0.0);
    if (mpg123_open(h, path.c_str()) == MPG123_OK) {
        int encoding = 0;
        if (mpg123_getformat(h, &d.rate, &d.channels, &encoding) == MPG123_OK) {
            // Clearing the accepted formats and adding back one forces 16-bit output at the file's
            // own rate, which the casts below depend on.
            mpg123_format_none(h);
            mpg123_format(h, d.rate, d.channels, MPG123_ENC_SIGNED_16);
            unsigned char buf[16384];
            size_t got = 0;
            int err = MPG123_OK;
            while ((err = mpg123_read(h, buf, sizeof buf, &got)) == MPG123_OK || err == MPG123_NEW_FORMAT) {
                const auto* s = reinterpret_cast<const int16_t*>(buf);
                d.pcm.insert(d.pcm.end(), s, s + got / 2);
            }
            // The read that ends the loop can still deliver bytes along with its status, so the
            // tail is added here.
            if (got > 0) {
                const auto* s = reinterpret_cast<const int16_t*>(buf);
                d.pcm.insert(d.pcm.end(), s, s + got / 2);
            }
            // Only a clean end of stream counts; a decoding error midway leaves ok false even
            // though pcm holds samples.
            d.ok = err == MPG123_DONE && !d.pcm.empty();
        }
        mpg123_close(h);
    }
    mpg123_delete(h);
    return d;
}

// The result is a fraction of full scale: a constant 16384 gives 0.5. An empty range gives 0
// instead of dividing by zero.
double RmsOf(const std::vector<int16_t>& pcm, size_t begin, size_t end) {
    double sum = 0.0;
    for (size_t i = begin; i < end; ++i) sum += static_cast<double>(pcm[i]) * pcm[i];
    return end > begin ? std::sqrt(sum / static_cast<double>(end - begin)) / 32768.0 : 0.0;
}

std::string SoundPath(const char* file) { return std::string(NURI_RESOURCE_DIR) + "/sounds/" + file; }

class SoundFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(mpg123_init(), MPG123_OK); }
};

TEST_F(SoundFiles, EverySoundDecodesWithASensibleLengthAndLevel) {
    for (int i = 0; i < assetgen::kSoundCount; ++i) {
        const SoundEntry& e = assetgen::kSounds[i];
        SCOPED_TRACE(e.file);
        const Decoded d = Decode(SoundPath(e.file));
        ASSERT_TRUE(d.ok) << "not a readable MP3";
        if (e.kind == SoundKind::Music) {
            EXPECT_GE(d.Seconds(), 30.0);
        } else {
            EXPECT_GE(d.Seconds(), 0.05);
            EXPECT_LE(d.Seconds(), 5.0);
        }
        // Audible but not distorted: no quieter than -36 dBFS overall, and hardly a sample at
        // full scale.
        EXPECT_GT(RmsOf(d.pcm, 0, d.pcm.size()), 0.016);
        size_t clipped = 0;
        for (int16_t v : d.pcm) clipped += (v >= 32767 || v <= -32768) ? 1 : 0;
        // Integer division: 44100 samples allow 44 clipped ones, and fewer than 1000 allow none.
        EXPECT_LE(clipped, d.pcm.size() / 1000);
    }
}

// The music loops: a gap or a fade at either end would be heard every time it comes round.
TEST_F(SoundFiles, MusicRunsFromItsEndStraightIntoItsStart) {
    const Decoded d = Decode(SoundPath(assetgen::kSounds[0].file));
    ASSERT_TRUE(d.ok);
    // A quarter second in whole frames: 44100 Hz stereo gives 11025 * 2 = 22050 samples.
    const size_t window = static_cast<size_t>(d.rate / 4) * static_cast<size_t>(d.channels);
    // More than four windows, so head and tail can't overlap.
    ASSERT_GT(d.pcm.size(), 4 * window);
    const double head = RmsOf(d.pcm, 0, window);
    const double tail = RmsOf(d.pcm, d.pcm.size() - window, d.pcm.size());
    const double whole = RmsOf(d.pcm, 0, d.pcm.size());
    EXPECT_GT(head, whole * 0.3);
    EXPECT_GT(tail, whole * 0.3);
    EXPECT_LT(std::fabs(head - tail), whole);
    // The first and last sample frames meet without a click.
    for (int c = 0; c < d.channels; ++c) {
        // For stereo and N samples, channel 0 compares sample 0 with N - 2 and channel 1 compares
        // 1 with N - 1.
        const int jump = std::abs(d.pcm[static_cast<size_t>(c)] - d.pcm[d.pcm.size() - static_cast<size_t>(d.channels - c)]);
        EXPECT_LT(jump, 4000) << "channel " << c;
    }
}

}  // namespace
