// How long the real window takes to be resized and painted anew: to 1920 x 1080 and back, where
// every control, font and picture is scaled, beside a change of size that leaves the layout at
// its design size (a little smaller, scroll bars), as every resize was before scaling.
#include "game/Zufall.h"
#include "ui/fenster/Quirlanu.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void Groesse(TQuirlanF& fenster, QSize groesse) {
    fenster.resize(groesse);
    QApplication::processEvents();
    if (fenster.size() != groesse) {
        qFatal("the window did not take its new size at once");
    }
}

// One round trip from the design size to `ziel` and back, painting included.
void Skalieren(benchmark::State& state, QSize ziel) {
    TQuirlanF fenster(std::make_unique<quirlan::SaatZufall>(1));
    fenster.show();
    if (!QTest::qWaitForWindowActive(&fenster)) {
        qFatal("the window does not become active");
    }
    QTest::keyClick(fenster.windowHandle(), Qt::Key_Return); // closes the help
    const QSize entwurf(725, 491);
    for (auto _ : state) {
        Groesse(fenster, ziel);
        Groesse(fenster, entwurf);
    }
}

} // namespace

BENCHMARK_CAPTURE(Skalieren, Entwurfsgroesse, QSize(700, 480))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Skalieren, Vollbild1920x1080, QSize(1920, 1080))->Unit(benchmark::kMillisecond);
