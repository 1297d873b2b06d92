// Where the tasks come from: the generator, or a teacher's list, played in its order.
#include "Quirlanu.h"

#include "Lektion.h"

#include "game/AufgabeErzeugen.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <utility>

void TQuirlanF::AufgabenVorgeben(std::vector<std::string> aufgaben) {
    liste_ = std::move(aufgaben);
    naechste_ = 0;
    // After the comparison's own steps: a list that is done offers no new task.
    connect(c.CheckBB, &QPushButton::clicked, this, &TQuirlanF::NachVergleich,
            Qt::UniqueConnection);
}

void TQuirlanF::ListeVorgeben(std::vector<std::string> aufgaben, std::vector<std::size_t> zeilen,
                              const std::string& datei, bool vertauschtRichtig) {
    AufgabenVorgeben(std::move(aufgaben));
    Spiel.VertauschtRichtig = vertauschtRichtig;
    lektion_->ListeMerken(std::move(zeilen), datei);
}

void TQuirlanF::LevelVorgeben(int level) {
    lektion_->LevelMerken(level);
}

void TQuirlanF::AufgabeStellen() {
    lektion_->VorAufgabe();
    if (liste_.empty()) {
        quirlan::AufgabeErzeugen(Spiel, Stapel, *zufall_);
        lektion_->AufgabeGestellt(std::nullopt);
        return;
    }
    // As the generator leaves things: the task set, the slots emptied for nothing. Past the end
    // (which the window does not offer) the last task stays.
    const std::size_t i = std::min(naechste_, liste_.size() - 1);
    Spiel.Aufgabe = liste_[i];
    naechste_ = i + 1;
    Stapel.Leeren();
    lektion_->AufgabeGestellt(i);
}

// Once the list's last task is compared, "neue Aufgabe" has nothing to give: it stays off and the
// points stay in view; a won game shows its end panel as always.
void TQuirlanF::NachVergleich() {
    if (naechste_ < liste_.size()) {
        return;
    }
    lektion_->ListeFertig(Spiel.Gewonnen());
    if (Spiel.Gewonnen()) {
        return;
    }
    c.AufgabeBB->setDefault(false);
    Freigeben(c.AufgabeBB, false);
    // After what a wrong answer's note says, if there is one.
    const QString ende =
        QCoreApplication::translate("Lektion", "Das war die letzte Aufgabe der Liste.");
    HinweisZeigen(HinweisL != nullptr && HinweisL->isVisible() ? HinweisL->text() + ' ' + ende
                                                               : ende);
}
