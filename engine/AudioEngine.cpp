/*
 * Plays sounds by path through SDL_mixer while timing each play itself, so ids, states and lengths
 * work without an audio device too. A path is read once into a cached Sound; play2d then records a
 * Play under a new id and, with a device open, gives it a mixer channel. The host must call
 * update(dt) regularly, because that alone moves a play's time on and drops it when it ends. All
 * state sits in one Mixer, and the device is opened on the first load that needs it.
 */
#include "engine/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "engine/FileUtils.h"
#include "engine/Mp3Length.h"

namespace eng {

namespace {

// The cache owns chunk until uncache frees it. It stays null without a device or when decoding
// fails; missing is cached too, so an absent file is not read again and again.
struct Sound {
    Mix_Chunk* chunk = nullptr;
    double seconds = 0;
    bool missing = false;
};

// One running play. elapsed comes from update, not from the mixer, and channel is -1 when nothing
// is audible.
struct Play {
    std::string path;
    double seconds = 0;
    double elapsed = 0;
    bool loop = false;
    bool paused = false;
    int channel = -1;
};

// The audio engine's own bookkeeping: the sounds read so far and the ids that play.
struct Mixer {
    bool useDevice = true;
    bool tried = false;
    bool open = false;
    int channels = 16;
    std::map<std::string, Sound> sounds;
    std::map<int, Play> plays;
    // Indexed by channel: the id playing there, or 0 for none, which cannot clash because ids
    // start at 1.
    std::vector<int> channelOwner;
    int nextId = 1;
    AudioEngine::PlayObserver observer;
};

Mixer& mixer() {
    static Mixer m;
    return m;
}

bool ensureDevice() {
    Mixer& m = mixer();
    if (m.tried) return m.open;
    // Set before the attempt, so a failed opening is not repeated on every load; setUseDevice and
    // end clear it.
    m.tried = true;
    if (!m.useDevice) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        NuriLog("no audio device (%s); sounds are tracked silently", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    m.channels = Mix_AllocateChannels(32);
    m.channelOwner.assign(size_t(m.channels), 0);
    m.open = true;
    return true;
}

// The returned reference stays valid while other sounds are added, as map entries do not move;
// only uncaching ends it.
Sound& load(const std::string& path) {
    Mixer& m = mixer();
    auto it = m.sounds.find(path);
    if (it != m.sounds.end()) return it->second;
    Sound s;
    const auto data = FileUtils::getInstance()->getDataFromFile(path);
    if (data.empty()) {
        NuriLog("sound %s cannot be read", path.c_str());
        s.missing = true;
        return m.sounds[path] = s;
    }
    s.seconds = mp3Seconds(data.data(), data.size());
    if (ensureDevice()) {
        // The chunk is decoded in full here, so data may go when this function returns; the 1
        // makes the mixer close the stream.
        s.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(data.data(), int(data.size())), 1);
        if (!s.chunk) NuriLog("sound %s cannot be decoded: %s", path.c_str(), Mix_GetError());
        int freq = 0, channels = 0;
        Uint16 format = 0;
        // When no MPEG length was found, it is worked out from the decoded bytes: for 16-bit
        // stereo at 44100 Hz, 176400 bytes / (44100 * 2 * 2) gives 1 second.
        if (s.seconds < 0 && s.chunk && Mix_QuerySpec(&freq, &format, &channels) && freq > 0)
            s.seconds = double(s.chunk->alen) / (freq * channels * (SDL_AUDIO_BITSIZE(format) / 8));
    }
    if (s.seconds < 0) {
        NuriLog("sound %s has no MPEG audio frames", path.c_str());
        s.seconds = 0;
    }
    return m.sounds[path] = s;
}

void haltChannel(int id, Play& p) {
    Mixer& m = mixer();
    // A channel may have passed to a newer play since; without the owner test, stopping an old id
    // would cut off that other sound.
    if (m.open && p.channel >= 0 && size_t(p.channel) < m.channelOwner.size() && m.channelOwner[size_t(p.channel)] == id) {
        Mix_HaltChannel(p.channel);
        m.channelOwner[size_t(p.channel)] = 0;
    }
    p.channel = -1;
}

Play* find(int id) {
    auto it = mixer().plays.find(id);
    return it == mixer().plays.end() ? nullptr : &it->second;
}

}  // namespace

void AudioEngine::setUseDevice(bool useDevice) {
    Mixer& m = mixer();
    // end must run while the device still counts as open, or it would not be closed.
    if (m.open && !useDevice) end();
    m.useDevice = useDevice;
    m.tried = false;
}

bool AudioEngine::hasDevice() { return mixer().open; }

void AudioEngine::setPlayObserver(PlayObserver observer) { mixer().observer = std::move(observer); }

// Returns an id even when the file is missing or silent; such a play has length 0, so getState
// answers Error at once and the next update removes it.
int AudioEngine::play2d(const std::string& path, bool loop, float volume) {
    Mixer& m = mixer();
    Sound& s = load(path);
    const int id = m.nextId++;
    if (m.nextId <= 0) m.nextId = 1;
    Play p;
    p.path = path;
    p.seconds = s.seconds;
    // A sound of length 0 is never looped, because update does not end looping plays and the entry
    // would stay until stopped.
    p.loop = loop && s.seconds > 0;
    if (m.open && s.chunk) {
        int ch = Mix_PlayChannel(-1, s.chunk, p.loop ? -1 : 0);
        if (ch < 0) {
            // No channel was free: double them, say 32 to 64, and try once more. If that fails as
            // well, the play is still tracked, just not heard.
            m.channels = Mix_AllocateChannels(m.channels * 2);
            m.channelOwner.resize(size_t(m.channels), 0);
            ch = Mix_PlayChannel(-1, s.chunk, p.loop ? -1 : 0);
        }
        if (ch >= 0) {
            // The id that had this channel before has ended; it gives the channel up.
            m.channelOwner[size_t(ch)] = id;
            // Set for every play, since a channel keeps the volume of its previous sound. The
            // range 0..1 maps to 0..128, so 0.5 gives 64.
            Mix_Volume(ch, int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
            p.channel = ch;
        }
    }
    m.plays[id] = p;
    if (m.observer) m.observer(path, loop);
    return id;
}

AudioState AudioEngine::getState(int id) {
    Play* p = find(id);
    // The same end test as in update, so a play whose time is up reads as Error; 1e-7 absorbs
    // rounding in the summed frame times.
    if (!p || (!p->loop && p->elapsed + 1e-7 >= p->seconds)) return AudioState::Error;
    return p->paused ? AudioState::Paused : AudioState::Playing;
}

void AudioEngine::stop(int id) {
    Play* p = find(id);
    if (!p) return;
    haltChannel(id, *p);
    mixer().plays.erase(id);
}

void AudioEngine::stopAll() {
    Mixer& m = mixer();
    for (auto& [id, p] : m.plays) haltChannel(id, p);
    m.plays.clear();
}

void AudioEngine::pause(int id) {
    Play* p = find(id);
    if (!p || p->paused) return;
    // The flag alone stops the play's clock in update, so pausing works without a channel.
    p->paused = true;
    if (mixer().open && p->channel >= 0 && mixer().channelOwner[size_t(p->channel)] == id) Mix_Pause(p->channel);
}

void AudioEngine::resume(int id) {
    Play* p = find(id);
    if (!p || !p->paused) return;
    p->paused = false;
    if (mixer().open && p->channel >= 0 && mixer().channelOwner[size_t(p->channel)] == id) Mix_Resume(p->channel);
}

void AudioEngine::pauseAll() {
    std::vector<int> ids;
    for (auto& [id, p] : mixer().plays) ids.push_back(id);
    for (int id : ids) pause(id);
}

void AudioEngine::resumeAll() {
    std::vector<int> ids;
    for (auto& [id, p] : mixer().plays) ids.push_back(id);
    for (int id : ids) resume(id);
}

void AudioEngine::setVolume(int id, float volume) {
    Play* p = find(id);
    if (p && mixer().open && p->channel >= 0 && mixer().channelOwner[size_t(p->channel)] == id)
        Mix_Volume(p->channel, int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

double AudioEngine::getDuration(int id) {
    Play* p = find(id);
    return p ? p->seconds : -1;
}

// Loads the sound if it is not cached yet, which may open the device. A missing file gives -1, one
// without a known length 0.
double AudioEngine::getDuration(const std::string& path) {
    const Sound& s = load(path);
    return s.missing ? -1 : s.seconds;
}

void AudioEngine::preload(const std::string& path) { load(path); }

void AudioEngine::uncache(const std::string& path) {
    Mixer& m = mixer();
    auto it = m.sounds.find(path);
    if (it == m.sounds.end()) return;
    // A chunk must not be freed while a channel still plays it.
    for (auto p = m.plays.begin(); p != m.plays.end();) {
        if (p->second.path == path) {
            haltChannel(p->first, p->second);
            p = m.plays.erase(p);
        } else {
            ++p;
        }
    }
    if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
    m.sounds.erase(it);
}

void AudioEngine::uncacheAll() {
    // Halts the channels first, as the chunks they play are freed next.
    stopAll();
    for (auto& [path, s] : mixer().sounds)
        if (s.chunk) Mix_FreeChunk(s.chunk);
    mixer().sounds.clear();
}

void AudioEngine::end() {
    // Chunks go before the mixer closes. With tried cleared below, a later load can open the
    // device again.
    uncacheAll();
    Mixer& m = mixer();
    if (m.open) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    m.open = false;
    m.tried = false;
    m.channelOwner.clear();
}

void AudioEngine::update(double dt) {
    Mixer& m = mixer();
    for (auto it = m.plays.begin(); it != m.plays.end();) {
        Play& p = it->second;
        if (!p.paused) p.elapsed += dt;
        if (!p.loop && p.elapsed + 1e-7 >= p.seconds) {
            // Only the ownership is given up; the channel is not halted, so a sound running
            // slightly behind this clock plays to its end.
            if (m.open && p.channel >= 0 && m.channelOwner[size_t(p.channel)] == it->first) m.channelOwner[size_t(p.channel)] = 0;
            it = m.plays.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
