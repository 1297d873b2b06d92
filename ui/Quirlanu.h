#pragma once

#include "Steuerelemente.h"

#include <QWidget>

class QScrollArea;

// The game's single window.
class TQuirlanF : public QWidget {
    Q_OBJECT

public:
    explicit TQuirlanF(QWidget* parent = nullptr);

    [[nodiscard]] const quirlan::Steuerelemente& Elemente() const { return c; }
    // The fixed-size area that carries every control; it scrolls inside the window.
    [[nodiscard]] QWidget* Leinwand() const { return leinwand_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QScrollArea* rollbereich_;
    QWidget* leinwand_;
    quirlan::Steuerelemente c;
};
