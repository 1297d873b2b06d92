// The contrast ratio of every text and its background in the real window, in the usual colours and
// in high contrast side by side, in three states of a game: the help and the trees at start, the
// input open with its message and a tip, and the verdict "nein!" with the marked places. Then the
// messages of the input area in both looks, and the high-contrast palette itself: each background
// with the text colours drawn on it.
#include "formular/Kontrast.h"
#include "game/Zufall.h"
#include "ui/aussehen/Textpaare.h"
#include "ui/fenster/Quirlanu.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <utility>

namespace {

using Schluessel = std::pair<QString, int>;

std::map<Schluessel, quirlan::Textpaar> Gezeigt(const TQuirlanF& fenster) {
    std::map<Schluessel, quirlan::Textpaar> paare;
    for (const quirlan::Textpaar& p : quirlan::Textpaare(fenster.Leinwand())) {
        if (p.gezeigt) {
            paare.emplace(Schluessel{p.wo, p.gruppe}, p);
        }
    }
    return paare;
}

struct Zaehlung {
    double kleinstes = 21;
    int unter45 = 0;
    int unter7 = 0;
    void Zaehlen(double v) {
        kleinstes = std::min(kleinstes, v);
        unter45 += v < 4.5 ? 1 : 0;
        unter7 += v < quirlan::MindestKontrast ? 1 : 0;
    }
};

// The messages of the input area: the prompt and error, and the notes and tips beside them.
bool Meldung(const QString& wo) {
    return wo == QStringLiteral("EingabeMeldungL") || wo == QStringLiteral("HinweisL");
}

// The lowest ratio each message had in the usual look and in high contrast.
std::map<QString, std::pair<double, double>> meldungen;

// Prints the state's pairs in both looks; the window is in the usual look before and after.
void Vergleichen(TQuirlanF& fenster, const char* zustand, Zaehlung& ueblich, Zaehlung& kontrast) {
    const auto vorher = Gezeigt(fenster);
    QTest::keyClick(fenster.windowHandle(), Qt::Key_K, Qt::AltModifier);
    const auto nachher = Gezeigt(fenster);
    QTest::keyClick(fenster.windowHandle(), Qt::Key_K, Qt::AltModifier);
    std::printf("\n%s\n%-30s %-9s %-22s %-22s\n", zustand, "text", "state", "usual",
                "high contrast");
    for (const auto& [schluessel, u] : vorher) {
        const auto k = nachher.find(schluessel);
        if (k == nachher.end()) {
            continue;
        }
        const double vu = quirlan::Kontrastverhaeltnis(u.schrift, u.grund);
        const double vk = quirlan::Kontrastverhaeltnis(k->second.schrift, k->second.grund);
        ueblich.Zaehlen(vu);
        kontrast.Zaehlen(vk);
        if (Meldung(u.wo)) {
            const auto [m, neu] = meldungen.try_emplace(u.wo, vu, vk);
            m->second = {std::min(m->second.first, vu), std::min(m->second.second, vk)};
        }
        const char* gruppe = u.gruppe == QPalette::Disabled ? "disabled"
                             : u.gruppe == QPalette::Active ? "active"
                                                            : "inactive";
        std::printf("%-30s %-9s #%06X/#%06X %5.2f  #%06X/#%06X %5.2f\n", qPrintable(u.wo), gruppe,
                    u.schrift & 0xFFFFFFU, u.grund & 0xFFFFFFU, vu, k->second.schrift & 0xFFFFFFU,
                    k->second.grund & 0xFFFFFFU, vk);
    }
}

void PaletteZeigen() {
    std::printf("\nhigh-contrast palette: background (usual -> high contrast), then each text "
                "colour on it\n");
    for (const quirlan::Grundfarbe& g : quirlan::Grundfarben()) {
        std::printf("%-10s #%06X -> #%06X:", g.name, g.ueblich, g.kontrast);
        for (const quirlan::Schriftfarbe& s : quirlan::Schriftfarben()) {
            const QRgb schrift = quirlan::KontrastSchrift(s.ueblich, g.kontrast);
            std::printf(" %s #%06X %.1f;", s.name, schrift,
                        quirlan::Kontrastverhaeltnis(schrift, g.kontrast));
        }
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen"); // it only prints
    }
    QApplication app(argc, argv);
    TQuirlanF fenster(std::make_unique<quirlan::SaatZufall>(1));
    fenster.show();
    if (!QTest::qWaitForWindowActive(&fenster)) {
        qFatal("the window does not become active");
    }
    QWindow* w = fenster.windowHandle();
    Zaehlung ueblich;
    Zaehlung kontrast;

    QTest::keyClick(w, Qt::Key_B);
    Vergleichen(fenster, "start: help and trees", ueblich, kontrast);

    QTest::keyClick(w, Qt::Key_Return); // closes the help
    QTest::keyClick(w, Qt::Key_V, Qt::AltModifier);
    QTest::keyClick(w, Qt::Key_1);
    QTest::keyClick(w, Qt::Key_Return);
    QTest::keyClick(w, Qt::Key_H, Qt::AltModifier);
    Vergleichen(fenster, "input open: its message and a tip", ueblich, kontrast);

    QTest::keyClick(w, Qt::Key_Escape);
    QTest::keyClick(w, Qt::Key_V, Qt::AltModifier);
    QTest::keyClick(w, Qt::Key_X);
    QTest::keyClick(w, Qt::Key_Return);
    QTest::mouseClick(fenster.Elemente().CheckBB, Qt::LeftButton);
    Vergleichen(fenster, "after \"nein!\": marks and explanation", ueblich, kontrast);

    std::printf("\n%-16s %8s %8s\n", "", "usual", "high contrast");
    std::printf("%-16s %8.2f %8.2f\n", "lowest ratio", ueblich.kleinstes, kontrast.kleinstes);
    std::printf("%-16s %8d %8d\n", "pairs below 4.5", ueblich.unter45, kontrast.unter45);
    std::printf("%-16s %8d %8d\n", "pairs below 7", ueblich.unter7, kontrast.unter7);
    std::printf("\n%-16s %8s %8s\n", "messages", "usual", "high contrast");
    for (const auto& [wo, verhaeltnis] : meldungen) {
        std::printf("%-16s %8.2f %8.2f\n", qPrintable(wo), verhaeltnis.first, verhaeltnis.second);
    }
    PaletteZeigen();
    return 0;
}
