#pragma once
// Every sheet the game cuts, in one list: the generator draws from it, the contact sheet lays
// it out and the asset tests check each cell against the written files.

#include "tools/assetgen/manifest/Cell.h"

namespace assetgen {

// All picture sheets, the card atlas included (when the card art is built in).
const Sheet* const* AllSheets(int* count);

// The sheet written under `folder` + `file`, or nullptr.
const Sheet* FindSheet(const char* folder, const char* file);

// The sounds the game plays, by index (empty when the sounds are not built in).
const SoundEntry* AllSounds(int* count);

}  // namespace assetgen
