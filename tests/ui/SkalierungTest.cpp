#include "Spielfenster.h"

#include "ui/baum/Baumansicht.h"
#include "ui/hilfen/Markierung.h"

#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

namespace {

using quirlan::Baumansicht;
using namespace ziehung;

// Where a control lies on the canvas.
QRect AufLeinwand(const Spielfenster& s, const QWidget* w) {
    return {w->mapTo(s.fenster.Leinwand(), QPoint(0, 0)), w->size()};
}

void Groesse(Spielfenster& s, QSize groesse) {
    s.fenster.resize(groesse);
    QTRY_COMPARE(s.fenster.Leinwand()->size(), groesse);
}

// The canvas as drawn, at the screen's own pixel ratio.
QImage Bild(const Spielfenster& s) {
    return s.fenster.Leinwand()->grab().toImage();
}

// How many pixels of this colour lie in `feld`, given in the widget's own pixels.
int Pixel(const QImage& bild, const QRectF& feld, QRgb farbe) {
    const QRect r =
        QRectF(feld.topLeft() * bild.devicePixelRatio(), feld.size() * bild.devicePixelRatio())
            .toAlignedRect() &
        bild.rect();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            n += (bild.pixel(x, y) & 0xFFFFFF) == farbe ? 1 : 0;
        }
    }
    return n;
}

const QSize Entwurf(725, 491);
const QSize Doppelt(1450, 982);
const QSize BreitesBild(1920, 1080);

} // namespace

class SkalierungTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void geometrie_data();
    void geometrie();
    void eingabeUndTippVergroessert();
    void baumVergroessert();
    void glyphenVergroessert();
    void radiomarkenVergroessert();
    void rundreiseGleichesBild();
    void f11_data();
    void f11();
    void vollbildOhneFensterverwaltung();
    void groesseBleibt();
};

