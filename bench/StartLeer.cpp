// A bare Qt window of the game window's size from the program's start to its first picture: the
// reference for the game's start-up. With --schrift it resolves the application's font first, as
// the platform theme of a desktop session does for every Qt program, so that the font
// configuration is read as in the game.
#include "ErstesBild.h"

#include <QFontMetrics>

#include <cstring>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--schrift") == 0) {
        (void)QFontMetrics(QApplication::font()).height();
    }
    QWidget fenster;
    fenster.resize(725, 491);
    ErstesBild bild(fenster, QString());
    fenster.show();
    return QApplication::exec();
}
