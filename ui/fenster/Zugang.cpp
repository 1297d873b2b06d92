#include "Zugang.h"

#include "Quirlanu.h"
#include "formular/Seitentexte.h"
#include "ui/Bausteine.h"
#include "ui/Steuerelemente.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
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
    const auto rolle = w != nullptr ? rollen.constFind(w->objectName()) : rollen.cend();
    if (rolle == rollen.cend() || qobject_cast<TQuirlanF*>(w->window()) == nullptr) {
        return nullptr;
    }
    return new QAccessibleWidget(w, *rolle);
}

} // namespace

void PanelrollenEinrichten() {
    static const bool eingerichtet = (QAccessible::installFactory(PanelZugang), true);
    (void)eingerichtet;
}

void ZugangEinrichten(const Steuerelemente& c) {
    // Each slot is described by the title above it, in whatever language that is shown.
    for (const auto& [slot, titel] :
         {std::pair{c.Mem0L, c.Mem0TitelL}, std::pair{c.Mem1L, c.Mem1titelL},
          std::pair{c.Mem2L, c.Mem2TitelL}}) {
        slot->setAccessibleDescription(titel->text());
    }
    const std::pair<QWidget*, const char*> beschreibungen[] = {
        {c.AufgabeL, QT_TRANSLATE_NOOP("Zugang", "Aufgabe")},
        {c.PunkteL, QT_TRANSLATE_NOOP("Zugang", "Punkte")},
        {c.LevelL, QT_TRANSLATE_NOOP("Zugang", "Level")},
        {c.SignalL, QT_TRANSLATE_NOOP("Zugang", "Ergebnis des Vergleichs")},
    };
    for (const auto& [label, beschreibung] : beschreibungen) {
        label->setAccessibleDescription(QCoreApplication::translate("Zugang", beschreibung));
    }
    c.cupL->setAccessibleDescription(PokaleInWorten(0));

    c.AktionsP->setAccessibleName(c.AktionsRG->title());
}

void Ansagen(QLabel* label, const QString& text) {
    if (label->text() != text) {
        label->setText(text); // QLabel announces a new text itself
        return;
    }
    QAccessibleEvent ereignis(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&ereignis);
}

QString PokaleInWorten(int anzahl) {
    return QString::fromStdString(PokalzahlInWorten(anzahl));
}

} // namespace quirlan
