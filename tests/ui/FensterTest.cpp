/*
 * A Qt Test suite that builds the Quirlan main window `TQuirlanF` twice and checks its geometry,
 * controls, colours, fonts, focus order, stacking, label and cup rendering, and help text.
 * `initTestCase` installs a message collector before either window exists, so warnings raised
 * while building one are caught. It then builds `entwurf_`, which is never shown and is read for
 * start state, and `fenster_`, which is shown and used by tests that need a live window.
 * Data-driven slots put expected values in `_data` rows and read them back with `QFETCH`. Tests
 * that change the shared `fenster_` (resizing, swapping panels, setting cup text) put it back
 * before they finish, so later slots see the layout as it opened.
 */
#include "game/Spiel.h"
#include "ui/Bausteine.h"
#include "ui/fenster/Quirlanu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>
#include <utility>

namespace {

// The kind of control a data row expects; `steuerelement` picks the cast and the palette roles by
// it. `Pokale` is a `Beschriftung` that must also be a `Pokalsaeule`, and `Label` one that must
// not.
enum class Art { Label, Pokale, Panel, Knopf, Radio, Gruppe, Edit, Memo };

// Expected font of a row. `pixel` is compared with `QFont::pixelSize`, so it is pixels, not
// points.
struct Schrift {
    QString familie;
    int pixel;
    bool fett;
    bool kursiv;
};

// The family is compared both as requested and as resolved by `QFontInfo`, so each of these three
// families must be installed where the tests run.
const QString Sans = QStringLiteral("DejaVu Sans");       // for "System" and "Webdings"
const QString Arial = QStringLiteral("Liberation Sans");  // for "Arial"
const QString Times = QStringLiteral("Liberation Serif"); // for "Times New Roman"

// Shared presets; `System13` matches the window font that `fensterUndLeinwand` checks (family
// `Sans`, 13 px, not bold).
const Schrift System13{Sans, 13, false, false};
const Schrift System13F{Sans, 13, true, false};
const Schrift Arial13F{Arial, 13, true, false};

// Exact RGB values; `QCOMPARE` on `QColor` needs the palette to hold exactly these, with no
// rounding.
const QColor clNavy(0x00, 0x00, 0x80);
const QColor clBlue(0x00, 0x00, 0xFF);
const QColor clYellow(0xFF, 0xFF, 0x00);
const QColor clSilver(0xC0, 0xC0, 0xC0);
const QColor clFuchsia(0xFF, 0x00, 0xFF);
const QColor clMaroon(0x80, 0x00, 0x00);
const QColor clBlack(0x00, 0x00, 0x00);
const QColor clGreen(0x00, 0x80, 0x00);
const QColor clWhite(0xFF, 0xFF, 0xFF);
const QColor clLime(0x00, 0xFF, 0x00);
const QColor clPurple(0x80, 0x00, 0x80);
const QColor clRed(0xFF, 0x00, 0x00);
// Both are default-constructed, invalid `QColor`s. `steuerelement` reads an invalid background as
// "not filled by the control" and an invalid font colour as "take the window palette's colour for
// that role".
const QColor ohne;        // background: none of its own
const QColor fenstertext; // font colour: the window's

// Text of every message that is not debug or info, collected from `initTestCase` on;
// `zeigtSichOhneWarnung` requires it to be empty.
QStringList meldungen;
// The handler that was active before `Mitschreiben`; `cleanupTestCase` puts it back.
QtMessageHandler vorigerHandler = nullptr;

// Records warnings and worse, then passes every message, debug included, on to the previous
// handler so normal test output is unchanged.
void Mitschreiben(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
    if (typ != QtDebugMsg && typ != QtInfoMsg) {
        meldungen << text;
    }
    vorigerHandler(typ, kontext, text);
}

// The control under a canvas point, named by its ancestor that lies directly on the canvas.
QString ObersterAn(QWidget* leinwand, QPoint punkt) {
    // `childAt` returns the deepest child at the point. Walking up to the canvas's direct child
    // makes a label inside a panel report the panel, so a point counts as covered by whichever top
    // panel lies there. A point on bare canvas yields null and an empty name.
    QWidget* w = leinwand->childAt(punkt);
    while (w && w->parentWidget() != leinwand) {
        w = w->parentWidget();
    }
    return w ? w->objectName() : QString();
}

// How many pixels in `feld` match the test.
template <class Test> int Pixel(const QImage& bild, QRect feld, Test test) {
    // Clipping first keeps `pixelColor` inside the image when a caller asks for a strip past its
    // edge. An empty intersection skips both loops and returns 0.
    int n = 0;
    feld &= bild.rect();
    for (int y = feld.top(); y <= feld.bottom(); ++y) {
        for (int x = feld.left(); x <= feld.right(); ++x) {
            n += test(bild.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return n;
}

// Lightness below 128 counts black text as ink, while the white label background does not.
bool Dunkel(const QColor& c) {
    return c.lightness() < 128;
}

// Loose bounds accept antialiased edges of yellow glyphs. Navy background (0,0,0x80) fails the red
// test and counts as zero.
bool Gelb(const QColor& c) {
    return c.red() > 200 && c.green() > 200 && c.blue() < 100;
}

} // namespace

// Lets `Art` be a `QTest` column type and a `QFETCH` target.
Q_DECLARE_METATYPE(Art)

class FensterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void zeigtSichOhneWarnung();
    void fensterUndLeinwand();
    void steuerelement_data();
    void steuerelement();
    void elementeTragenIhrenNamen();
    void knoepfeMitMarkeUndGlyph();
    void tabfolgeJeElternteil();
    void keinSteuerelementHatAnfangsDenFokus();
    void stapelung_data();
    void stapelung();
    void beschriftung_data();
    void beschriftung();
    void pokalsaeule_data();
    void pokalsaeule();
    void dokuText();

private:
    // The shown window. `stapelung` and `pokalsaeule` use it because they need laid-out, visible
    // controls or a rendering, and `fensterUndLeinwand` because it resizes a live window.
    std::unique_ptr<TQuirlanF> fenster_;
    // A window as built, never shown: the game starts only when a window first becomes active.
    std::unique_ptr<TQuirlanF> entwurf_;
};

// The handler goes in before either window is constructed, so construction warnings reach
// `meldungen`. `processEvents` then delivers events posted while showing, so the first tests see
// the final layout.
void FensterTest::initTestCase() {
    vorigerHandler = qInstallMessageHandler(Mitschreiben);
    entwurf_ = std::make_unique<TQuirlanF>();
    fenster_ = std::make_unique<TQuirlanF>();
    fenster_->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenster_.get()));
    QApplication::processEvents();
}

