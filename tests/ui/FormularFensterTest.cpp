// The window is the form the web page draws: each control where its row puts it, and the places
// the page takes from the form for what moves (the input field, its message, the note) and for
// the whole client area are the window's own.
#include "Spielfenster.h"

#include "formular/Formular.h"
#include "ui/Skalierung.h"

#include <QLabel>

namespace {

QRect Lage(const quirlan::Rechteck& r) {
    return {r.links, r.oben, r.breite, r.hoehe};
}

} // namespace

class FormularFensterTest : public QObject {
    Q_OBJECT

private slots:
    // Every row of the form is a control of that name, of its parent, at its place.
    void steuerelementeWieImFormular() {
        Spielfenster s;
        for (const quirlan::Formularzeile& zeile : quirlan::Formular()) {
            const auto* w = s.fenster.findChild<QWidget*>(QString::fromLatin1(zeile.name));
            QVERIFY2(w != nullptr, zeile.name);
            QCOMPARE(quirlan::Entwurf(w), Lage(zeile.lage));
            if (zeile.eltern != nullptr) {
                QCOMPARE(w->parentWidget()->objectName(), QString::fromLatin1(zeile.eltern));
            }
        }
        QCOMPARE(s.fenster.size(), Lage(quirlan::Entwurfsflaeche).size());
    }

    // The input field and its message stand where the form says for a variable and for a number,
    // and the field writes in the colour it says.
    void eingabeWieImFormular() {
        Spielfenster s;
        s.HilfeSchliessen();
        const auto pruefen = [&](const quirlan::Feldlage& lage) {
            QCOMPARE(quirlan::Entwurf(s.c.EingabeE).y(), lage.feldOben);
            QCOMPARE(quirlan::Entwurf(s.c.EingabeMeldungL).y(), lage.meldungOben);
            QCOMPARE(s.c.EingabeE->palette().color(QPalette::Text).rgb() & 0xFFFFFF,
                     lage.schriftfarbe);
        };
        Spielfenster::Klick(s.c.VarB);
        pruefen(quirlan::FeldFuerVariable);
        s.Tippen(QStringLiteral("a"));
        s.Taste(Qt::Key_Return);
        Spielfenster::Klick(s.c.ZahlB);
        pruefen(quirlan::FeldFuerZahl);
    }

    // With the field closed a note takes the area the form gives it.
    void hinweisWieImFormular() {
        Spielfenster s;
        s.HilfeSchliessen();
        s.Taste(Qt::Key_H);
        const auto* hinweis = s.fenster.findChild<QLabel*>(QStringLiteral("HinweisL"));
        QVERIFY(hinweis != nullptr && hinweis->isVisible());
        QCOMPARE(quirlan::Entwurf(hinweis), Lage(quirlan::HinweisFlaeche));
    }
};

QTEST_MAIN(FormularFensterTest)
#include "FormularFensterTest.moc"
