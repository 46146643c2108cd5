#pragma once
// The game's sounds and its font, made at build time into the resource directory.
//
// Every file of the sound table is written as "sounds/<file>" (MP3): effects are synthesised,
// the calls are spoken by espeak-ng's Korean voice and shaped, the music is composed here.
// The font is the Nanum face of the system, copied as "font/font.ttf".

#include <string>

#include "tools/assetgen/manifest/Cell.h"

namespace assetgen {

// Writes every sound of kSounds, running up to `jobs` encoders at once. False (with a log
// line) when any file could not be made; the others are still written.
bool WriteSounds(const std::string& resourceRoot, int jobs);

// Writes the one sound of that index (for rebuilding or checking a single file).
bool WriteSound(const std::string& resourceRoot, int index);

// Copies the game's font into "font/font.ttf". False (with a log line) when the system font is
// missing or the file cannot be written.
bool WriteFont(const std::string& resourceRoot);

// The sound table, in index order: kSounds[i].index == i.
extern const SoundEntry kSounds[];
extern const int kSoundCount;

}  // namespace assetgen