// The windows are destroyed while `Mitschreiben` is still installed; the previous handler is
// restored only after that.
void FensterTest::cleanupTestCase() {
    fenster_.reset();
    entwurf_.reset();
    qInstallMessageHandler(vorigerHandler);
}

// Qt Test runs the slots in declaration order, so at this point `meldungen` holds only what
// construction and showing produced.
void FensterTest::zeigtSichOhneWarnung() {
    // Building and showing the window leaves no warning from Qt.
    QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join(QLatin1Char('\n'))));
}

// Fixes the window's own settings: title, position, size, icon, default font, and a canvas that
// paints navy itself.
void FensterTest::fensterUndLeinwand() {
    // The window's own settings, and a canvas that scrolls rather than moves its controls when the
    // window is smaller than the layout (a larger window scales it: SkalierungTest).
    TQuirlanF& f = *fenster_;
    QCOMPARE(f.windowTitle(), QStringLiteral("Quirlan"));
    QCOMPARE(f.pos(), QPoint(31, 34));
    QCOMPARE(f.size(), QSize(725, 491));
    QVERIFY(!f.windowIcon().pixmap(32, 32).isNull());
    QCOMPARE(f.font().family(), Sans);
    QCOMPARE(f.font().pixelSize(), 13);
    QVERIFY(!f.font().bold());
    QVERIFY(f.Leinwand()->autoFillBackground());
    QCOMPARE(f.Leinwand()->palette().color(QPalette::Window), clNavy);

    // The viewport is also navy, so any area the canvas leaves uncovered in a large window matches
    // the canvas colour.
    auto* rollbereich = f.findChild<QScrollArea*>();
    QVERIFY(rollbereich);
    QCOMPARE(rollbereich->viewport()->palette().color(QPalette::Window), clNavy);
    auto* titel = f.findChild<QWidget*>(QStringLiteral("TitelL"));
    const QRect titelLage = titel->geometry();
    const QSize start = f.size();

    // Each case resizes, flushes events, and checks that the scroll area fills the window exactly
    // and shows both bars only when the window is below the layout's 725×491.
    const std::pair<QSize, bool> faelle[] = {
        {QSize(725, 491), false},  // as opened: everything in view
        {QSize(1000, 700), false}, // larger: no scroll bars
        {QSize(400, 300), true},   // smaller: scroll bars
    };
    for (const auto& [groesse, rollbalken] : faelle) {
        f.resize(groesse);
        QApplication::processEvents();
        QCOMPARE(rollbereich->size(), groesse);
        QCOMPARE(rollbereich->horizontalScrollBar()->isVisible(), rollbalken);
        QCOMPARE(rollbereich->verticalScrollBar()->isVisible(), rollbalken);
        // Only up to the layout width is the title required to stay put. For example at 400×300 it
        // keeps 272,16 and the view scrolls; at 1000×700 the layout scales, so its geometry is
        // left unchecked.
        if (groesse.width() <= 725) {
            QCOMPARE(titel->geometry(), titelLage);
        }
    }
    // Restores the opening size so later slots see the window as built.
    f.resize(start);
    QApplication::processEvents();
}

