// The labels' font measured once at its smallest size, so that the Qt-free list check knows what
// the window can show. tests/ui/ZeilenbreiteTest.cpp holds the table to the font.
#include "Zeilenbreite.h"

#include <algorithm>
#include <array>

namespace quirlan {
namespace {

struct Vorschub {
    char zeichen;
    int pixel;
};

// Every character a term can hold: operands' letters, digits, "," and ".", the operators, the
// brackets and the space. Rounded-up advances of DejaVu Sans Bold at 9 px.
constexpr std::array<Vorschub, 72> Vorschuebe = {{
    {' ', 4}, {'(', 5}, {')', 5}, {'*', 5}, {'+', 8},  {',', 4},  {'-', 4}, {'.', 4}, {'0', 7},
    {'1', 7}, {'2', 7}, {'3', 7}, {'4', 7}, {'5', 7},  {'6', 7},  {'7', 7}, {'8', 7}, {'9', 7},
    {':', 4}, {'A', 7}, {'B', 7}, {'C', 7}, {'D', 8},  {'E', 7},  {'F', 7}, {'G', 8}, {'H', 8},
    {'I', 4}, {'J', 4}, {'K', 7}, {'L', 6}, {'M', 9},  {'N', 8},  {'O', 8}, {'P', 7}, {'Q', 8},
    {'R', 7}, {'S', 7}, {'T', 7}, {'U', 8}, {'V', 7},  {'W', 10}, {'X', 7}, {'Y', 7}, {'Z', 7},
    {'^', 8}, {'a', 7}, {'b', 7}, {'c', 6}, {'d', 7},  {'e', 7},  {'f', 4}, {'g', 7}, {'h', 7},
    {'i', 4}, {'j', 4}, {'k', 6}, {'l', 4}, {'m', 10}, {'n', 7},  {'o', 7}, {'p', 7}, {'q', 7},
    {'r', 5}, {'s', 6}, {'t', 5}, {'u', 7}, {'v', 6},  {'w', 9},  {'x', 6}, {'y', 6}, {'z', 6},
}};

constexpr int Breitestes =
    std::max_element(Vorschuebe.begin(), Vorschuebe.end(), [](Vorschub a, Vorschub b) {
        return a.pixel < b.pixel;
    })->pixel;

// The table by character code, for lines of thousands of characters.
constexpr std::array<int, 256> NachCode = [] {
    std::array<int, 256> breiten{};
    breiten.fill(Breitestes);
    for (const Vorschub v : Vorschuebe) {
        breiten[static_cast<unsigned char>(v.zeichen)] = v.pixel;
    }
    return breiten;
}();

} // namespace

int Textbreite(std::string_view text) {
    int breite = 0;
    for (const char c : text) {
        // A character beyond ASCII counts once, by its first byte.
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) {
            breite += NachCode[static_cast<unsigned char>(c)];
        }
    }
    return breite;
}

} // namespace quirlan
