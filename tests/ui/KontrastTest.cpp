// High contrast: switched by key and menu, every text at 7:1 or more, larger terms, the usual look
// given back exactly, the choice remembered.
#include "Spielfenster.h"

#include "formular/Kontrast.h"
#include "ui/aussehen/Kontrastschalter.h"
#include "ui/aussehen/Textpaare.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

#include <map>
#include <set>

using namespace ziehung;
using quirlan::Kontrastverhaeltnis;
using quirlan::MindestKontrast;

namespace {

bool An(const Spielfenster& s) {
    return s.fenster.findChild<quirlan::Kontrastschalter*>()->An();
}

// Whether the context menu of the area shows the high-contrast entry checked.
bool Angehakt(QWidget* bereich) {
    bool angehakt = false;
    QTimer::singleShot(0, [&] {
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menue != nullptr);
        for (QAction* a : menue->actions()) {
            if (a->text().startsWith(QStringLiteral("Hoher Kontrast"))) {
                QVERIFY(a->isCheckable());
                angehakt = a->isChecked();
            }
        }
        menue->close();
    });
    const QPoint stelle = bereich->rect().center();
    QContextMenuEvent ereignis(QContextMenuEvent::Mouse, stelle, bereich->mapToGlobal(stelle));
    QApplication::sendEvent(bereich, &ereignis);
    return angehakt;
}

// Fails for every text on the canvas below 7:1; gives the names of those it saw, with "gesperrt"
// for the unavailable ones.
std::set<QString> AllesLesbar(const Spielfenster& s) {
    std::set<QString> gesehen;
    for (const quirlan::Textpaar& p : quirlan::Textpaare(s.fenster.Leinwand())) {
        const double verhaeltnis = Kontrastverhaeltnis(p.schrift, p.grund);
        const QString was = QStringLiteral("%1 (group %2): #%3 on #%4, %5:1")
                                .arg(p.wo)
                                .arg(p.gruppe)
                                .arg(p.schrift & 0xFFFFFFU, 6, 16, QLatin1Char('0'))
                                .arg(p.grund & 0xFFFFFFU, 6, 16, QLatin1Char('0'))
                                .arg(verhaeltnis, 0, 'f', 2);
        [&] {
            QVERIFY2(verhaeltnis >= MindestKontrast, qPrintable(was));
        }();
        if (p.gezeigt) {
            gesehen.insert(p.gruppe == QPalette::Disabled ? p.wo + QStringLiteral(" gesperrt")
                                                          : p.wo);
        }
    }
    return gesehen;
}

// The rows of the label that hold ink of its text colour.
std::pair<int, int> Tintenzeilen(QLabel* label) {
    const QImage bild = label->grab().toImage();
    const QRgb grund = label->palette().color(QPalette::Window).rgb();
    int oben = bild.height();
    int unten = -1;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (bild.pixel(x, y) != grund) {
                oben = std::min(oben, y);
                unten = std::max(unten, y);
            }
        }
    }
    return {oben, unten};
}

struct Palettenstand {
    QPalette palette;
    bool eigene;
    bool operator==(const Palettenstand& p) const {
        return palette == p.palette && palette.resolveMask() == p.palette.resolveMask() &&
               eigene == p.eigene;
    }
};

// Every control's palette by its place among its parent's children.
std::map<QString, Palettenstand> Paletten(const TQuirlanF& f) {
    std::map<QString, Palettenstand> paletten;
    const auto alle = f.Leinwand()->findChildren<QWidget*>();
    for (int i = 0; i < alle.size(); ++i) {
        QWidget* w = alle[i];
        if (w->window() == &f) {
            paletten[QString::number(i) + w->objectName()] = {w->palette(),
                                                              w->testAttribute(Qt::WA_SetPalette)};
        }
    }
    return paletten;
}

