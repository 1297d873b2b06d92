#pragma once

#include "ui/Steuerelemente.h"

#include "baum/Baum.h"
#include "formular/Baumfarben.h"

#include <QWidget>

#include <array>
#include <map>
#include <string_view>
#include <utility>

class QAccessibleInterface;

namespace quirlan {

// The trees of the task, the working term and the two stores, side by side, drawn from the texts
// last given; parts of the task that a slot holds built are filled, a marked place is outlined.
class Baumansicht : public QWidget {
    Q_OBJECT

public:
    enum Feld { Aufgabe, Term, Speicher1, Speicher2 };
    static constexpr int Felder = 4;
    static constexpr QSize Groesse{560, 491}; // in design pixels

    // The colours the trees are drawn in.
    using Farben = Baumfarben;
    static constexpr Farben UeblicheFarben = UeblicheBaumfarben;

    explicit Baumansicht(QWidget* parent = nullptr);
    ~Baumansicht() override;

    void FarbenSetzen(const Farben& farben);
    [[nodiscard]] const Farben& Farbgebung() const { return farben_; }

    // New texts, each slot's with how it was built where known; marks go.
    void Zeigen(std::string_view aufgabe, const GebauterTerm& term, const GebauterTerm& speicher1,
                const GebauterTerm& speicher2);
    // Outlines the nodes of these stretches in the task's and the working term's tree.
    void Markieren(Stelle inAufgabe, Stelle imTerm);

    [[nodiscard]] const Baum& BaumIn(Feld feld) const { return baeume_[feld]; }
    [[nodiscard]] bool Markiert(Feld feld, int knoten) const {
        return marken_[feld] >= 0 && marken_[feld] == knoten;
    }
    // "Aufgabe", "Term (Arbeitsfeld)", "Speicher 1", "Speicher 2": the window's own names.
    [[nodiscard]] static QString Titel(Feld feld);
    // Where a node is drawn, in the view's coordinates.
    [[nodiscard]] QRectF KnotenRechteck(Feld feld, int knoten) const;
    // The same in design pixels, the view being Groesse large.
    [[nodiscard]] QRectF KnotenImEntwurf(Feld feld, int knoten) const;

    // The accessible object of a node, made once per node and shown trees (Baumzugang.cpp).
    [[nodiscard]] QAccessibleInterface* Zugang(Feld feld, int knoten) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Massstab {
        QPointF ursprung;
        double faktor;
    };
    [[nodiscard]] static QRect Bereich(Feld feld);
    // A stretch in design pixels where the view shows it.
    [[nodiscard]] QRect ImFenster(const QRectF& entwurf) const;
    [[nodiscard]] Massstab MassstabIn(Feld feld) const;
    void ZugangVerwerfen();
    void ZugangErneuern(); // and says so to screen readers
    // Tells screen readers that every node is now shown or hidden with the view: they keep what
    // they read of a node and learn of a change only so.
    void SichtbarkeitAnsagen(bool gezeigt) const;

    Farben farben_ = UeblicheFarben;
    std::array<Baum, Felder> baeume_;
    std::array<int, Felder> marken_{-1, -1, -1, -1};
    mutable std::map<std::pair<int, int>, unsigned> zugang_; // accessible ids by field and node
};

// Installs the accessible objects of the tree views, once.
void BaumzugangEinrichten();

} // namespace quirlan
