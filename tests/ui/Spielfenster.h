#pragma once

#include "bauplan/Bauplan.h"
#include "game/Zufall.h"
#include "ui/Bausteine.h"
#include "ui/fenster/Quirlanu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <vector>

// Draws laid down in advance, then those of a seeded generator, so that a test knows its tasks.
class FesteZiehungen final : public quirlan::Zufallsquelle {
public:
    explicit FesteZiehungen(unsigned saat) : rest_(saat) {}

    void Vorgeben(const std::vector<int>& werte) {
        vorgegeben_.insert(vorgegeben_.end(), werte.begin(), werte.end());
    }

    int Zufall(int n) override {
        if (vorgegeben_.empty()) {
            return std::uniform_int_distribution<int>(0, n - 1)(rest_);
        }
        const int r = vorgegeben_.front();
        vorgegeben_.pop_front();
        if (r >= n) {
            qFatal("a laid-down draw %d is out of the range %d asked for", r, n);
        }
        return r;
    }

private:
    std::deque<int> vorgegeben_;
    std::mt19937 rest_;
};

// Draws for the generator's operands and operations.
namespace ziehung {
inline std::vector<int> Var(char c) {
    return {1, c - 'a', 1};
}
inline std::vector<int> Zahl(int z) {
    return {0, z, 1};
}
inline constexpr int Summe = 0, Differenz = 4, Produkt = 8, Quotient = 14, Potenz = 16;

// A task of one operation, as every task is while the points are 0.
inline std::vector<int> Einfach(const std::vector<int>& links, int op,
                                const std::vector<int>& rechts) {
    std::vector<int> z = links;
    z.insert(z.end(), {1, 0}); // the draws for the number of operations
    z.insert(z.end(), rechts.begin(), rechts.end());
    z.push_back(op);
    return z;
}

// A task of one operation at any level once there are points.
inline std::vector<int> EinfachMitPunkten(const std::vector<int>& links, int op,
                                          const std::vector<int>& rechts) {
    std::vector<int> z = links;
    z.insert(z.end(), {0, 0}); // one operation: 0 + 1
    z.insert(z.end(), rechts.begin(), rechts.end());
    z.push_back(op);
    return z;
}
} // namespace ziehung

// A right click on the area opens its menu; the entry with this beginning is clicked.
inline void Menue(QWidget* bereich, const QString& eintrag) {
    bool gewaehlt = false;
    QTimer::singleShot(0, [&] {
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menue != nullptr);
        for (QAction* a : menue->actions()) {
            if (a->text().startsWith(eintrag)) {
                QVERIFY(a->isEnabled());
                QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(a).center());
                gewaehlt = true;
            }
        }
    });
    const QPoint stelle = bereich->rect().center();
    QContextMenuEvent ereignis(QContextMenuEvent::Mouse, stelle, bereich->mapToGlobal(stelle));
    QApplication::sendEvent(bereich, &ereignis);
    QVERIFY(gewaehlt);
}

// A started game in a real window, driven by keys and clicks as a pupil drives it.
class Spielfenster {
public:
    // vorbereiten sets the window up before it is first shown, as the command line does.
    explicit Spielfenster(const std::vector<int>& ziehungen = {}, unsigned saat = 1,
                          const std::function<void(TQuirlanF&)>& vorbereiten = {})
        : zufall_(new FesteZiehungen(saat)),
          fenster(std::unique_ptr<quirlan::Zufallsquelle>(zufall_)), c(fenster.Elemente()) {
        zufall_->Vorgeben(ziehungen);
        if (vorbereiten) {
            vorbereiten(fenster);
        }
        fenster.show();
        fenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
    }

    // Draws for the tasks still to come.
    void Vorgeben(const std::vector<int>& ziehungen) { zufall_->Vorgeben(ziehungen); }

    // A key as the keyboard sends it: to the control with the focus, or to the window.
    void Taste(Qt::Key taste, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(fenster.windowHandle(), taste, mods);
    }

