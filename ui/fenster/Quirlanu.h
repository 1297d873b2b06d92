#pragma once

#include "ui/Steuerelemente.h"

#include "game/Zufall.h"

#include <QWidget>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QScrollArea;
class TastenRegel;

namespace quirlan {
struct Anzeige;
enum class Eingabefolge;
class Partie;
class Baumbereich;
class Fenstergroesse;
class Hilfen;
class Kontrastschalter;
class Lektion;
class Schulschriftschalter;
class Skalierung;
} // namespace quirlan

// The game's single window: a view of one game (quirlan::Partie). Each control's handler sends the
// pupil's act to the game and shows what it answers.
class TQuirlanF : public QWidget {
    Q_OBJECT
    friend class quirlan::Hilfen;      // the helps beside the game read and show its state
    friend class quirlan::Baumbereich; // so does the tree view
    friend class quirlan::Lektion;     // and the record, the progress and the summary
    // High contrast recolours the controls and adds its key.
    friend class quirlan::Kontrastschalter;
    // F11 for the whole screen follows the keyboard rule.
    friend class quirlan::Fenstergroesse;
    // School notation shows the terms and notes again in the other writing.
    friend class quirlan::Schulschriftschalter;

public:
    // Tests pass a source with fixed draws; the game draws from the clock.
    explicit TQuirlanF(
        std::unique_ptr<quirlan::Zufallsquelle> zufall = std::make_unique<quirlan::UhrZufall>(),
        QWidget* parent = nullptr);
    ~TQuirlanF() override; // ends the task in play, whose row the record then gets

    [[nodiscard]] const quirlan::Steuerelemente& Elemente() const { return c; }

    // Plays these tasks in their order instead of generated ones, a teacher's list. Before the
    // window is first shown.
    void AufgabenVorgeben(std::vector<std::string> aufgaben);
    // The same for a list read from a file, whose tasks stand on these lines (counted from 1),
    // and whose rule may count swapped sums and products as right.
    void ListeVorgeben(std::vector<std::string> aufgaben, std::vector<std::size_t> zeilen,
                       const std::string& datei, bool vertauschtRichtig = false);
    // Writes a row per task into a new file in this folder; an empty name is asked for before the
    // first task. An empty folder (or no call) takes the setting "Ergebnisse/Ordner"; without
    // either nothing is written. Before the window is first shown.
    void ErgebnisseAufzeichnen(const QString& ordner, const QString& name);
    // Generated tasks start at this level (1 to 5) with the points it needs. Before the window
    // is first shown.
    void LevelVorgeben(int level);
    // Starts in high contrast, whatever the setting says.
    void KontrastVorgeben();
    // The area that carries every control; it scrolls inside the window.
    [[nodiscard]] QWidget* Leinwand() const { return leinwand_; }

    // Keys pressed this soon after the end panel appears do nothing, so that a quick second
    // Enter after the winning comparison does not close the program before the panel is seen.
    static constexpr std::chrono::milliseconds EndeSehen{1000};

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* ziel, QEvent* e) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The pupil's acts, each sent to the game and then shown
    void SpielBeginnen();
    void AufgabeBBClick();
    void CheckBBClick();
    void VarBClick();
    void ZahlBClick();
    void EingabeGeoeffnet(quirlan::Eingabefolge folge);
    void AktionsRBClick(int nummer);
    void ClearBBClick();
    void DokuBClick();
    void DokuMClick();
    void EndeBBClick();

    // What the game shows, on the widgets. Typing changes neither the slots nor the task; a new
    // writing of the terms shows every term and note again.
    enum class Anlass { Handlung, Tippen, Schrift };
    void Darstellen(Anlass anlass = Anlass::Handlung);
    void StandDarstellen(const quirlan::Anzeige& a);
    void EingabeDarstellen(const quirlan::Anzeige& a);
    void HinweisDarstellen(const quirlan::Anzeige& a, Anlass anlass);
    void StapelZeigen();
    void HinweisZeigen(const QString& text);
    void HinweisVerbergen();

    // Wiring and focus
    void Verbinden();
    void FokusZumFenster();
    void FokusAbgeben(QWidget* w);
    void Freigeben(QWidget* w, bool an);
    void Zeigen(QWidget* w, bool an);

    QScrollArea* rollbereich_;
    QWidget* leinwand_;
    quirlan::Steuerelemente c;
    TastenRegel* tasten_ = nullptr;
    quirlan::Skalierung* skalierung_ = nullptr;

    std::unique_ptr<quirlan::Partie> partie_;
    std::unique_ptr<quirlan::Anzeige> gezeigt_; // what the widgets show
    QLabel* HinweisL = nullptr;                 // notes beside the game's own controls

    quirlan::Hilfen* hilfen_ = nullptr;
    quirlan::Baumbereich* baumbereich_ = nullptr;
    std::unique_ptr<quirlan::Lektion> lektion_;
};
