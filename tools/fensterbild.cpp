// Writes a picture of the main window in the middle of a game to a PNG file, for the README:
//   QT_QPA_PLATFORM=offscreen fensterbild docs/quirlan.png
//   QT_QPA_PLATFORM=offscreen fensterbild --tipp docs/quirlan-tipp.png
//   QT_QPA_PLATFORM=offscreen fensterbild --baum docs/quirlan-baum.png
//   QT_QPA_PLATFORM=offscreen fensterbild --zusammenfassung docs/quirlan-zusammenfassung.png
//   QT_QPA_PLATFORM=offscreen LANGUAGE=en fensterbild --tipp docs/quirlan-en.png
// The game is played with a fixed seed and simulated keys: the first task is built and compared,
// the second is built up to its last step; with --tipp the pupil then asks for a tip. With --baum
// the window shows the trees of a teacher's task and of a term built with one operand other than
// the task's, compared, so that the place is marked; with --zusammenfassung a list of two tasks
// is played to its summary.
#include "bauplan/Bauplan.h"
#include "game/Zufall.h"
#include "sprache/Sprache.h"
#include "ui/Bausteine.h"
#include "ui/fenster/Quirlanu.h"

#include <QApplication>
#include <QTest>
#include <QTextStream>

namespace {

void Taste(QWindow* fenster, Qt::Key taste, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(fenster, taste, mods);
}

// Types an operand into the window's input field after opening it with its accelerator.
void Uebernehmen(QWindow* fenster, Qt::Key oeffnen, const std::string& operand) {
    Taste(fenster, oeffnen, Qt::AltModifier);
    for (const char zeichen : operand) {
        QTest::keyClick(fenster, zeichen);
    }
    Taste(fenster, Qt::Key_Return);
}

void Spielen(QWindow* fenster, const quirlan::Bauplan& plan) {
    using quirlan::Aktion;
    static const Qt::Key buchstabe[] = {Qt::Key_G, Qt::Key_unknown, Qt::Key_unknown, Qt::Key_S,
                                        Qt::Key_D, Qt::Key_P,       Qt::Key_Q,       Qt::Key_O};
    for (const quirlan::Schritt& s : plan) {
        if (s.art == Aktion::VariableUebernehmen) {
            Uebernehmen(fenster, Qt::Key_V, s.operand);
        } else if (s.art == Aktion::ZahlUebernehmen) {
            Uebernehmen(fenster, Qt::Key_Z, s.operand);
        } else if (!quirlan::IstTausch(s.art)) {
            Taste(fenster, buchstabe[static_cast<int>(s.art)]);
        }
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // In the language the game would take from the system's settings: LANGUAGE=en for English.
    quirlan::SpracheLaden(quirlan::SpracheWaehlen({}));
    quirlan::SpracheAnwenden();
    const QString option = argc == 3 ? QString::fromLocal8Bit(argv[1]) : QString();
    const bool tipp = option == QStringLiteral("--tipp");
    const bool baum = option == QStringLiteral("--baum");
    const bool zusammenfassung = option == QStringLiteral("--zusammenfassung");
    if (argc != 2 && !tipp && !baum && !zusammenfassung) {
        QTextStream(stderr)
            << "Aufruf: fensterbild [--tipp | --baum | --zusammenfassung] BILD.png\n";
        return 2;
    }
    const QString bild = QString::fromLocal8Bit(argv[argc - 1]);
    TQuirlanF QuirlanF(std::make_unique<quirlan::SaatZufall>(7));
    // A teacher's task, and a term built with one operand other than its: the place is marked.
    const std::string aufgabe = "( a + 3 ) * x - 2 ^ n";
    const std::string daneben = "( a + 3 ) * y - 2 ^ n";
    if (baum) {
        QuirlanF.AufgabenVorgeben({aufgabe, "a + b"});
    } else if (zusammenfassung) {
        QuirlanF.AufgabenVorgeben({"a + b", aufgabe});
    }
    QuirlanF.show();
    if (!QTest::qWaitForWindowActive(&QuirlanF)) {
        QTextStream(stderr) << "Das Fenster wird nicht aktiv.\n";
        return 1;
    }
    QWindow* fenster = QuirlanF.windowHandle();
    const auto& c = QuirlanF.Elemente();

    Taste(fenster, Qt::Key_Return); // closes the help
    if (baum) {
        Taste(fenster, Qt::Key_B);
        Spielen(fenster, *quirlan::BauplanFinden(daneben));
        Taste(fenster, Qt::Key_T);
    } else if (zusammenfassung) {
        Spielen(fenster, *quirlan::BauplanFinden("a + b"));
        Taste(fenster, Qt::Key_T);
        Taste(fenster, Qt::Key_Return); // the list's last task
        Taste(fenster, Qt::Key_H);
        Spielen(fenster, *quirlan::BauplanFinden(daneben));
        Taste(fenster, Qt::Key_T); // the summary follows
    }
    for (int aufgabe = 0; aufgabe < 2 && !baum && !zusammenfassung; ++aufgabe) {
        auto plan = quirlan::BauplanFinden(c.AufgabeL->text().toStdString());
        if (!plan || quirlan::AnzahlTausche(*plan) > 0) {
            QTextStream(stderr) << "Unerwartete Aufgabe: " << c.AufgabeL->text() << "\n";
            return 1;
        }
        if (aufgabe == 1) {
            plan->pop_back();
        }
        Spielen(fenster, *plan);
        if (aufgabe == 0) {
            Taste(fenster, Qt::Key_Return); // compares
            Taste(fenster, Qt::Key_Return); // the next task
        }
    }
    if (tipp) {
        Taste(fenster, Qt::Key_H);
    }
    if (!QuirlanF.grab().save(bild, "PNG")) {
        QTextStream(stderr) << "Kann " << bild << " nicht schreiben.\n";
        return 1;
    }
    return 0;
}
