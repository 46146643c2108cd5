/*
 * Turns sound indexes into file names and passes them to HbUtil together with the player's option
 * flags. Effects take the option as it stands when they are played, and delayed ones get there
 * through a callback that CDraw schedules on a node. Music is followed through one id, bgm_id,
 * which decides whether a request starts a track and which track a stop ends.
 */
#include "app/AppManager.h"
#include "app/CDraw.h"
#include "app/HbUtil.h"
#include "base/Log.h"

namespace {

constexpr const char* kSoundDir = "sounds/";

// Sound index -> file name under "sounds/"; 0 is the music track, 1 the button click,
// 57 the popup-open sound.
constexpr const char* kSoundFiles[AppManager::kSoundCount] = {
    "bgm.mp3",                  "eff_button.mp3",          "eff_card_basic.mp3",
    "eff_card_empty.mp3",       "eff_card_hide.mp3",       "eff_card_move.mp3",
    "eff_card_strong.mp3",      "eff_game1_bad1.mp3",      "eff_game1_bad2.mp3",
    "eff_game1_bad3.mp3",       "eff_game1_bomb.mp3",      "eff_game1_chongtong.mp3",
    "eff_game1_dan_cho.mp3",    "eff_game1_dan_chung.mp3", "eff_game1_dan_hong.mp3",
    "eff_game1_ddadak.mp3",     "eff_game1_go1.mp3",       "eff_game1_go2.mp3",
    "eff_game1_go3.mp3",        "eff_game1_go4.mp3",       "eff_game1_go5.mp3",
    "eff_game1_go6.mp3",        "eff_game1_go7.mp3",       "eff_game1_go8.mp3",
    "eff_game1_go9.mp3",        "eff_game1_godori.mp3",    "eff_game1_good1.mp3",
    "eff_game1_good2.mp3",      "eff_game1_good3.mp3",     "eff_game1_jabbuk.mp3",
    "eff_game1_jjok.mp3",       "eff_game1_kwang2.mp3",    "eff_game1_kwang3.mp3",
    "eff_game1_kwang4.mp3",     "eff_game1_kwang5.mp3",    "eff_game1_nagari.mp3",
    "eff_game1_shake.mp3",      "eff_game1_ssakssl.mp3",   "eff_game1_stop.mp3",
    "eff_game_bbuk.mp3",        "eff_game_bisang.mp3",     "eff_game_ddadak.mp3",
    "eff_game_go.mp3",          "eff_game_go1.mp3",        "eff_game_godori.mp3",
    "eff_game_jabbuk.mp3",      "eff_game_jjok.mp3",       "eff_game_jjok1.mp3",
    "eff_game_nagari.mp3",      "eff_game_shake.mp3",      "eff_game_ssakssl.mp3",
    "eff_game_ssakssl1.mp3",    "eff_game_stop.mp3",       "eff_game_stop1.mp3",
    "eff_game_turn.mp3",        "eff_intro_logo.mp3",      "eff_lucky.mp3",
    "eff_popup.mp3",            "eff_popup_gostop.mp3",    "eff_result_clear.mp3",
    "eff_result_clear1.mp3",    "eff_result_gameover.mp3", "eff_result_lose.mp3",
    "eff_result_lose1.mp3",     "eff_result_new.mp3",      "eff_result_win.mp3",
    "eff_result_win1.mp3",      "eff_stamp.mp3",
};

// Must stay the position of eff_button.mp3 in the table above.
constexpr int kButtonSound = 1;
constexpr int kButtonVibrateLength = 10;

}  // namespace

const char* AppManager::getSoundFile(int index)
{
    // An unknown index gives an empty string rather than null, so the result can be used as a C
    // string without a check.
    if (index < 0 || index >= kSoundCount) return "";
    return kSoundFiles[index];
}

int AppManager::PlayEff(int index, bool loop)
{
    if (index < 0 || index >= kSoundCount) {
        NuriLog("AppManager: no sound with index %d", index);
        return -1;
    }
    // The option byte may hold any value from a damaged record, so it is compared with 0; anything
    // else counts as on.
    return HbUtil::PlayEff(kSoundDir, kSoundFiles[index], eff_on != 0, loop);
}

void AppManager::PlayEffByData(eng::Node* /*node*/, const char* fileName)
{
    HbUtil::PlayEff(kSoundDir, fileName, eff_on != 0, false);
}

void AppManager::PlayEffAfterDelay(float delay, int index, eng::Node* node, bool useSpeed, float speed)
{
    // Checked before scheduling, because the callback carries only the file name. That pointer
    // leads into the static table and the captured object is the singleton, so both outlive the
    // delay.
    if (index < 0 || index >= kSoundCount) {
        NuriLog("AppManager: no sound with index %d", index);
        return;
    }
    const char* file = kSoundFiles[index];
    // eff_on is read when the delay ends, so switching effects off meanwhile silences it.
    CDraw::GetInstance()->delay_and_callfuncN(
        node, delay, [this, file](eng::Node* n) { PlayEffByData(n, file); }, useSpeed, speed);
}

void AppManager::PlayDefaultButton()
{
    PlayEff(kButtonSound, false);
    // Vibration follows its own option, so a button can still vibrate with effects switched off.
    HbUtil::Vibrate(kButtonVibrateLength, vibrate_on != 0);
}

void AppManager::playBGM(int index)
{
    // The track already playing goes on, whatever is asked for: the title and the menu both
    // ask for it and the music must not restart between them.
    if (bgm_id >= 0 && HbUtil::IsPlayingEngineBGM(bgm_id)) return;
    // Reached only when no track is playing, so a bad index during music is ignored and leaves the
    // current id alone.
    if (index < 0 || index >= kSoundCount) {
        NuriLog("AppManager: no music with index %d", index);
        bgm_id = -1;
        return;
    }
    // The music option goes along as a flag, so the request is made even with music off, and
    // whatever id comes back is kept for the next check.
    bgm_id = HbUtil::PlayEngineBGM(kSoundDir, kSoundFiles[index], bgm_on != 0, true);
}

void AppManager::stopBGM()
{
    if (bgm_id >= 0) {
        HbUtil::StopEngineBGM(bgm_id);
        // Clearing the id makes a second stop do nothing and lets the next playBGM start a track
        // without asking about the old one.
        bgm_id = -1;
    }
}
