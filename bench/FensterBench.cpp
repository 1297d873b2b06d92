// How long one action of the pupil takes in the real window, painting included: with short terms,
// and with a term of 1 MB on the stack, as a pupil gets by pasting one; each also with the tree
// view shown.
#include "game/Zufall.h"
#include "ui/Bausteine.h"
#include "ui/fenster/Quirlanu.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int EinMegabyte = 1 << 20;

// A started game with the help closed and two operands pushed, the first as long as asked.
class Fenster {
public:
    Fenster(int laenge, bool baum) : fenster_(std::make_unique<quirlan::SaatZufall>(1)) {
        fenster_.show();
        if (!QTest::qWaitForWindowActive(&fenster_)) {
            qFatal("the window does not become active");
        }
        QTest::keyClick(fenster_.windowHandle(), Qt::Key_Return); // closes the help
        if (baum) {
            QTest::keyClick(fenster_.windowHandle(), Qt::Key_B);
        }
        Schieben(QString(laenge, QLatin1Char('a')));
        Schieben(QStringLiteral("b"));
    }

    // "Term <-> Speicher 1", clicked, and everything it changed painted.
    void Tauschen() {
        QTest::mouseClick(fenster_.Elemente().AktionsRB8, Qt::LeftButton);
        QApplication::processEvents();
    }

private:
    // Opens the variable input, pastes the text and takes it over with Enter.
    void Schieben(const QString& text) {
        QTest::keyClick(fenster_.windowHandle(), Qt::Key_V, Qt::AltModifier);
        fenster_.Elemente().EingabeE->setText(text);
        QTest::keyClick(fenster_.windowHandle(), Qt::Key_Return);
        QApplication::processEvents();
    }

    TQuirlanF fenster_;
};

void Tauschen(benchmark::State& state, int laenge, bool baum) {
    Fenster fenster(laenge, baum);
    for (auto _ : state) {
        fenster.Tauschen();
    }
}

} // namespace

BENCHMARK_CAPTURE(Tauschen, KurzeTerme, 1, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tauschen, Term1MB, EinMegabyte, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tauschen, KurzeTermeMitBaum, 1, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tauschen, Term1MBMitBaum, EinMegabyte, true)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // The window is measured where no display is needed; another platform can be chosen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