// The longest horizontal stroke of the caption's colour across the middle of the control, in
// device-independent pixels: a pixel counts when it is nearer the text colour than the background.
int Strich(QWidget* w, QPalette::ColorRole grundrolle, QPalette::ColorRole schriftrolle) {
    const QImage bild = w->grab().toImage();
    const QPalette::ColorGroup gruppe = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QColor grund = w->palette().color(gruppe, grundrolle);
    const QColor schrift = w->palette().color(gruppe, schriftrolle);
    const auto abstand = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue());
    };
    // Inside the frame, left of a radio button's mark.
    const int rand = 3 * bild.devicePixelRatio();
    int laengster = 0;
    for (int y = bild.height() / 4; y < bild.height() * 3 / 4; ++y) {
        int lauf = 0;
        for (int x = rand; x < bild.width() * 4 / 5; ++x) {
            const QColor c = bild.pixelColor(x, y);
            lauf = abstand(c, schrift) < abstand(c, grund) ? lauf + 1 : 0;
            laengster = std::max(laengster, lauf);
        }
    }
    return qRound(laengster / bild.devicePixelRatio());
}

// A sum of fifteen variables, 57 characters: three won make the game won.
QString LangeSumme(QChar erste) {
    QStringList teile;
    for (int i = 0; i < 15; ++i) {
        teile << QString(QChar(erste.unicode() + i));
    }
    return teile.join(QStringLiteral(" + "));
}

} // namespace

class KontrastTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void palette();
    void allesLesbar();
    void zurueckWieVorher();
    void groessereTerme();
    void gesperrtDurchgestrichen();
    void meldungenLesbar();
    void wahlBleibt();
};

// Settings go to Qt's test folder, never to the user's.
void KontrastTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

void KontrastTest::palette() {
    // The ratio follows WCAG 2, and every text colour of the palette reaches 7:1 on every
    // background of it by the palette's own choice, not by the fallback to black or white.
    QCOMPARE(Kontrastverhaeltnis(quirlan::clBlack, quirlan::clWhite), 21.0);
    QCOMPARE(Kontrastverhaeltnis(quirlan::clLime, quirlan::clLime), 1.0);
    // The task term today, maroon on fuchsia.
    QVERIFY(qAbs(Kontrastverhaeltnis(quirlan::clMaroon, quirlan::clFuchsia) - 3.49) < 0.01);
    for (const quirlan::Grundfarbe& g : quirlan::Grundfarben()) {
        for (const quirlan::Schriftfarbe& s : quirlan::Schriftfarben()) {
            const QRgb schrift = quirlan::Dunkel(g.kontrast) ? s.aufDunkel : s.aufHell;
            QVERIFY2(Kontrastverhaeltnis(schrift, g.kontrast) >= MindestKontrast,
                     qPrintable(QStringLiteral("%1 auf %2").arg(s.name, g.name)));
            QCOMPARE(quirlan::KontrastSchrift(s.ueblich, g.kontrast), schrift);
        }
    }
}

