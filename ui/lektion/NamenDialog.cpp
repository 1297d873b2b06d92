/*
 * Builds a modal dialog that asks for the pupil's name below a note on where the record goes;
 * Erfragen runs it and hands back the trimmed text, or an empty string when it was not accepted.
 */
#include "NamenDialog.h"

#include "protokoll/Namensfrage.h"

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
    // The field takes no more than NamenHoechstlaenge characters.
    feld_->setMaxLength(static_cast<int>(NamenHoechstlaenge));
    auto* frage = new QLabel(QString::fromStdString(NamenFrage()), this);
    frage->setBuddy(feld_);
    auto* aufzeichnung =
        new QLabel(QString::fromStdString(AufzeichnungImOrdner(ordner.toStdString())), this);
    aufzeichnung->setObjectName(QStringLiteral("AufzeichnungL"));
    aufzeichnung->setWordWrap(true);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* ok = knoepfe->button(QDialogButtonBox::Ok);
    // OK starts disabled and is enabled only while the trimmed text is non-empty, so a name of
    // spaces alone cannot be confirmed.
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
    // Any result but Accepted, such as closing the window, yields an empty string.
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return dialog.feld_->text().trimmed();
}

} // namespace quirlan
