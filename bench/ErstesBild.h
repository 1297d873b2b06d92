#pragma once

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

// Ends the process as soon as the window has been painted for the first time: what is measured is
// the start-up up to the first picture, not the tidying-up at the end. Given a file name, it
// saves that first picture there before, to show that a faster start draws the same window.
class ErstesBild : public QObject {
public:
    ErstesBild(QWidget& fenster, QString datei) : fenster_(fenster), datei_(std::move(datei)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        auto* w = qobject_cast<QWidget*>(ziel);
        if (ereignis->type() == QEvent::Paint && w != nullptr && w->window() == &fenster_) {
            // The whole window is painted in one pass; the timer fires once the pass is done.
            QTimer::singleShot(0, [this] {
                const bool gespeichert = datei_.isEmpty() || fenster_.grab().save(datei_, "PNG");
                _exit(gespeichert ? 0 : 1);
            });
            qApp->removeEventFilter(this);
        }
        return false;
    }

private:
    QWidget& fenster_;
    QString datei_;
};