// The column order here must match the order of the `<<` chain in `zeile`, or `QFETCH` reads the
// wrong types.
void FensterTest::steuerelement_data() {
    QTest::addColumn<Art>("art");
    QTest::addColumn<QString>("eltern");
    QTest::addColumn<QRect>("lage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("farbe");
    QTest::addColumn<QString>("familie");
    QTest::addColumn<int>("pixel");
    QTest::addColumn<bool>("fett");
    QTest::addColumn<bool>("kursiv");
    QTest::addColumn<QColor>("schriftfarbe");
    QTest::addColumn<bool>("sichtbar");
    QTest::addColumn<bool>("aktiv");

    // Empty texts are run-time placeholders. The memo's text is its first line.
    const auto zeile = [](const char* name, Art art, const char* eltern, QRect lage,
                          const char* text, const QColor& farbe, const Schrift& schrift,
                          const QColor& schriftfarbe, bool sichtbar = true, bool aktiv = true) {
        // The row name doubles as the control's `objectName`; `steuerelement` reads it back
        // through `currentDataTag`. `sichtbar` and `aktiv` default to true, so only `CheckBB`
        // (disabled) and `ExitP` (hidden) override them.
        QTest::newRow(name) << art << QString::fromLatin1(eltern) << lage << QString::fromUtf8(text)
                            << farbe << schrift.familie << schrift.pixel << schrift.fett
                            << schrift.kursiv << schriftfarbe << sichtbar << aktiv;
    };
    using enum Art;
    // clang-format off
    zeile("TitelL",          Label,  "",          {272,  16, 209,  33}, "Quirlan",                   clBlue,    {Arial, 32, true, false},  clYellow);
    zeile("vekL",            Label,  "",          { 32,  24, 193,  33}, "v 1.1 - vekSoft iii/mmiv",  ohne,      System13F,                 clSilver);
    zeile("wwwL",            Label,  "",          {504,  24, 209,  33}, "",                          ohne,      System13F,                 clSilver);
    zeile("UTitelL",         Label,  "",          {272,  48, 209,  16}, "zu Wendrin...",             clBlue,    System13F,                 clYellow);
    zeile("AufgabenP",       Panel,  "",          {288, 264, 425, 121}, "",                          clFuchsia, System13,                  fenstertext);
    zeile("AufgabeL",        Label,  "AufgabenP", { 16,  32, 393,  17}, "",                          ohne,      System13F,                 clMaroon);
    zeile("PunkteTL",        Label,  "AufgabenP", { 16,  88,  57,  25}, "Punkte:",                   ohne,      System13,                  fenstertext);
    zeile("PunkteL",         Label,  "AufgabenP", {104,  88,  81,  25}, "",                          ohne,      {Arial, 21, false, false}, clBlack);
    zeile("LevelTL",         Label,  "AufgabenP", {240,  88,  49,  25}, "Level:",                    ohne,      System13,                  fenstertext);
    zeile("LevelL",          Label,  "AufgabenP", {328,  88,  81,  25}, "",                          ohne,      {Arial, 21, false, false}, clBlack);
    zeile("AufgabeTitelL",   Label,  "AufgabenP", { 16,   8, 393,  16}, "Dieser Term soll gebaut werden:", ohne, System13,              fenstertext);
    zeile("SignalL",         Label,  "AufgabenP", {192,  88,  41,  25}, "",                          ohne,      {Arial, 16, true, true},   clBlack);
    zeile("AufgabeBB",       Knopf,  "AufgabenP", {232,  56, 177,  25}, "neue &Aufgabe",             ohne,      System13,                  fenstertext);
    zeile("CheckBB",         Knopf,  "AufgabenP", { 16,  56, 177,  25}, "&Terme vergleichen",        ohne,      System13,                  fenstertext, true, false);
    zeile("cupP",            Panel,  "",          {240,  80,  49, 305}, "",                          ohne,      System13,                  fenstertext);
    // The cup label fills its panel exactly, 49×305 at 0,0. `pokalsaeule` divides that height into
    // nine rows.
    zeile("cupL",            Pokale, "cupP",      {  0,   0,  49, 305}, "",                          clNavy,    {Sans, 32, false, false},  clYellow);
    zeile("TermeP",          Panel,  "",          {288,  80, 425, 177}, "",                          clGreen,   System13F,                 clWhite);
    zeile("Mem1L",           Label,  "TermeP",    { 16,  88, 393,  16}, "",                          clLime,    System13F,                 clBlack);
    zeile("Mem2TitelL",      Label,  "TermeP",    { 16,   8, 393,  16}, "Speicher 2",                ohne,      System13F,                 clWhite);
    zeile("Mem2L",           Label,  "TermeP",    { 16,  32, 393,  16}, "",                          clLime,    System13F,                 clBlack);
    zeile("Mem1titelL",      Label,  "TermeP",    { 16,  64, 393,  16}, "Speicher 1",                ohne,      System13F,                 clWhite);
    zeile("Mem0TitelL",      Label,  "TermeP",    { 18, 120, 391,  16}, "Term (Arbeitsfeld)",        ohne,      System13F,                 clWhite);
    zeile("Mem0L",           Label,  "TermeP",    { 16, 144, 393,  16}, "",                          clLime,    System13F,                 clPurple);
    zeile("EingabeP",        Panel,  "",          {  8, 392, 481,  89}, "",                          clMaroon,  System13,                  fenstertext);
    zeile("EingabeMeldungL", Label,  "EingabeP",  {240,  52, 225,  25}, "",                          ohne,      System13F,                 clRed);
    zeile("ZahlB",           Knopf,  "EingabeP",  {  8,  48, 217,  33}, "positive &Zahl eintippen",  ohne,      System13,                  fenstertext);
    zeile("EingabeE",        Edit,   "EingabeP",  {240,  12, 225,  24}, "",                          ohne,      System13,                  fenstertext);
    zeile("VarB",            Knopf,  "EingabeP",  {  8,   8, 217,  33}, "&Variable eintippen",       ohne,      System13,                  fenstertext);
    zeile("AktionsP",        Panel,  "",          {  8,  72, 233, 313}, "",                          clPurple,  Arial13F,                  clWhite);
    // The group box spans all of `AktionsP`, but the radios are its siblings in `AktionsP`, not
    // its children, which `steuerelement` checks.
    zeile("AktionsRG",       Gruppe, "AktionsP",  {  0,   0, 233, 313}, "Aktion",                    ohne,      System13F,                 clWhite);
    zeile("AktionsRB1",      Radio,  "AktionsP",  { 16,  24, 209,  17}, "Variable übernehmen",       ohne,      Arial13F,                  clWhite);
    zeile("AktionsRB2",      Radio,  "AktionsP",  { 16,  48, 209,  17}, "Zahl übernehmen",           ohne,      Arial13F,                  clWhite);
    zeile("AktionsRB3",      Radio,  "AktionsP",  { 16,  96, 209,  17}, "&Summe",                    ohne,      Arial13F,                  clWhite);
    zeile("AktionsRB4",      Radio,  "AktionsP",  { 16, 120, 209,  17}, "&Differenz",                ohne,      Arial13F,                  clWhite);
    zeile("AktionsRB5",      Radio,  "AktionsP",  { 16, 144, 209,  17}, "&Produkt",                  ohne,      Arial13F,                  clWhite);
    zeile("AktionsRB6",      Radio,  "AktionsP",  { 16, 168, 209,  17}, "&Quotient",                 ohne,      Arial13F,                  clWhite);
    zeile("AktionsRB7",      Radio,  "AktionsP",  { 16, 192, 209,  17}, "P&otenz",                   ohne,      Arial13F,                  clWhite);
    zeile("AktionsRB8",      Radio,  "AktionsP",  { 16, 216, 209,  17}, "Term <-> Speicher 1",       ohne,      Arial13F,                  clWhite);
    zeile("AktionsRB9",      Radio,  "AktionsP",  { 16, 264, 209,  17}, "Speicher 1 <-> Speicher 2", ohne,      Arial13F,                  clWhite);
    // Rows follow name order, not vertical order: RB10 sits at y 240, above RB9 at 264.
    zeile("AktionsRB10",     Radio,  "AktionsP",  { 16, 240, 209,  17}, "Term <-> Speicher 2",       ohne,      Arial13F,                  clWhite);
    zeile("AktionsRB11",     Radio,  "AktionsP",  { 16, 288, 209,  17}, "Letzte Aktion widerrufen",  ohne,      Arial13F,                  clWhite);
    zeile("AktionsRB0",      Radio,  "AktionsP",  { 16,  72, 209,  17}, "&Gegenzahl: Term -> -Term", ohne,      Arial13F,                  clWhite);
    zeile("ClearP",          Panel,  "",          {496, 392, 217,  89}, "",                          clBlack,   System13,                  fenstertext);
    zeile("ClearBB",         Knopf,  "ClearP",    { 16,   8, 185,  33}, "Terme löschen",             ohne,      System13,                  fenstertext);
    zeile("EndeBB",          Knopf,  "ClearP",    { 16,  48, 185,  33}, "Programm-Ende",             ohne,      System13,                  fenstertext);
    zeile("DokuB",           Knopf,  "",          {544,  48, 129,  17}, "Doku-Text",                 ohne,      {Times, 16, false, true},  clMaroon);
    zeile("DokuP",           Panel,  "",          {256,  80, 457, 305}, "",                          clPurple,  System13,                  fenstertext);
    // For the memo only its first line is compared; `dokuText` checks the rest.
    zeile("DokuM",           Memo,   "DokuP",     {  8,   8, 441, 289}, "\"Quirlan zu Wendrin\"",    clFuchsia, {Times, 16, false, false}, clBlack);
    // `ExitP` is the only hidden top-level control; its label is not hidden itself and is checked
    // with the default `sichtbar`.
    zeile("ExitP",           Panel,  "",          {288,  80, 417, 265}, "",                          clYellow,  {Times, 32, true, true},   clYellow, false);
    zeile("ExitL",           Label,  "ExitP",     {  8,   8, 401, 249}, "",                          clRed,     {Times, 32, true, true},   clYellow);
    // clang-format on
}

void FensterTest::steuerelement() {
    // Each control exists under its name with the kind, parent, place, text, colours, font and
    // start state of the layout.
    QFETCH(Art, art);
    QFETCH(QString, eltern);
    QFETCH(QRect, lage);
    QFETCH(QString, text);
    QFETCH(QColor, farbe);
    QFETCH(QString, familie);
    QFETCH(int, pixel);
    QFETCH(bool, fett);
    QFETCH(bool, kursiv);
    QFETCH(QColor, schriftfarbe);
    QFETCH(bool, sichtbar);
    QFETCH(bool, aktiv);

    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // Looked up in `entwurf_`, which is never shown or activated, so focus and game start cannot
    // have changed the start state.
    auto* w = entwurf_->findChild<QWidget*>(name);
    QVERIFY2(w, qPrintable(name));

    // Labels, panels, radios and group boxes are read through `Window`/`WindowText`. Buttons
    // switch the font role to `ButtonText`; line and text edits switch both roles to
    // `Base`/`Text`.
    QPalette::ColorRole hintergrund = QPalette::Window;
    QPalette::ColorRole schrift = QPalette::WindowText;
    QString istText;
    switch (art) {
    case Art::Label:
    case Art::Pokale: {
        auto* label = qobject_cast<quirlan::Beschriftung*>(w);
        QVERIFY(label);
        // Exactly the `Pokale` rows may be `Pokalsaeule`; a plain `Label` row that is one fails
        // here.
        QCOMPARE(qobject_cast<quirlan::Pokalsaeule*>(w) != nullptr, art == Art::Pokale);
        istText = label->text();
        break;
    }
    case Art::Panel: {
        auto* panel = qobject_cast<QFrame*>(w);
        QVERIFY(panel);
        // `QLabel` derives from `QFrame`, so this rules out a label passing as a panel.
        QVERIFY(!qobject_cast<QLabel*>(w));
        QCOMPARE(panel->frameShape(), QFrame::Panel);
        QCOMPARE(panel->frameShadow(), QFrame::Raised);
        break;
    }
    case Art::Knopf: {
        auto* knopf = qobject_cast<QPushButton*>(w);
        QVERIFY(knopf);
        istText = knopf->text();
        schrift = QPalette::ButtonText;
        break;
    }
    case Art::Radio: {
        auto* radio = qobject_cast<QRadioButton*>(w);
        QVERIFY(radio);
        QVERIFY(qobject_cast<quirlan::RadioTextLinks*>(w));
        QVERIFY(!radio->isChecked());
        istText = radio->text();
        break;
    }
    case Art::Gruppe: {
        auto* gruppe = qobject_cast<QGroupBox*>(w);
        QVERIFY(gruppe);
        // The group box must own no radio buttons; the radios are checked elsewhere as children of
        // `AktionsP`.
        QVERIFY(gruppe->findChildren<QRadioButton*>().isEmpty()); // a frame without items
        istText = gruppe->title();
        break;
    }
    case Art::Edit: {
        auto* feld = qobject_cast<QLineEdit*>(w);
        QVERIFY(feld);
        istText = feld->text();
        hintergrund = QPalette::Base;
        schrift = QPalette::Text;
        break;
    }
    case Art::Memo: {
        auto* memo = qobject_cast<QPlainTextEdit*>(w);
        QVERIFY(memo);
        // `section(..., 0, 0)` yields everything before the first newline, or the whole text if
        // there is none.
        istText = memo->toPlainText().section(QLatin1Char('\n'), 0, 0);
        hintergrund = QPalette::Base;
        schrift = QPalette::Text;
        break;
    }
    }
    QCOMPARE(istText, text);

    // An empty parent in the row means the control sits directly on the canvas.
    QWidget* sollEltern =
        eltern.isEmpty() ? entwurf_->Leinwand() : entwurf_->findChild<QWidget*>(eltern);
    QCOMPARE(w->parentWidget(), sollEltern);
    QCOMPARE(w->geometry(), lage);
    // `isHidden` tests the widget's own flag; `isVisible` would be false for everything in the
    // never-shown `entwurf_`.
    QCOMPARE(!w->isHidden(), sichtbar);
    QCOMPARE(w->isEnabled(), aktiv);

    // A given background must be in the palette and, for `Window`-role controls, painted by
    // `autoFillBackground`; edits paint `Base` themselves. No given colour on a `Window` control
    // means no fill, so the parent shows through. No given colour on an edit is not checked.
    if (farbe.isValid()) {
        QCOMPARE(w->palette().color(hintergrund), farbe);
        QVERIFY(w->autoFillBackground() || hintergrund == QPalette::Base);
    } else if (hintergrund == QPalette::Window) {
        QVERIFY(!w->autoFillBackground());
    }
    // `fenstertext` rows must carry whatever the window's palette has for that role, rather than a
    // fixed colour.
    const QColor sollSchrift =
        schriftfarbe.isValid() ? schriftfarbe : entwurf_->palette().color(schrift);
    QCOMPARE(w->palette().color(QPalette::Active, schrift), sollSchrift);

    QCOMPARE(w->font().family(), familie);
    // `QFontInfo` reports the font actually matched; a different family there means the requested
    // one is missing and was substituted.
    QCOMPARE(QFontInfo(w->font()).family(), familie); // the font is installed, not substituted
    QCOMPARE(w->font().pixelSize(), pixel);
    QCOMPARE(w->font().bold(), fett);
    QCOMPARE(w->font().italic(), kursiv);
}

// Every named pointer in `Elemente()` must be non-null and point at the widget whose `objectName`
// matches.
void FensterTest::elementeTragenIhrenNamen() {
    // The window's named pointers lead to the controls of those names.
    const auto& c = fenster_->Elemente();
    // clang-format off
    const std::pair<const char*, const QWidget*> elemente[] = {
        {"TitelL", c.TitelL}, {"vekL", c.vekL}, {"wwwL", c.wwwL}, {"UTitelL", c.UTitelL},
        {"AufgabenP", c.AufgabenP}, {"AufgabeL", c.AufgabeL}, {"PunkteTL", c.PunkteTL},
        {"PunkteL", c.PunkteL}, {"LevelTL", c.LevelTL}, {"LevelL", c.LevelL},
        {"AufgabeTitelL", c.AufgabeTitelL}, {"SignalL", c.SignalL}, {"AufgabeBB", c.AufgabeBB},
        {"CheckBB", c.CheckBB}, {"cupP", c.cupP}, {"cupL", c.cupL}, {"TermeP", c.TermeP},
        {"Mem1L", c.Mem1L}, {"Mem2TitelL", c.Mem2TitelL}, {"Mem2L", c.Mem2L},
        {"Mem1titelL", c.Mem1titelL}, {"Mem0TitelL", c.Mem0TitelL}, {"Mem0L", c.Mem0L},
        {"EingabeP", c.EingabeP}, {"EingabeMeldungL", c.EingabeMeldungL}, {"ZahlB", c.ZahlB},
        {"EingabeE", c.EingabeE}, {"VarB", c.VarB}, {"AktionsP", c.AktionsP},
        {"AktionsRG", c.AktionsRG}, {"AktionsRB1", c.AktionsRB1}, {"AktionsRB2", c.AktionsRB2},
        {"AktionsRB3", c.AktionsRB3}, {"AktionsRB4", c.AktionsRB4}, {"AktionsRB5", c.AktionsRB5},
        {"AktionsRB6", c.AktionsRB6}, {"AktionsRB7", c.AktionsRB7}, {"AktionsRB8", c.AktionsRB8},
        {"AktionsRB9", c.AktionsRB9}, {"AktionsRB10", c.AktionsRB10},
        {"AktionsRB11", c.AktionsRB11}, {"AktionsRB0", c.AktionsRB0}, {"ClearP", c.ClearP},
        {"ClearBB", c.ClearBB}, {"EndeBB", c.EndeBB}, {"DokuB", c.DokuB}, {"DokuP", c.DokuP},
        {"DokuM", c.DokuM}, {"ExitP", c.ExitP}, {"ExitL", c.ExitL},
    };
    // clang-format on
    for (const auto& [name, element] : elemente) {
        QVERIFY2(element, name);
        QCOMPARE(element->objectName(), QString::fromLatin1(name));
    }
    // The array form holds twelve radios, indices 0 to 11, and index i must be the one named
    // `AktionsRB` followed by i.
    for (int i = 0; i < 12; ++i) {
        QVERIFY(c.AktionsRB[i]);
        QCOMPARE(c.AktionsRB[i]->objectName(), QStringLiteral("AktionsRB%1").arg(i));
    }
}

void FensterTest::knoepfeMitMarkeUndGlyph() {
    // AufgabeBB and DokuB start marked default; the four bitmap buttons carry a glyph, the one of
    // AufgabeBB right of its text; no button becomes default by receiving the focus.
    struct Fall {
        const char* name;
        bool vorgabe;
        bool glyph;
        bool glyphRechts;
    };
    const Fall faelle[] = {
        {"AufgabeBB", true, true, true}, {"CheckBB", false, true, false},
        {"ZahlB", false, false, false},  {"VarB", false, false, false},
        {"ClearBB", false, true, false}, {"EndeBB", false, true, false},
        {"DokuB", true, false, false},
    };
    for (const Fall& fall : faelle) {
        auto* knopf = entwurf_->findChild<QPushButton*>(QString::fromLatin1(fall.name));
        QVERIFY2(knopf, fall.name);
        // `isDefault` must be true for exactly `AufgabeBB` and `DokuB`.
        QVERIFY2(knopf->isDefault() == fall.vorgabe, fall.name);
        // With `autoDefault` off, a button that receives focus does not take over the default
        // marking.
        QVERIFY2(!knopf->autoDefault(), fall.name);
        // A glyph is present exactly when the icon is not null.
        QVERIFY2(knopf->icon().isNull() != fall.glyph, fall.name);
        // The glyph is put right of the text by a right-to-left layout direction on the button;
        // only `AufgabeBB` uses it.
        QVERIFY2((knopf->layoutDirection() == Qt::RightToLeft) == fall.glyphRechts, fall.name);
    }
}

// Walks the focus chain from the window until it returns to it, keeping only named widgets that
// accept Tab. That drops unnamed internals such as the scroll area's viewport and bars, and labels
// and panels without Tab focus.
void FensterTest::tabfolgeJeElternteil() {
    // Tab walks the panels in their tab order and, inside each, the controls in theirs.
    QStringList folge;
    QWidget* w = fenster_.get();
    while ((w = w->nextInFocusChain()) != fenster_.get()) {
        if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty()) {
            folge << w->objectName();
        }
    }
    const QStringList soll = {
        "VarB",        "ZahlB",       "EingabeE",   "AktionsRB1", "AktionsRB2", "AktionsRB3",
        "AktionsRB4",  "AktionsRB5",  "AktionsRB6", "AktionsRB7", "AktionsRB8", "AktionsRB9",
        "AktionsRB10", "AktionsRB11", "AktionsRB0", "ClearBB",    "EndeBB",     "AufgabeBB",
        "CheckBB",     "DokuM",       "DokuB",
    };
    QCOMPARE(folge, soll);
}

