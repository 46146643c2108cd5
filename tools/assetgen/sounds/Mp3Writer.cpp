/*
 * Turns float samples into an MP3 by running the lame command-line encoder. Both WriteMp3
 * overloads round to 16-bit PCM, the stereo one interleaving its channels, and pass the result to
 * Encode. Encode writes it to a temporary raw file, runs lame on that and deletes it whether or
 * not lame succeeds.
 */
#include "tools/assetgen/sounds/Mp3Writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "base/Log.h"
#include "tools/assetgen/sounds/RunTool.h"

namespace assetgen {

namespace {

int16_t ToPcm(float v) {
    const float c = std::clamp(v, -1.0f, 1.0f);
    // Scaling by 32767 keeps both ends inside int16_t: 1.0 gives 32767, -1.0 gives -32767, 0.5
    // gives 16384.
    return static_cast<int16_t>(std::lround(c * 32767.0f));
}

bool Encode(const std::string& path, const std::vector<int16_t>& pcm, int channels, int vbrQuality) {
    // Raw samples go through a file beside the output rather than a pipe: see RunTool.h.
    const std::string raw = path + ".pcm";
    FILE* f = std::fopen(raw.c_str(), "wb");
    if (f == nullptr) {
        NuriLog("assetgen: cannot write %s", raw.c_str());
        return false;
    }
    std::vector<unsigned char> bytes(pcm.size() * 2);
    for (size_t i = 0; i < pcm.size(); ++i) {
        // Low byte first on any host, to match --little-endian below: -2 becomes 0xfffe, stored as
        // fe ff.
        const uint16_t u = static_cast<uint16_t>(pcm[i]);
        bytes[2 * i] = static_cast<unsigned char>(u & 0xff);
        bytes[2 * i + 1] = static_cast<unsigned char>(u >> 8);
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closing flushes buffered data, so a full disk may show up only here.
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) {
        NuriLog("assetgen: cannot write %s", raw.c_str());
        std::remove(raw.c_str());
        return false;
    }
    // The raw file has no header, so these flags alone describe it; 44.1 must agree with
    // dsp::kRate.
    const int status = RunTool({"lame", "--silent", "-r", "-s", "44.1", "--bitwidth", "16", "--signed",
                                "--little-endian", "-m", channels == 1 ? "m" : "j", "-V",
                                std::to_string(std::clamp(vbrQuality, 0, 9)), "--noreplaygain", raw, path});
    std::remove(raw.c_str());
    if (status != 0) {
        NuriLog("assetgen: lame failed (%d) on %s", status, path.c_str());
        std::remove(path.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool WriteMp3(const std::string& path, const dsp::Samples& mono, int vbrQuality) {
    std::vector<int16_t> pcm(mono.size());
    std::transform(mono.begin(), mono.end(), pcm.begin(), ToPcm);
    return Encode(path, pcm, 1, vbrQuality);
}

bool WriteMp3(const std::string& path, const dsp::Stereo& stereo, int vbrQuality) {
    // The longer channel sets the length; the shorter is padded with silence.
    const size_t n = std::max(stereo.left.size(), stereo.right.size());
    std::vector<int16_t> pcm(n * 2);
    for (size_t i = 0; i < n; ++i) {
        pcm[2 * i] = ToPcm(i < stereo.left.size() ? stereo.left[i] : 0.0f);
        pcm[2 * i + 1] = ToPcm(i < stereo.right.size() ? stereo.right[i] : 0.0f);
    }
    return Encode(path, pcm, 2, vbrQuality);
}

}  // namespace assetgen