void SkalierungTest::initTestCase() {
    // Settings go to a folder of the test's own, never to the user's or the system's; only the
    // test that keeps the size names the program, so the other windows read none.
    static QTemporaryDir konfiguration;
    QVERIFY(konfiguration.isValid());
    qputenv("XDG_CONFIG_HOME", konfiguration.path().toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", konfiguration.path().toLocal8Bit());
}

void SkalierungTest::geometrie_data() {
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("lage"); // on the canvas
    QTest::addColumn<int>("pixel");  // the font's height
    struct Zeile {
        QSize groesse;
        const char* name;
        QRect lage;
        int pixel;
    };
    // At 1450 x 982, twice the design size: everything twice as large, nothing left over. At
    // 1920 x 1080, wider than the design's shape: the height sets the factor (1080 / 491), and the
    // layout is centred across.
    // clang-format off
    const Zeile zeilen[] = {
        {Doppelt,     "TitelL",     QRect( 544,  32, 418,  66), 64},
        {Doppelt,     "AufgabeL",   QRect( 608, 592, 786,  34), 26},
        {Doppelt,     "PunkteTL",   QRect( 608, 704, 114,  50), 26},
        {Doppelt,     "CheckBB",    QRect( 608, 640, 354,  50), 26},
        {Doppelt,     "EingabeE",   QRect( 496, 808, 450,  48), 26},
        {Doppelt,     "AktionsRB0", QRect(  48, 288, 418,  34), 26},
        {Doppelt,     "ClearBB",    QRect(1024, 800, 370,  66), 26},
        {Doppelt,     "DokuM",      QRect( 528, 176, 882, 578), 32},
        {Doppelt,     "cupL",       QRect( 480, 160,  98, 610), 64},
        {BreitesBild, "TitelL",     QRect( 760,  35, 460,  73), 70},
        {BreitesBild, "AufgabeL",   QRect( 831, 651, 864,  37), 29},
        {BreitesBild, "PunkteTL",   QRect( 831, 774, 125,  55), 29},
        {BreitesBild, "CheckBB",    QRect( 831, 704, 389,  55), 29},
        {BreitesBild, "EingabeE",   QRect( 707, 889, 495,  52), 29},
        {BreitesBild, "AktionsRB0", QRect( 215, 317, 460,  37), 29},
        {BreitesBild, "ClearBB",    QRect(1288, 880, 407,  72), 29},
        {BreitesBild, "DokuM",      QRect( 743, 194, 970, 635), 35},
        {BreitesBild, "cupL",       QRect( 690, 176, 108, 671), 70},
    };
    // clang-format on
    for (const Zeile& z : zeilen) {
        QTest::addRow("%dx%d %s", z.groesse.width(), z.groesse.height(), z.name)
            << z.groesse << z.name << z.lage << z.pixel;
    }
}

void SkalierungTest::geometrie() {
    // A larger window shows every control and font larger by one factor, the largest at which
    // the layout fits, centred; back at the design size every control is where it was.
    QFETCH(QSize, groesse);
    QFETCH(QString, name);
    QFETCH(QRect, lage);
    QFETCH(int, pixel);
    Spielfenster s;
    auto* w = s.fenster.findChild<QWidget*>(name);
    QVERIFY(w);
    const QRect vorher = AufLeinwand(s, w);
    const int pixelVorher = w->font().pixelSize();
    Groesse(s, groesse);
    QCOMPARE(AufLeinwand(s, w), lage);
    QCOMPARE(w->font().pixelSize(), pixel);
    Groesse(s, Entwurf);
    QCOMPARE(AufLeinwand(s, w), vorher);
    QCOMPARE(w->font().pixelSize(), pixelVorher);
}

void SkalierungTest::eingabeUndTippVergroessert() {
    // At twice the size the input field moves between its places, a tip frames its control and
    // the note takes the strip between field and message, all twice as large as designed.
    Spielfenster s(Einfach(Var('a'), Summe, Var('b')));
    Groesse(s, Doppelt);
    s.HilfeSchliessen();
    s.Taste(Qt::Key_V, Qt::AltModifier);
    QVERIFY(s.c.EingabeE->isVisible());
    QCOMPARE(AufLeinwand(s, s.c.EingabeE), QRect(496, 808, 450, 48));
    s.Taste(Qt::Key_Z, Qt::AltModifier);
    QCOMPARE(AufLeinwand(s, s.c.EingabeE), QRect(496, 888, 450, 48));
    QCOMPARE(AufLeinwand(s, s.c.EingabeMeldungL), QRect(496, 808, 450, 50));
    QCOMPARE(QApplication::focusWidget(), s.c.EingabeE);

    // The tip in the strip, and its frame round the control it names.
    s.Taste(Qt::Key_H, Qt::AltModifier);
    auto* hinweis = s.fenster.findChild<QLabel*>(QStringLiteral("HinweisL"));
    QVERIFY(hinweis && hinweis->isVisible());
    QVERIFY(hinweis->text().startsWith(QStringLiteral("Tipp:")));
    QCOMPARE(AufLeinwand(s, hinweis), QRect(496, 858, 450, 30));
    QVERIFY(hinweis->font().pixelSize() % 2 == 0 && hinweis->font().pixelSize() >= 20);
    quirlan::Markierung* rahmen = nullptr;
    for (auto* m : s.fenster.findChildren<quirlan::Markierung*>()) {
        rahmen = m->isVisible() ? m : rahmen;
    }
    QVERIFY(rahmen);
    QVERIFY(rahmen->Umrahmt());
    QCOMPARE(AufLeinwand(s, rahmen), AufLeinwand(s, rahmen->Umrahmt()).adjusted(-6, -6, 6, 6));
    // Its yellow frame is drawn in the margin, three design pixels wide.
    const QImage bild = rahmen->grab().toImage();
    QVERIFY(Pixel(bild, QRectF(0, rahmen->height() / 2.0, 6, 1), quirlan::clYellow) >= 4);

    // The tip's way goes on at this size as at any other.
    s.Variable(QStringLiteral("a"));
    QCOMPARE(s.Stapel().front(), QStringLiteral("a"));
}

void SkalierungTest::baumVergroessert() {
    // At twice the size the tree view widens the window by twice its width and draws its trees
    // twice as large; the game's controls stay where they are.
    Spielfenster s(Einfach(Var('a'), Summe, Var('b')));
    Groesse(s, Doppelt);
    s.HilfeSchliessen();
    const QRect terme = AufLeinwand(s, s.c.TermeP);
    s.Taste(Qt::Key_B);
    auto* ansicht = s.fenster.findChild<Baumansicht*>();
    QVERIFY(ansicht && ansicht->isVisible());
    QTRY_COMPARE(s.fenster.size(), QSize(1450 + 1120, 982));
    QTRY_COMPARE(AufLeinwand(s, ansicht), QRect(1450, 0, 1120, 982));
    QCOMPARE(AufLeinwand(s, s.c.TermeP), terme);

    // The task's root, "+", twice as large as designed, filled, no navy inside.
    QVERIFY(!ansicht->BaumIn(Baumansicht::Aufgabe).knoten.empty());
    const QRectF entwurf = ansicht->KnotenImEntwurf(Baumansicht::Aufgabe, 0);
    const QRectF knoten = ansicht->KnotenRechteck(Baumansicht::Aufgabe, 0);
    QCOMPARE(knoten, QRectF(entwurf.topLeft() * 2, entwurf.size() * 2));
    const QImage bild = ansicht->grab().toImage();
    const QRectF innen = knoten.adjusted(8, 8, -8, -8);
    QCOMPARE(Pixel(bild, innen, quirlan::clNavy), 0);
    QVERIFY(Pixel(bild, innen, quirlan::clWhite) + Pixel(bild, innen, quirlan::clLime) >
            innen.width() * innen.height() / 2);

    // Hidden again, the window shrinks by as much.
    s.Taste(Qt::Key_B);
    QTRY_COMPARE(s.fenster.size(), Doppelt);
    QCOMPARE(AufLeinwand(s, s.c.TermeP), terme);
}

void SkalierungTest::glyphenVergroessert() {
    // The buttons' glyphs are drawn larger with the layout, from pictures of their own size.
    Spielfenster s;
    const auto rot = [&s] {
        const QImage bild = s.c.EndeBB->grab().toImage();
        int n = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                n += c.red() > 150 && c.green() < 80 && c.blue() < 80 ? 1 : 0;
            }
        }
        return n;
    };
    const int klein = rot();
    QVERIFY(klein > 0);
    Groesse(s, Doppelt);
    QCOMPARE(s.c.EndeBB->iconSize(), QSize(32, 32));
    const int gross = rot();
    QVERIFY2(
        gross >= 3 * klein && gross <= 5 * klein,
        qPrintable(QStringLiteral("%1 red pixels, %2 at the design size").arg(gross).arg(klein)));
}

