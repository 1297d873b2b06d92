#include "Hilfen.h"

#include "Baumbereich.h"
#include "Bausteine.h"
#include "Kontrastschalter.h"
#include "Lektion.h"
#include "Markierung.h"
#include "Quirlanu.h"
#include "Schulschriftschalter.h"
#include "TastenRegel.h"
#include "TippText.h"

#include "baum/Baum.h"
#include "bauplan/Tipp.h"
#include "bauplan/Unterschied.h"
#include "bauplan/Zitat.h"
#include "game/Spiel.h"
#include "wert/Vertauscht.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace quirlan {
namespace {

// The form of a count: "1 Schritt", "3 Schritte".
QString Anzahl(int n, const QString& einer, const QString& mehrere) {
    return (n == 1 ? einer : mehrere).arg(n);
}

// "3 Schritte, davon 1 Tausch"
QString Schritte(int aktionen, int tausche) {
    const QString schritte = Anzahl(aktionen, Hilfen::tr("%1 Schritt"), Hilfen::tr("%1 Schritte"));
    if (tausche == 0) {
        return Hilfen::tr("%1, ohne Tausch").arg(schritte);
    }
    return Hilfen::tr("%1, davon %2")
        .arg(schritte, Anzahl(tausche, Hilfen::tr("%1 Tausch"), Hilfen::tr("%1 Tausche")));
}

// "Variable eintippen: a, dann Variable übernehmen"
QString Name(const Schritt& schritt) {
    return QString::fromStdString(Bezeichnung(schritt, Hilfen::tr(", dann ").toStdString()));
}

} // namespace

Hilfen::Hilfen(TQuirlanF& fenster)
    : QObject(&fenster), f_(fenster), markierung_(new Markierung(fenster.Leinwand())) {
    const Steuerelemente& c = f_.c;
    // After the game's own handlers, which were connected first. A take-over counts once the
    // field is closed again, which only a valid operand does.
    const auto uebernommen = [this] {
        return f_.c.EingabeE->isHidden();
    };
    const auto schritt = [uebernommen] {
        return uebernommen() ? std::optional(Handlung::Schritt) : std::nullopt;
    };
    for (std::size_t i = 0; i < c.AktionsRB.size(); ++i) {
        const bool uebernahme = i == 1 || i == 2;
        const Handlung handlung = i >= 8 && i <= 10 ? Handlung::Tausch
                                  : i == 11         ? Handlung::Widerruf
                                                    : Handlung::Schritt;
        connect(c.AktionsRB[i], &QRadioButton::toggled, this,
                [this, uebernahme, handlung, schritt](bool an) {
                    if (an) {
                        Gehandelt(uebernahme ? schritt() : handlung);
                    }
                });
    }
    for (QPushButton* knopf : {c.VarB, c.ZahlB}) {
        connect(knopf, &QPushButton::clicked, this, [this, schritt] { Gehandelt(schritt()); });
    }
    connect(c.ClearBB, &QPushButton::clicked, this, [this] { Gehandelt(Handlung::Loeschen); });
    connect(c.DokuB, &QPushButton::clicked, this, [this] { Gehandelt(std::nullopt); });
    connect(c.AufgabeBB, &QPushButton::clicked, this, &Hilfen::NeueAufgabe);
    connect(c.CheckBB, &QPushButton::clicked, this, &Hilfen::Verglichen);

    for (QWidget* bereich : {static_cast<QWidget*>(c.TermeP), static_cast<QWidget*>(c.AufgabenP)}) {
        bereich->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(bereich, &QWidget::customContextMenuRequested, this,
                [this, bereich](const QPoint& stelle) { Menue(bereich, stelle); });
    }
    // H and M follow the window's keyboard rule, as its accelerator letters do.
    f_.tasten_->ZusatztasteSetzen(u'H', [this] { Tipp(); });
    f_.tasten_->ZusatztasteSetzen(u'M', [this] { ZeigsMir(); });
    // Any key ends the replay at once and does nothing else, held as long as it may be.
    f_.tasten_->UnterbrechbarSetzen([this] { return takt_.isActive(); },
                                    [this] { Vorfuehrungsende(); });

    takt_.setInterval(SchrittMillisekunden);
    connect(&takt_, &QTimer::timeout, this, &Hilfen::Vorfuehren);
    qApp->installEventFilter(this);
}

