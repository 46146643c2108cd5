#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

// Engine types are only named here, so that the rules and their tests can include this header
// without the engine layer.
namespace eng {
class Node;
class Sprite;
class Label;
}  // namespace eng

struct S_SELECT_MENU;

// The application-wide singleton: the save record that survives a restart, the run-time state
// that scenes and popups hand to one another, and the operations on both (persistence, economy
// and advert timing, sound, shared UI builders).
//
// The object begins with the save record, 1208 bytes of plain data written to the file and read
// back as one block, so the member order and widths below are the file format. Option bytes are
// stored as uint8_t rather than bool: a record read from an old or damaged file may hold any byte
// value there, and a bool holding anything but 0 or 1 is undefined behaviour.
class AppManager {
public:
    static AppManager* GetInstance();

    AppManager(const AppManager&) = delete;
    AppManager& operator=(const AppManager&) = delete;

    // ---- Save record (offset 0, 1208 bytes; see the static_asserts after the class) ----
    uint8_t reserved_0[32];
    uint64_t best_win_money;   // largest money paid to the player in one won game
    uint64_t money;            // the player's money in 냥, compared unsigned
    int32_t reserved_count;    // never set by the game; only the load check reads it
    int32_t play_count;        // settled games, won or lost
    uint8_t bgm_on;            // music option
    uint8_t eff_on;            // sound-effect option
    uint8_t vibrate_on;        // vibration option
    uint8_t option_reserved;   // zero for a new player, never read
    uint8_t review_done;       // the player has been sent to the store's review page
    uint8_t reserved_61[59];
    int64_t no_ads_until;      // adverts other than rewarded video wait until this time
    int64_t daily_time;        // when the last daily bonus was granted; 0 = never
    int64_t cross_time;        // when cross_save_csr was last reset
    uint8_t reserved_144[40];
    int32_t win_count;
    int32_t lose_count;
    int32_t win_streak;        // consecutive wins; 0 after a loss
    int32_t best_score;        // largest points x multiplier of any settled game
    uint8_t reserved_200[8];
    int32_t game_speed;        // card-speed option of the table view; 0 = normal
    int32_t daily_count;       // attendance day of the last bonus (0..6); 7 = attendance broken
    int32_t cross_save_csr;    // cross-promotion cursor kept for the current day
    uint8_t reserved_220[988];

    // ---- Run-time members (never written to the file) ----
    std::string app_info_text[6];    // the texts the Java part hands over at launch
    int32_t pop_menu_kind = 0;       // kind of menu popup to build next
    int32_t pop_menu_option = 0;
    int32_t daily_bonus = 0;         // amount granted by the last daily check, 0 when none
    int32_t detail_side = 0;         // score detail of 0 the player, 1 the opponent
    int32_t ad_return_to_menu = 0;   // 1: the advert scene goes to the menu, else a new game
    int32_t play_channel = 0;        // stake channel being played, 0..12
    uint64_t com_money = 0;          // the opponent's money while the player stays in the channel
    uint64_t base_stake = 0;
    int32_t lead_player = 0;         // who leads the next game in the channel
    int32_t draw_carry = 0;          // drawn-game state carried to the next game
    int32_t game_result = 0;         // 0 won, 1 lost, 2 won and opponent broke, 3 player broke
    int32_t new_best_state = 0;      // 2 last game raised best_win_money, 1 mark the menu, 0 none
    bool notice_shown = false;
    bool consolation_pending = false;
    bool welcome_pending = false;
    bool review_pending = false;
    int32_t front_ad_count = 0;      // full-screen adverts shown in this process
    int32_t bgm_id = -1;             // audio id of the music playing, -1 none
    std::string save_directory;      // set through setSaveDirectory; empty = the default

    // ---- Persistence (AppManager_save.cpp) ----
    static constexpr const char* kSaveFileName = "uNuriPaeApp.100";
    static constexpr size_t kRecordSize = 1208;

    // Where the save file lives. The host sets it from --save-dir; tests and the headless runner
    // point it at a temporary directory. Unset, it is $XDG_DATA_HOME/nuripae, else
    // ~/.local/share/nuripae. The directory is created when a file is first written.
    static void setSaveDirectory(const std::string& path);
    static std::string getSaveDirectory();

    bool Load();
    // True when the whole record reached the disk; the in-memory record never changes.
    bool Save();
    bool check_save_file() const;
    // The save file read as the game writes it (scrambled, whole) into a record of its own,
    // leaving this one alone: for watchers that must not disturb the running game. Null, with
    // `why` set, when there is no file or it is not a record that passes check_save_file.
    static std::unique_ptr<AppManager> ReadSaveFile(std::string* why = nullptr);
    // Zero the record and give it a new player's values (no save, no toast flag).
    void setNewPlayerRecord();

    // ---- Economy and advert timing (AppManager_economy.cpp) ----
    static constexpr int kChannelCount = 13;
    static constexpr uint64_t kNewPlayerMoney = 1000000;
    static constexpr uint64_t kConsolationMoney = 100000;
    static constexpr uint64_t kFreeMoneyReward = 100000;
    static constexpr int64_t kNoAdsSeconds = 300;

