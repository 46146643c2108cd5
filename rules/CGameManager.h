#pragma once
#include <cstdint>

#include "rules/CGameCard.h"
#include "rules/CGamePlayer.h"

class CGameWorld;

// Decision popups the rules prepare in pop_kind.
enum GamePopKind {
    POP_GO = 5,
    POP_PRESIDENT = 6,
    POP_SHAKE = 7,
    POP_DOUBLE_PI = 8,
    POP_SELECT = 9,
    POP_PRESIDENT_BADAK = 10,
    POP_PRESIDENT_CONTINUE = 11,
};

// Results of set_play_result.
enum PlayResult {
    RESULT_NONE = -1,
    RESULT_JJOK = 0,
    RESULT_BBUK = 1,
    RESULT_DDADAK = 2,
    RESULT_JABBUK_HAND = 100,
    RESULT_JABBUK_BACK = 101,
};

inline constexpr int GET_CHOICE_MARK = 100;  // get_list entry: a floor card is still to be chosen

// The rules engine: one game from the deal to the settlement, and the state kept between games.
// Every operation changes the model only; the table scene calls them between its animations and
// reads the members below to draw what happened.
class CGameManager {
public:
    struct PlayCard {
        int tag;
        int col;  // hand place of a played card
        bool operator==(const PlayCard&) const = default;
    };
    // One card put on the floor or into a hand during the deal.
    struct DealCard {
        int tag;
        int slot;   // floor slot, or the player for a hand card
        int place;  // place in the slot or the hand
    };
    // One card that went to a captured list: by a capture or as junk handed over.
    struct GetCard {
        int tag;
        int player;  // who took it
        int from;    // -1 from the floor or the played cards, else the player who gave it
        int kind;    // the list it went to
        int place;   // its place there, -1 when the list was full
        bool operator==(const GetCard&) const = default;
    };
    // A bonus card that lay on the floor after the deal: taken by the leader and replaced.
    struct BadakBonus {
        int slot;  // -1 when there was none
        int tag;
        int gain_place;
        int new_tag;
    };
    // A floor card gathered into the slot of its month after the deal.
    struct BadakMove {
        int tag;
        int to_slot;
        int place;
    };

    // ---- turn state (reset at the start of every play) ----
    int turn;
    PlayCard play_cards[8];
    int play_slot, play_slot_count;
    int back_slot, back_tag, back_slot_count;
    int get_list[2][8];
    int steal_count;
    bool is_bomb;
    bool take_four;
    bool event_flag;
    int kwang_event;
    int clean_flag;
    int turn_event;
    int double_pi_choice;
    int pop_kind;
    int pop_args[4];
    int pop_result;
    int pop_extra;

    // ---- state kept between games ----
    int first_player;
    int ai_level;
    int nagari;
    uint64_t money[2];
    uint64_t stake;
    int channel;
    int last_winner;
    int random_count;

    // ---- score information of the last go offer or win ----
    uint64_t win_money;
    uint64_t paid_money;
    int multi_go, multi_gwangbak, multi_meongbak, multi_pibak;
    int multi_gobak, multi_shake, multi_nagari, multi_president;
    int win_score_kwang, win_score_ten, win_score_line, win_score_pi;
    int win_go_count;
    int win_hongdan, win_cheongdan, win_chodan, win_godori;
    int winner;
    int win_score;
    int win_multi;

    // ---- what the last steps did, for the scene's motions ----
    GetCard get_log[40];  // captures and junk handed over by the last capture step or bonus play
    int get_log_count;
    int capture_sound;    // reaction voice for the scene after a capture step, -1 none
    int bomb_dummy[2];    // dummy tags issued by the last bomb, -1 none
    int next_dummy_tag;

    // What the game's draws are seeded with, a counter added: the world's clock as it was read
    // at the last seeded draw. A game without a world seeds from it as it stands.
    long long random_base;
    // The generator state of a game without a world: it never draws from the shared one.
    long long random_state;

    // A game with nothing dealt, on no table. A copy of a game (plain copy, no allocation) is a
    // free-standing game that plays on from the same state without touching the original.
    CGameManager();
    // Two games are equal when every member is, whatever worlds they have.
    bool operator==(const CGameManager&) const = default;

