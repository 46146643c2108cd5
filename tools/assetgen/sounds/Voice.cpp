#include "tools/assetgen/sounds/Voice.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/Log.h"
#include "tools/assetgen/sounds/Biquad.h"
#include "tools/assetgen/sounds/Reverb.h"
#include "tools/assetgen/sounds/RunTool.h"

namespace assetgen {

namespace {

struct VoiceStyle {
    int index;
    const char* voice;  // espeak-ng voice and variant
    int pitch;          // espeak-ng -p, 0..99
    int speed;          // espeak-ng -s, words a minute
    float wet;          // how much of the room is heard
};

// Rows: sound index, voice, pitch, speed, room. Calls not listed use kCallStyle. Reactions are
// spoken by other people than the caller, so the table sounds like more than one player.
constexpr VoiceStyle kVoiceStyles[] = {
    {7, "ko+m1", 30, 125, 0.10f},   {8, "ko+m1", 38, 140, 0.10f},   {9, "ko+m1", 34, 130, 0.10f},
    {26, "ko+f3", 72, 165, 0.10f},  {27, "ko+f3", 80, 175, 0.10f},  {28, "ko+f3", 70, 165, 0.10f},
    {39, "ko+m3", 62, 150, 0.14f},  {60, "ko+f3", 75, 150, 0.20f},  {63, "ko+m1", 30, 120, 0.16f},
    {66, "ko+f3", 78, 150, 0.20f},
};
constexpr VoiceStyle kCallStyle = {-1, "ko+m3", 58, 145, 0.16f};

const VoiceStyle& StyleOf(int index) {
    for (const VoiceStyle& s : kVoiceStyles) {
        if (s.index == index) return s;
    }
    return kCallStyle;
}

uint32_t Le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// 16-bit PCM mono WAV as espeak-ng writes it; empty on anything else.
dsp::Samples ReadWav(const std::string& path, int* rate) {
    std::vector<unsigned char> bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        unsigned char buf[65536];
        size_t got = 0;
        while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + got);
        std::fclose(f);
    }
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return {};
    int channels = 0, bits = 0;
    size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const uint32_t size = Le32(&bytes[pos + 4]);
        const size_t body = pos + 8;
        if (std::memcmp(&bytes[pos], "fmt ", 4) == 0 && body + 16 <= bytes.size()) {
            channels = Le16(&bytes[body + 2]);
            *rate = static_cast<int>(Le32(&bytes[body + 4]));
            bits = Le16(&bytes[body + 14]);
        } else if (std::memcmp(&bytes[pos], "data", 4) == 0) {
            if (channels != 1 || bits != 16 || *rate <= 0) return {};
            // A streamed header may carry a bogus length: the data runs to the end of the file.
            const size_t end = std::min(bytes.size(), body + static_cast<size_t>(size));
            dsp::Samples out;
            for (size_t i = body; i + 1 < end; i += 2)
                out.push_back(static_cast<int16_t>(Le16(&bytes[i])) / 32768.0f);
            return out;
        }
        pos = body + size + (size & 1);
    }
    return {};
}

// Linear interpolation up to the common rate; the low-pass takes away the images it leaves.
dsp::Samples Resample(const dsp::Samples& in, int rate) {
    if (rate == dsp::kRate || in.empty()) return in;
    const double step = static_cast<double>(rate) / dsp::kRate;
    const size_t n = static_cast<size_t>(static_cast<double>(in.size()) / step);
    dsp::Samples out(n);
    // Two sections in a row: one alone leaves the images only 12 dB down.
    dsp::Biquad smooth(dsp::Biquad::Shape::LowPass, rate * 0.45, 0.54);
    dsp::Biquad smooth2(dsp::Biquad::Shape::LowPass, rate * 0.45, 1.31);
    for (size_t i = 0; i < n; ++i) {
        const double p = static_cast<double>(i) * step;
        const size_t i0 = static_cast<size_t>(p);
        const size_t i1 = std::min(in.size() - 1, i0 + 1);
        const double frac = p - static_cast<double>(i0);
        out[i] = smooth2.Process(smooth.Process(static_cast<float>(in[i0] * (1.0 - frac) + in[i1] * frac)));
    }
    return out;
}

}  // namespace

dsp::Samples MakeVoice(const SoundEntry& entry, const std::string& workDir) {
    const VoiceStyle& style = StyleOf(entry.index);
    const std::string wav = workDir + "/voice_" + std::to_string(entry.index) + ".wav";
    // The exclamation mark gives the line the rising, called-out intonation.
    const std::string text = std::string(entry.what) + "!";
    const int status = RunTool({"espeak-ng", "-v", style.voice, "-p", std::to_string(style.pitch), "-s",
                                std::to_string(style.speed), "-a", "160", "-w", wav, text});
    int rate = 0;
    dsp::Samples raw = status == 0 ? ReadWav(wav, &rate) : dsp::Samples{};
    std::remove(wav.c_str());
    if (raw.empty()) {
        NuriLog("assetgen: espeak-ng said nothing for %s (status %d)", entry.file, status);
        return {};
    }
    dsp::Samples s = Resample(raw, rate);
    dsp::TrimSilence(s, 0.01f, 0.02);

    // Rumble out, presence in: the line has to cut through the table's own sounds.
    dsp::Biquad lowCut(dsp::Biquad::Shape::HighPass, 110.0, 0.7);
    dsp::Biquad presence(dsp::Biquad::Shape::Peak, 2800.0, 1.0, 4.0);
    for (float& v : s) v = presence.Process(lowCut.Process(v));
    dsp::Normalize(s, 1.0f);
    dsp::SoftClip(s, 2.2f);

    dsp::Reverb room(0.35f, 0.5f);
    room.Apply(s, style.wet, 0.35);
    dsp::TrimSilence(s, 0.0005f, 0.0);
    dsp::Normalize(s, 0.89f);
    dsp::FadeEdges(s, 0.003, 0.03);
    return s;
}

}  // namespace assetgen
