#include "NamenDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quirlan {

NamenDialog::NamenDialog(QWidget* parent, const QString& ordner)
    : QDialog(parent), feld_(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("Quirlan"));
    feld_->setObjectName(QStringLiteral("NameE"));
    feld_->setMaxLength(40); // a name, not a pasted text, goes into every row
    auto* frage = new QLabel(tr("Wie heißt du? Dein Vorname oder Spitzname:"), this);
    frage->setBuddy(feld_);
    auto* aufzeichnung = new QLabel(
        tr("Quirlan zeichnet deine Ergebnisse auf: für jede Aufgabe eine Zeile mit dem Namen, den "
           "du hier eingibst, der Aufgabe, deinem Term, ob er richtig war, den Punkten, Tipps und "
           "der Zeit. Sie steht in einer Datei im Ordner „%1“, für deine Lehrerin oder deinen "
           "Lehrer; Quirlan schickt nichts ins Internet. Hast du einen Code bekommen, etwa "
           "„7b-12“, gib ihn statt deines Namens ein.")
            .arg(ordner),
        this);
    aufzeichnung->setObjectName(QStringLiteral("AufzeichnungL"));
    aufzeichnung->setWordWrap(true);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* ok = knoepfe->button(QDialogButtonBox::Ok);
    ok->setEnabled(false);
    connect(feld_, &QLineEdit::textChanged, ok,
            [ok](const QString& text) { ok->setEnabled(!text.trimmed().isEmpty()); });
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* anordnung = new QVBoxLayout(this);
    anordnung->addWidget(aufzeichnung);
    anordnung->addWidget(frage);
    anordnung->addWidget(feld_);
    anordnung->addWidget(knoepfe);
    feld_->setFocus(); // typing goes into the field as soon as the dialog is active
}

QString NamenDialog::Erfragen(QWidget* parent, const QString& ordner) {
    NamenDialog dialog(parent, ordner);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return dialog.feld_->text().trimmed();
}

} // namespace quirlan
