// The help text's build plans, replayed on the term stack: the sentence after them quotes the
// terms as the game writes them, in German and in English.
#include "ui/DokuText.h"
#include "sprache/Sprache.h"
#include "term/TermStapel.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>

#include <map>

namespace {

using quirlan::Rechenart;

// Builds each plan of the German help text, a run of lines "- step    -> slots", on a stack of
// its own, and gives the working terms, plan by plan.
QStringList PlaeneGebaut(const QStringList& zeilen) {
    static const std::map<QString, Rechenart> Rechenarten{
        {QStringLiteral("Summe"), Rechenart::Summe},
        {QStringLiteral("Differenz"), Rechenart::Differenz},
        {QStringLiteral("Produkt"), Rechenart::Produkt},
        {QStringLiteral("Quotient"), Rechenart::Quotient},
        {QStringLiteral("Potenz"), Rechenart::Potenz}};
    QStringList gebaut;
    quirlan::TermStapel stapel;
    std::string getippt;
    bool imPlan = false;
    for (const QString& zeile : zeilen) {
        if (!zeile.startsWith(QStringLiteral("- "))) {
            if (imPlan) {
                gebaut << QString::fromStdString(stapel.Mem0.Text);
                stapel = {};
            }
            imPlan = false;
            continue;
        }
        imPlan = true;
        const QString schritt = zeile.mid(2).section(QStringLiteral("->"), 0, 0).trimmed();
        if (const qsizetype doppelpunkt = schritt.indexOf(QStringLiteral(": ")); doppelpunkt >= 0) {
            getippt = schritt.mid(doppelpunkt + 2).toStdString();
        } else if (schritt.endsWith(QStringLiteral("übernehmen"))) {
            stapel.Uebernehmen(getippt);
        } else if (schritt == QStringLiteral("Gegenzahl")) {
            stapel.Gegenzahl();
        } else if (const auto art = Rechenarten.find(schritt); art != Rechenarten.end()) {
            stapel.Verknuepfen(art->second);
        } else {
            qFatal("a step the test does not know: %s", qPrintable(schritt));
        }
    }
    return gebaut;
}

// The terms quoted in the first paragraph after the last plan.
QStringList SatzNachDenPlaenen(const QStringList& zeilen) {
    qsizetype letzte = -1;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        letzte = zeilen[i].startsWith(QStringLiteral("- ")) ? i : letzte;
    }
    qsizetype satz = letzte + 1;
    while (satz < zeilen.size() && zeilen[satz].trimmed().isEmpty()) {
        ++satz;
    }
    QStringList zitate;
    if (satz < zeilen.size()) {
        static const QRegularExpression Zitat(QStringLiteral("\"([^\"]+)\""));
        for (const auto& treffer : Zitat.globalMatch(zeilen[satz])) {
            zitate << treffer.captured(1);
        }
    }
    return zitate;
}

} // namespace

class DokuTextTest : public QObject {
    Q_OBJECT

private slots:
    void planTermeWieImSpiel();
};

void DokuTextTest::planTermeWieImSpiel() {
    // The plans keep their short lines; the sentence after them shows the same terms as the
    // stack writes them when the plans are built, with spaces and a negative number bracketed.
    const QString deutsch = QString::fromUtf8(quirlan::DokuText);
    const QStringList gebaut = PlaeneGebaut(deutsch.split(u'\n'));
    QCOMPARE(gebaut.size(), 3); // a+b, (-3+7)*5, -3+7*5
    QCOMPARE(SatzNachDenPlaenen(deutsch.split(u'\n')), gebaut);

    quirlan::SpracheLaden(QStringLiteral("en"));
    quirlan::SpracheAnwenden();
    const QString englisch = QCoreApplication::translate("DokuText", quirlan::DokuText);
    QVERIFY(englisch != deutsch);
    QCOMPARE(SatzNachDenPlaenen(englisch.split(u'\n')), gebaut);
}

QTEST_MAIN(DokuTextTest)
#include "DokuTextTest.moc"
