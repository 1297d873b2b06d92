/*
 * Translates between game elements and their form controls' object names through one array indexed
 * by each Element's value, so its entries must keep the enum's order, with Fenster last.
 */
#include "Elementnamen.h"

#include <array>

namespace quirlan {
namespace {

// By Element, in its order.
constexpr std::array<std::string_view, static_cast<std::size_t>(Element::Fenster) + 1> Namen{
    "AufgabeBB",   "CheckBB",    "ZahlB",      "VarB",       "ClearBB",    "EndeBB",
    "DokuB",       "AktionsRB0", "AktionsRB1", "AktionsRB2", "AktionsRB3", "AktionsRB4",
    "AktionsRB5",  "AktionsRB6", "AktionsRB7", "AktionsRB8", "AktionsRB9", "AktionsRB10",
    "AktionsRB11", "EingabeE",   "DokuM",      "Fenster",
};

} // namespace

std::string_view ElementName(Element element) {
    return Namen[static_cast<std::size_t>(element)];
}

Element ElementNamens(std::string_view name) {
    for (std::size_t i = 0; i < Namen.size(); ++i) {
        if (Namen[i] == name) {
            return static_cast<Element>(i);
        }
    }
    // Unmatched names, such as panels and labels, fall back to the window.
    return Element::Fenster;
}

} // namespace quirlan
