// How many of the list checker's sure fixes read as another term than the line as written, on
// loosely written lines made at random: lockere_zeilen [ANZAHL [SAAT]], 21000 lines from
// seed 1 unless given. Exit code 1 when there is one.
#include "LockereZeilen.h"

#include "aufgabenliste/Aufgabenzeile.h"
#include "aufgabenliste/Umschreiben.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    using namespace quirlan;
    const unsigned long anzahl = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 21000;
    const auto saat = static_cast<std::uint32_t>(argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1);
    LockereZeilen zeilen(saat);
    unsigned long wieGeschrieben = 0;
    unsigned long abgelehnt = 0;
    unsigned long sicher = 0;
    unsigned long andererTerm = 0;
    for (unsigned long i = 0; i < anzahl; ++i) {
        const LockereZeile z = zeilen.Naechste();
        const Zeilenbefund befund = ZeilePruefen(z.zeile);
        if (befund.art == Zeilenbefund::Art::Aufgabe) {
            ++wieGeschrieben;
            continue;
        }
        ++abgelehnt;
        if (!befund.korrektur) {
            continue;
        }
        ++sicher;
        const auto lesung = Lesen(*befund.korrektur);
        if (!lesung || Klammerform(*lesung, lesung->wurzel) != z.baum) {
            ++andererTerm;
            if (andererTerm <= 5) {
                std::cout << "  " << z.zeile << "  ->  " << *befund.korrektur << "\n";
            }
        }
    }
    std::cout << anzahl << " Zeilen (Saat " << saat << "): " << wieGeschrieben
              << " wie das Spiel geschrieben, " << abgelehnt << " abgelehnt, davon " << sicher
              << " mit sicherer Korrektur (" << (abgelehnt ? 100.0 * sicher / abgelehnt : 0)
              << " %); " << andererTerm << " der sicheren Korrekturen lesen sich als anderer Term ("
              << (sicher ? 100.0 * andererTerm / sicher : 0) << " %)\n";
    return andererTerm == 0 ? 0 : 1;
}
