#include "Hilfen.h"

#include "partie/Partie.h"

#include "Markierung.h"
#include "ui/Bausteine.h"
#include "ui/aussehen/Kontrastschalter.h"
#include "ui/aussehen/Schulschriftschalter.h"
#include "ui/baum/Baumbereich.h"
#include "ui/fenster/Elementzuordnung.h"
#include "ui/fenster/Quirlanu.h"
#include "ui/fenster/TastenRegel.h"
#include "ui/lektion/Lektion.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>

namespace quirlan {

Hilfen::Hilfen(TQuirlanF& fenster)
    : QObject(&fenster), f_(fenster), markierung_(new Markierung(fenster.Leinwand())) {
    const Steuerelemente& c = f_.c;
    for (QWidget* bereich : {static_cast<QWidget*>(c.TermeP), static_cast<QWidget*>(c.AufgabenP)}) {
        bereich->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(bereich, &QWidget::customContextMenuRequested, this,
                [this, bereich](const QPoint& stelle) { Menue(bereich, stelle); });
    }
    // H and M follow the window's keyboard rule, as its accelerator letters do.
    f_.tasten_->ZusatztasteSetzen(u'H', [this] { Tipp(); });
    f_.tasten_->ZusatztasteSetzen(u'M', [this] { ZeigsMir(); });
    // Any key ends the replay at once and does nothing else, held as long as it may be.
    f_.tasten_->UnterbrechenSetzen([this] { Vorfuehrungsende(); });

    takt_.setInterval(SchrittMillisekunden);
    connect(&takt_, &QTimer::timeout, this, &Hilfen::Vorfuehren);
    qApp->installEventFilter(this);
}

void Hilfen::Tipp() {
    f_.partie_->Tipp();
    f_.Darstellen();
}

void Hilfen::ZeigsMir() {
    if (f_.partie_->ZeigsMir()) {
        takt_.start();
    }
    f_.Darstellen();
}

void Hilfen::Vorfuehren() {
    if (!f_.partie_->VorfuehrungWeiter()) {
        takt_.stop();
    }
    f_.Darstellen();
}

// The rest of the build at once, then how it compares with the pupil's own.
void Hilfen::Vorfuehrungsende() {
    takt_.stop();
    f_.partie_->VorfuehrungBeenden();
    f_.Darstellen();
}

void Hilfen::Darstellen(const Anzeige& anzeige) {
    const Steuerelemente& c = f_.c;
    markierung_->Umrahmen(anzeige.rahmen ? WidgetVon(c, *anzeige.rahmen) : nullptr);
    if (anzeige.rahmenSlot) {
        if (teilMarkierung_ == nullptr) {
            teilMarkierung_ = new Markierung(c.TermeP);
            teilMarkierung_->setObjectName(QStringLiteral("Teilmarkierung"));
        }
        const std::array<QWidget*, 3> felder{c.Mem0L, c.Mem1L, c.Mem2L};
        teilMarkierung_->Umrahmen(felder[static_cast<std::size_t>(*anzeige.rahmenSlot)]);
    } else if (teilMarkierung_ != nullptr) {
        teilMarkierung_->Umrahmen(nullptr);
    }
    // The sentence names the place; the labels and the trees show it.
    if (const auto& erklaerung = anzeige.unterschied) {
        c.AufgabeL->StelleMarkieren(erklaerung->inAufgabe);
        c.Mem0L->StelleMarkieren(erklaerung->imTerm);
        f_.baumbereich_->UnterschiedMarkieren(*erklaerung);
    } else {
        c.AufgabeL->StelleMarkieren({});
        c.Mem0L->StelleMarkieren({});
        f_.baumbereich_->UnterschiedAufheben();
    }
}

void Hilfen::Menue(QWidget* bereich, const QPoint& stelle) {
    QMenu menue(bereich);
    QAction* tipp = menue.addAction(tr("Tipp: der nächste Schritt (H)"));
    tipp->setEnabled(f_.partie_->TippMoeglich());
    connect(tipp, &QAction::triggered, this, &Hilfen::Tipp);
    QAction* zeigen = menue.addAction(tr("Zeig's mir (M)"));
    zeigen->setEnabled(f_.partie_->ZeigenMoeglich());
    connect(zeigen, &QAction::triggered, this, &Hilfen::ZeigsMir);
    f_.baumbereich_->MenueErgaenzen(menue);
    f_.findChild<Kontrastschalter*>()->MenueErgaenzen(menue);
    f_.findChild<Schulschriftschalter*>()->MenueErgaenzen(menue);
    QAction* liste = menue.addAction(tr("Aufgabenliste öffnen …"));
    liste->setEnabled(f_.partie_->ListeMoeglich());
    connect(liste, &QAction::triggered, this, [this] { f_.lektion_->ListeOeffnen(); });
    menue.exec(bereich->mapToGlobal(stelle));
}

bool Hilfen::eventFilter(QObject* ziel, QEvent* ereignis) {
    const QEvent::Type typ = ereignis->type();
    switch (typ) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        break;
    default:
        return false; // the filter sees every event of the application: most pass at once
    }
    auto* w = qobject_cast<QWidget*>(ziel);
    if (w == nullptr || w->window() != &f_) {
        return false;
    }
    // A click ends the replay at once and does nothing else: nor does its release, nor the second
    // click of a double-click. Keys go through the keyboard rule, which ends them likewise.
    if (typ == QEvent::MouseButtonPress || typ == QEvent::MouseButtonDblClick) {
        auto* klick = static_cast<QMouseEvent*>(ereignis);
        if (f_.partie_->VorfuehrungLaeuft()) {
            Vorfuehrungsende();
            beendenderKlick_ = {klick->timestamp(), klick->globalPosition().toPoint()};
            return true;
        }
        const bool zweiterKlick =
            beendenderKlick_ &&
            klick->timestamp() - beendenderKlick_->zeit <=
                static_cast<unsigned long>(QApplication::doubleClickInterval()) &&
            (klick->globalPosition().toPoint() - beendenderKlick_->ort).manhattanLength() <=
                QApplication::startDragDistance();
        if (!zweiterKlick) {
            beendenderKlick_.reset();
        }
    }
    if (beendenderKlick_) {
        return true;
    }
    return false;
}

} // namespace quirlan
