/*
 * Holds the ordered table of picture sheets and answers lookups on it, together with access to the
 * sound table. The sheets themselves are constants defined in the included headers; the table
 * stores only pointers to them. Build switches decide whether the card atlas and the sounds take
 * part.
 */
#include "tools/assetgen/manifest/Manifest.h"

#include <cstring>

#include "tools/assetgen/manifest/effect.h"
#include "tools/assetgen/manifest/game.h"
#include "tools/assetgen/manifest/menu.h"
#ifdef NURI_HAVE_CARD_ART
#include "tools/assetgen/cards/CardArt.h"
#endif
#ifdef NURI_HAVE_SOUNDS
#include "tools/assetgen/sounds/SoundGen.h"
#endif

namespace assetgen {

namespace {

// Every sheet, in the order the contact sheet shows them.
const Sheet* const kAllSheets[] = {
#ifdef NURI_HAVE_CARD_ART
    &kGameCardSheet,
#endif
    &kGameBgSheet,
    &kGameProfileSheet,
    &kTurnSheet,
    &kBtnDetailSheet,
    &kMarkFirstSheet,
    &kNumBoxSheet,
    &kGameTopBackSheet,
    &kPopDetailSheet,
    &kGameEff0Sheet,
    &kGameEff1Sheet,
    &kGameEff2Sheet,
    &kGameEff3Sheet,
    &kGameEffHitSheet,
    &kGameEffHitAniSheet,
    &kGameEffEmptySheet,
    &kEffCha0Sheet,
    &kEffCha1Sheet,
    &kEffCha2Sheet,
    &kEffCha3Sheet,
    &kEffCha4Sheet,
    &kEffCha5Sheet,
    &kEffCha6Sheet,
    &kMainBgSheet,
    &kTitleBgSheet,
    &kTitleLogoSheet,
    &kMeteorSheet,
    &kShineSheet,
    &kBgTopSheet,
    &kBgBottomSheet,
    &kMenuObjectSheet,
    &kChannelSheet,
    &kCha0Sheet,
    &kCha1Sheet,
    &kGameObjectSheet,
    &kMarkPopSheet,
    &kMPopBackSheet,
    &kMPopBack1Sheet,
    &kMPopBack2Sheet,
    &kNotiPopBackSheet,
    &kSPopBackSheet,
    &kPopTitleSheet,
    &kBtn1Sheet,
    &kBtn0Sheet,
    &kTodaySheet,
    &kBPopBackSheet,
    &kToastSheet,
    &kChartSheet,
};

}  // namespace

// The count comes from the array size, so a new entry above needs no other change here. With card
// art built in, the atlas comes first and shifts the later positions by one, so an index does not
// identify a sheet across builds.
const Sheet* const* AllSheets(int* count) {
    *count = static_cast<int>(sizeof(kAllSheets) / sizeof(kAllSheets[0]));
    return kAllSheets;
}

// Both strings must be non-null and match exactly, including the folder's closing slash, as in
// "pzImage/game/" with "turn.png".
const Sheet* FindSheet(const char* folder, const char* file) {
    for (const Sheet* s : kAllSheets) {
        if (std::strcmp(s->folder, folder) == 0 && std::strcmp(s->file, file) == 0) return s;
    }
    return nullptr;
}

const SoundEntry* AllSounds(int* count) {
#ifdef NURI_HAVE_SOUNDS
    *count = kSoundCount;
    return kSounds;
#else
    *count = 0;
    // The zero count keeps a counting loop from touching the null pointer.
    return nullptr;
#endif
}

}  // namespace assetgen
