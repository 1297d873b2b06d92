/*
 * Tests the keyboard rule that turns a key press into an effect on the game (a click, a choice, a
 * focus move, nothing at all, or no claim so the control handles it), given the shown state, the
 * focus and the modifiers. Each state comes from a real game driven by a pupil's acts on the same
 * draws, so the rule is checked against displays the game itself produces. The first test asks
 * Pruefen and Druecken the same question and expects the same answer. The later ones show that
 * Druecken remembers a pressed key until Loslassen is called for it, which decides how repeats and
 * replays are handled.
 */
#include "Ziehungen.h"

#include "partie/Partie.h"
#include "partie/Tastenregel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace quirlan {
namespace {

// A plain letter with no modifier; Alt below differs only in its alt flag, and other modifiers are
// set on the copy by the caller.
Tastendruck Buchstabe(char c) {
    return {.taste = Taste::Buchstabe, .zeichen = c};
}
Tastendruck Alt(char c) {
    return {.taste = Taste::Buchstabe, .zeichen = c, .alt = true};
}
// Enter and Escape carry the control characters 13 and 27, the same form the game tests use for
// Enter.
const Tastendruck Enter{.taste = Taste::Enter, .zeichen = 13};
const Tastendruck Escape{.taste = Taste::Escape, .zeichen = 27};

// The game in a state a pupil reaches by acts.
Anzeige Stand(const std::function<void(Partie&)>& tun) {
    // Every state starts from a fresh game on the KPlus5 draws, so the task is the same in each;
    // Beginnen runs first, so tun starts with the help open.
    Partie p(std::make_unique<Ziehungen>(KPlus5()));
    p.Beginnen();
    tun(p);
    // Anzeige is returned by value, as p is destroyed when the call ends.
    return p.Zeigen();
}

// Which control a key reaches, by state, focus and modifiers: Enter the focused or the first
// default button, Escape "Terme löschen", letters their control unless typed into a text field,
// arrows the next enabled action.
TEST(Tastenregel, DecidesWhichControlAKeyReaches) {
    const Anzeige hilfe = Stand([](Partie&) {});
    const Anzeige eingabe = Stand([](Partie& p) {
        p.DokuTextKlicken();
        p.VariableEintippen();
    });
    const Anzeige gebaut = Stand([](Partie& p) {
        p.DokuTextKlicken();
        p.VariableEintippen();
        p.Tippen("k");
        p.VariableEintippen();
        p.ZahlEintippen();
        p.Tippen("5");
        p.ZahlEintippen();
    });
    // Compared straight from the start with nothing built; no help-closing step comes first.
    const Anzeige verglichen = Stand([](Partie& p) { p.Vergleichen(); });
    Tastendruck shiftP = Buchstabe('P');
    shiftP.umschalt = true;
    Tastendruck strgS = Buchstabe('S');
    strgS.strg = true;
    Tastendruck shiftEnter = Enter;
    shiftEnter.umschalt = true;
    Tastendruck strgEscape = Escape;
    strgEscape.strg = true;
    const Tastendruck runter{.taste = Taste::Runter};
    const Tastendruck hoch{.taste = Taste::Hoch};
    const Tastendruck f11{.taste = Taste::Funktion, .zeichen = 11};
    Tastendruck shiftF11 = f11;
    shiftF11.umschalt = true;

    using enum Element;
    using enum Wirkung;
    struct Fall {
        const char* name;
        // A reference is enough: the named states outlive the case table, which lives only inside
        // this test.
        const Anzeige& stand;
        Element fokus;
        Tastendruck druck;
        Tastenwirkung wirkung;
    };
    const Fall faelle[] = {
        {"help: Enter closes it", hilfe, Fenster, Enter, {Klicken, DokuB}},
        {"help: T compares under it", hilfe, Fenster, Buchstabe('T'), {Klicken, CheckBB}},
        {"help: V is claimed while off", hilfe, Fenster, Buchstabe('V'), {Nichts}},
        {"help: Escape with clearing off", hilfe, Fenster, Escape, {Nichts}},
        {"help text keeps Enter", hilfe, DokuM, Enter, {Keine}},
        {"help text keeps Escape", hilfe, DokuM, Escape, {Keine}},
        {"help text types letters", hilfe, DokuM, Buchstabe('T'), {Keine}},
        {"input: Enter takes over", eingabe, EingabeE, Enter, {Klicken, VarB}},
        {"input: Shift+Enter does nothing", eingabe, EingabeE, shiftEnter, {Nichts}},
        {"input: a letter is typed", eingabe, EingabeE, Buchstabe('S'), {Keine}},
        {"input: Alt+S with the actions off", eingabe, EingabeE, Alt('S'), {Nichts}},
        {"input: Alt+Z", eingabe, EingabeE, Alt('Z'), {Klicken, ZahlB}},
        {"input: Alt+X has no control", eingabe, EingabeE, Alt('X'), {Keine}},
        {"input: Alt+H is the tip", eingabe, EingabeE, Alt('H'), {Zusatz}},
        {"input: Escape clears", eingabe, EingabeE, Escape, {Klicken, ClearBB}},
        {"input: Ctrl+Escape", eingabe, EingabeE, strgEscape, {Keine}},
        {"built: S checks Summe", gebaut, Fenster, Buchstabe('S'), {Waehlen, AktionsRB3}},
        {"built: Shift+P checks Produkt", gebaut, Fenster, shiftP, {Waehlen, AktionsRB5}},
        {"built: Ctrl+S", gebaut, Fenster, strgS, {Keine}},
        {"built: G", gebaut, Fenster, Buchstabe('G'), {Waehlen, AktionsRB0}},
        {"built: Enter on a focused button", gebaut, ZahlB, Enter, {Klicken, ZahlB}},
        {"built: Enter on an action", gebaut, AktionsRB3, Enter, {Klicken, VarB}},
        {"built: down from Summe", gebaut, AktionsRB3, runter, {Fokus, AktionsRB4}},
        {"built: down past the end skips the take-overs",
         gebaut,
         AktionsRB0,
         runter,
         {Fokus, AktionsRB3}},
        {"built: up from Summe skips them too", gebaut, AktionsRB3, hoch, {Fokus, AktionsRB0}},
        {"built: arrows outside the panel", gebaut, Fenster, runter, {Keine}},
        {"built: F11", gebaut, EingabeE, f11, {Funktion}},
        {"built: Shift+F11", gebaut, Fenster, shiftF11, {Keine}},
        {"compared: Enter starts the next task", verglichen, Fenster, Enter, {Klicken, AufgabeBB}},
        {"compared: A", verglichen, Fenster, Buchstabe('A'), {Klicken, AufgabeBB}},
        {"compared: S with the actions off", verglichen, Fenster, Buchstabe('S'), {Nichts}},
    };
    // Each case gets a new rule, so a key held from an earlier case cannot turn this press into a
    // repeat.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Tastenregel regel;
        // Checking Pruefen first and Druecken second shows that the check alone leaves nothing
        // behind that changes the first press.
        EXPECT_EQ(regel.Pruefen(f.stand, {.fokus = f.fokus}, f.druck), f.wirkung);
        EXPECT_EQ(regel.Druecken(f.stand, {.fokus = f.fokus}, f.druck), f.wirkung);
    }
}

