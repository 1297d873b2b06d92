#include "term/Operand.h"

#include <gtest/gtest.h>

#include <string>

namespace quirlan {
namespace {

// Only ASCII letters and digits make a variable; numbers may carry "," and "." after a digit.
TEST(Operand, ValidityTable) {
    struct Fall {
        std::string text;
        bool variable;
        bool zahl;
    };
    const Fall faelle[] = {
        {"ab12", true, false},
        {"X", true, false},
        {"z9z", true, false},
        {"007", false, true},
        {"3,5", false, true},
        {"1.000", false, true},
        {"2..,", false, true},
        {std::string(300, 'q'), true, false},
        {"", false, false},
        {"1a", false, false},
        {"a b", false, false},
        {"a_b", false, false},
        {"\xc3\xa4", false, false}, // "ä" in UTF-8
        {"\xe4", false, false},     // "ä" in Windows-1252
        {"\xdf", false, false},     // "ß"
        {"a-b", false, false},
        {"-3", false, false},
        {",5", false, false},
        {"3 ", false, false},
        {std::string(299, 'q') + " ", false, false},
        {std::string(299, '9') + " ", false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE("\"" + f.text.substr(0, 12) + "\" (" + std::to_string(f.text.size()) + ")");
        EXPECT_EQ(IstVariable(f.text), f.variable);
        EXPECT_EQ(IstZahl(f.text), f.zahl);
    }
}

} // namespace
} // namespace quirlan
