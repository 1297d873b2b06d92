/*
 * Maps the game's control names to the window's widgets and back. WidgetVon answers action
 * elements from AktionsRB by their number and the rest through a switch. ElementVon inverts it by
 * trying each element below Element::Fenster in turn.
 */
#include "Elementzuordnung.h"

#include "ui/Steuerelemente.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace quirlan {

QWidget* WidgetVon(const Steuerelemente& c, Element e) {
    // An element with an action number is the radio button at that index.
    if (const auto nummer = AktionsNummer(e)) {
        return c.AktionsRB[static_cast<std::size_t>(*nummer)];
    }
    switch (e) {
    case Element::AufgabeBB:
        return c.AufgabeBB;
    case Element::CheckBB:
        return c.CheckBB;
    case Element::ZahlB:
        return c.ZahlB;
    case Element::VarB:
        return c.VarB;
    case Element::ClearBB:
        return c.ClearBB;
    case Element::EndeBB:
        return c.EndeBB;
    case Element::DokuB:
        return c.DokuB;
    case Element::EingabeE:
        return c.EingabeE;
    case Element::DokuM:
        return c.DokuM;
    default:
        return nullptr;
    }
}

Element ElementVon(const Steuerelemente& c, const QWidget* w) {
    for (int i = 0; i < static_cast<int>(Element::Fenster); ++i) {
        const auto e = static_cast<Element>(i);
        // A null widget matches nothing, so it yields Element::Fenster.
        if (w != nullptr && WidgetVon(c, e) == w) {
            return e;
        }
    }
    return Element::Fenster;
}

} // namespace quirlan
