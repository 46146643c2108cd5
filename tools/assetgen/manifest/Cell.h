#pragma once
// The vocabulary of the resource manifest: every sheet the game reads and every rectangle it
// cuts from one. The generator draws from these tables and the asset tests check the result,
// so a cell the code cuts can never be missing or blank.

// A rectangle in image pixels, origin top-left (as texture rectangles are given).
struct CellRect {
    int x, y, w, h;
};

// One named cell of a sheet. `what` says what the code shows there; `text` is the Korean word
// painted on it, when there is one (buttons, titles, banners), else nullptr.
struct Cell {
    const char* name;
    CellRect rect;
    const char* what;
    const char* text;
};

// One image file. `opaque` sheets are JPEG full-screen pictures; the others are PNG with
// transparency where nothing is drawn.
struct Sheet {
    const char* folder;  // "pzImage/menu/", "pzImage/game/" or "pzImage/effect/"
    const char* file;    // e.g. "game_card.png"
    int width, height;
    bool opaque;
    const Cell* cells;
    int cellCount;
};

// One sound file under "sounds/".
enum class SoundKind { Effect, Voice, Music };
struct SoundEntry {
    int index;           // the sound index the game plays it by
    const char* file;    // e.g. "eff_popup.mp3"
    SoundKind kind;
    const char* what;    // what it is: the call spoken, or the effect
};
