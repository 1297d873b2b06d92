// The game's window from the program's start to its first picture, as Quirlanp starts it.
//   start_quirlan [BILD.png]   also saves that first picture
#include "ErstesBild.h"

#include "ui/Quirlanu.h"
#include "ui/Schriftvorlauf.h"

int main(int argc, char* argv[]) {
    quirlan::SchriftenVorladen();
    QApplication app(argc, argv);
    TQuirlanF QuirlanF;
    ErstesBild bild(QuirlanF, argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    QuirlanF.show();
    return QApplication::exec();
}
