/*
 * Counts points up from zero until LevelAus reaches the level.
 */
#include "Startlevel.h"

#include "Spiel.h"

namespace quirlan {

int PunkteFuerLevel(int level) {
    int punkte = 0;
    while (LevelAus(punkte) < level && level <= LevelMax) {
        ++punkte;
    }
    return punkte;
}

} // namespace quirlan