    // The one game the table shows.
    static CGameManager* GetInstance();

    // Everything the game does outside itself goes through its world (CGameWorld.h). Only the
    // table's game has one: a copy starts without, and assigning a game keeps the world it had.
    void setWorld(CGameWorld* world) { world_.world = world; }
    CGameWorld* world() const { return world_.world; }

    // Seeds the next draws of a shuffle or a choice from the world's clock plus the counter,
    // which moves on; answers the generator state to draw from: the shared one with a world,
    // else the game's own.
    long long& seed_draws(int& counter);

    // The deck and floor of this game.
    CGameCard& deck() { return deck_; }
    const CGameCard& deck() const { return deck_; }

    // ---- players ----
    CGamePlayer* get_player(int p);
    const CGamePlayer* get_player(int p) const;
    int playerOwnCountCard(int p) const;
    int playerOwnGetTag(int p, int place) const;
    int playerOwnSetTag(int p, int tag, int place);
    void playerOwnRemoveTag(int p, int place);
    int playerOwnCardInfoGet(int p, int place, int field) const;
    int playerOwnCardInfoUpdate(int p);
    int playerGainSetTag(int p, int tag, int pic, int kind);
    int playerGainGetTag(int p, int kind, int place) const;
    int playerGainGetLastPiTag(int p) const;
    bool playerArrangePi(int p);
    int get_other_pi(int p, int n);
    int getPlayerGoCount(int p) const;
    int updatePlayerStat(int stat);
    void playerSetGoSelect(int score);
    void setFirst();
    bool isFirstPlay();

    // ---- game start and deal ----
    void loadGamePlay();
    void init_start();
    DealCard set_card_back_to_badak(int slot);
    DealCard set_card_back_to_player(int p, int place);
    void deal_cards();
    BadakBonus set_arrange_bonus_on_badak();
    int set_arrange_badak(BadakMove* moves, int capacity);
    void set_arrange_player_own(int p);
    bool turn_check_president() const { return pop_kind == POP_PRESIDENT || pop_kind == POP_PRESIDENT_BADAK; }
    void game_play_turn_check();

    // ---- a play ----
    void reset_turn();
    int game_play_card(int place);
    void setPopResultShake();
    bool isPlayShake(int p, int place);
    void pop_set_shake(int p, int place);
    int play_card(int place);
    void processPlayCard(int place);
    int play_card_bonus(int p, int place);
    int game_play_card_back();
    void processPlayCard_Back(int tag);
    int set_play_result(bool isLast);
    void set_bbuk_result(int result);
    void play_result_to_badak(int which, int slot, bool withBonus);
    void play_result_to_get(int which, int slot, int place);
    int game_play_result_popup(int* which);
    // Whether the two front cards of the pending choice in list `which` differ in kind or value:
    // only then is there anything to choose.
    bool floorChoiceMatters(int which) const;
    bool pop_set_select_card(int which);
    void setPopResultCardSelect(int place);
    void setPopResultDoublePi(int answer);
    int game_play_card_get();
    int set_card_player_get(int p, int tag);
    int set_card_player_to_player(int to, int from, int owed);

    // ---- scoring, go and stop, settlement ----
    // The turn event that pays out, cleared as it is taken; -1 none.
    int take_turn_event() {
        const int code = turn_event;
        if (static_cast<unsigned>(code) < 14u && ((kPayingTurnEvents >> code) & 1u)) {
            turn_event = -1;
            return code;
        }
        return -1;
    }
    int setTurnResultPopup(int p, int code);
    int game_play_result_go();
    void setPopResultGo(int answer);
    void setPopResultPresident(int answer);
    void setWin(int kind);
    bool game_play_turn_end();
    bool isGoScore(int p, int score) const;
    void pop_set_go(int goCount);
    void setWinScoreInfo(int p);
    void setWinScoreInfoDefult(int p, int score);
    uint64_t updateWinMoney(uint64_t amount, int to, int from);
    void setGameResult();
    int getEventScore(int code) const;
    int getResultEventMoney(int code) const;
    void setResultEvent(int amount, int p);
    void pop_set_president(int month);
    void pop_set_president_badak(int month);
    void setPresidentGo();
    void pop_reset();

