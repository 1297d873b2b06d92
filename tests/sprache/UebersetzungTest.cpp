// The translation files hold every text of the program, each translated in full.
#include "Uebersetzungsquellen.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One message of a translation file, with the context it stands in; art holds the translation's
// type attribute as read.
struct Eintrag {
    QString kontext;
    QString quelle;
    QString uebersetzung;
    QString art; // "unfinished", "vanished", "obsolete", or empty for a finished one
};

// Walks the XML once and keeps no nesting: each name element sets the context for every source
// after it, and each translation fills in the entry of the source just before it.
QList<Eintrag> Lesen(const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        qFatal("%s lässt sich nicht lesen", qPrintable(datei));
    }
    QList<Eintrag> eintraege;
    QString kontext;
    QXmlStreamReader xml(&f);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            kontext = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            eintraege.append({kontext, xml.readElementText(), {}, {}});
        } else if (xml.name() == QLatin1String("translation") && !eintraege.isEmpty()) {
            // The attribute has to be read first, because readElementText moves the reader past
            // the start element and its attributes.
            eintraege.last().art = xml.attributes().value(QLatin1String("type")).toString();
            eintraege.last().uebersetzung = xml.readElementText();
        }
    }
    // A malformed file stops the whole run rather than failing one check, since its entries would
    // be incomplete.
    if (xml.hasError()) {
        qFatal("%s: %s", qPrintable(datei), qPrintable(xml.errorString()));
    }
    return eintraege;
}

// The places a text fills with parts: %1 to %9, and Qt's %n for counts.
QSet<QString> Stellen(const QString& text) {
    // Built once, because compiling the pattern on every call would cost more than the match. For
    // example, "%1 of %n, %1" gives {"%1", "%n"}.
    static const QRegularExpression stelle(QStringLiteral("%[1-9n]"));
    QSet<QString> stellen;
    for (const auto& treffer : stelle.globalMatch(text)) {
        stellen.insert(treffer.captured());
    }
    return stellen;
}

QStringList Dateien() {
    // The build passes every file in one string joined by '|'.
    return QStringLiteral(QUIRLAN_TS_DATEIEN).split(QLatin1Char('|'));
}

} // namespace

class UebersetzungTest : public QObject {
    Q_OBJECT

private slots:
    // Every text has a finished translation that fills the same places with parts.
    void vollstaendig() {
        for (const QString& datei : Dateien()) {
            const QList<Eintrag> eintraege = Lesen(datei);
            QVERIFY2(!eintraege.isEmpty(), qPrintable(datei));
            for (const Eintrag& e : eintraege) {
                const QString wo =
                    datei + QStringLiteral(": ") + e.kontext + QStringLiteral(": ") + e.quelle;
                QVERIFY2(e.art.isEmpty(), qPrintable(wo + QStringLiteral(" (") + e.art + ')'));
                QVERIFY2(!e.uebersetzung.trimmed().isEmpty(), qPrintable(wo));
                // The places are compared as sets, so a translation may reorder them or repeat
                // one; only a missing or extra place fails.
                QCOMPARE(Stellen(e.uebersetzung), Stellen(e.quelle));
            }
        }
    }

    // The files hold the texts the sources make, no fewer and no more: lupdate finds nothing new.
    void aktuell() {
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        for (const QString& datei : Dateien()) {
            // lupdate works on a copy in the temporary folder, so the file under test is never
            // rewritten.
            const QString kopie = ordner.filePath(QFileInfo(datei).fileName());
            QVERIFY(QFile::copy(datei, kopie));
            QProcess lupdate;
            // The output is merged into one channel so that a failure message can show lupdate's
            // warnings and errors together.
            lupdate.setProcessChannelMode(QProcess::MergedChannels);
            lupdate.start(QStringLiteral(QUIRLAN_LUPDATE),
                          QStringLiteral(QUIRLAN_LUPDATE_OPTIONEN).split(QLatin1Char('|')) +
                              QStringList{QStringLiteral("@" QUIRLAN_TEXTE_QUELLEN),
                                          QStringLiteral("-ts"), kopie});
            QVERIFY(lupdate.waitForFinished(120000));
            QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
            QFile alt(datei);
            QFile neu(kopie);
            QVERIFY(alt.open(QIODevice::ReadOnly) && neu.open(QIODevice::ReadOnly));
            // The files are compared byte for byte, so even a changed source location in the copy
            // makes them differ.
            QVERIFY2(alt.readAll() == neu.readAll(),
                     qPrintable(datei + QStringLiteral(" is out of date: run the target "
                                                       "update_translations and translate")));
        }
    }
};

QTEST_GUILESS_MAIN(UebersetzungTest)
#include "UebersetzungTest.moc"