void KontrastTest::allesLesbar() {
    // In high contrast every text on the canvas, in every state a control can take, stands at
    // 7:1 or more to its background: from the help at start to the end panel and the summary.
    const QString lang1 = LangeSumme(u'a');
    Spielfenster s({}, 1, [&](TQuirlanF& f) {
        f.ListeVorgeben({"x * y", lang1.toStdString(), LangeSumme(u'b').toStdString(),
                         LangeSumme(u'c').toStdString()},
                        {1, 2, 3, 4}, "lang.txt");
    });
    const auto usual = quirlan::Textpaare(s.fenster.Leinwand());
    const auto aufgabe = std::find_if(usual.begin(), usual.end(), [](const auto& p) {
        return p.wo == QStringLiteral("AufgabeL");
    });
    QVERIFY(aufgabe != usual.end() && Kontrastverhaeltnis(aufgabe->schrift, aufgabe->grund) < 4.5);

    s.Taste(Qt::Key_K);
    QVERIFY(An(s));
    s.Taste(Qt::Key_B); // the trees
    std::set<QString> gesehen = AllesLesbar(s);

    s.HilfeSchliessen();
    s.Taste(Qt::Key_V, Qt::AltModifier);
    s.Tippen(QStringLiteral("1"));
    s.Taste(Qt::Key_Return);
    QCOMPARE(s.c.EingabeMeldungL->text(), QStringLiteral("Unzulässige Eingabe!"));
    s.Taste(Qt::Key_H, Qt::AltModifier); // a tip, framed
    gesehen.merge(AllesLesbar(s));

    s.Taste(Qt::Key_Escape);
    s.Variable(QStringLiteral("x"));
    gesehen.merge(AllesLesbar(s));
    s.Klick(s.c.CheckBB);
    QCOMPARE(s.c.SignalL->text(), QStringLiteral("nein!"));
    gesehen.merge(AllesLesbar(s));

    for (const QString& gebaut : {lang1, LangeSumme(u'b'), LangeSumme(u'c')}) {
        s.Taste(Qt::Key_Return);
        QCOMPARE(s.c.AufgabeL->text(), gebaut);
        s.Bauen(*quirlan::BauplanFinden(gebaut.toStdString()));
        s.Taste(Qt::Key_Return);
        QCOMPARE(s.c.SignalL->text(), QStringLiteral("ja!"));
        gesehen.merge(AllesLesbar(s));
    }
    QVERIFY(s.c.ExitP->isVisible());

    // A list that ends unwon sums itself up.
    Spielfenster kurz({}, 1, [](TQuirlanF& f) { f.ListeVorgeben({"x * y"}, {1}, "kurz.txt"); });
    kurz.Taste(Qt::Key_K);
    kurz.HilfeSchliessen();
    kurz.Bauen(*quirlan::BauplanFinden("x * y"));
    kurz.Taste(Qt::Key_Return);
    gesehen.merge(AllesLesbar(kurz));

    // Each kind of text was among them.
    // clang-format off
    static constexpr const char* Arten[] = {
        "DokuM", "DokuB", "TitelL", "vekL", "cupL", "AufgabeTitelL", "PunkteL", "SignalL",
        "AufgabeL", "AufgabeL (Marke)", "Mem0L", "Mem0L (Marke)", "Mem0TitelL", "AktionsRG",
        "AktionsRB0", "AktionsRB3 gesperrt", "CheckBB gesperrt", "AufgabeBB", "VarB", "EingabeE",
        "EingabeMeldungL", "HinweisL", "ClearBB", "EndeBB", "ExitL", "ZusammenfassungM",
        "SchliessenB", "BaumAnsicht (Titel)", "BaumAnsicht (Knoten)", "BaumAnsicht (erledigt)",
        "quirlan::Markierung (Rahmen)"
    };
    // clang-format on
    for (const char* name : Arten) {
        QVERIFY2(gesehen.contains(QString::fromUtf8(name)), name);
    }
}

void KontrastTest::zurueckWieVorher() {
    // Switched off, every control has the palette and the look it has without high contrast,
    // also those the game coloured while it was on: the verdict, the input field, the notes.
    const auto spielen = [](Spielfenster& s) {
        s.HilfeSchliessen();
        s.Variable(QStringLiteral("a"));
        s.Klick(s.c.CheckBB); // "nein!", marked, explained
        s.Taste(Qt::Key_Return);
        s.Taste(Qt::Key_Z, Qt::AltModifier);
        s.Tippen(QStringLiteral("x"));
        s.Taste(Qt::Key_Return); // the number input, open with its message
    };
    const auto aufgaben = Einfach(Var('a'), Summe, Var('b'));
    std::vector<int> zwei = aufgaben;
    const auto zweite = Einfach(Var('m'), Produkt, Var('n'));
    zwei.insert(zwei.end(), zweite.begin(), zweite.end());

    Spielfenster ohne(zwei);
    spielen(ohne);
    const auto erwartet = Paletten(ohne.fenster);

    Spielfenster s(zwei);
    const QImage vorher = s.fenster.grab().toImage();
    const auto palettenVorher = Paletten(s.fenster);
    Menue(s.c.TermeP, QStringLiteral("Hoher Kontrast"));
    QVERIFY(An(s));
    QVERIFY(Angehakt(s.c.AufgabenP));
    QVERIFY(s.fenster.grab().toImage() != vorher);
    s.Taste(Qt::Key_K);
    QVERIFY(!An(s));
    QVERIFY(!Angehakt(s.c.TermeP));
    QVERIFY(Paletten(s.fenster) == palettenVorher);
    QCOMPARE(s.fenster.grab().toImage(), vorher);

    s.Taste(Qt::Key_K);
    spielen(s);
    QCOMPARE(s.c.EingabeMeldungL->text(), QStringLiteral("Unzulässige Eingabe!"));
    s.Taste(Qt::Key_K, Qt::AltModifier); // "k" alone would be typed into the open field
    QVERIFY(!An(s));
    const auto jetzt = Paletten(s.fenster);
    QCOMPARE(jetzt.size(), erwartet.size());
    for (const auto& [name, stand] : erwartet) {
        QVERIFY2(jetzt.contains(name) && jetzt.at(name) == stand, qPrintable(name));
    }
}

