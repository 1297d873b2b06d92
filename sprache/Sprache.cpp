#include "Sprache.h"

#include "texte/Texte.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace quirlan {
namespace {

// The program's texts are written in German; these languages have a translation.
const QStringList Uebersetzungen{QStringLiteral("en")};

// Alive for the whole run: the application keeps only pointers to them.
QTranslator& Programmtexte() {
    static QTranslator texte;
    return texte;
}

QTranslator& QtTexte() {
    static QTranslator texte;
    return texte;
}

std::string Kerntext(const char* kontext, const char* deutsch) {
    return Programmtexte().translate(kontext, deutsch).toStdString();
}

} // namespace

QString SpracheWaehlen(const std::string& wahl) {
    if (!wahl.empty()) {
        return QString::fromStdString(wahl);
    }
    for (const QString& sprache : QLocale::system().uiLanguages()) {
        const QString name = QLocale(sprache).name().section(QLatin1Char('_'), 0, 0);
        if (name == QLatin1String("de") || Uebersetzungen.contains(name)) {
            return name;
        }
    }
    return QStringLiteral("de");
}

void SpracheLaden(const QString& sprache) {
    // A desktop's own file dialogs, where its Qt theme gives them, read the language from here.
    qputenv("LANGUAGE", sprache.toLatin1());
    if (Uebersetzungen.contains(sprache) &&
        Programmtexte().load(QStringLiteral(":/sprache/quirlan_%1.qm").arg(sprache))) {
        UebersetzerSetzen(Kerntext);
    }
    // Qt's own texts are English as written; other languages come with Qt's translations.
    if (sprache != QLatin1String("en")) {
        (void)QtTexte().load(QLocale(sprache), QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
}

void SpracheAnwenden() {
    for (QTranslator* texte : {&Programmtexte(), &QtTexte()}) {
        if (!texte->isEmpty()) {
            QCoreApplication::installTranslator(texte);
        }
    }
}

} // namespace quirlan