// After activation Qt's `focusWidget` must be the window itself, not a child.
void FensterTest::keinSteuerelementHatAnfangsDenFokus() {
    // At start the window itself holds the keyboard focus, so no control acts on a key.
    fenster_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster_.get()));
    QCOMPARE(QApplication::focusWidget(), fenster_.get());
}

// Points are in canvas coordinates. For example (608,332) lies in `AufgabenP` (288..712, 264..384)
// on `AufgabeBB`, but also in `DokuP` (256..712, 80..384), which is on top. At (245,200) `cupP`
// (240..288) is left of `DokuP`'s edge at 256.
void FensterTest::stapelung_data() {
    QTest::addColumn<QPoint>("punkt");
    QTest::addColumn<bool>("endeGezeigt");
    QTest::addColumn<QString>("oben");

    // At start the help panel covers the stack area, the task area and the cup column's right.
    QTest::newRow("neue Aufgabe unter der Hilfe") << QPoint(608, 332) << false << "DokuP";
    QTest::newRow("Terme vergleichen unter der Hilfe") << QPoint(392, 332) << false << "DokuP";
    QTest::newRow("Arbeitsfeld unter der Hilfe") << QPoint(500, 232) << false << "DokuP";
    QTest::newRow("Punkte unter der Hilfe") << QPoint(432, 364) << false << "DokuP";
    QTest::newRow("Pokale rechts unter der Hilfe") << QPoint(270, 200) << false << "DokuP";
    QTest::newRow("Pokale links frei") << QPoint(245, 200) << false << "cupP";
    // The end panel covers the stack area and the task line with both task buttons, leaving
    // points, verdict, level and an 8-pixel strip on the right.
    QTest::newRow("Ende: Aufgabe") << QPoint(500, 304) << true << "ExitP";
    QTest::newRow("Ende: neue Aufgabe") << QPoint(608, 332) << true << "ExitP";
    QTest::newRow("Ende: Terme vergleichen") << QPoint(392, 332) << true << "ExitP";
    QTest::newRow("Ende: Arbeitsfeld") << QPoint(500, 232) << true << "ExitP";
    QTest::newRow("Ende: Punkte frei") << QPoint(432, 364) << true << "AufgabenP";
    QTest::newRow("Ende: Signal frei") << QPoint(500, 364) << true << "AufgabenP";
    QTest::newRow("Ende: Level frei") << QPoint(656, 364) << true << "AufgabenP";
    QTest::newRow("Ende: Streifen rechts frei") << QPoint(709, 150) << true << "TermeP";
}

