/*
 * Sets up what screen readers learn about the main window: a factory gives the named panels fixed
 * accessible roles, the labels get descriptions, and Ansagen has a label's text announced even
 * when it repeats. Cup counts are put into words for the cup label's description.
 */
#include "Zugang.h"

#include "Bausteine.h"
#include "Quirlanu.h"
#include "Steuerelemente.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QGroupBox>
#include <QHash>

#include <utility>

namespace quirlan {
namespace {

// The panels and the action frame only decorate: unnamed containers. The action radio buttons lie
// on AktionsP beside that frame, so the panel is their group, named by the frame's caption.
QAccessibleInterface* PanelZugang(const QString& /*klasse*/, QObject* objekt) {
    static const QHash<QString, QAccessible::Role> rollen = {
        {QStringLiteral("AufgabenP"), QAccessible::Pane},
        {QStringLiteral("cupP"), QAccessible::Pane},
        {QStringLiteral("TermeP"), QAccessible::Pane},
        {QStringLiteral("EingabeP"), QAccessible::Pane},
        {QStringLiteral("AktionsRG"), QAccessible::Pane},
        {QStringLiteral("ClearP"), QAccessible::Pane},
        {QStringLiteral("DokuP"), QAccessible::Pane},
        {QStringLiteral("ExitP"), QAccessible::Pane},
        {QStringLiteral("AktionsP"), QAccessible::Grouping},
    };
    auto* w = qobject_cast<QWidget*>(objekt);
    // Returning nullptr leaves the object to Qt's other factories, so widgets with other names, or
    // with these names in another window, keep their default interface.
    const auto rolle = w != nullptr ? rollen.constFind(w->objectName()) : rollen.cend();
    if (rolle == rollen.cend() || qobject_cast<TQuirlanF*>(w->window()) == nullptr) {
        return nullptr;
    }
    return new QAccessibleWidget(w, *rolle);
}

} // namespace

void PanelrollenEinrichten() {
    // A function-local static is initialised once, so repeated calls install the factory only
    // once; the comma operator turns the void call into a bool.
    static const bool eingerichtet = (QAccessible::installFactory(PanelZugang), true);
    (void)eingerichtet;
}

void ZugangEinrichten(const Steuerelemente& c) {
    const std::pair<QWidget*, const char*> beschreibungen[] = {
        {c.Mem0L, "Term (Arbeitsfeld)"},
        {c.Mem1L, "Speicher 1"},
        {c.Mem2L, "Speicher 2"},
        {c.AufgabeL, "Aufgabe"},
        {c.PunkteL, "Punkte"},
        {c.LevelL, "Level"},
        {c.SignalL, "Ergebnis des Vergleichs"},
    };
    for (const auto& [label, beschreibung] : beschreibungen) {
        label->setAccessibleDescription(QString::fromUtf8(beschreibung));
    }
    // Starts from the wording for zero cups.
    c.cupL->setAccessibleDescription(PokaleInWorten(0));

    c.AktionsP->setAccessibleName(c.AktionsRG->title());
}

void Ansagen(QLabel* label, const QString& text) {
    if (label->text() != text) {
        label->setText(text); // QLabel announces a new text itself
        return;
    }
    // QLabel announces only a changed text, so for the same text a NameChanged event is sent by
    // hand to have it announced again.
    QAccessibleEvent ereignis(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&ereignis);
}

QString PokaleInWorten(int anzahl) {
    // 0 gives "keine Pokale", 1 gives "1 Pokal", and 3 gives "3 Pokale".
    if (anzahl == 0) {
        return QStringLiteral("keine Pokale");
    }
    return anzahl == 1 ? QStringLiteral("1 Pokal") : QStringLiteral("%1 Pokale").arg(anzahl);
}

} // namespace quirlan
