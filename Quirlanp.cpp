#include "aufgabenliste/Antwort.h"
#include "sprache/Sprache.h"
#include "ui/aussehen/Schriftvorlauf.h"
#include "ui/aussehen/Schulschriftschalter.h"
#include "ui/fenster/Quirlanu.h"
#include "ui/lektion/Listenbericht.h"

#include <QApplication>
#include <QFile>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Without an X11 or Wayland display Qt cannot open even a message box: it would end the program.
bool AnzeigeDa() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* wert = std::getenv(name);
        if (wert != nullptr && *wert != '\0') {
            return true;
        }
    }
    return false;
}

// Only for the box about a list that cannot be played: a display that is named but does not answer
// would make Qt end the program; offscreen after the usual platforms lets it report instead, as
// without a display. A game keeps Qt's own choice, so that it never runs unseen.
void OhneAnzeigeAusweichen() {
    QByteArray plattformen = qgetenv("QT_QPA_PLATFORM");
    if (plattformen.isEmpty()) {
        plattformen = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb" : "wayland;xcb";
    }
    qputenv("QT_QPA_PLATFORM", plattformen + ";offscreen");
}

} // namespace

int main(int argc, char* argv[]) {
    // The command line is read before any window, so that checking a list, the help and mistakes
    // need no display.
    const std::vector<std::string> argumente{argv + (argc > 0 ? 1 : 0), argv + argc};
    quirlan::Befehl befehl = quirlan::BefehlszeileLesen(argumente);
    quirlan::SpracheLaden(quirlan::SpracheWaehlen(befehl.sprache));
    if (befehl.auftrag == quirlan::Auftrag::Falsch) {
        befehl = quirlan::BefehlszeileLesen(argumente); // its message in the language now loaded
    }
    if (const auto ende = quirlan::OhneFenster(befehl, std::cout, std::cerr)) {
        return *ende;
    }
    const quirlan::Aufgabenliste liste =
        befehl.datei.empty() ? quirlan::Aufgabenliste{} : quirlan::DateiLesen(befehl.datei);
    if (!liste.Spielbar()) {
        std::cerr << "quirlan: " << quirlan::Fehlerbericht(befehl.datei, liste);
        if (!AnzeigeDa()) {
            return quirlan::Unbrauchbar;
        }
        OhneAnzeigeAusweichen();
    }

    if (liste.Spielbar()) {
        quirlan::SchriftenVorladen(); // while the application connects to the display
    }

    // Qt gets the program's name and its own switches.
    std::vector<std::string> qtArgumente{argc > 0 ? argv[0] : "quirlan"};
    qtArgumente.insert(qtArgumente.end(), befehl.qt.begin(), befehl.qt.end());
    std::vector<char*> qtArgv;
    for (std::string& argument : qtArgumente) {
        qtArgv.push_back(argument.data());
    }
    qtArgv.push_back(nullptr);
    int qtArgc = static_cast<int>(qtArgumente.size());
    QApplication app(qtArgc, qtArgv.data());
    // Settings live in Quirlan/quirlan.conf: a school sets defaults for every machine in the
    // system-wide configuration folder, a user overrides them in their own.
    QCoreApplication::setOrganizationName(QStringLiteral("Quirlan"));
    QCoreApplication::setApplicationName(QStringLiteral("quirlan"));
    // The installed menu entry's name: docks and task bars take the window's name and icon from it.
    QApplication::setDesktopFileName(QStringLiteral("org.quirlan.Quirlan"));
    // The toolkit's own texts, such as the edit fields' context menus, in the game's language.
    quirlan::SpracheAnwenden();
    if (!liste.Spielbar()) {
        quirlan::ListenberichtZeigen(nullptr, QMessageBox::Critical, befehl.datei, liste);
        return quirlan::Unbrauchbar;
    }
    TQuirlanF QuirlanF;
    if (!befehl.datei.empty()) {
        QuirlanF.ListeVorgeben(liste.aufgaben, liste.zeilen, befehl.datei, liste.vertauschtRichtig);
    }
    if (!befehl.ergebnisse.empty() || !befehl.name.empty()) {
        QuirlanF.ErgebnisseAufzeichnen(QFile::decodeName(befehl.ergebnisse.c_str()),
                                       QString::fromStdString(befehl.name));
    }
    if (befehl.level) {
        QuirlanF.LevelVorgeben(*befehl.level);
    }
    if (befehl.vollbild) { // ahead of the state kept from the last start
        QuirlanF.setWindowState(QuirlanF.windowState() | Qt::WindowFullScreen);
    }
    if (befehl.kontrast) {
        QuirlanF.KontrastVorgeben();
    }
    if (befehl.schulschrift) {
        QuirlanF.findChild<quirlan::Schulschriftschalter*>()->Setzen(true);
    }
    QuirlanF.show();
    return app.exec();
}
