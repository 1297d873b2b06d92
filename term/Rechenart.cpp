/*
 * Gives the text that a join writes for each operation: the three-byte connector, the mark its
 * result carries, and the bracket form. AufbauStapel shifts parts by these widths. A value outside
 * the enum gets empty text and Marke::Leer.
 */
#include "Rechenart.h"

#include "Slot.h"

namespace quirlan {

std::string_view Verbinder(Rechenart art) {
    switch (art) {
    case Rechenart::Summe:
        return " + ";
    case Rechenart::Differenz:
        return " - ";
    case Rechenart::Produkt:
        return " * ";
    case Rechenart::Quotient:
        return " : ";
    case Rechenart::Potenz:
        return " ^ ";
    }
    return {};
}

char Ergebnismarke(Rechenart art) {
    switch (art) {
    case Rechenart::Summe:
        return Marke::Summe;
    case Rechenart::Differenz:
        return Marke::Differenz;
    case Rechenart::Produkt:
        return Marke::Produkt;
    case Rechenart::Quotient:
        return Marke::Quotient;
    case Rechenart::Potenz:
        return Marke::Potenz;
    }
    return Marke::Leer;
}

// Two bytes per side, the width Aufbau.cpp shifts bracketed parts by.
std::string Geklammert(std::string_view text) {
    std::string s = "( ";
    s += text;
    s += " )";
    return s;
}

} // namespace quirlan