bool Hilfen::TippMoeglich() const {
    const Steuerelemente& c = f_.c;
    return c.CheckBB->isEnabled() && c.VarB->isEnabled() && c.DokuP->isHidden() &&
           c.ExitP->isHidden() && !takt_.isActive();
}

bool Hilfen::ZeigenMoeglich() const {
    const Steuerelemente& c = f_.c;
    return !c.CheckBB->isEnabled() && !c.SignalL->text().isEmpty() && c.DokuP->isHidden() &&
           c.ExitP->isHidden() && !takt_.isActive();
}

QWidget* Hilfen::SteuerelementFuer(const Schritt& schritt) const {
    switch (schritt.art) {
    case Aktion::VariableUebernehmen:
        return f_.c.VarB;
    case Aktion::ZahlUebernehmen:
        return f_.c.ZahlB;
    default:
        return f_.c.AktionsRB[static_cast<std::size_t>(schritt.art)];
    }
}

QString Hilfen::TippStand(const QString& rat) const {
    const TermStapel& st = f_.Stapel;
    QStringList teile{QString::fromStdString(f_.Spiel.Aufgabe), rat};
    for (const Slot& slot : {st.Mem0, st.Mem1, st.Mem2, st.Undo[0], st.Undo[1], st.Undo[2]}) {
        teile << QString::fromStdString(slot.Text) << QString(QLatin1Char(slot.Op));
    }
    return teile.join(QChar(0));
}

void Hilfen::Tipp() {
    if (!TippMoeglich()) {
        return;
    }
    const auto weg = WegZurAufgabe(f_.Spiel.Aufgabe, f_.Stapel, f_.c.AktionsRB11->isEnabled());
    if (teilMarkierung_ != nullptr) {
        teilMarkierung_->Umrahmen(nullptr);
    }
    if (f_.c.EingabeE->isVisible()) {
        if (const auto uebernahme = NaechsteUebernahme(weg)) {
            TippZeigen(TippBeiEingabe(*uebernahme), Name(*uebernahme));
        } else {
            markierung_->Umrahmen(nullptr);
        }
        return;
    }
    if (!weg) {
        return;
    }
    QString text;
    // The step advised: the same step advised again, in the open field too, is not paid twice.
    const QString rat = weg->widerrufen     ? QStringLiteral("widerrufen")
                        : weg->plan.empty() ? QString()
                                            : Name(weg->plan.front());
    if (weg->widerrufen) {
        markierung_->Umrahmen(f_.c.AktionsRB11);
        text = tr("Tipp: Letzte Aktion widerrufen.");
        if (const auto letzte = LetzteAktionVon(f_.Stapel)) {
            text += QLatin1Char(' ') + WiderrufGrund(*letzte);
        }
    } else if (weg->plan.empty()) {
        markierung_->Umrahmen(f_.c.CheckBB);
        text = tr("Tipp: Dein Term ist fertig. Terme vergleichen!");
    } else {
        markierung_->Umrahmen(SteuerelementFuer(weg->plan.front()));
        text = tr("Tipp: %1.").arg(Name(weg->plan.front()));
    }
    if (weg->aktionen > 0) {
        text += QLatin1Char(' ') +
                tr("Bis zur Aufgabe noch %1.").arg(Schritte(weg->aktionen, weg->tausche));
    }
    if (!weg->verdraengt.empty()) {
        // Every cheapest way drops this part: say so, and point at its slot.
        const int slot = weg->verdraengt.front();
        const std::array<const Slot*, 3> plaetze{&f_.Stapel.Mem0, &f_.Stapel.Mem1, &f_.Stapel.Mem2};
        const std::array<QWidget*, 3> felder{f_.c.Mem0L, f_.c.Mem1L, f_.c.Mem2L};
        text +=
            QLatin1Char(' ') + VerdraengtSatz(plaetze[static_cast<std::size_t>(slot)]->Text, slot);
        if (teilMarkierung_ == nullptr) {
            teilMarkierung_ = new Markierung(f_.c.TermeP);
            teilMarkierung_->setObjectName(QStringLiteral("Teilmarkierung"));
        }
        teilMarkierung_->Umrahmen(felder[static_cast<std::size_t>(slot)]);
    }
    TippZeigen(text, rat);
}

