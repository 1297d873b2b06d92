// Schoolbook arithmetic on 32-bit words with 64-bit intermediates.
#include "Ganzzahl.h"

#include <algorithm>
#include <limits>

namespace quirlan::wert {
namespace {

using Woerter = std::vector<std::uint32_t>;

// Drops zero words from the top so the magnitude keeps no leading zeros; zero ends as an empty
// vector, which is what Null() tests.
void Kuerzen(Woerter& w) {
    while (!w.empty() && w.back() == 0) {
        w.pop_back();
    }
}

std::strong_ordering Betragsvergleich(const Woerter& a, const Woerter& b) {
    // With no leading zeros on either side, more words always means a larger magnitude, so only
    // equal lengths need a word-by-word look.
    if (a.size() != b.size()) {
        return a.size() <=> b.size();
    }
    // By hand: the standard library of the WebAssembly build lacks
    // lexicographical_compare_three_way.
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) {
            return a[i] <=> b[i];
        }
    }
    return std::strong_ordering::equal;
}

Woerter BetragSumme(const Woerter& a, const Woerter& b) {
    const Woerter& lang = a.size() >= b.size() ? a : b;
    const Woerter& kurz = a.size() >= b.size() ? b : a;
    // One word more than the longer operand holds the final carry, e.g. 0xFFFFFFFF + 1 gives word
    // 0 and carry 1 into s.back(); Kuerzen drops that word when it stays 0.
    Woerter s(lang.size() + 1);
    std::uint64_t uebertrag = 0;
    for (std::size_t i = 0; i < lang.size(); ++i) {
        // Two 32-bit words plus a carry of at most 1 stay below 2^33, so the 64-bit sum cannot
        // overflow.
        uebertrag += std::uint64_t{lang[i]} + (i < kurz.size() ? kurz[i] : 0);
        s[i] = static_cast<std::uint32_t>(uebertrag);
        uebertrag >>= 32;
    }
    s.back() = static_cast<std::uint32_t>(uebertrag);
    Kuerzen(s);
    return s;
}

// a - b for a >= b.
Woerter BetragDifferenz(const Woerter& a, const Woerter& b) {
    Woerter d(a.size());
    std::int64_t borgen = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // x lies between -2^32 and 2^32 - 1; when negative the next word is borrowed, e.g. 0 - 1
        // gives -1, borrow 1, and the word 0xFFFFFFFF. Because a >= b, no borrow is left after the
        // top word.
        std::int64_t x = std::int64_t{a[i]} - (i < b.size() ? b[i] : 0) - borgen;
        borgen = x < 0 ? 1 : 0;
        d[i] = static_cast<std::uint32_t>(x + (borgen << 32));
    }
    Kuerzen(d);
    return d;
}

} // namespace

Ganzzahl::Ganzzahl(long long n) : negativ_(n < 0) {
    // Through the unsigned type, so that the smallest long long has its magnitude too.
    std::uint64_t betrag =
        n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    // Zero pushes no words and so matches Null().
    while (betrag != 0) {
        stellen_.push_back(static_cast<std::uint32_t>(betrag));
        betrag >>= 32;
    }
}

std::optional<Ganzzahl> Ganzzahl::AusZiffern(std::string_view ziffern) {
    if (ziffern.empty()) {
        return std::nullopt;
    }
    Ganzzahl z;
    for (const char c : ziffern) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        // Horner's scheme: the value so far is multiplied by 10 and the digit added, e.g. "42"
        // gives {4}, then 4 * 10 + 2 = {42}. Leading '0' digits leave the vector empty, since a
        // zero carry is never pushed.
        std::uint64_t uebertrag = static_cast<std::uint64_t>(c - '0');
        for (std::uint32_t& w : z.stellen_) {
            // A word times 10 plus the carry stays below 2^36.
            uebertrag += std::uint64_t{w} * 10;
            w = static_cast<std::uint32_t>(uebertrag);
            uebertrag >>= 32;
        }
        if (uebertrag != 0) {
            z.stellen_.push_back(static_cast<std::uint32_t>(uebertrag));
        }
    }
    return z;
}

std::optional<long long> Ganzzahl::Klein() const {
    // Three or more words need more than 64 bits.
    if (stellen_.size() > 2) {
        return std::nullopt;
    }
    std::uint64_t betrag = 0;
    for (std::size_t i = stellen_.size(); i-- > 0;) {
        betrag = (betrag << 32) | stellen_[i];
    }
    constexpr auto groesste = static_cast<std::uint64_t>(std::numeric_limits<long long>::max());
    // Only magnitudes up to the largest long long are accepted, so the negation below cannot
    // overflow.
    if (betrag > groesste) {
        return std::nullopt;
    }
    const auto wert = static_cast<long long>(betrag);
    return negativ_ ? -wert : wert;
}

Ganzzahl Ganzzahl::operator-() const {
    Ganzzahl g = *this;
    // Zero keeps negativ_ false, whatever its sign was.
    g.negativ_ = !Null() && !negativ_;
    return g;
}

Ganzzahl operator+(const Ganzzahl& a, const Ganzzahl& b) {
    Ganzzahl s;
    // Equal signs add the magnitudes; unequal ones subtract the smaller from the larger and take
    // the larger one's sign, e.g. -5 + 3 gives 5 - 3 = 2 with the sign of -5.
    if (a.negativ_ == b.negativ_) {
        s.stellen_ = BetragSumme(a.stellen_, b.stellen_);
        s.negativ_ = a.negativ_;
    } else if (Betragsvergleich(a.stellen_, b.stellen_) >= 0) {
        s.stellen_ = BetragDifferenz(a.stellen_, b.stellen_);
        s.negativ_ = a.negativ_;
    } else {
        s.stellen_ = BetragDifferenz(b.stellen_, a.stellen_);
        s.negativ_ = b.negativ_;
    }
    // Equal magnitudes of opposite sign leave an empty magnitude, which must not be negative.
    s.negativ_ = s.negativ_ && !s.Null();
    return s;
}

Ganzzahl operator*(const Ganzzahl& a, const Ganzzahl& b) {
    Ganzzahl p;
    if (a.Null() || b.Null()) {
        return p;
    }
    // A product of m and n words always fits in m + n words.
    p.stellen_.assign(a.stellen_.size() + b.stellen_.size(), 0);
    for (std::size_t i = 0; i < a.stellen_.size(); ++i) {
        std::uint64_t uebertrag = 0;
        for (std::size_t j = 0; j < b.stellen_.size(); ++j) {
            // (2^32 - 1)^2 plus a stored word plus the carry is at most 2^64 - 1, so nothing is
            // lost.
            uebertrag += std::uint64_t{a.stellen_[i]} * b.stellen_[j] + p.stellen_[i + j];
            p.stellen_[i + j] = static_cast<std::uint32_t>(uebertrag);
            uebertrag >>= 32;
        }
        // Row i has not written this slot yet, so its carry is stored, not added.
        p.stellen_[i + b.stellen_.size()] = static_cast<std::uint32_t>(uebertrag);
    }
    Kuerzen(p.stellen_);
    // Neither factor is zero here, so this cannot yield a negative zero.
    p.negativ_ = a.negativ_ != b.negativ_;
    return p;
}

} // namespace quirlan::wert
