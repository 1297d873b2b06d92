// The game's window from the program's start to its first picture, as Quirlanp starts it: the
// language, the settings' names, the window.
//   start_quirlan [--ohne-vorlauf] [--mit-druck] [BILD.png]
//     --ohne-vorlauf  reads the font configuration on the main thread, without the font thread
//     --mit-druck     loads the print module at start, as the window did before it was loaded at
//                     the first print
//     BILD.png        also saves that first picture
#include "ErstesBild.h"

#include "sprache/Sprache.h"
#include "ui/aussehen/Schriftvorlauf.h"
#include "ui/fenster/Quirlanu.h"
#include "ui/lektion/Druckmodul.h"

#include <QStringList>

int main(int argc, char* argv[]) {
    QStringList argumente;
    for (int i = 1; i < argc; ++i) {
        argumente << QString::fromLocal8Bit(argv[i]);
    }
    const bool vorlauf = !argumente.removeOne(QStringLiteral("--ohne-vorlauf"));
    const bool druck = argumente.removeOne(QStringLiteral("--mit-druck"));
    quirlan::SpracheLaden(quirlan::SpracheWaehlen(""));
    if (vorlauf) {
        quirlan::SchriftenVorladen();
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quirlan"));
    QCoreApplication::setApplicationName(QStringLiteral("quirlan"));
    quirlan::SpracheAnwenden();
    if (druck && !quirlan::DruckmodulLaden()) {
        return 1;
    }
    TQuirlanF QuirlanF;
    ErstesBild bild(QuirlanF, argumente.value(0));
    QuirlanF.show();
    return QApplication::exec();
}
