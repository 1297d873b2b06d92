#include "Schulschriftschalter.h"

#include "partie/Partie.h"

#include "ui/Bausteine.h"
#include "ui/fenster/Einstellungen.h"
#include "ui/fenster/Quirlanu.h"

#include "schulschrift/Schulschrift.h"

#include <QLabel>
#include <QMenu>

namespace quirlan {
namespace {

const QString Schluessel = QStringLiteral("Schulschrift/an");

bool SchulschriftAn(const TQuirlanF& fenster) {
    const auto* schalter =
        fenster.findChild<const Schulschriftschalter*>(QString(), Qt::FindDirectChildrenOnly);
    return schalter != nullptr && schalter->An();
}

} // namespace

Schulschriftschalter::Schulschriftschalter(TQuirlanF& fenster) : QObject(&fenster), f_(fenster) {
    setObjectName(QStringLiteral("Schulschriftschalter"));
    if (const auto einstellungen = Einstellungen();
        einstellungen && einstellungen->value(Schluessel, false).toBool()) {
        Setzen(true);
    }
}

void Schulschriftschalter::Umschalten() {
    Setzen(!an_);
    if (auto einstellungen = Einstellungen()) {
        einstellungen->setValue(Schluessel, an_);
    }
}

void Schulschriftschalter::Setzen(bool an) {
    if (an == an_) {
        return;
    }
    an_ = an;
    // What is shown now, in the other writing; marks count in the game's writing and stay. Before
    // the game begins there is nothing to write again.
    if (f_.partie_->Begonnen()) {
        f_.Darstellen(TQuirlanF::Anlass::Schrift);
    }
}

void Schulschriftschalter::MenueErgaenzen(QMenu& menue) {
    QAction* schulschrift = menue.addAction(tr("Schulschrift: · und −"));
    schulschrift->setCheckable(true);
    schulschrift->setChecked(an_);
    connect(schulschrift, &QAction::triggered, this, &Schulschriftschalter::Umschalten);
}

QString Termanzeige(const TQuirlanF& fenster, std::string_view term) {
    return QString::fromStdString(SchulschriftAn(fenster) ? Schulschrift(term) : std::string(term));
}

void TermSetzen(QLabel& label, const TQuirlanF& fenster, std::string_view term) {
    // Term texts are ASCII: in the game's writing they compare as Latin-1 without a copy, so a
    // pasted term of megabytes is converted only when its slot changes.
    if (!SchulschriftAn(fenster)) {
        const QLatin1StringView text(term.data(), static_cast<qsizetype>(term.size()));
        if (label.text() != text) {
            label.setText(text.toString());
        }
        return;
    }
    const QString text = QString::fromStdString(Schulschrift(term));
    if (label.text() != text) {
        label.setText(text);
    }
}

QString Satzanzeige(const TQuirlanF& fenster, const QString& satz) {
    return SchulschriftAn(fenster)
               ? QString::fromStdString(SchulschriftInZitaten(satz.toStdString()))
               : satz;
}

} // namespace quirlan
