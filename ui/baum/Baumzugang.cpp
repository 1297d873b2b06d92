// The tree views for screen readers: the view is a tree whose items are the nodes, each with its
// children in order, named as the window names operations and operands.
#include "Baumansicht.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace quirlan {
namespace {

// The accessible object of one node, known only by its field and index: it reads everything from
// the view at each call, so it describes whatever tree that field holds now. Baumansicht::Zugang
// registers it with QAccessible, ZugangVerwerfen deletes it.
class KnotenZugang : public QAccessibleInterface {
public:
    // The view drops its nodes' objects before it goes, so the pointer stays good.
    KnotenZugang(const Baumansicht* ansicht, Baumansicht::Feld feld, int knoten)
        : ansicht_(ansicht), feld_(feld), knoten_(knoten) {}

    // Identity by field and node index, used by both indexOfChild implementations.
    [[nodiscard]] bool Ist(Baumansicht::Feld feld, int knoten) const {
        return feld == feld_ && knoten == knoten_;
    }

    bool isValid() const override {
        // The cast to an unsigned size makes a negative index invalid as well.
        return static_cast<std::size_t>(knoten_) < Baum().knoten.size();
    }
    // A node is no QObject; its window is the view's top-level window.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return ansicht_->window()->windowHandle(); }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QAccessibleInterface* childAt(int x, int y) const override {
        // Only direct children are tested, in screen coordinates as their rect gives them.
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* kind = child(i);
            if (kind->rect().contains(x, y)) {
                return kind;
            }
        }
        return nullptr;
    }

    // Searches the field's tree for the node that lists this one as a child; a root finds none and
    // reports the view itself.
    QAccessibleInterface* parent() const override {
        const auto& knoten = Baum().knoten;
        for (std::size_t i = 0; i < knoten.size(); ++i) {
            const auto& kinder = knoten[i].kinder;
            if (std::find(kinder.begin(), kinder.end(), knoten_) != kinder.end()) {
                return ansicht_->Zugang(feld_, static_cast<int>(i));
            }
        }
        // queryAccessibleInterface takes a non-const object, hence the cast.
        return QAccessible::queryAccessibleInterface(const_cast<Baumansicht*>(ansicht_));
    }

    QAccessibleInterface* child(int index) const override {
        const auto& kinder = Knoten().kinder;
        if (index < 0 || static_cast<std::size_t>(index) >= kinder.size()) {
            return nullptr;
        }
        // Going through Zugang makes each node answer with the one object registered for it.
        return ansicht_->Zugang(feld_, kinder[static_cast<std::size_t>(index)]);
    }

    int childCount() const override { return static_cast<int>(Knoten().kinder.size()); }

    int indexOfChild(const QAccessibleInterface* kind) const override {
        // Interfaces that are not nodes fail the cast and get -1.
        const auto* k = dynamic_cast<const KnotenZugang*>(kind);
        const auto& kinder = Knoten().kinder;
        for (std::size_t i = 0; k != nullptr && i < kinder.size(); ++i) {
            if (k->Ist(feld_, kinder[i])) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    QString text(QAccessible::Text art) const override {
        switch (art) {
        case QAccessible::Name:
            // The name comes from the node; the description combines the field's title with its
            // states, e.g. "Speicher 1, erledigt".
            return QString::fromStdString(Knoten().name);
        case QAccessible::Description: {
            QString beschreibung = Baumansicht::Titel(feld_);
            if (Knoten().erledigt) {
                beschreibung += Baumansicht::tr(", erledigt");
            }
            if (ansicht_->Markiert(feld_, knoten_)) {
                beschreibung += Baumansicht::tr(", hier ist der Unterschied");
            }
            return beschreibung;
        }
        default:
            return {};
        }
    }
    // Nodes are read-only; text set from outside is dropped.
    void setText(QAccessible::Text /*art*/, const QString& /*text*/) override {}

    QRect rect() const override {
        const QRect r = ansicht_->KnotenRechteck(feld_, knoten_).toAlignedRect();
        // Accessible rectangles are in screen coordinates, so the node's rectangle in the view is
        // mapped to global.
        return {ansicht_->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::TreeItem; }

    QAccessible::State state() const override {
        QAccessible::State zustand;
        zustand.readOnly = true;
        // A node with children is reported expandable and always expanded; a leaf is neither.
        zustand.expandable = childCount() > 0;
        zustand.expanded = zustand.expandable;
        // Follows the view; SichtbarkeitAnsagen tells screen readers when this changes.
        zustand.invisible = !ansicht_->isVisible();
        return zustand;
    }

private:
    // The member named Baum hides the type, so the type is qualified.
    [[nodiscard]] const quirlan::Baum& Baum() const { return ansicht_->BaumIn(feld_); }
    [[nodiscard]] const Baum::Knoten& Knoten() const {
        return Baum().knoten[static_cast<std::size_t>(knoten_)];
    }

    const Baumansicht* ansicht_;
    Baumansicht::Feld feld_;
    int knoten_;
};

// The view's children are the roots of its trees, in the order task, term, stores; an empty slot
// has none.
class AnsichtZugang : public QAccessibleWidget {
public:
    // The view itself reports the Tree role.
    explicit AnsichtZugang(Baumansicht* ansicht)
        : QAccessibleWidget(ansicht, QAccessible::Tree), ansicht_(ansicht) {}

    // Counts only the fields whose tree is not empty.
    int childCount() const override { return static_cast<int>(Wurzeln().size()); }

    QAccessibleInterface* child(int index) const override {
        const std::vector<Baumansicht::Feld> wurzeln = Wurzeln();
        if (index < 0 || static_cast<std::size_t>(index) >= wurzeln.size()) {
            return nullptr;
        }
        // Each tree's root is its node 0.
        return ansicht_->Zugang(wurzeln[static_cast<std::size_t>(index)], 0);
    }

    int indexOfChild(const QAccessibleInterface* kind) const override {
        const auto* k = dynamic_cast<const KnotenZugang*>(kind);
        const std::vector<Baumansicht::Feld> wurzeln = Wurzeln();
        for (std::size_t i = 0; k != nullptr && i < wurzeln.size(); ++i) {
            if (k->Ist(wurzeln[i], 0)) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (child(i)->rect().contains(x, y)) {
                return child(i);
            }
        }
        return nullptr;
    }

private:
    // Built anew at each call: with store 1 empty, task, term and store 2 are children 0, 1 and 2.
    [[nodiscard]] std::vector<Baumansicht::Feld> Wurzeln() const {
        std::vector<Baumansicht::Feld> wurzeln;
        for (int f = 0; f < Baumansicht::Felder; ++f) {
            if (!ansicht_->BaumIn(static_cast<Baumansicht::Feld>(f)).Leer()) {
                wurzeln.push_back(static_cast<Baumansicht::Feld>(f));
            }
        }
        return wurzeln;
    }

    Baumansicht* ansicht_;
};

QAccessibleInterface* Fabrik(const QString& /*klasse*/, QObject* objekt) {
    auto* ansicht = qobject_cast<Baumansicht*>(objekt);
    // Other objects get nullptr, leaving them to Qt's other factories; the class name is ignored.
    return ansicht != nullptr ? new AnsichtZugang(ansicht) : nullptr;
}

} // namespace

QAccessibleInterface* Baumansicht::Zugang(Feld feld, int knoten) const {
    // A node object is made and registered only at the first request for its field and node; later
    // calls return the same one by its id.
    const auto [eintrag, neu] = zugang_.try_emplace({feld, knoten}, 0U);
    if (neu) {
        eintrag->second =
            QAccessible::registerAccessibleInterface(new KnotenZugang(this, feld, knoten));
    }
    return QAccessible::accessibleInterface(eintrag->second);
}

// The nodes' objects describe the trees as they were: new trees get new ones.
void Baumansicht::ZugangVerwerfen() {
    for (const auto& [knoten, id] : zugang_) {
        QAccessible::deleteAccessibleInterface(id);
    }
    zugang_.clear();
}

void Baumansicht::ZugangErneuern() {
    ZugangVerwerfen();
    // ObjectReorder tells screen readers that the view's children changed, so they ask for the new
    // node objects.
    QAccessibleEvent ereignis(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&ereignis);
}

void Baumansicht::SichtbarkeitAnsagen(bool gezeigt) const {
    // Without an active accessibility client this returns early, before any node object is made.
    if (!QAccessible::isActive()) {
        return;
    }
    for (int f = 0; f < Felder; ++f) {
        for (std::size_t k = 0; k < baeume_[f].knoten.size(); ++k) {
            // Zugang makes objects on demand, so announcing registers one for every node of every
            // tree.
            QAccessibleEvent ereignis(Zugang(static_cast<Feld>(f), static_cast<int>(k)),
                                      gezeigt ? QAccessible::ObjectShow : QAccessible::ObjectHide);
            QAccessible::updateAccessibility(&ereignis);
        }
    }
}

void BaumzugangEinrichten() {
    // A function-local static is initialised once, so the factory is installed once however often
    // this is called.
    static const bool eingerichtet = (QAccessible::installFactory(Fabrik), true);
    (void)eingerichtet;
}

} // namespace quirlan