// Stacking is read from `fenster_`'s live widget tree via `ObersterAn`.
void FensterTest::stapelung() {
    // Controls created later lie on top of earlier siblings.
    QFETCH(QPoint, punkt);
    QFETCH(bool, endeGezeigt);
    QFETCH(QString, oben);

    const auto& c = fenster_->Elemente();
    // Every row starts from the opening state: help panel shown and end panel hidden.
    QVERIFY(c.ExitP->isHidden());
    if (endeGezeigt) {
        c.DokuP->hide();
        c.ExitP->show();
    }
    // The result is taken first and the panels restored before `QCOMPARE`, so a failing row cannot
    // leave the end panel showing for later rows or slots.
    const QString istOben = ObersterAn(fenster_->Leinwand(), punkt);
    c.ExitP->hide();
    c.DokuP->show();
    QCOMPARE(istOben, oben);
}

void FensterTest::beschriftung_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ersteZeileMitte");
    QTest::addColumn<bool>("zweiteZeileMitte");
    QTest::addColumn<bool>("raender");

    // "I", 40 spaces, "I" is far wider than 60 px. Centred, both I's fall outside the label,
    // leaving neither middle nor edges inked.
    const QString zuBreit = QLatin1Char('I') + QString(40, QLatin1Char(' ')) + QLatin1Char('I');
    QTest::newRow("kurze Zeile mittig oben") << "I" << true << false << false;
    QTest::newRow("Wagenruecklauf beginnt eine Zeile") << "I\rI" << true << true << false;
    QTest::newRow("leere erste Zeile bleibt leer") << "\rI" << false << true << false;
    QTest::newRow("zu breit: beide Enden abgeschnitten") << zuBreit << false << false << false;
    QTest::newRow("zu breit: reicht an beide Raender")
        << QString(20, QLatin1Char('M')) << true << false << true;
}

