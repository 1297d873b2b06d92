/*
 * Renders a Baum as an SVG text, scaling its abstract columns and rows by the shared size
 * constants. All edges are written first and the boxes with their signs after, so boxes cover line
 * ends. The node at index markiert gets a thicker stroke and the "markiert" class; passing any
 * number that is no index marks none. Nodes marked erledigt are filled grey and carry the
 * "erledigt" class.
 */
#include "BaumSvg.h"

#include <cstdio>

namespace quirlan {
namespace {

std::string Zahl(double wert) {
    char puffer[32];
    // "%g" drops trailing zeros, so 84 prints as "84" and 42.5 as "42.5".
    std::snprintf(puffer, sizeof puffer, "%g", wert);
    return puffer;
}

double Mitte(const Baum::Knoten& k) {
    // x is a centre column, so 1.0 gives 84.
    return k.x * SpaltenBreite;
}

double Oben(const Baum::Knoten& k) {
    // The box is centred in its row: (52 - 26) / 2 = 13, so row 2 starts at 117.
    return k.ebene * EbenenHoehe + (EbenenHoehe - KnotenHoehe) / 2;
}

} // namespace

std::string BaumSvg(const Baum& baum, int markiert) {
    // spalten already includes each leaf's half-column margin on both sides.
    const double breite = baum.spalten * SpaltenBreite;
    const double hoehe = baum.ebenen * EbenenHoehe;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Zahl(breite) +
                      "\" height=\"" + Zahl(hoehe) + "\" viewBox=\"0 0 " + Zahl(breite) + ' ' +
                      Zahl(hoehe) +
                      "\" font-family=\"sans-serif\" font-size=\"13\" role=\"img\">\n";
    // Edges first, so that the boxes lie on them.
    for (const Baum::Knoten& k : baum.knoten) {
        for (const int kind : k.kinder) {
            const Baum::Knoten& u = baum.knoten[static_cast<std::size_t>(kind)];
            // Each line runs from the bottom centre of the parent's box to the top centre of the
            // child's.
            svg += "<line x1=\"" + Zahl(Mitte(k)) + "\" y1=\"" + Zahl(Oben(k) + KnotenHoehe) +
                   "\" x2=\"" + Zahl(Mitte(u)) + "\" y2=\"" + Zahl(Oben(u)) +
                   "\" stroke=\"black\"/>\n";
        }
    }
    // Names and operands hold only letters, digits, ",", "." and "…": nothing to escape.
    for (std::size_t i = 0; i < baum.knoten.size(); ++i) {
        const Baum::Knoten& k = baum.knoten[i];
        const bool hier = static_cast<int>(i) == markiert;
        // Space-separated, so a node that is both done and marked carries "erledigt markiert".
        std::string klassen = k.erledigt ? "erledigt" : "";
        if (hier) {
            klassen += klassen.empty() ? "markiert" : " markiert";
        }
        svg += "<rect" + (klassen.empty() ? std::string() : " class=\"" + klassen + "\"") +
               (hier ? " stroke-width=\"3\"" : "") + " x=\"" + Zahl(Mitte(k) - KnotenBreite / 2) +
               "\" y=\"" + Zahl(Oben(k)) + "\" width=\"" + Zahl(KnotenBreite) + "\" height=\"" +
               Zahl(KnotenHoehe) + "\" rx=\"6\" fill=\"" + (k.erledigt ? "#ccc" : "white") +
               "\" stroke=\"black\"/>\n<text x=\"" + Zahl(Mitte(k)) + "\" y=\"" +
               Zahl(Oben(k) + KnotenHoehe / 2) +
               "\" text-anchor=\"middle\" dominant-baseline=\"central\">" + k.zeichen + "</text>\n";
    }
    return svg + "</svg>\n";
}

} // namespace quirlan