void SkalierungTest::radiomarkenVergroessert() {
    // The actions' round marks grow with the layout as their captions do.
    Spielfenster s(Einfach(Var('a'), Summe, Var('b')));
    s.HilfeSchliessen();
    s.Variable(QStringLiteral("a"));
    // The mark's width: the run of columns at the right end that hold anything but the panel's
    // purple.
    const auto markenbreite = [](QRadioButton* aktion) {
        const QImage bild = aktion->grab().toImage();
        const QRgb grund = aktion->palette().color(QPalette::Window).rgb();
        const auto leer = [&](int x) {
            for (int y = 0; y < bild.height(); ++y) {
                if (bild.pixel(x, y) != grund) {
                    return false;
                }
            }
            return true;
        };
        int rechts = bild.width() - 1;
        while (rechts > 0 && leer(rechts)) {
            --rechts;
        }
        int links = rechts;
        while (links > 0 && !leer(links - 1)) {
            --links;
        }
        return (rechts - links + 1) / bild.devicePixelRatio();
    };
    const qreal klein = markenbreite(s.c.AktionsRB0);
    QVERIFY(klein >= 8);
    Groesse(s, Doppelt);
    QVERIFY2(markenbreite(s.c.AktionsRB0) >= 2 * klein - 2,
             qPrintable(QStringLiteral("%1 wide, %2 at the design size")
                            .arg(markenbreite(s.c.AktionsRB0))
                            .arg(klein)));
    Groesse(s, Entwurf);
    QCOMPARE(markenbreite(s.c.AktionsRB0), klein);
}

void SkalierungTest::rundreiseGleichesBild() {
    // A window scaled up and back to the design size looks exactly as before, pixel for pixel.
    Spielfenster s(Einfach(Var('a'), Summe, Var('b')));
    const QImage vorher = Bild(s);
    Groesse(s, BreitesBild);
    Groesse(s, Doppelt);
    Groesse(s, Entwurf);
    QCOMPARE(Bild(s), vorher);

    // And so with the game under way: the help closed, an input open, a tip shown.
    s.HilfeSchliessen();
    s.Taste(Qt::Key_V, Qt::AltModifier);
    s.Taste(Qt::Key_H, Qt::AltModifier);
    const QImage spiel = Bild(s);
    Groesse(s, Doppelt);
    Groesse(s, Entwurf);
    QCOMPARE(Bild(s), spiel);
}

void SkalierungTest::f11_data() {
    QTest::addColumn<QString>("wo"); // where the focus is
    QTest::newRow("window") << QString();
    QTest::newRow("input field") << QStringLiteral("EingabeE");
    QTest::newRow("help text") << QStringLiteral("DokuM");
}