// A tip is paid when it is shown; the same advice again for the same slots, also in other words
// once the input field is open, is neither paid nor counted twice.
void Hilfen::TippZeigen(const QString& text, const QString& rat) {
    if (const QString stand = TippStand(rat); stand != bezahlterTipp_) {
        f_.Spiel.Abzug(AbzugZurueck);
        f_.Zaehler.TippGegeben();
        f_.StandZeigen();
        bezahlterTipp_ = stand;
    }
    f_.HinweisZeigen(text);
    tippZuSehen_ = true;
}

// Only a take-over closes the open field without losing the slots: the operand whose take-over
// starts the cheapest way from here.
std::optional<Schritt> Hilfen::NaechsteUebernahme(const std::optional<Weg>& weg) const {
    std::optional<Schritt> uebernahme;
    if (weg && !weg->widerrufen && !weg->plan.empty() &&
        (weg->plan.front().art == Aktion::VariableUebernehmen ||
         weg->plan.front().art == Aktion::ZahlUebernehmen)) {
        uebernahme = weg->plan.front();
    } else {
        std::optional<std::pair<int, int>> beste;
        for (const std::string& operand : Operanden(f_.Spiel.Aufgabe)) {
            TermStapel danach = f_.Stapel;
            danach.Uebernehmen(operand);
            const auto rest = WegZurAufgabe(f_.Spiel.Aufgabe, danach, true);
            if (rest && (!beste || std::pair{rest->tausche, rest->aktionen} < *beste)) {
                beste = std::pair{rest->tausche, rest->aktionen};
                uebernahme = Eintippen(operand);
            }
        }
    }
    return uebernahme;
}

// The tip names the take-over and frames what takes it in.
QString Hilfen::TippBeiEingabe(const Schritt& uebernahme) {
    const bool variable = uebernahme.art == Aktion::VariableUebernehmen;
    const bool offenFuer = (variable ? f_.c.AktionsRB1 : f_.c.AktionsRB2)->isEnabled();
    if (!offenFuer) {
        // The click that switches the field to the other kind of operand; one line fits.
        markierung_->Umrahmen(SteuerelementFuer(uebernahme));
        return tr("Tipp: %1.").arg(QString::fromStdString(Fensterschritte(uebernahme).front()));
    }
    if (f_.c.EingabeE->text() == QString::fromStdString(uebernahme.operand)) {
        markierung_->Umrahmen(SteuerelementFuer(uebernahme));
        return tr("Tipp: %1 mit Enter übernehmen.")
            .arg(QString::fromStdString(Zitat(uebernahme.operand)));
    }
    markierung_->Umrahmen(f_.c.EingabeE);
    return tr("Tipp: %1 eintippen und übernehmen.")
        .arg(QString::fromStdString(Zitat(uebernahme.operand)));
}

