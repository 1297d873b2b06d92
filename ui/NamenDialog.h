#pragma once

#include <QDialog>

class QLineEdit;

namespace quirlan {

// Asks the pupil for a first name or nickname before the record starts. Enter confirms; an empty
// name is refused.
class NamenDialog : public QDialog {
    Q_OBJECT

public:
    explicit NamenDialog(QWidget* parent);

    // The name given, without spaces around it; empty when the pupil closed the dialog.
    [[nodiscard]] static QString Erfragen(QWidget* parent);

private:
    QLineEdit* feld_;
};

} // namespace quirlan
