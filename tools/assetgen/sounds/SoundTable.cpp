// The sound table: the index the game plays each file by, and what the file says or sounds
// like. For a voice, `what` is exactly the Korean text the voice speaks.

#include "tools/assetgen/sounds/SoundGen.h"

namespace assetgen {

// Rows: index, file under "sounds/", kind, what it is (the spoken text for voices).
constexpr SoundEntry kSounds[] = {
    {0, "bgm.mp3", SoundKind::Music, "the music loop of the title and the menu"},
    {1, "eff_button.mp3", SoundKind::Effect, "button click"},
    {2, "eff_card_basic.mp3", SoundKind::Effect, "card slapped onto the floor"},
    {3, "eff_card_empty.mp3", SoundKind::Effect, "card laid on an empty place"},
    {4, "eff_card_hide.mp3", SoundKind::Effect, "card taken away from the opponent"},
    {5, "eff_card_move.mp3", SoundKind::Effect, "card sliding through the air"},
    {6, "eff_card_strong.mp3", SoundKind::Effect, "card slapped hard with a thump"},
    {7, "eff_game1_bad1.mp3", SoundKind::Voice, "아이고"},
    {8, "eff_game1_bad2.mp3", SoundKind::Voice, "이런"},
    {9, "eff_game1_bad3.mp3", SoundKind::Voice, "아깝다"},
    {10, "eff_game1_bomb.mp3", SoundKind::Voice, "폭탄"},
    {11, "eff_game1_chongtong.mp3", SoundKind::Voice, "총통"},
    {12, "eff_game1_dan_cho.mp3", SoundKind::Voice, "초단"},
    {13, "eff_game1_dan_chung.mp3", SoundKind::Voice, "청단"},
    {14, "eff_game1_dan_hong.mp3", SoundKind::Voice, "홍단"},
    {15, "eff_game1_ddadak.mp3", SoundKind::Voice, "따닥"},
    {16, "eff_game1_go1.mp3", SoundKind::Voice, "원고"},
    {17, "eff_game1_go2.mp3", SoundKind::Voice, "투고"},
    {18, "eff_game1_go3.mp3", SoundKind::Voice, "쓰리고"},
    {19, "eff_game1_go4.mp3", SoundKind::Voice, "포고"},
    {20, "eff_game1_go5.mp3", SoundKind::Voice, "파이브고"},
    {21, "eff_game1_go6.mp3", SoundKind::Voice, "식스고"},
    {22, "eff_game1_go7.mp3", SoundKind::Voice, "세븐고"},
    {23, "eff_game1_go8.mp3", SoundKind::Voice, "에잇고"},
    {24, "eff_game1_go9.mp3", SoundKind::Voice, "나인고"},
    {25, "eff_game1_godori.mp3", SoundKind::Voice, "고도리"},
    {26, "eff_game1_good1.mp3", SoundKind::Voice, "좋아"},
    {27, "eff_game1_good2.mp3", SoundKind::Voice, "앗싸"},
    {28, "eff_game1_good3.mp3", SoundKind::Voice, "나이스"},
    {29, "eff_game1_jabbuk.mp3", SoundKind::Voice, "자뻑"},
    {30, "eff_game1_jjok.mp3", SoundKind::Voice, "쪽"},
    {31, "eff_game1_kwang2.mp3", SoundKind::Voice, "비삼광"},
    {32, "eff_game1_kwang3.mp3", SoundKind::Voice, "삼광"},
    {33, "eff_game1_kwang4.mp3", SoundKind::Voice, "사광"},
    {34, "eff_game1_kwang5.mp3", SoundKind::Voice, "오광"},
    {35, "eff_game1_nagari.mp3", SoundKind::Voice, "나가리"},
    {36, "eff_game1_shake.mp3", SoundKind::Voice, "흔들기"},
    {37, "eff_game1_ssakssl.mp3", SoundKind::Voice, "싹쓸이"},
    {38, "eff_game1_stop.mp3", SoundKind::Voice, "스톱"},
    {39, "eff_game_bbuk.mp3", SoundKind::Voice, "뻑"},
    {40, "eff_game_bisang.mp3", SoundKind::Effect, "alarm: a set is one card from complete"},
    {41, "eff_game_ddadak.mp3", SoundKind::Effect, "two quick slaps"},
    {42, "eff_game_go.mp3", SoundKind::Effect, "drum hit and gong for a go"},
    {43, "eff_game_go1.mp3", SoundKind::Effect, "rising whoosh under the go banner"},
    {44, "eff_game_godori.mp3", SoundKind::Effect, "birds chirping"},
    {45, "eff_game_jabbuk.mp3", SoundKind::Effect, "heavy slap taking a pile back"},
    {46, "eff_game_jjok.mp3", SoundKind::Effect, "smacking kiss pop"},
    {47, "eff_game_jjok1.mp3", SoundKind::Effect, "bright sparkle"},
    {48, "eff_game_nagari.mp3", SoundKind::Effect, "sad falling horn"},
    {49, "eff_game_shake.mp3", SoundKind::Effect, "cards rattled in the hand"},
    {50, "eff_game_ssakssl.mp3", SoundKind::Effect, "broom sweep across the floor"},
    {51, "eff_game_ssakssl1.mp3", SoundKind::Effect, "glittering run after a sweep"},
    {52, "eff_game_stop.mp3", SoundKind::Effect, "big gong for a stop"},
    {53, "eff_game_stop1.mp3", SoundKind::Effect, "drum roll ending in a hit"},
    {54, "eff_game_turn.mp3", SoundKind::Effect, "soft two-note chime: your turn"},
    {55, "eff_intro_logo.mp3", SoundKind::Effect, "logo jingle"},
    {56, "eff_lucky.mp3", SoundKind::Effect, "lucky twinkle"},
    {57, "eff_popup.mp3", SoundKind::Effect, "popup opening"},
    {58, "eff_popup_gostop.mp3", SoundKind::Effect, "go-or-stop question"},
    {59, "eff_result_clear.mp3", SoundKind::Effect, "grand fanfare: the opponent is cleared out"},
    {60, "eff_result_clear1.mp3", SoundKind::Voice, "올킬"},
    {61, "eff_result_gameover.mp3", SoundKind::Effect, "slow falling phrase: out of money"},
    {62, "eff_result_lose.mp3", SoundKind::Effect, "short sad phrase: game lost"},
    {63, "eff_result_lose1.mp3", SoundKind::Voice, "졌다"},
    {64, "eff_result_new.mp3", SoundKind::Effect, "bright flourish: a new best win"},
    {65, "eff_result_win.mp3", SoundKind::Effect, "fanfare: game won"},
    {66, "eff_result_win1.mp3", SoundKind::Voice, "이겼다"},
    {67, "eff_stamp.mp3", SoundKind::Effect, "stamp pressed on paper"},
};

// Taken from the array itself, so the count follows the rows when one is added or removed.
// SoundGen.h declares both this and kSounds as extern, and including it here is what gives these
// constexpr definitions external linkage; without that earlier declaration they would be private
// to this source file and WriteSounds could not link to them.
constexpr int kSoundCount = sizeof(kSounds) / sizeof(kSounds[0]);

// The game plays sounds by index, so a row out of place would play the wrong file.
consteval bool IndicesInOrder() {
    // Runs only in the compiler, as consteval demands, so the check costs nothing when the tool
    // runs. It can read the rows because kSounds is constexpr.
    for (int i = 0; i < kSoundCount; ++i) {
        // Each row must carry its own position. If rows 12 and 13 were swapped, i = 12 would meet
        // index 13 and fail. A row deleted from the middle fails too: without row 20, position 20
        // holds index 21. So does a repeated one: a second row 5 placed right after the first sits
        // at position 6.
        if (kSounds[i].index != i) return false;
    }
    // Getting here means the indices run from 0 to kSoundCount - 1 with no gap and no duplicate.
    // WriteSound relies on this: it uses its argument as the array position and hands the same
    // number to MakeEffect, so the file name and the effect must belong to one index.
    return true;
}
// Both halves are needed. The order check alone would accept a table whose last row was lost,
// since 0 to 66 are still in order, and the count alone would accept swapped rows. Adding a sound
// therefore means appending a row with index 68 and raising this number to 69. Only the index is
// checked here; file name, kind and text have to be kept right by hand.
static_assert(kSoundCount == 68 && IndicesInOrder());

}  // namespace assetgen
