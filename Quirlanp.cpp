#include "ui/Quirlanu.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The installed menu entry's name: docks and task bars take the window's name and icon from it.
    QApplication::setDesktopFileName(QStringLiteral("org.quirlan.Quirlan"));
    // The toolkit's own texts, such as the edit fields' context menus, in German like the game.
    QTranslator qtTexte;
    if (qtTexte.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexte);
    }
    TQuirlanF QuirlanF;
    QuirlanF.show();
    return app.exec();
}
