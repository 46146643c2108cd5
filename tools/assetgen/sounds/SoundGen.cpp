#include "tools/assetgen/sounds/SoundGen.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

#include "base/Log.h"
#include "tools/assetgen/sounds/Effects.h"
#include "tools/assetgen/sounds/Mp3Writer.h"
#include "tools/assetgen/sounds/Music.h"
#include "tools/assetgen/sounds/Voice.h"

namespace assetgen {

namespace fs = std::filesystem;

namespace {

// LAME's VBR quality by kind: the music is heard longest and gets the most bits.
int QualityOf(SoundKind kind) {
    switch (kind) {
        case SoundKind::Music: return 4;
        case SoundKind::Effect: return 4;
        case SoundKind::Voice: return 5;
    }
    return 5;
}

bool MakeDir(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) {
        NuriLog("assetgen: cannot make %s: %s", dir.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

}  // namespace

bool WriteSound(const std::string& resourceRoot, int index) {
    if (index < 0 || index >= kSoundCount) {
        NuriLog("assetgen: no sound %d", index);
        return false;
    }
    const SoundEntry& entry = kSounds[index];
    const fs::path dir = fs::path(resourceRoot) / "sounds";
    if (!MakeDir(dir)) return false;
    const std::string path = (dir / entry.file).string();
    if (entry.kind == SoundKind::Music) return WriteMp3(path, ComposeMusic(), QualityOf(entry.kind));

    const dsp::Samples s = entry.kind == SoundKind::Voice ? MakeVoice(entry, dir.string()) : MakeEffect(index);
    if (s.empty()) {
        NuriLog("assetgen: nothing made for %s", entry.file);
        return false;
    }
    return WriteMp3(path, s, QualityOf(entry.kind));
}

bool WriteSounds(const std::string& resourceRoot, int jobs) {
    if (!MakeDir(fs::path(resourceRoot) / "sounds")) return false;
    std::atomic<int> next{0};
    std::atomic<int> failed{0};
    auto worker = [&] {
        for (int i = next++; i < kSoundCount; i = next++) {
            if (!WriteSound(resourceRoot, i)) ++failed;
        }
    };
    // The music is the longest job and index 0, so it starts first and the short ones fill in.
    std::vector<std::thread> threads;
    const int count = std::clamp(jobs, 1, 16);
    for (int t = 0; t < count; ++t) threads.emplace_back(worker);
    for (std::thread& t : threads) t.join();
    if (failed > 0) NuriLog("assetgen: %d of %d sounds could not be made", failed.load(), kSoundCount);
    return failed == 0;
}

// The font faces to copy, best first: a rounded bold face reads well on cards and buttons;
// the others are there in case a system lacks it.
constexpr const char* kFontCandidates[] = {
    "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf",
    "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf",
    "/usr/share/fonts/truetype/nanum/NanumBarunGothicBold.ttf",
};

bool WriteFont(const std::string& resourceRoot) {
    const fs::path dir = fs::path(resourceRoot) / "font";
    if (!MakeDir(dir)) return false;
    for (const char* source : kFontCandidates) {
        if (!fs::is_regular_file(source)) continue;
        std::error_code ec;
        fs::copy_file(source, dir / "font.ttf", fs::copy_options::overwrite_existing, ec);
        if (ec) {
            NuriLog("assetgen: cannot copy %s: %s", source, ec.message().c_str());
            return false;
        }
        return true;
    }
    NuriLog("assetgen: no Nanum font found (install fonts-nanum)");
    return false;
}

}  // namespace assetgen
