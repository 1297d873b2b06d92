// Binds the controls to their handlers and keeps the keyboard focus where pupils expect it.
#include "Quirlanu.h"

#include "partie/Partie.h"

#include "ui/Bausteine.h"

#include "TastenRegel.h"
#include "Zugang.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <limits>

void TQuirlanF::Verbinden() {
    connect(c.AufgabeBB, &QPushButton::clicked, this, &TQuirlanF::AufgabeBBClick);
    connect(c.CheckBB, &QPushButton::clicked, this, &TQuirlanF::CheckBBClick);
    connect(c.VarB, &QPushButton::clicked, this, &TQuirlanF::VarBClick);
    connect(c.ZahlB, &QPushButton::clicked, this, &TQuirlanF::ZahlBClick);
    connect(c.ClearBB, &QPushButton::clicked, this, &TQuirlanF::ClearBBClick);
    connect(c.EndeBB, &QPushButton::clicked, this, &TQuirlanF::EndeBBClick);
    connect(c.DokuB, &QPushButton::clicked, this, &TQuirlanF::DokuBClick);
    c.DokuM->viewport()->installEventFilter(this);

    // The action radio buttons act as push buttons: becoming checked by any means (mouse, Space,
    // accelerator, assistive technology) runs the action once, and every action unchecks them
    // all again, which an auto-exclusive radio button would refuse.
    for (std::size_t i = 0; i < c.AktionsRB.size(); ++i) {
        QRadioButton* rb = c.AktionsRB[i];
        rb->setAutoExclusive(false);
        connect(rb, &QRadioButton::toggled, this, [this, nummer = static_cast<int>(i)](bool an) {
            if (an) {
                AktionsRBClick(nummer);
            }
        });
    }
    // Any change of the field's text is typing: a key, a paste, or a screen reader setting it. The
    // text the game gave it itself is no news.
    connect(c.EingabeE, &QLineEdit::textChanged, this, [this](const QString& text) {
        std::string getippt = text.toStdString();
        if (getippt != partie_->Zeigen().feldText) {
            partie_->Tippen(std::move(getippt));
            Darstellen(Anlass::Tippen);
        }
    });

    quirlan::ZugangEinrichten(c);

    // Long operands are checked and pushed whole, never cut at Qt's default limit.
    c.EingabeE->setMaxLength(std::numeric_limits<int>::max());

    tasten_ = new TastenRegel(*this, c, *partie_, this);
}

void TQuirlanF::FokusZumFenster() {
    setFocus(Qt::OtherFocusReason);
}

// Qt hands the focus of a control that is disabled or hidden on to the next control, where a
// following Enter would act on it; here the window itself takes the focus back instead. The
// window's own focus widget counts, so this holds while another window is active too.
void TQuirlanF::FokusAbgeben(QWidget* w) {
    QWidget* fokus = focusWidget();
    if (fokus != nullptr && (fokus == w || w->isAncestorOf(fokus))) {
        FokusZumFenster();
    }
}

void TQuirlanF::Freigeben(QWidget* w, bool an) {
    if (!an) {
        FokusAbgeben(w);
    }
    w->setEnabled(an);
}

void TQuirlanF::Zeigen(QWidget* w, bool an) {
    if (!an) {
        FokusAbgeben(w);
    }
    w->setVisible(an);
}
