/*
 * Runs a lesson around the game: result recording, task lists and their progress display. Beginnen
 * runs once, after the window is first shown, and settles the results folder and the pupil's name
 * before it opens the file. Each task the game reports as ended is appended there as a CSV row,
 * and list tasks are also kept for the summary after the last one. ListeOeffnen loads a list and
 * hands it to the game, while Darstellen and Verglichen follow each display.
 */
#include "Lektion.h"

#include "partie/Partie.h"

#include "Fortschritt.h"
#include "Listenbericht.h"
#include "NamenDialog.h"
#include "Zusammenfassung.h"
#include "ui/DokuText.h"
#include "ui/Skalierung.h"
#include "ui/fenster/Quirlanu.h"

#include "aufgabenliste/Antwort.h"
#include "aufgabenliste/Aufgabenliste.h"
#include "protokoll/Csv.h"
#include "protokoll/Dateiname.h"
#include "protokoll/Namensfrage.h"
#include "texte/Texte.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSysInfo>
#include <QTimer>

#include <chrono>
#include <functional>
#include <iostream>

namespace quirlan {
namespace {

Uhrzeit Jetzt() {
    return std::chrono::system_clock::now();
}

// Runs once, just after the window is first shown: the lesson begins then, before the first task,
// also where no window manager makes the window active and the game waits for the first click.
class BeimZeigen final : public QObject {
public:
    BeimZeigen(QWidget& fenster, std::function<void()> tun)
        : QObject(&fenster), tun_(std::move(tun)) {
        fenster.installEventFilter(this);
    }

