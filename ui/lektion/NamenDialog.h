#pragma once

#include <QDialog>

class QLineEdit;

namespace quirlan {

// Asks the pupil for a first name, nickname or code before the record starts, and says what is
// recorded, where and for whom. Enter confirms; an empty name is refused.
class NamenDialog : public QDialog {
    Q_OBJECT

public:
    NamenDialog(QWidget* parent, const QString& ordner);

    // The name given, without spaces around it; empty when the pupil closed the dialog.
    [[nodiscard]] static QString Erfragen(QWidget* parent, const QString& ordner);

private:
    QLineEdit* feld_;
};

} // namespace quirlan