    // ---- computer opponent ----
    int getAICard();
    int getAISelCard(int which);
    int getAIDpi();
    int getAIGo();
    // The same decisions for either seat (the arena seats the computer on both): the level's
    // judgement, or the beginner's draws.
    int aiCard(int seat, int level);
    int aiSelCard(int seat, int level);
    int aiDpi(int seat, int level);
    int aiGo(int seat, int level);
    // The level of the channel being played (0 .. 4), or fixed_ai_level when that is set.
    int getAiLevel() const { return aiLevelAt(channel); }
    // The level the computer plays at on a channel, as the menu and the table name it.
    int aiLevelAt(int channel) const;
    // >= 0: every game plays the computer at this level whatever the channel (the headless
    // runner keeps the beginner, so its games stay what they were).
    int fixed_ai_level = -1;

    // ---- asked by the result popup (CGameManager_table.cpp) ----
    // The doubled winnings bought by a rewarded video after a game the user won: money[0] grows
    // by the settlement's paid_money once more (the opponent pays nothing for it). Returns the
    // amount added; 0, with nothing changed, when the last settlement was not a win of the user,
    // paid nothing, or has been doubled already.
    uint64_t payDoubleWinnings();
    // The last settlement's winnings have been doubled; a new settlement clears it.
    bool winnings_doubled = false;

    // ---- asked by the table scene (CGameManager_table.cpp) ----
    // The turn's sweep, taken once for its effect: whether the floor was swept.
    bool take_clean_flag();
    // The bright event of the turn (2..5, or 0/1 for none); an event is taken once.
    int take_kwang_event();
    // What a set (0..3 of jokbo_info) has to show after the turn, taken once.
    enum JokboNews { kSetNoNews = 0, kSetCompleted = 1, kSetOneMissing = 2, kSetSplit = 3 };
    int take_jokbo_news(int set);

    // Stock orders given ahead, for replays and tests: each is 51 pics in the order they are
    // drawn, the first dealt first. useRiggedDeck(), right after init_start(), replaces the
    // shuffle's order by the next one given; false when none is left. Only the table's game (a
    // game with a world) takes them: a copy playing games ahead leaves them to the table.
    static const char* checkDeckOrder(const int* pics, int count);  // why an order is refused, null if fine
    static bool rigDeck(const int* pics, int count);
    static int riggedDeckCount();
    static void clearRiggedDecks();
    bool useRiggedDeck();

private:
    // The turn events that pay out, a bit per event code: 0..4 and 12, 13.
    static constexpr unsigned kPayingTurnEvents = 0x301Fu;

    void giveJunk(int to, int from, int owed);
    // Whether a hand card is shaken when played: three of its month in the hand, none on the
    // floor. isPlayShake() for a card game_play_card already holds.
    static bool shakes(const CGamePlayer::OwnCard& own);

    // ---- set_play_result: the played card and the flip meet the floor ----
    // One card's part when the two cards lie apart (which 0 the played card, 1 the flip), by
    // the count of the slot's month cards: a jabbuk result or RESULT_NONE.
    int resolve_on_slot(int which, int slot, bool isLast);
    // set_play_result() when the flip falls on the played card's slot.
    int resolve_together(bool isLast);
    // Appends to get_list[which], each tag at the first entry that is -1, dropping what does
    // not fit.
    void addToList(int which, const int* tags, int count);

    // setWinScoreInfo() from the player's kind scores as they stand.
    void record_win_score(int p);
    // The bright event that the player's brights make now, if any.
    void note_kwang_event(const CGamePlayer& player);
    void handResultToApp();
    // A draw settles nothing, but the money its events moved has already changed hands on the
    // table: the record takes it too, or leaving the next game would undo it.
    void handDrawMoneyToApp();
    int getCaptureSound(bool good);
    void log(const char* format, ...) const __attribute__((format(printf, 2, 3)));

    // A world pointer that no copy takes over.
    struct WorldLink {
        CGameWorld* world = nullptr;
        WorldLink() = default;
        WorldLink(const WorldLink&) {}
        WorldLink& operator=(const WorldLink&) { return *this; }
        bool operator==(const WorldLink&) const { return true; }
    };

    CGamePlayer players[2];
    CGameCard deck_;
    WorldLink world_;
};