    // Only the window's own Show counts, and the filter is removed at once, so a later hide and
    // show runs nothing again.
    bool eventFilter(QObject* ziel, QEvent* e) override {
        if (ziel == parent() && e->type() == QEvent::Show) {
            parent()->removeEventFilter(this);
            QTimer::singleShot(0, this, tun_); // once the window is on the screen
        }
        return false;
    }

private:
    std::function<void()> tun_;
};

} // namespace

Lektion::Lektion(TQuirlanF& fenster) : f_(fenster) {
    // The helper is a child of the window and lives as long as it; its callback starts the lesson.
    new BeimZeigen(f_, [this] { Beginnen(); });
    f_.partie_->BeiAufgabenende(
        [this](const Aufgabenstand& stand, std::optional<std::size_t> listenplatz) {
            AufgabeBeendet(stand, listenplatz);
        });
}

Lektion::~Lektion() = default;

void Lektion::Aufzeichnen(const QString& ordner, const QString& name) {
    ordner_ = ordner;
    name_ = name.trimmed();
}

void Lektion::ListeMerken(std::vector<std::size_t> zeilen, const std::string& datei) {
    zeilen_ = std::move(zeilen);
    listenname_ = QFileInfo(QFile::decodeName(datei.c_str())).fileName().toStdString();
    // A new list starts its own summary, so the tasks played from the old one are dropped.
    gespielt_.clear();
}

void Lektion::Beginnen() {
    // Only the first showing begins the lesson, so a folder or name given to Aufzeichnen after
    // that opens no file.
    if (begonnen_) {
        return;
    }
    begonnen_ = true;
    // A folder passed to Aufzeichnen wins over the stored setting; with neither, nothing is
    // recorded and no note is kept.
    if (ordner_.isEmpty()) {
        ordner_ = QSettings().value(QStringLiteral("Ergebnisse/Ordner")).toString();
    }
    if (ordner_.isEmpty()) {
        return;
    }
    const std::string ordner = QFile::encodeName(ordner_).toStdString();
    if (const std::string fehler = OrdnerPruefen(ordner); !fehler.empty()) {
        OhneAufzeichnung(QString::fromStdString(fehler));
        return;
    }
    if (name_.isEmpty()) {
        name_ = NamenDialog::Erfragen(&f_, ordner_);
        f_.activateWindow(); // the keys belong to the game again
        // Without a name nothing is recorded, and the note waits for Begonnen.
        if (name_.isEmpty()) {
            hinweis_ = QString::fromStdString(OhneNamen());
            return;
        }
    }
    const std::string datei =
        Dateiname(name_.toStdString(), Jetzt(), QSysInfo::machineHostName().toStdString(),
                  static_cast<long>(QCoreApplication::applicationPid()));
    if (const std::string fehler = datei_.Anlegen(ordner, datei); !fehler.empty()) {
        OhneAufzeichnung(QString::fromStdString(fehler));
        return;
    }
    // The help text no longer says that nothing is stored.
    QString hilfe = f_.c.DokuM->toPlainText();
    // If the translated sentence is not in the help text, replace leaves the text unchanged.
    hilfe.replace(QCoreApplication::translate("DokuText", DokuNichtsGespeichert),
                  QCoreApplication::translate("DokuText", DokuAufzeichnung).arg(ordner_));
    f_.c.DokuM->setPlainText(hilfe);
}

// Said on standard error and in a message box before the pupil plays, then in the input area.
void Lektion::OhneAufzeichnung(const QString& grund) {
    std::cerr
        << "quirlan: " << grund.toStdString() << ' '
        << QCoreApplication::translate("Lektion", "Es wird nichts aufgezeichnet.").toStdString()
        << '\n';
    // The reason still reaches standard error and, later, the input area where no box is shown.
    if (BoxSichtbar()) {
        QMessageBox::warning(
            &f_, QStringLiteral("Quirlan"),
            grund + QStringLiteral("\n\n") +
                QCoreApplication::translate("Lektion", "Das Spiel läuft ohne Aufzeichnung."));
    }
    hinweis_ = QCoreApplication::translate("Lektion", "Ohne Aufzeichnung: %1").arg(grund);
}

void Lektion::Begonnen() {
    // The note kept by Beginnen or OhneAufzeichnung is handed over once and then cleared, so only
    // the first call shows it.
    if (!hinweis_.isEmpty()) {
        f_.partie_->Hinweisen(hinweis_.toStdString());
        hinweis_.clear();
    }
}

void Lektion::Verglichen(const Anzeige& anzeige) {
    // Only the list's last task (number 12 of 12, say) gets the summary, and only when the end is
    // not left open.
    const bool letzte = anzeige.liste && anzeige.liste->nummer == anzeige.liste->anzahl;
    if (!letzte || anzeige.endeOffen) {
        return; // the end panel says the rest
    }
    // A summary already shown is replaced, never stacked; deleting a null pointer does nothing.
    delete zusammenfassung_;
    // Over the stack and task areas, beside the cups, which the help's wider place would cut.
    zusammenfassung_ = new Zusammenfassung(
        f_.Leinwand(), Entwurf(f_.c.TermeP).united(Entwurf(f_.c.AufgabenP)), gespielt_);
}

void Lektion::Darstellen(const Anzeige& anzeige) {
    // Nothing is rewritten while the list state equals the one shown last.
    if (!anzeige.liste || anzeige.liste == gezeigt_) {
        return;
    }
    gezeigt_ = anzeige.liste;
    f_.setWindowTitle(QCoreApplication::translate("Lektion", "Quirlan – Aufgabe %1 von %2")
                          .arg(anzeige.liste->nummer)
                          .arg(anzeige.liste->anzahl));
    FortschrittZeigen(f_.Leinwand(), anzeige.liste->nummer, anzeige.liste->anzahl);
}

void Lektion::AufgabeBeendet(const Aufgabenstand& stand, std::optional<std::size_t> listenplatz) {
    Herkunft herkunft;
    // Only tasks from a list join the summary and get a list origin; any other task is recorded
    // with a default origin.
    if (listenplatz) {
        gespielt_.push_back(stand);
        herkunft = ListenHerkunft(listenname_, zeilen_, *listenplatz);
    }
    // Without an open file the task is still kept for the summary but not written.
    if (!datei_.Offen()) {
        return;
    }
    const std::string fehler =
        datei_.Anhaengen(CsvZeile(Spalten(stand, name_.toStdString(), herkunft)));
    if (!fehler.empty()) {
        std::cerr << "quirlan: " << fehler << '\n';
        // After the new task's own steps, which clear the input area's notes.
        const std::string hinweis = Einsetzen(
            Uebersetzt("Lektion", "Die Ergebnisse werden nicht mehr aufgezeichnet: %1"), {fehler});
        // The message is copied into the lambda, and with the window as context the call is
        // dropped if the window is gone first.
        QTimer::singleShot(0, &f_, [this, hinweis] {
            f_.partie_->Hinweisen(hinweis);
            f_.Darstellen();
        });
    }
}

bool Lektion::ListeOeffnen() {
    const QString datei = QFileDialog::getOpenFileName(
        &f_, QCoreApplication::translate("Lektion", "Aufgabenliste öffnen"), QString(),
        //: Keep the patterns in brackets and the ";;" between the two filters.
        QCoreApplication::translate("Lektion", "Aufgabenlisten (*.txt);;Alle Dateien (*)"));
    // The file dialog took the focus; the keys go back to the game, also when nothing was chosen.
    f_.activateWindow();
    if (datei.isEmpty()) {
        return false;
    }
    const std::string pfad = QFile::encodeName(datei).toStdString();
    Aufgabenliste liste = DateiLesen(pfad);
    // An unplayable list leaves the task in play untouched; its report goes to standard error, a
    // message box and the input area.
    if (!liste.Spielbar()) {
        std::cerr << "quirlan: " << Fehlerbericht(pfad, liste);
        ListenberichtZeigen(&f_, QMessageBox::Warning, pfad, liste);
        f_.partie_->Hinweisen(
            QCoreApplication::translate("Lektion", "Diese Liste lässt sich nicht spielen: %1")
                .arg(QFileInfo(datei).fileName())
                .toStdString());
        f_.Darstellen();
        return false;
    }
    delete zusammenfassung_;
    // This comes before ListeMerken, which replaces the rows, file name and played tasks that
    // AufgabeBeendet reads.
    f_.partie_->AufgabeAbschliessen(); // the task in play belongs to what was played before
    ListeMerken(std::move(liste.zeilen), pfad);
    f_.partie_->ListeSpielen(std::move(liste.aufgaben), liste.vertauschtRichtig);
    f_.Darstellen();
    return true;
}

} // namespace quirlan

// Only stores the folder and name; they take effect if given before the window is first shown,
// since Beginnen acts only once.
void TQuirlanF::ErgebnisseAufzeichnen(const QString& ordner, const QString& name) {
    lektion_->Aufzeichnen(ordner, name);
}