void Hilfen::ZeigsMir() {
    if (!ZeigenMoeglich()) {
        return;
    }
    auto plan = BauplanFinden(f_.Spiel.Aufgabe);
    if (!plan) {
        return;
    }
    vorfuehrung_ = std::move(*plan);
    naechsterSchritt_ = 0;
    f_.Zaehler.Vorgefuehrt();
    Aufheben();
    if (!hinweisGemerkt_) {
        // What the comparison's note said (the explanation after "nein!", the end of a list)
        // comes back before the replay's closing note: its steps take the note's place meanwhile.
        hinweisGemerkt_ = true;
        hinweisVorher_ =
            f_.HinweisL != nullptr && f_.HinweisL->isVisible() ? f_.HinweisL->text() : QString();
    }
    f_.Stapel = {};
    StapelZeigen();
    f_.HinweisZeigen(tr("Zeig's mir: So wird die Aufgabe gebaut."));
    takt_.start();
}

void Hilfen::Vorfuehren() {
    if (naechsterSchritt_ >= vorfuehrung_.size()) {
        Vorfuehrungsende();
        return;
    }
    const Schritt& schritt = vorfuehrung_[naechsterSchritt_++];
    markierung_->Umrahmen(SteuerelementFuer(schritt));
    f_.HinweisZeigen(Name(schritt));
    Ausfuehren(f_.Stapel, schritt);
    StapelZeigen();
}

// The replay's slots in their labels and in the trees.
void Hilfen::StapelZeigen() {
    f_.StapelZeigen();
    f_.findChild<Baumbereich*>()->Auffrischen();
}

// The rest of the build at once, then how it compares with the pupil's own.
void Hilfen::Vorfuehrungsende() {
    takt_.stop();
    while (naechsterSchritt_ < vorfuehrung_.size()) {
        Ausfuehren(f_.Stapel, vorfuehrung_[naechsterSchritt_++]);
    }
    StapelZeigen();
    // The replay's slots are the pupil's now, with the actions they allow.
    f_.AktionenSetzen(f_.c.VarB->isEnabled());
    Aufheben();
    QString text =
        (hinweisVorher_.isEmpty() ? QString() : hinweisVorher_ + QLatin1Char(' ')) +
        tr("So geht es: %1.")
            .arg(Schritte(static_cast<int>(vorfuehrung_.size()), AnzahlTausche(vorfuehrung_)));
    const Aufgabenstand& gebaut = f_.Zaehler.Stand();
    if (gebaut.richtig == true) {
        const int tausche = AnzahlTausche(vorfuehrung_);
        const int aktionen = static_cast<int>(vorfuehrung_.size());
        if (gebaut.tausche > tausche) {
            text += QLatin1Char(' ') + Anzahl(gebaut.tausche - tausche,
                                              tr("Es geht auch mit %1 Tausch weniger."),
                                              tr("Es geht auch mit %1 Tauschen weniger."));
        } else if (gebaut.aktionen > aktionen) {
            text += QLatin1Char(' ') + Anzahl(gebaut.aktionen - aktionen,
                                              tr("Es geht auch mit %1 Schritt weniger."),
                                              tr("Es geht auch mit %1 Schritten weniger."));
        } else {
            text += QLatin1Char(' ') + tr("Kürzer geht es nicht – prima!");
        }
    }
    f_.HinweisZeigen(text);
}

void Hilfen::Gehandelt(std::optional<Handlung> handlung) {
    if (tippZuSehen_) {
        f_.HinweisVerbergen(); // also uncovers the input's message, which a tip may lie on
    }
    Aufheben();
    if (handlung) {
        f_.Zaehler.Handeln(*handlung);
    }
}

void Hilfen::NeueAufgabe() {
    Aufheben();
    bezahlterTipp_.clear();
    f_.HinweisVerbergen();
}