    // Base stake of a channel (clamped to 0..12).
    static uint64_t getChannelStake(int channel);

    uint64_t setGamePlay(int channel);
    void setGameResultToSaveData(int winner, uint64_t winMoney, uint64_t paidMoney, int score);
    void setGameClear(uint64_t playerMoney, uint64_t opponentMoney);
    bool isDaily();
    uint64_t set_daily_bonus(int day);
    int get_sec_start_event_alarm();

    // Values the Java part asks for.
    int getIntValue(int key);
    int64_t getInt64Value(int key);
    std::string getStringValue(int key);
    void googleLoginSuccess();

    bool isNoAdsTime();
    bool chkDisplayAD();
    void setBannerAD();
    void setRequestAD();
    // The advert-free reward: opens the window from now and saves.
    void setNoAdsTime();
    // The advert scene was told its full-screen advert closed.
    void addFrontAdCount();

    bool chkReview();
    int get_cross_save_csr();
    bool set_cross_save_csr(int cursor);

    // A reaction voice: a sound index of the good set (26, 27, 28) or the bad set (7, 8, 9).
    // Engine-free, so it lives with the other random draws in AppManager_economy.cpp. Reads
    // nothing of the record: static, so that the rules' capture step asks for no instance.
    static int getRandomSndID(bool good);

    // ---- Sound and music (AppManager_sound.cpp, on the engine) ----
    // Sound index -> file name under "sounds/"; 68 entries, 0 is the music track.
    static constexpr int kSoundCount = 68;
    static const char* getSoundFile(int index);
    int PlayEff(int index, bool loop = false);
    void PlayEffByData(eng::Node* node, const char* fileName);
    void PlayEffAfterDelay(float delay, int index, eng::Node* node, bool useSpeed, float speed);
    void PlayDefaultButton();
    void playBGM(int index);
    void stopBGM();

    // ---- Shared UI builders and toasts (AppManager_ui.cpp, on the engine) ----
    // Body index of the tall popup body: the large body grown upwards by one row.
    static constexpr int kPopBodyTall = 4;
    eng::Sprite* make_sprite_m_pop_default(eng::Node* parent, int title, int back, float dx, float dy);
    void make_open_ani_m_pop(eng::Sprite* sprite, std::function<void()> done);
    eng::Sprite* make_default_button(eng::Node* parent, int button, float x, float y);
    void make_popup_button(eng::Node* body, S_SELECT_MENU& table, int b1, int b2, int dx, int dy);
    // Not added to any parent: the caller hands it to one.
    std::unique_ptr<eng::Sprite> make_sprite_card(int pic, float x, float y, float scale);
    eng::Sprite* make_char_eff(eng::Node* parent, int character, float x, float y);
    void showImgToast(eng::Node* parent, const std::string& text, float shown, float delay);
    void setToast(int value, int kind);
    void onToast(int value, int kind);
    void make_ani_shine(eng::Sprite* sprite, float delay);
    eng::Sprite* make_result_meteo(eng::Node* parent, float startX, float startY, float endX,
                                   float endY, float duration);

private:
    AppManager();
};

// The record's layout is the file format: pin every member to its offset.
static_assert(std::is_standard_layout_v<AppManager>);
static_assert(offsetof(AppManager, reserved_0) == 0);
static_assert(offsetof(AppManager, best_win_money) == 32);
static_assert(offsetof(AppManager, money) == 40);
static_assert(offsetof(AppManager, reserved_count) == 48);
static_assert(offsetof(AppManager, play_count) == 52);
static_assert(offsetof(AppManager, bgm_on) == 56);
static_assert(offsetof(AppManager, eff_on) == 57);
static_assert(offsetof(AppManager, vibrate_on) == 58);
static_assert(offsetof(AppManager, option_reserved) == 59);
static_assert(offsetof(AppManager, review_done) == 60);
static_assert(offsetof(AppManager, reserved_61) == 61);
static_assert(offsetof(AppManager, no_ads_until) == 120);
static_assert(offsetof(AppManager, daily_time) == 128);
static_assert(offsetof(AppManager, cross_time) == 136);
static_assert(offsetof(AppManager, reserved_144) == 144);
static_assert(offsetof(AppManager, win_count) == 184);
static_assert(offsetof(AppManager, lose_count) == 188);
static_assert(offsetof(AppManager, win_streak) == 192);
static_assert(offsetof(AppManager, best_score) == 196);
static_assert(offsetof(AppManager, reserved_200) == 200);
static_assert(offsetof(AppManager, game_speed) == 208);
static_assert(offsetof(AppManager, daily_count) == 212);
static_assert(offsetof(AppManager, cross_save_csr) == 216);
static_assert(offsetof(AppManager, reserved_220) == 220);
static_assert(offsetof(AppManager, app_info_text) == AppManager::kRecordSize);