void SkalierungTest::f11() {
    // F11 switches the whole screen on and off from every control, text fields included, once
    // however long it is held, and does nothing else.
    QFETCH(QString, wo);
    Spielfenster s(Einfach(Var('a'), Summe, Var('b')));
    if (wo == QStringLiteral("EingabeE")) {
        s.HilfeSchliessen();
        s.Taste(Qt::Key_V, Qt::AltModifier);
        s.Tippen(QStringLiteral("ab"));
    } else if (wo == QStringLiteral("DokuM")) {
        s.TabBis(s.c.DokuM); // the help is open at start
    }
    QWidget* fokus = QApplication::focusWidget();
    const QString feld = s.c.EingabeE->text();
    const QString doku = s.c.DokuM->toPlainText();
    const QStringList stapel = s.Stapel();
    const QRect titel = s.c.TitelL->geometry();

    s.Halten(Qt::Key_F11, 3);
    QTRY_VERIFY(s.fenster.windowState() & Qt::WindowFullScreen);
    const QSize bildschirm = s.fenster.screen()->geometry().size();
    QTRY_COMPARE(s.fenster.size(), bildschirm);
    const qreal faktor =
        std::max(1.0, std::min(bildschirm.width() / 725.0, bildschirm.height() / 491.0));
    QCOMPARE(s.c.TitelL->width(), qRound(481 * faktor) - qRound(272 * faktor));

    s.Taste(Qt::Key_F11);
    QTRY_VERIFY(!(s.fenster.windowState() & Qt::WindowFullScreen));
    QTRY_COMPARE(s.fenster.size(), Entwurf);
    QTRY_COMPARE(s.c.TitelL->geometry(), titel);
    QCOMPARE(QApplication::focusWidget(), fokus);
    QCOMPARE(s.c.EingabeE->text(), feld);
    QCOMPARE(s.c.DokuM->toPlainText(), doku);
    QCOMPARE(s.Stapel(), stapel);
}

void SkalierungTest::vollbildOhneFensterverwaltung() {
    // Started on the whole screen, as --vollbild starts it, the window fills its screen, also
    // where no window manager puts it there (run on Xvfb, whose desktop has none), and the layout
    // scales to it; F11 gives it back its size. The window need not become active for that.
    TQuirlanF fenster;
    fenster.setWindowState(fenster.windowState() | Qt::WindowFullScreen);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    const QRect bildschirm = fenster.screen()->geometry();
    QTRY_COMPARE(fenster.geometry(), bildschirm);
    const qreal faktor =
        std::max(1.0, std::min(bildschirm.width() / 725.0, bildschirm.height() / 491.0));
    QTRY_COMPARE(fenster.Elemente().TitelL->width(), qRound(481 * faktor) - qRound(272 * faktor));

    QTest::keyClick(fenster.windowHandle(), Qt::Key_F11);
    QTRY_VERIFY(!(fenster.windowState() & Qt::WindowFullScreen));
    QTRY_COMPARE(fenster.size(), Entwurf);
}

void SkalierungTest::groesseBleibt() {
    // The size, and the whole screen, hold for the next start; the size left when the whole
    // screen is switched off is the one kept before.
    QCoreApplication::setOrganizationName(QStringLiteral("Quirlan"));
    QCoreApplication::setApplicationName(QStringLiteral("quirlan"));
    QSettings().clear();
    const QSize gewaehlt(1000, 700);
    {
        Spielfenster s;
        Groesse(s, gewaehlt);
        Spielfenster::Klick(s.c.EndeBB);
    }
    QCOMPARE(QSettings().value(QStringLiteral("Fenster/Groesse")).toSize(), gewaehlt);
    {
        Spielfenster s;
        QTRY_COMPARE(s.fenster.size(), gewaehlt);
        s.Taste(Qt::Key_F11);
        QTRY_VERIFY(s.fenster.windowState() & Qt::WindowFullScreen);
        Spielfenster::Klick(s.c.EndeBB);
    }
    {
        Spielfenster s;
        QVERIFY(s.fenster.windowState() & Qt::WindowFullScreen);
        s.Taste(Qt::Key_F11);
        QTRY_COMPARE(s.fenster.size(), gewaehlt);
        Spielfenster::Klick(s.c.EndeBB);
    }
    QCOMPARE(QSettings().value(QStringLiteral("Fenster/Zustand")).toString(),
             QStringLiteral("normal"));
    QCoreApplication::setOrganizationName(QString());
}

QTEST_MAIN(SkalierungTest)
#include "SkalierungTest.moc"