void FensterTest::beschriftung() {
    // A label centres every line, starts at the top, breaks lines at CR and cuts what is too wide
    // at both edges; its text stays exactly as set.
    QFETCH(QString, text);
    QFETCH(bool, ersteZeileMitte);
    QFETCH(bool, zweiteZeileMitte);
    QFETCH(bool, raender);

    // A standalone label with white background and black text, so `Dunkel` finds exactly the glyph
    // pixels.
    quirlan::Beschriftung label;
    QFont schrift(Arial);
    schrift.setPixelSize(16);
    label.setFont(schrift);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(palette);
    label.setAutoFillBackground(true);
    // Three lines high, so the third line must stay blank. A label that centred vertically would
    // put a one-line text in line two and fail both middle checks.
    label.resize(60, 3 * QFontMetrics(schrift).height());
    label.setText(text);
    QCOMPARE(label.text(), text);

    const QImage bild = label.grab().toImage();
    const int zeile = QFontMetrics(schrift).height();
    // x 20..39 is the middle third of the 60-pixel width; each rectangle is one font line tall.
    const QRect mitte1(20, 0, 20, zeile);
    const QRect mitte2(20, zeile, 20, zeile);
    // Ink in the outer 4 pixels on either side shows that text was drawn up to the edges rather
    // than clipped short.
    const int raenderTinte = Pixel(bild, QRect(0, 0, 4, bild.height()), Dunkel) +
                             Pixel(bild, QRect(bild.width() - 4, 0, 4, bild.height()), Dunkel);
    QCOMPARE(Pixel(bild, mitte1, Dunkel) > 0, ersteZeileMitte);
    QCOMPARE(Pixel(bild, mitte2, Dunkel) > 0, zweiteZeileMitte);
    QCOMPARE(raenderTinte > 0, raender);
    QCOMPARE(Pixel(bild, QRect(0, 2 * zeile, bild.width(), zeile), Dunkel), 0);
}

