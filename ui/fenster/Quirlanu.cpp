#include "Quirlanu.h"

#include "formular/Formular.h"
#include "partie/Partie.h"

#include "Fenstergroesse.h"
#include "Zugang.h"
#include "ui/Bausteine.h"
#include "ui/Bilder.h"
#include "ui/Skalierung.h"
#include "ui/aussehen/Kontrastschalter.h"
#include "ui/aussehen/Schriftvorlauf.h"
#include "ui/aussehen/Schulschriftschalter.h"
#include "ui/baum/Baumbereich.h"
#include "ui/hilfen/Hilfen.h"
#include "ui/lektion/Lektion.h"

#include <QApplication>
#include <QCoreApplication>
#include <QResizeEvent>
#include <QScrollArea>

using namespace quirlan;

namespace {
constexpr QSize Entwurfsgroesse(Entwurfsflaeche.breite, Entwurfsflaeche.hoehe);
} // namespace

TQuirlanF::TQuirlanF(std::unique_ptr<Zufallsquelle> zufall, QWidget* parent)
    : QWidget(parent), rollbereich_(new QScrollArea(this)), leinwand_(new QWidget),
      partie_(std::make_unique<Partie>(std::move(zufall))), gezeigt_(std::make_unique<Anzeige>()) {
    SchriftenAbwarten();
    setWindowTitle(QCoreApplication::translate("Quirlanu", "Quirlan"));
    setWindowIcon(Programmsymbol());
    setFont(Schrift(Familie::System, 13, Stil::Normal));

    // Less room than the layout needs brings scroll bars; more room shows the layout larger,
    // centred on navy (Skalierung). Positions are in device-independent pixels, so Qt's high-DPI
    // scaling keeps the 96-dpi layout in proportion on finer screens.
    rollbereich_->setFrameShape(QFrame::NoFrame);
    rollbereich_->setFocusPolicy(Qt::NoFocus); // the keys belong to the game, not to scrolling
    rollbereich_->setWidgetResizable(true);
    rollbereich_->setWidget(leinwand_);
    FarbeSetzen(rollbereich_->viewport(), clNavy);
    FarbeSetzen(leinwand_, clNavy);
    PanelrollenEinrichten();
    c = Steuerelemente::Bauen(leinwand_);
    skalierung_ = new Skalierung(leinwand_, Entwurfsgroesse);
    // A teacher's long task, or a long term built from it, is shown whole as far as it can be.
    for (Beschriftung* term : {c.AufgabeL, c.Mem0L, c.Mem1L, c.Mem2L}) {
        term->VerkleinernErlauben();
    }

    // Outer size 733 x 518 with a classic Windows frame (4-pixel borders, 19-pixel caption)
    // leaves a client area of 725 x 491; the window manager adds its own frame around it.
    move(31, 34);
    resize(Entwurfsgroesse);

    Verbinden();
    hilfen_ = new Hilfen(*this);
    baumbereich_ = new Baumbereich(*this);
    lektion_ = std::make_unique<Lektion>(*this);
    new Kontrastschalter(*this);
    new Schulschriftschalter(*this);
    new Fenstergroesse(*this); // after the tree view, which widens the window by its own

    // The window itself holds the keyboard focus at start, not its first control.
    setFocus();
    // Until the game starts, ahead of the keyboard rule and the helps, which were installed first.
    qApp->installEventFilter(this);
}

TQuirlanF::~TQuirlanF() {
    partie_->AufgabeAbschliessen(); // its row, while the record is there
}

void TQuirlanF::AufgabenVorgeben(std::vector<std::string> aufgaben) {
    partie_->AufgabenVorgeben(std::move(aufgaben));
}

void TQuirlanF::ListeVorgeben(std::vector<std::string> aufgaben, std::vector<std::size_t> zeilen,
                              const std::string& datei, bool vertauschtRichtig) {
    partie_->AufgabenVorgeben(std::move(aufgaben), vertauschtRichtig);
    lektion_->ListeMerken(std::move(zeilen), datei);
}

void TQuirlanF::LevelVorgeben(int level) {
    partie_->LevelVorgeben(level);
}

void TQuirlanF::resizeEvent(QResizeEvent* event) {
    // Set by hand rather than by a layout: a layout would give the window a minimum size, and
    // the window has no size limits.
    rollbereich_->setGeometry(QRect(QPoint(0, 0), event->size()));
    QWidget::resizeEvent(event);
}
