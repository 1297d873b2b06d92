// The operations that write new term text, and the fixed rules for where they set brackets.
#include "Klammern.h"
#include "TermStapel.h"

#include <string_view>

namespace quirlan {
namespace {

// A term starting with "-" is bracketed on either side of an operation and under negation: "a + (
// -x )", "-( -x )".
bool BeginntMitMinus(const Slot& s) {
    return !s.Text.empty() && s.Text.front() == '-';
}

bool MarkeIn(char op, std::string_view marken) {
    return marken.find(op) != std::string_view::npos;
}

} // namespace

// Under Produkt, Mem1 "a + b" gives "( a + b ) * c". Under Summe, "a - b" stays bare: "a - b + c".
bool LinksKlammern(Rechenart art, const Slot& a) {
    if (BeginntMitMinus(a)) {
        return true;
    }
    switch (art) {
    case Rechenart::Summe:
    case Rechenart::Differenz:
        return a.Op == Marke::Minus;
    case Rechenart::Produkt:
    case Rechenart::Quotient:
        return MarkeIn(a.Op, "+-m");
    case Rechenart::Potenz:
        // A power chain built left to right reads "a ^ b ^ c".
        return a.Op != Marke::Leer && a.Op != Marke::Potenz;
    }
    return false;
}

// Stricter than the left side. Differenz brackets a sum: "a - ( b + c )". Quotient also brackets a
// product: "a : ( b * c )".
bool RechtsKlammern(Rechenart art, const Slot& b) {
    if (BeginntMitMinus(b)) {
        return true;
    }
    switch (art) {
    case Rechenart::Summe:
        return b.Op == Marke::Minus;
    case Rechenart::Differenz:
    case Rechenart::Produkt:
        return MarkeIn(b.Op, "+-m");
    case Rechenart::Quotient:
        return MarkeIn(b.Op, "*+-:m");
    // Any operation on the right is bracketed: "a ^ ( b ^ c )".
    case Rechenart::Potenz:
        return b.Op != Marke::Leer;
    }
    return false;
}

bool GegenzahlKlammert(const Slot& x) {
    return x.Op != Marke::Leer || BeginntMitMinus(x);
}

void TermStapel::Gegenzahl() {
    Sichern();
    const std::string x = GegenzahlKlammert(Mem0) ? Geklammert(Mem0.Text) : Mem0.Text;
    Mem0 = Slot{"-" + x, Marke::Minus};
}

// Both bracket choices read the slots before Mem0 is overwritten. Nachruecken then pulls Mem2 into
// Mem1.
void TermStapel::Verknuepfen(Rechenart art) {
    Sichern();
    const std::string a = LinksKlammern(art, Mem1) ? Geklammert(Mem1.Text) : Mem1.Text;
    const std::string b = RechtsKlammern(art, Mem0) ? Geklammert(Mem0.Text) : Mem0.Text;
    Mem0 = Slot{a + std::string(Verbinder(art)) + b, Ergebnismarke(art)};
    Nachruecken();
}

} // namespace quirlan