void KontrastTest::groessereTerme() {
    // The task and slot terms are drawn larger in high contrast; a term too wide for that is drawn
    // as without.
    const QString lang = LangeSumme(u'a') + QStringLiteral(" + ") + LangeSumme(u'f');
    Spielfenster s({}, 1, [&](TQuirlanF& f) {
        f.ListeVorgeben({"( b + g ) * q", lang.toStdString()}, {1, 2}, "terme.txt");
    });
    s.HilfeSchliessen();
    s.Variable(QStringLiteral("bj"));
    s.Variable(QStringLiteral("g"));
    s.Variable(QStringLiteral("qd"));
    const std::array<QLabel*, 4> terme{s.c.AufgabeL, s.c.Mem0L, s.c.Mem1L, s.c.Mem2L};
    std::array<std::pair<int, int>, 4> ueblich;
    for (std::size_t i = 0; i < terme.size(); ++i) {
        ueblich[i] = Tintenzeilen(terme[i]);
    }
    s.Taste(Qt::Key_K);
    for (std::size_t i = 0; i < terme.size(); ++i) {
        const auto [oben, unten] = Tintenzeilen(terme[i]);
        QVERIFY2(unten - oben > ueblich[i].second - ueblich[i].first,
                 qPrintable(terme[i]->objectName()));
    }

    s.Taste(Qt::Key_Escape);
    s.Variable(QStringLiteral("b"));
    s.Klick(s.c.CheckBB);
    s.Taste(Qt::Key_Return);
    QCOMPARE(s.c.AufgabeL->text(), lang);
    const auto gross = Tintenzeilen(s.c.AufgabeL);
    s.Taste(Qt::Key_K);
    QCOMPARE(Tintenzeilen(s.c.AufgabeL), gross);
}

void KontrastTest::gesperrtDurchgestrichen() {
    // In high contrast an unavailable action or button is told apart by more than its shade: its
    // caption is struck through. Available ones are not, and the usual look has no stroke at all.
    Spielfenster s(Einfach(Var('a'), Summe, Var('b')));
    s.HilfeSchliessen();
    s.Variable(QStringLiteral("a"));
    QVERIFY(!s.c.AufgabeBB->isEnabled() && !s.c.AktionsRB3->isEnabled());
    QVERIFY(s.c.CheckBB->isEnabled() && s.c.AktionsRB0->isEnabled());
    const auto knopf = [](QWidget* w) {
        return Strich(w, QPalette::Button, QPalette::ButtonText);
    };
    const auto aktion = [](QWidget* w) {
        return Strich(w, QPalette::Window, QPalette::WindowText);
    };
    // A letter's own strokes are shorter than this; a stroke through a caption is longer.
    constexpr int Buchstabe = 14;
    QVERIFY(knopf(s.c.AufgabeBB) < Buchstabe);
    QVERIFY(aktion(s.c.AktionsRB3) < Buchstabe);

    s.Taste(Qt::Key_K);
    QVERIFY(An(s));
    QVERIFY2(knopf(s.c.AufgabeBB) >= 2 * Buchstabe, "neue Aufgabe");
    QVERIFY2(aktion(s.c.AktionsRB3) >= 2 * Buchstabe, "Summe");
    QVERIFY(knopf(s.c.CheckBB) < Buchstabe);
    QVERIFY(aktion(s.c.AktionsRB0) < Buchstabe);

    // Available again, the stroke goes: after the comparison "neue Aufgabe" is.
    s.Klick(s.c.CheckBB);
    QVERIFY(s.c.AufgabeBB->isEnabled());
    QVERIFY(knopf(s.c.AufgabeBB) < Buchstabe);
    QVERIFY2(knopf(s.c.CheckBB) >= 2 * Buchstabe, "Terme vergleichen");
}

