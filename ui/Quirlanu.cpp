/*
 * Constructs the game window and gives it its title.
 */
#include "Quirlanu.h"

TQuirlanF::TQuirlanF(QWidget* parent) : QWidget(parent) {
    setWindowTitle("Quirlan");
}
