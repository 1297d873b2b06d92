// Writes a picture of the main window to a PNG file, for the README:
//   QT_QPA_PLATFORM=offscreen fensterbild docs/quirlan.png
#include "ui/Quirlanu.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "Aufruf: fensterbild BILD.png\n";
        return 2;
    }
    TQuirlanF QuirlanF;
    QuirlanF.show();
    QApplication::processEvents();
    if (!QuirlanF.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        QTextStream(stderr) << "Kann " << argv[1] << " nicht schreiben.\n";
        return 1;
    }
    return 0;
}