void Hilfen::Verglichen() {
    Aufheben();
    hinweisGemerkt_ = false;
    const std::string& term = f_.Stapel.Mem0.Text;
    const bool richtig = f_.Spiel.Richtig(term);
    f_.Zaehler.Vergleichen(term, richtig);
    const bool wieAufgabe = richtig && term == f_.Spiel.Aufgabe;
    if (wieAufgabe && AndersGebaut(f_.Spiel.Aufgabe, {term, f_.Stapel.AufbauVon(0)})) {
        // The text counts; the tree the pupil sees is another than the task's.
        f_.HinweisZeigen(tr("Dein Term ist anders gebaut als die Aufgabe, aber ohne Klammern "
                            "werden beide gleich geschrieben: %1.")
                             .arg(QString::fromStdString(Zitat(f_.Spiel.Aufgabe))));
    } else if (wieAufgabe) {
        f_.HinweisVerbergen();
    } else if (richtig) {
        // Right by the list's rule: swapped parts of sums or products.
        f_.HinweisZeigen(NurVertauscht(f_.Spiel.Aufgabe, term) == Vertauschung::Faktoren
                             ? tr("Richtig – in der Aufgabe stehen die Faktoren andersherum")
                             : tr("Richtig – in der Aufgabe stehen die Summanden andersherum"));
    } else if (const auto erklaerung = Erklaeren(f_.Spiel.Aufgabe, term)) {
        // The sentence names the place; the labels and the trees show it.
        const QString satz = QString::fromStdString(erklaerung->satz);
        f_.HinweisZeigen(f_.Zaehler.Stand().gleicherWert == true
                             ? tr("Dein Term hat denselben Wert wie die Aufgabe, ist aber anders "
                                  "gebaut: %1")
                                   .arg(satz)
                             : satz);
        f_.c.AufgabeL->StelleMarkieren(erklaerung->inAufgabe);
        f_.c.Mem0L->StelleMarkieren(erklaerung->imTerm);
        f_.findChild<Baumbereich*>()->UnterschiedMarkieren(*erklaerung);
    }
}

void Hilfen::Aufheben() {
    markierung_->Umrahmen(nullptr);
    // A marked place belongs to the comparison; the pupil's next act or task takes it away.
    f_.c.AufgabeL->StelleMarkieren({});
    f_.c.Mem0L->StelleMarkieren({});
    f_.findChild<Baumbereich*>()->UnterschiedAufheben();
    if (teilMarkierung_ != nullptr) {
        teilMarkierung_->Umrahmen(nullptr);
    }
    tippZuSehen_ = false;
}

void Hilfen::Menue(QWidget* bereich, const QPoint& stelle) {
    QMenu menue(bereich);
    QAction* tipp = menue.addAction(tr("Tipp: der nächste Schritt (H)"));
    tipp->setEnabled(TippMoeglich());
    connect(tipp, &QAction::triggered, this, &Hilfen::Tipp);
    QAction* zeigen = menue.addAction(tr("Zeig's mir (M)"));
    zeigen->setEnabled(ZeigenMoeglich());
    connect(zeigen, &QAction::triggered, this, &Hilfen::ZeigsMir);
    f_.findChild<Baumbereich*>()->MenueErgaenzen(menue);
    f_.findChild<Kontrastschalter*>()->MenueErgaenzen(menue);
    f_.findChild<Schulschriftschalter*>()->MenueErgaenzen(menue);
    QAction* liste = menue.addAction(tr("Aufgabenliste öffnen …"));
    liste->setEnabled(f_.c.DokuP->isHidden() && f_.c.ExitP->isHidden() && !takt_.isActive());
    connect(liste, &QAction::triggered, this, [this] {
        if (f_.lektion_->ListeOeffnen()) {
            NeueAufgabe();
            f_.findChild<Baumbereich*>()->Auffrischen();
        }
    });
    menue.exec(bereich->mapToGlobal(stelle));
}

bool Hilfen::eventFilter(QObject* ziel, QEvent* ereignis) {
    const QEvent::Type typ = ereignis->type();
    switch (typ) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Show:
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
        if (takt_.isActive()) {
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
    if (beendenderKlick_ && typ != QEvent::Show) {
        return true;
    }
    if (typ == QEvent::Show && ziel == f_.c.EingabeE) {
        f_.HinweisVerbergen(); // the input takes the place of the notes
    }
    return false;
}

} // namespace quirlan
