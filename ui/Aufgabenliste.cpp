// Where the tasks come from: the generator, or a teacher's list, played in its order.
#include "Quirlanu.h"

#include "game/AufgabeErzeugen.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <utility>

void TQuirlanF::AufgabenVorgeben(std::vector<std::string> aufgaben) {
    liste_ = std::move(aufgaben);
    naechste_ = 0;
    // After the comparison's own steps: a list that is done offers no new task.
    connect(c.CheckBB, &QPushButton::clicked, this, &TQuirlanF::NachVergleich);
}

void TQuirlanF::AufgabeStellen() {
    if (liste_.empty()) {
        quirlan::AufgabeErzeugen(Spiel, Stapel, *zufall_);
        return;
    }
    // As the generator leaves things: the task set, the slots emptied for nothing. Past the end
    // (which the window does not offer) the last task stays.
    const std::size_t i = std::min(naechste_, liste_.size() - 1);
    Spiel.Aufgabe = liste_[i];
    naechste_ = i + 1;
    Stapel.Leeren();
}

// Once the list's last task is compared, "neue Aufgabe" has nothing to give: it stays off and the
// points stay in view; a won game shows its end panel as always.
void TQuirlanF::NachVergleich() {
    if (naechste_ < liste_.size() || Spiel.Gewonnen()) {
        return;
    }
    c.AufgabeBB->setDefault(false);
    Freigeben(c.AufgabeBB, false);
    // After what a wrong answer's note says, if there is one.
    const QString ende = QStringLiteral("Das war die letzte Aufgabe der Liste.");
    HinweisZeigen(HinweisL != nullptr && HinweisL->isVisible() ? HinweisL->text() + ' ' + ende
                                                               : ende);
}
