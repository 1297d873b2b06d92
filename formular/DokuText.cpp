/*
 * Supplies the help text shown in the help panel's memo, plus two versions of its sentence about
 * storing. The help text is one raw string literal, so its quotes, blank lines, the spaces that
 * align the "->" column of the build plans and the trailing space all reach the string exactly as
 * typed, with no escapes to keep up. Each string is wrapped in QUIRLAN_TEXT under the context
 * "DokuText", the same context Formularzeile::Kontext() picks for the memo row that shows
 * DokuText. DokuNichtsGespeichert repeats word for word the first sentence of the help text's
 * "Hinweise" paragraph, which is the sentence the recording version stands in for, so a change to
 * that sentence belongs in both places.
 */
#include "DokuText.h"

#include "texte/Texte.h"

namespace quirlan {

// Paragraphs are single lines; the memo wraps them at its width. The build plans keep their "->"
// column aligned by spaces, and the line "- Variable eintippen: b " ends in a space on purpose.
const char DokuText[] = QUIRLAN_TEXT("DokuText", R"doku("Quirlan zu Wendrin"

Deine Aufgabe: Baue die Terme nach, die dir der Computer zeigt. Dabei wird nichts ausgerechnet und nichts vereinfacht. Das klingt leicht, und am Anfang ist es das auch. Aber Achtung: Der Term soll nicht abgeschrieben, sondern wirklich gebaut werden.

Unten links findest du die Knöpfe, mit denen du Variablen und Zahlen eintippst. Darüber stehen die "Aktionen", zum Beispiel die Bildung der Summe oder der Differenz. Einen Knopf für Klammern gibt es nicht: Die Klammern setzt der Computer selbst.

Die einzige Besonderheit: Bei einer Summe a+b werden zuerst beide Summanden eingegeben und erst danach die Rechenart. So wird a+b gebaut:

- Variable eintippen: a
- Variable übernehmen           -> a
- Variable eintippen: b 
- Variable übernehmen           -> a, b
- Summe                         -> a+b

Das Übernehmen geschieht auch automatisch, wenn du die Eingabetaste (Enter) drückst. Danach klickst du auf "Terme vergleichen" (dieser Knopf liegt im Moment noch unter diesem Text versteckt) und bekommst Punkte.

So wird (-3+7)*5 gebaut ("*" bedeutet "mal", "^" steht für Potenzen):

- positive Zahl eingeben: 3
- Zahl übernehmen               -> 3
- Gegenzahl                     -> -3
- positive Zahl eingeben: 7
- Zahl übernehmen               -> -3, 7
- Summe                         -> -3+7
- positive Zahl eingeben: 5
- Zahl übernehmen               -> -3+7, 5
- Produkt                       -> (-3+7)*5

Die Klammern werden automatisch gesetzt, weil die Summe zuerst gebildet wurde.

So wird -3+7*5 gebaut (Punktrechnung geht vor Strichrechnung). Die Eingaben bleiben in der Reihenfolge, in der sie im Term stehen:

- positive Zahl eingeben: 3
- Zahl übernehmen               -> 3
- Gegenzahl                     -> -3
- positive Zahl eingeben: 7
- Zahl übernehmen               -> -3, 7
- positive Zahl eingeben: 5
- Zahl übernehmen               -> -3, 7, 5
- Produkt                       -> -3, 7*5
- Summe                         -> -3+7*5

Im Spiel stehen diese Terme mit Leerzeichen, und eine negative Zahl steht in Klammern: "a + b", "( ( -3 ) + 7 ) * 5" und "( -3 ) + 7 * 5".

Anders als beim Taschenrechner überschreibt eine neue Eingabe "Term" und "Speicher 1" nicht, sondern schiebt sie weiter: Jede Eingabe wird auf einen Stapel (einen Turm) gelegt, und die zweite und dritte Eingabe können vor der ersten wieder heruntergenommen werden.

"Gegenzahl" wirkt immer auf den aktuellen Term. Summe, Differenz, Produkt, Quotient und Potenz werden immer aus "Term" und "Speicher 1" gebildet, und das Ergebnis steht danach in "Term".

Die Tausch-Aktionen ("Term <-> Speicher 1" und die anderen) brauchst du nur, wenn du ungeschickt gebaut hast. Sie kosten einen kleinen Punktabzug, ebenso "Letzte Aktion widerrufen" und "Terme löschen", wenn du neu anfangen willst.

Das ist gewöhnungsbedürftig, aber einfacher, als es klingt. Wenn du in diesen Text klickst, verschwindet er; der Knopf "Doku-Text" oben rechts holt ihn wieder hervor.

-------------------------------------------------------------------
Hintergrund-Information:
Diese Art der Eingabe heißt umgekehrte polnische Notation (UPN). Sie dient dazu, den Aufbau von Termen zu verstehen und einzuüben. Damit verbindet sich die Hoffnung, dass später ein typischer Fehler seltener wird: das falsche Kürzen in Bruchtermen mit Zählern wie a+b*c. Wer solch einen Term selbst gebaut hat, erinnert sich, dass er am Ende eine Summe ist und kein Produkt, und aus Summen kürzt man nicht.
-------------------------------------------------------------------
Hinweise:
Quirlan speichert nichts. Jedes Spiel beginnt mit 0 Punkten; je mehr Punkte, desto höher das Level und desto größer die Aufgaben. Wer Level 6 erreicht, hat das Spiel gewonnen.
Viel Spaß beim Quirlen!

Tipps: Wenn du nicht weiterweißt, drücke H oder klicke mit der rechten Maustaste auf die Terme oder die Aufgabe und wähle "Tipp". Quirlan zeigt dir den nächsten Schritt; das kostet Punkte wie "Letzte Aktion widerrufen". Nach dem Vergleich baut "Zeig's mir" (Taste M oder dasselbe Menü) die Aufgabe vor, und nach "nein!" steht unten, was an deinem Term anders ist und ob er wenigstens denselben Wert hat wie die Aufgabe. Mit B (oder im selben Menü: "Baum zeigen") siehst du rechts die Aufgabe und deine Terme als Bäume: was du schon richtig gebaut hast, ist grün, und nach "nein!" ist die Stelle rot umrandet, die anders ist.

Wenn du die Schrift schlecht lesen kannst, drücke K (oder wähle im selben Menü "Hoher Kontrast"): Dann stehen alle Texte kräftiger auf dunklem Grund, die Terme werden größer, und was gerade nicht geht, ist durchgestrichen. Mit F11 füllt das Fenster den ganzen Bildschirm, etwa für einen Beamer, und alles wird größer; F11 noch einmal holt es zurück.

Im selben Menü schreibt "Schulschrift: · und −" die Terme wie im Schulbuch: mit · für mal und − für minus.)doku");

// Without a record the help text stays as it is; with one, its sentence about storing says what
// is kept, where and for whom.
const char DokuNichtsGespeichert[] = QUIRLAN_TEXT("DokuText", "Quirlan speichert nichts.");
// The sentence used while results are recorded is written as three adjacent literals that the
// compiler joins into one string before the macro's result is used. "%1" marks where the folder
// goes and has to survive translation unchanged. The German quotation marks around it and the
// umlauts are multibyte UTF-8 characters, so the string must be handled as UTF-8 and not byte by
// byte. It lists what each line per task holds: name, task, the pupil's term, whether it was
// right, points, hints and time.
const char DokuAufzeichnung[] = QUIRLAN_TEXT(
    "DokuText",
    "Quirlan zeichnet in diesem Spiel deine Ergebnisse auf: für jede Aufgabe eine Zeile mit "
    "deinem Namen, der Aufgabe, deinem Term, ob er richtig war, den Punkten, Tipps und der Zeit. "
    "Sie steht in einer Datei im Ordner „%1“, für deine Lehrerin oder deinen Lehrer; Quirlan "
    "schickt nichts ins Internet.");

} // namespace quirlan
