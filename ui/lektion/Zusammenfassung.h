#pragma once

#include "game/Aufgabenzaehler.h"

#include <QFrame>

#include <vector>

class QTextBrowser;

namespace quirlan {

// A list's tasks as the pupil played them, shown after its last task: per task the verdict, tips
// and points, then the totals. It prints through the print dialog and closes with its button or a
// click on its text, as the help does. `platz` is in design pixels.
class Zusammenfassung : public QFrame {
    Q_OBJECT

public:
    Zusammenfassung(QWidget* parent, const QRect& platz,
                    const std::vector<Aufgabenstand>& gespielt);

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void Drucken();

    QTextBrowser* text_;
};

} // namespace quirlan
