/*
 * Builds a full path from directory and file name and hands it to the audio engine, or gives up
 * with -1 when sound is off or the path is unusable. Callers keep the returned id to query or stop
 * that play later.
 */
#include <string>

#include "app/HbUtil.h"
#include "base/Log.h"
#include "engine/AudioEngine.h"
#include "platform/HPlatformAddon.h"

namespace {

// Longest directory + file name the game builds; a longer one would name another file if cut.
constexpr size_t kMaxPathLength = 255;

// "" when the path cannot be made.
std::string SoundPath(const char* dir, const char* fileName)
{
    if (dir == nullptr || fileName == nullptr || fileName[0] == '\0') {
        NuriLog("HbUtil: sound asked without a directory or file name");
        return "";
    }
    std::string path = std::string(dir) + fileName;
    if (path.size() > kMaxPathLength) {
        NuriLog("HbUtil: sound path longer than %zu characters: %s", kMaxPathLength, path.c_str());
        return "";
    }
    return path;
}

int Play(const char* dir, const char* fileName, bool enabled, bool loop)
{
    // Tested before the path is built, so a muted game logs nothing about bad names.
    if (!enabled) return -1;
    std::string path = SoundPath(dir, fileName);
    if (path.empty()) return -1;
    return eng::AudioEngine::play2d(path, loop, 1.0f);
}

}  // namespace

int HbUtil::PlayEff(const char* dir, const char* fileName, bool enabled, bool loop)
{
    return Play(dir, fileName, enabled, loop);
}

int HbUtil::PlayEngineBGM(const char* dir, const char* fileName, bool enabled, bool loop)
{
    return Play(dir, fileName, enabled, loop);
}

// Any state but Error counts, so paused music is still reported as playing.
bool HbUtil::IsPlayingEngineBGM(int audioId)
{
    if (audioId < 0) return false;
    return eng::AudioEngine::getState(audioId) != eng::AudioState::Error;
}

void HbUtil::StopEngineBGM(int audioId)
{
    if (IsPlayingEngineBGM(audioId)) eng::AudioEngine::stop(audioId);
}

void HbUtil::PreLoadEff(const char* dir, const char* fileName, bool preload)
{
    std::string path = SoundPath(dir, fileName);
    if (path.empty()) return;
    // Dropping a sound with preload false also stops every play of it, since uncache erases them.
    if (preload)
        eng::AudioEngine::preload(path);
    else
        eng::AudioEngine::uncache(path);
}

void HbUtil::Vibrate(int length, bool enabled)
{
    if (enabled) HPlatformAddon::Vibrate(length);
}
