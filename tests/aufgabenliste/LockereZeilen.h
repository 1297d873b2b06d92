#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace quirlan {

// A task as a teacher may type it into a word processor, with the term it means.
struct LockereZeile {
    // Any spaces or none, "·", "×", "/", "−", "²", brackets also where they are not needed.
    std::string zeile;
    std::string baum; // the term meant, as Klammerform writes it: "(a+(b*c))", "(-x)"
};

// Makes such lines at random, from a fixed seed the same ones on every machine. A minus before a
// power without brackets means the negated power, as a schoolbook reads "−2²".
class LockereZeilen {
public:
    explicit LockereZeilen(std::uint32_t saat) : zufall_(saat) {}
    [[nodiscard]] LockereZeile Naechste();

private:
    struct Teil {
        std::string text;
        std::string baum;
        int rang; // how strongly the text binds: 4 for an operand or a bracket, 0 for a sum
    };
    [[nodiscard]] Teil Term(int tiefe);
    [[nodiscard]] Teil Operand();
    [[nodiscard]] std::string Leer();
    [[nodiscard]] bool Mal(unsigned von100) { return zufall_() % 100 < von100; }
    [[nodiscard]] Teil Geklammert(const Teil& t);
    [[nodiscard]] static bool Negiert(const Teil& t);

    std::mt19937 zufall_;
};

} // namespace quirlan