    // A key held down: its press, then the repeats the keyboard sends, then its release.
    void Halten(Qt::Key taste, int wiederholungen) {
        QTest::keyPress(fenster.windowHandle(), taste);
        for (int i = 0; i < wiederholungen; ++i) {
            QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : &fenster;
            QKeyEvent wiederholung(QEvent::KeyPress, taste, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(ziel, &wiederholung);
        }
        QTest::keyRelease(fenster.windowHandle(), taste);
    }

    // A key held down as the keyboard sends it: the press, its repeats and the release all pass
    // through the window, so Qt offers each one to its shortcuts (mnemonics included) first.
    void Gedrueckt(Qt::Key taste, Qt::KeyboardModifiers mods, int wiederholungen) {
        QWindow* w = fenster.windowHandle();
        QTest::keyPress(w, taste, mods);
        const QString text(QChar::fromLatin1(QTest::keyToAscii(taste)));
        for (int i = 0; i < wiederholungen; ++i) {
            QTest::simulateEvent(w, true, taste, mods, text, true);
        }
        QTest::keyRelease(w, taste, mods);
    }

    void Tippen(const QString& text) {
        for (const QChar zeichen : text) {
            const auto taste = static_cast<Qt::Key>(zeichen.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Click, fenster.windowHandle(), taste, QString(zeichen),
                                Qt::NoModifier);
        }
    }

    static void Klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    // Moves the focus with Tab until it reaches w.
    void TabBis(QWidget* w) {
        for (int i = 0; i < 40 && QApplication::focusWidget() != w; ++i) {
            Taste(Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), w);
    }

    void HilfeSchliessen() {
        if (!c.DokuP->isHidden()) {
            Taste(Qt::Key_Return);
        }
        QVERIFY(c.DokuP->isHidden());
    }

    // Opens the input with its accelerator, types the operand and takes it over with Enter.
    void Variable(const QString& text) {
        Taste(Qt::Key_V, Qt::AltModifier);
        Tippen(text);
        Taste(Qt::Key_Return);
    }
    void Zahl(const QString& text) {
        Taste(Qt::Key_Z, Qt::AltModifier);
        Tippen(text);
        Taste(Qt::Key_Return);
    }

    // Builds the plan with the keyboard alone: operands by accelerator, typing and Enter,
    // operations by their letters, exchanges by Tab and Space.
    void Bauen(const quirlan::Bauplan& plan) {
        using quirlan::Aktion;
        for (const quirlan::Schritt& s : plan) {
            const QString operand = QString::fromStdString(s.operand);
            switch (s.art) {
            case Aktion::VariableUebernehmen:
                Variable(operand);
                break;
            case Aktion::ZahlUebernehmen:
                Zahl(operand);
                break;
            case Aktion::Gegenzahl:
                Taste(Qt::Key_G);
                break;
            case Aktion::Summe:
                Taste(Qt::Key_S);
                break;
            case Aktion::Differenz:
                Taste(Qt::Key_D);
                break;
            case Aktion::Produkt:
                Taste(Qt::Key_P);
                break;
            case Aktion::Quotient:
                Taste(Qt::Key_Q);
                break;
            case Aktion::Potenz:
                Taste(Qt::Key_O);
                break;
            case Aktion::TauschTermSpeicher1:
            case Aktion::TauschSpeicher1Speicher2:
            case Aktion::TauschTermSpeicher2:
                TabBis(c.AktionsRB[static_cast<std::size_t>(s.art)]);
                Taste(Qt::Key_Space);
                break;
            }
        }
    }

    [[nodiscard]] QStringList Stapel() const {
        return {c.Mem0L->text(), c.Mem1L->text(), c.Mem2L->text()};
    }
    [[nodiscard]] int Punkte() const { return c.PunkteL->text().toInt(); }

private:
    FesteZiehungen* zufall_; // owned by the window

public:
    TQuirlanF fenster;
    const quirlan::Steuerelemente& c;
};
