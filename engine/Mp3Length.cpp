#include "engine/Mp3Length.h"

#include <cstring>

namespace eng {

namespace {

// Bit rates in kbit/s by index: row 0 MPEG-1 layer III, row 1 MPEG-2/2.5 layer III.
constexpr int kBitrates[2][16] = {
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
};
// Sample rates in Hz by index: rows MPEG-1, MPEG-2, MPEG-2.5.
constexpr int kRates[3][4] = {{44100, 48000, 32000, 0}, {22050, 24000, 16000, 0}, {11025, 12000, 8000, 0}};

struct Frame {
    size_t length;
    int samples;
    int rate;
    bool mono;
    bool mpeg1;
};

bool readFrame(const uint8_t* p, size_t left, Frame& f) {
    if (left < 4 || p[0] != 0xff || (p[1] & 0xe0) != 0xe0) return false;
    const int version = (p[1] >> 3) & 3;  // 0: 2.5, 2: 2, 3: 1
    const int layer = (p[1] >> 1) & 3;    // 1: layer III
    if (version == 1 || layer != 1) return false;
    const int bitIndex = p[2] >> 4, rateIndex = (p[2] >> 2) & 3, padding = (p[2] >> 1) & 1;
    f.mpeg1 = version == 3;
    const int bitrate = kBitrates[f.mpeg1 ? 0 : 1][bitIndex];
    f.rate = kRates[version == 3 ? 0 : version == 2 ? 1 : 2][rateIndex];
    if (bitrate == 0 || f.rate == 0) return false;
    f.samples = f.mpeg1 ? 1152 : 576;
    f.length = size_t((f.mpeg1 ? 144 : 72) * bitrate * 1000 / f.rate + padding);
    f.mono = (p[3] >> 6) == 3;
    return f.length >= 4;
}

uint32_t be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

}  // namespace

double mp3Seconds(const uint8_t* data, size_t size) {
    size_t pos = 0;
    // An ID3v2 tag in front: ten bytes of header, then a 28-bit "syncsafe" length.
    if (size >= 10 && std::memcmp(data, "ID3", 3) == 0)
        pos = 10 + (size_t(data[6] & 0x7f) << 21 | size_t(data[7] & 0x7f) << 14 | size_t(data[8] & 0x7f) << 7 |
                    size_t(data[9] & 0x7f));
    uint64_t samples = 0;
    int rate = 0;
    bool first = true;
    while (pos + 4 <= size) {
        Frame f;
        if (!readFrame(data + pos, size - pos, f)) {
            ++pos;  // resynchronise on junk between frames
            continue;
        }
        if (first) {
            first = false;
            rate = f.rate;
            // LAME's first frame is an "Info"/"Xing" header without sound; it may carry the
            // exact frame count.
            const size_t side = f.mpeg1 ? (f.mono ? 17 : 32) : (f.mono ? 9 : 17);
            const size_t tag = pos + 4 + side;
            if (tag + 12 <= size && (std::memcmp(data + tag, "Xing", 4) == 0 || std::memcmp(data + tag, "Info", 4) == 0)) {
                if (be32(data + tag + 4) & 1) return double(be32(data + tag + 8)) * f.samples / f.rate;
                pos += f.length;
                continue;
            }
        }
        samples += uint64_t(f.samples);
        pos += f.length;
    }
    if (rate == 0) return -1;
    return double(samples) / rate;
}

}  // namespace eng
