#pragma once

#include "Knopf.h"

#include "formular/Formular.h"

#include <QColor>
#include <QFont>

#include <array>

class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QWidget;

namespace quirlan {

class Beschriftung;
class Gruppenrahmen;
class Pokalsaeule;
class RadioTextLinks;

// A font of the layout, its height in pixels as on a 96-dpi screen, from a font installed here.
[[nodiscard]] QFont Schrift(Familie familie, int pixel, Stil stil);

// Gives a control its own background colour (the base colour for edit fields and the memo).
void FarbeSetzen(QWidget* steuerelement, const QColor& farbe);
// Sets a control's font colour; its children inherit it unless they have their own.
// Disabled controls write in grey.
void SchriftfarbeSetzen(QWidget* steuerelement, const QColor& farbe);

// Every control of the main window, each under its own name.
struct Steuerelemente {
    Beschriftung* TitelL = nullptr;
    Beschriftung* vekL = nullptr;
    Beschriftung* wwwL = nullptr;
    Beschriftung* UTitelL = nullptr;
    QFrame* AufgabenP = nullptr;
    Beschriftung* AufgabeL = nullptr;
    Beschriftung* PunkteTL = nullptr;
    Beschriftung* PunkteL = nullptr;
    Beschriftung* LevelTL = nullptr;
    Beschriftung* LevelL = nullptr;
    Beschriftung* AufgabeTitelL = nullptr;
    Beschriftung* SignalL = nullptr;
    Knopf* AufgabeBB = nullptr;
    Knopf* CheckBB = nullptr;
    QFrame* cupP = nullptr;
    Pokalsaeule* cupL = nullptr;
    QFrame* TermeP = nullptr;
    Beschriftung* Mem1L = nullptr;
    Beschriftung* Mem2TitelL = nullptr;
    Beschriftung* Mem2L = nullptr;
    Beschriftung* Mem1titelL = nullptr;
    Beschriftung* Mem0TitelL = nullptr;
    Beschriftung* Mem0L = nullptr;
    QFrame* EingabeP = nullptr;
    Beschriftung* EingabeMeldungL = nullptr;
    Knopf* ZahlB = nullptr;
    QLineEdit* EingabeE = nullptr;
    Knopf* VarB = nullptr;
    QFrame* AktionsP = nullptr;
    Gruppenrahmen* AktionsRG = nullptr;
    RadioTextLinks* AktionsRB1 = nullptr;
    RadioTextLinks* AktionsRB2 = nullptr;
    RadioTextLinks* AktionsRB3 = nullptr;
    RadioTextLinks* AktionsRB4 = nullptr;
    RadioTextLinks* AktionsRB5 = nullptr;
    RadioTextLinks* AktionsRB6 = nullptr;
    RadioTextLinks* AktionsRB7 = nullptr;
    RadioTextLinks* AktionsRB8 = nullptr;
    RadioTextLinks* AktionsRB9 = nullptr;
    RadioTextLinks* AktionsRB10 = nullptr;
    RadioTextLinks* AktionsRB11 = nullptr;
    RadioTextLinks* AktionsRB0 = nullptr;
    QFrame* ClearP = nullptr;
    Knopf* ClearBB = nullptr;
    Knopf* EndeBB = nullptr;
    Knopf* DokuB = nullptr;
    QFrame* DokuP = nullptr;
    QPlainTextEdit* DokuM = nullptr;
    QFrame* ExitP = nullptr;
    Beschriftung* ExitL = nullptr;

    // The twelve actions by number: AktionsRB[3] is AktionsRB3.
    std::array<QRadioButton*, 12> AktionsRB{};

    // Creates every control on the canvas in creation order, which is also the stacking order,
    // and makes the canvas as large as the controls reach.
    [[nodiscard]] static Steuerelemente Bauen(QWidget* leinwand);
};

} // namespace quirlan
