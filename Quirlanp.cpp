#include "ui/Quirlanu.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    TQuirlanF QuirlanF;
    QuirlanF.show();
    return app.exec();
}
