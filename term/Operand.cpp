#include "Operand.h"

#include <algorithm>

namespace quirlan {
namespace {

// Plain ASCII tests: umlauts and other bytes of any locale never count as letters or digits.
bool Buchstabe(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool Ziffer(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

bool IstVariable(std::string_view text) {
    return !text.empty() && Buchstabe(text.front()) &&
           std::all_of(text.begin() + 1, text.end(),
                       [](char c) { return Buchstabe(c) || Ziffer(c); });
}

bool IstZahl(std::string_view text) {
    return !text.empty() && Ziffer(text.front()) &&
           std::all_of(text.begin() + 1, text.end(),
                       [](char c) { return Ziffer(c) || c == ',' || c == '.'; });
}

} // namespace quirlan