// A key that acts does so once however long it is held; a key that is typed repeats.
TEST(Tastenregel, ActsOncePerPress) {
    const Anzeige a = Stand([](Partie&) {});
    Tastenregel regel;
    Tastendruck wiederholt = Enter;
    wiederholt.wiederholung = true;
    // The first press clicks, here "DokuB" under the help; the held repeat that follows does
    // nothing, for Pruefen as well.
    EXPECT_EQ(regel.Druecken(a, {}, Enter).wirkung, Wirkung::Klicken);
    EXPECT_EQ(regel.Druecken(a, {}, wiederholt).wirkung, Wirkung::Nichts);
    EXPECT_EQ(regel.Pruefen(a, {}, wiederholt).wirkung, Wirkung::Nichts);
    regel.Loslassen(Enter);
    // Only after Loslassen does a fresh press of the same key act again.
    EXPECT_EQ(regel.Druecken(a, {}, Enter).wirkung, Wirkung::Klicken);

    Tastendruck x = Buchstabe('X');
    x.wiederholung = true;
    // A repeated letter in the text field is left to the field (Keine), so held letters keep
    // typing.
    EXPECT_EQ(regel.Druecken(a, {.fokus = Element::EingabeE}, x).wirkung, Wirkung::Keine);

    // Just after the end panel appeared, keys do nothing.
    EXPECT_EQ(regel.Druecken(a, {.ruhe = true}, Escape).wirkung, Wirkung::Nichts);
}

// While the replay runs, a key pressed anew ends it and nothing else: nor its repeats, nor keys
// pressed while it is held or with a modifier, until it is let go.
TEST(Tastenregel, EndsTheReplayWithTheNextKeyOnly) {
    const Anzeige a = Stand([](Partie&) {});
    Tastenregel regel;
    // Umstand flag alone; the display is still the one at the start.
    const Tastenumstand vorfuehrung{.vorfuehrung = true};
    // Pruefen reports Nichts here, while Druecken of a new key below reports Unterbrechen.
    EXPECT_EQ(regel.Pruefen(a, vorfuehrung, Enter).wirkung, Wirkung::Nichts);
    EXPECT_EQ(regel.Druecken(a, vorfuehrung, Buchstabe('M')).wirkung, Wirkung::Unterbrechen);
    Tastendruck m = Buchstabe('M');
    m.wiederholung = true;
    // While M stays down, its repeats and an Enter pressed in between are swallowed.
    EXPECT_EQ(regel.Druecken(a, {}, m).wirkung, Wirkung::Nichts);
    EXPECT_EQ(regel.Druecken(a, {}, Enter).wirkung, Wirkung::Nichts);
    regel.Loslassen(Buchstabe('M'));
    // Even after M is let go, Alt+T still does nothing; only the plain Enter that follows acts,
    // closing the help as at the start.
    EXPECT_EQ(regel.Druecken(a, {}, Alt('T')).wirkung, Wirkung::Nichts);
    EXPECT_EQ(regel.Druecken(a, {}, Enter), (Tastenwirkung{Wirkung::Klicken, Element::DokuB}));
}

} // namespace
} // namespace quirlan
