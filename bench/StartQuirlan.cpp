// The game's window from the program's start to its first picture, as Quirlanp starts it.
//   start_quirlan [--ohne-vorlauf] [BILD.png]   also saves that first picture; without the font
//                                               configuration read ahead on its own thread
#include "ErstesBild.h"

#include "ui/Quirlanu.h"
#include "ui/Schriftvorlauf.h"

#include <cstring>

int main(int argc, char* argv[]) {
    const bool vorlauf = argc < 2 || std::strcmp(argv[1], "--ohne-vorlauf") != 0;
    if (vorlauf) {
        quirlan::SchriftenVorladen();
    }
    const int bildArg = vorlauf ? 1 : 2;
    QApplication app(argc, argv);
    TQuirlanF QuirlanF;
    ErstesBild bild(QuirlanF, argc > bildArg ? QString::fromLocal8Bit(argv[bildArg]) : QString());
    QuirlanF.show();
    return QApplication::exec();
}
