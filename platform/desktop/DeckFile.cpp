/*
 * Turns deck text into stock orders and hands them to the game rules. Parse checks the text line
 * by line and stops at the first bad one; Load reads the file, runs Parse and passes the orders on
 * only once the whole text is accepted.
 */
#include "platform/desktop/DeckFile.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "rules/CGameManager.h"

bool DeckFile::Parse(const std::string& text, std::vector<std::vector<int>>& orders, std::string& error)
{
    orders.clear();
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counts skipped lines too, so the number in an error matches the file.
        ++number;
        for (char& c : line)
            if (c == ',' || c == '\t' || c == '\r') c = ' ';
        const size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos || line[first] == '#') continue;
        std::vector<int> pics;
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            errno = 0;
            char* end = nullptr;
            const long value = std::strtol(word.c_str(), &end, 10);
            // The whole word must be a number: "12x" stops at the x and is refused.
            if (end == word.c_str() || *end != '\0' || errno != 0) {
                error = "line " + std::to_string(number) + ": \"" + word + "\" is not a number";
                return false;
            }
            // Out-of-range values become -1 before the cast, which could otherwise wrap a huge
            // number into a valid pic; 1001 gives -1.
            pics.push_back(value < -1 || value > 1000 ? -1 : static_cast<int>(value));
        }
        if (const char* why = CGameManager::checkDeckOrder(pics.data(), static_cast<int>(pics.size()))) {
            error = "line " + std::to_string(number) + ": " + why;
            if (pics.size() != static_cast<size_t>(CARD_COUNT)) error += " (it has " + std::to_string(pics.size()) + ")";
            return false;
        }
        orders.push_back(std::move(pics));
    }
    if (orders.empty()) {
        error = "no stock order in it";
        return false;
    }
    return true;
}

bool DeckFile::Load(const std::string& path, std::string& error)
{
    std::ifstream in(path);
    if (!in) {
        error = "deck file " + path + " cannot be read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::vector<int>> orders;
    // The orders stay local until Parse succeeds, because a failed Parse can leave earlier lines
    // in the vector.
    if (!Parse(text.str(), orders, error)) {
        error = "deck file " + path + ", " + error;
        return false;
    }
    for (const std::vector<int>& order : orders) CGameManager::rigDeck(order.data(), static_cast<int>(order.size()));
    return true;
}