// Rows probe the thresholds: 24 points gives no cup, 25 one, 50 two, and 230 gives nine, the full
// column.
void FensterTest::pokalsaeule_data() {
    QTest::addColumn<int>("punkte");
    QTest::addColumn<int>("pokale");

    QTest::newRow("24 Punkte: keiner") << 24 << 0;
    QTest::newRow("25 Punkte: einer") << 25 << 1;
    QTest::newRow("50 Punkte: zwei") << 50 << 2;
    QTest::newRow("230 Punkte: neun") << 230 << 9;
}

void FensterTest::pokalsaeule() {
    // Each "%" of the cup text is a yellow cup in its line of nine, stacked from the bottom;
    // blank lines stay navy, and the text itself is left as set.
    QFETCH(int, punkte);
    QFETCH(int, pokale);

    // The cup label of the shown window is used, since its size (49×305) sets the row height
    // below.
    auto* cupL = fenster_->Elemente().cupL;
    const QString text = QString::fromStdString(quirlan::PokalText(punkte));
    cupL->setText(text);
    QCOMPARE(cupL->text(), text);
    const QImage bild = cupL->grab().toImage();
    // Cleared right after grabbing so later slots do not inherit cups.
    cupL->setText(QString());

    // Rounds up: (305 + 8) / 9 = 34, and nine rows of 34 cover 306 pixels. `Pixel` clips the last
    // row to the image.
    const int zeilenhoehe = (cupL->height() + 8) / 9;
    for (int zeile = 0; zeile < 9; ++zeile) {
        const int gelb =
            Pixel(bild, QRect(0, zeile * zeilenhoehe, bild.width(), zeilenhoehe), Gelb);
        // Cups fill from the bottom. With 2 cups, rows 7 and 8 (0-based) must be yellow and rows 0
        // to 6 not.
        const bool pokal = zeile >= 9 - pokale;
        // More than 100 yellow pixels marks a drawn cup. Rows without a cup must have none at all,
        // so no yellow spills across rows.
        QVERIFY2((gelb > 100) == pokal, qPrintable(QStringLiteral("Zeile %1").arg(zeile + 1)));
        if (!pokal) {
            QCOMPARE(gelb, 0);
        }
    }
}

