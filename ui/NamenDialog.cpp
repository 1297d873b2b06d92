/*
 * Erfragen builds the dialog, runs it modally and returns the field's text trimmed, or an empty
 * string when the dialog ends other than by accepting; the OK button is enabled only while the
 * trimmed text is non-empty, so OK cannot accept a blank name.
 */
#include "NamenDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quirlan {

NamenDialog::NamenDialog(QWidget* parent) : QDialog(parent), feld_(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("Quirlan"));
    feld_->setObjectName(QStringLiteral("NameE"));
    feld_->setMaxLength(40); // a name, not a pasted text, goes into every row
    auto* frage = new QLabel(tr("Wie heißt du? Dein Vorname oder Spitzname:"), this);
    frage->setBuddy(feld_);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* ok = knoepfe->button(QDialogButtonBox::Ok);
    // Starts disabled because the field starts empty; the lambda below re-checks it on each edit.
    ok->setEnabled(false);
    connect(feld_, &QLineEdit::textChanged, ok,
            [ok](const QString& text) { ok->setEnabled(!text.trimmed().isEmpty()); });
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* anordnung = new QVBoxLayout(this);
    anordnung->addWidget(frage);
    anordnung->addWidget(feld_);
    anordnung->addWidget(knoepfe);
}

QString NamenDialog::Erfragen(QWidget* parent) {
    NamenDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return dialog.feld_->text().trimmed();
}

} // namespace quirlan
