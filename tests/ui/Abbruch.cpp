// Plays two tasks of a list with a results folder through the real window, then dies by SIGKILL
// the way a killed game does: no handler, no destructor, no flush at exit.
#include "ui/Bausteine.h"
#include "ui/fenster/Quirlanu.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <csignal>

namespace {

void Klick(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
}

void Variable(const quirlan::Steuerelemente& c, const QString& name) {
    Klick(c.VarB);
    QTest::keyClicks(c.EingabeE, name);
    Klick(c.AktionsRB1);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        return 2;
    }
    TQuirlanF fenster;
    fenster.ListeVorgeben({"a + b", "x * y", "k + 5"}, {1, 2, 3}, "liste.txt");
    fenster.ErgebnisseAufzeichnen(QString::fromLocal8Bit(argv[1]), QStringLiteral("Kim"));
    fenster.show();
    fenster.activateWindow();
    if (!QTest::qWaitForWindowActive(&fenster)) {
        return 3;
    }
    const quirlan::Steuerelemente& c = fenster.Elemente();
    Klick(c.DokuM->viewport());

    Variable(c, QStringLiteral("a"));
    Variable(c, QStringLiteral("b"));
    Klick(c.AktionsRB3);
    Klick(c.CheckBB);
    Klick(c.AufgabeBB);
    Klick(c.CheckBB); // the second task compared as it stands
    Klick(c.AufgabeBB);

    std::raise(SIGKILL);
    return 4;
}