void FensterTest::dokuText() {
    // The help text keeps its headline, the quoted build-plan lines verbatim with the stack
    // after "->" in one column, and the two separators around the background information.
    auto* memo = fenster_->Elemente().DokuM;
    QVERIFY(!memo->isReadOnly());
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // The text is compared line by line, so the list keeps empty lines and the lines' trailing
    // spaces.
    const QStringList zeilen = memo->toPlainText().split(QLatin1Char('\n'));
    QVERIFY(zeilen.size() > 2);
    QCOMPARE(zeilen[0], QStringLiteral("\"Quirlan zu Wendrin\""));
    QCOMPARE(zeilen[1], QString());

    // Each line must appear exactly, including inner padding and, for the second "eintippen" line,
    // its trailing space.
    const char* const wortlaut[] = {
        "- Variable eintippen: a",
        "- Variable übernehmen           -> a",
        "- Variable eintippen: b ",
        "- Variable übernehmen           -> a, b",
        "- Summe                         -> a+b",
        "- positive Zahl eingeben: 3",
    };
    for (const char* zeile : wortlaut) {
        QVERIFY2(zeilen.contains(QString::fromUtf8(zeile)), zeile);
    }

    QStringList stapel;
    for (const QString& zeile : zeilen) {
        if (zeile.startsWith(QLatin1String("- ")) && zeile.contains(QLatin1String("->"))) {
            // "->" must start at column 32 of every plan line. The stack text starts at column 35,
            // after "->" and one space, which lines it up as one column.
            QVERIFY2(zeile.indexOf(QLatin1String("->")) == 32, qPrintable(zeile));
            stapel << zeile.mid(35);
        }
    }
    // Three plans in order. Each group ends in the term it builds: "a+b", "(-3+7)*5" and "-3+7*5".
    const QStringList sollStapel = {
        "a", "a, b", "a+b",                                      // a+b
        "3", "-3",   "-3, 7", "-3+7",     "-3+7, 5", "(-3+7)*5", // (-3+7)*5
        "3", "-3",   "-3, 7", "-3, 7, 5", "-3, 7*5", "-3+7*5",   // -3+7*5
    };
    QCOMPARE(stapel, sollStapel);

    // Exactly two separators of 67 dashes. The line after the first is the heading. The second
    // comes at least two lines later, leaving room for content, and is not the last line.
    const QString strich(67, QLatin1Char('-'));
    QCOMPARE(zeilen.count(strich), 2);
    const qsizetype erster = zeilen.indexOf(strich);
    QCOMPARE(zeilen.value(erster + 1), QStringLiteral("Hintergrund-Information:"));
    QVERIFY(zeilen.lastIndexOf(strich) > erster + 2);
    QVERIFY(zeilen.lastIndexOf(strich) < zeilen.size() - 1); // closing notes follow
}

// `QTEST_MAIN` creates the `QApplication` the widgets need. The `.moc` include is required because
// `Q_OBJECT` is declared in this `.cpp` file.
QTEST_MAIN(FensterTest)
#include "FensterTest.moc"