void KontrastTest::meldungenLesbar() {
    // In the usual look the notes in the input area are written at the size of its message, 13
    // pixels, where they fit there, and stand at 7:1 or more to it; the prompt and the error
    // keep their red on maroon (2.74:1), in high contrast light red on dark red.
    Spielfenster s(Einfach(Var('a'), Summe, Var('b')));
    s.HilfeSchliessen();
    const auto meldung = [&s](const QString& wo) {
        for (const quirlan::Textpaar& p : quirlan::Textpaare(s.fenster.Leinwand())) {
            if (p.wo == wo && p.gezeigt) {
                return p;
            }
        }
        qFatal("%s shows nothing", qPrintable(wo));
    };
    s.Taste(Qt::Key_V, Qt::AltModifier);
    s.Tippen(QStringLiteral("b"));
    const quirlan::Textpaar bitte = meldung(QStringLiteral("EingabeMeldungL"));
    QCOMPARE(s.c.EingabeMeldungL->text(), QStringLiteral("Bitte eintippen!"));
    QCOMPARE(bitte.schrift & 0xFFFFFFU, quirlan::clRed);
    QCOMPARE(bitte.grund & 0xFFFFFFU, quirlan::clMaroon);
    QCOMPARE(s.c.EingabeMeldungL->font().pixelSize(), 13);

    // A tip beside the open input, in the strip between field and message.
    s.Taste(Qt::Key_H, Qt::AltModifier);
    auto* hinweis = s.fenster.findChild<QLabel*>(QStringLiteral("HinweisL"));
    QVERIFY(hinweis != nullptr && hinweis->isVisible());
    QVERIFY2(hinweis->font().pixelSize() >= 13 ||
                 QFontMetrics(quirlan::Schrift(quirlan::Familie::System, 13, quirlan::Stil::Normal))
                         .horizontalAdvance(hinweis->text()) > hinweis->width(),
             qPrintable(hinweis->text()));
    QVERIFY(Kontrastverhaeltnis(meldung(QStringLiteral("HinweisL")).schrift,
                                meldung(QStringLiteral("HinweisL")).grund) >= MindestKontrast);

    // The explanation after "nein!", a sentence of two lines and more.
    s.Taste(Qt::Key_Return);
    s.Variable(QStringLiteral("a"));
    s.Taste(Qt::Key_D); // another value: the note says nothing of an equal one
    QCOMPARE(s.Stapel().front(), QStringLiteral("b - a"));
    s.Klick(s.c.CheckBB);
    QCOMPARE(s.c.SignalL->text(), QStringLiteral("nein!"));
    QVERIFY(hinweis->isVisible() && hinweis->text().size() > 60);
    QVERIFY2(hinweis->font().pixelSize() == 13 && hinweis->font().bold(),
             qPrintable(hinweis->text()));
    const quirlan::Textpaar erklaerung = meldung(QStringLiteral("HinweisL"));
    QVERIFY(Kontrastverhaeltnis(erklaerung.schrift, erklaerung.grund) >= MindestKontrast);
    // Written whole: its lines fit the note's place.
    QVERIFY(hinweis->heightForWidth(hinweis->width()) <= hinweis->height());
}

void KontrastTest::wahlBleibt() {
    // The choice holds for the next start; the command line's option switches it on for its
    // start only.
    QCoreApplication::setOrganizationName(QStringLiteral("Quirlan"));
    QCoreApplication::setApplicationName(QStringLiteral("quirlan"));
    QSettings().clear(); // what an earlier run left
    {
        Spielfenster s;
        QVERIFY(!An(s));
        s.Taste(Qt::Key_K);
    }
    {
        Spielfenster s;
        QVERIFY(An(s));
        QCOMPARE(s.c.AufgabenP->palette().color(QPalette::Window).rgb() & 0xFFFFFFU,
                 quirlan::KontrastHintergrund(quirlan::clFuchsia));
        s.Taste(Qt::Key_K);
    }
    {
        Spielfenster s({}, 1, [](TQuirlanF& f) { f.KontrastVorgeben(); });
        QVERIFY(An(s));
    }
    Spielfenster s;
    QVERIFY(!An(s));
}

QTEST_MAIN(KontrastTest)
#include "KontrastTest.moc"
