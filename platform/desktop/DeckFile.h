#pragma once
#include <string>
#include <vector>

// The host's --deck file: the stock orders of the next games, one game a line, each the 51
// pics (0..50) in the order they are drawn, separated by spaces or commas. Blank lines and
// lines starting with '#' are skipped. A table can so be dealt again exactly.
class DeckFile {
public:
    // The orders of the text, or false with `error` naming the line and what is wrong with it.
    static bool Parse(const std::string& text, std::vector<std::vector<int>>& orders, std::string& error);
    // Reads the file and hands every order to the rules, to be dealt one a game from the next
    // game on; false (nothing handed over) with `error` set when the file is unreadable or bad.
    static bool Load(const std::string& path, std::string& error);
};
