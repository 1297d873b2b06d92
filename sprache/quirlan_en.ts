<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Antwort</name>
    <message>
        <source>Aufruf: quirlan [Optionen] [DATEI]

Startet das Lernspiel Quirlan. Ohne Optionen stellt das Spiel seine Aufgaben
selbst.

  DATEI                 wie --aufgaben DATEI
      --aufgaben DATEI  spielt die Aufgaben aus DATEI der Reihe nach: eine
                        Aufgabe je Zeile, als UTF-8-Text; leere Zeilen und
                        Zeilen, die mit # beginnen, zählen nicht
      --pruefen         nur mit einer DATEI: prüft die Liste, ohne das Spiel
                        zu starten; Rückgabewert 0, wenn sich jede Aufgabe
                        bauen und ganz zeigen lässt, sonst 2
      --korrigiert      nur mit --pruefen: schreibt die Liste auf die
                        Standardausgabe, jede Zeile mit sicherer Korrektur
                        korrigiert
      --ergebnisse ORDNER
                        schreibt die Ergebnisse jeder Aufgabe in eine Datei
                        in ORDNER
      --name NAME       der Name für die Ergebnisse; ohne ihn fragt das
                        Spiel danach
      --level N         beginnt bei Level N (1 bis 5) mit dessen Punkten
      --vollbild        zeigt das Fenster auf dem ganzen Bildschirm
      --kontrast        zeigt das Fenster in hohem Kontrast
      --sprache de|en   Deutsch oder Englisch; ohne die Option gilt die Sprache
                        des Systems (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
  -h, --hilfe           diese Hilfe
      --version         zeigt die Version

Dazu nimmt quirlan die Optionen von Qt, etwa -platform offscreen, -style fusion
oder -reverse.

Beispiele:
  quirlan klasse7b.txt --pruefen
  quirlan klasse7b.txt --pruefen --korrigiert &gt; klasse7b-neu.txt
  quirlan klasse7b.txt
</source>
        <translation>Usage: quirlan [options] [FILE]

Starts the learning game Quirlan. Without options the game sets its own
tasks.

  FILE                  as --aufgaben FILE
      --aufgaben FILE   plays the tasks in FILE in their order: one task per
                        line, as UTF-8 text; empty lines and lines that
                        begin with # do not count
      --pruefen         only with a FILE: checks the list without starting
                        the game; exit code 0 when every task can be built
                        and shown whole, else 2
      --korrigiert      only with --pruefen: writes the list to standard
                        output, each line with a sure correction corrected
      --ergebnisse FOLDER
                        writes the results of every task into a file in
                        FOLDER
      --name NAME       the name for the results; without it the game asks
                        for one
      --level N         starts at level N (1 to 5) with its points
      --vollbild        shows the window on the whole screen
      --kontrast        shows the window in high contrast
      --sprache de|en   German or English; without the option the system&apos;s
                        language counts (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
  -h, --hilfe           this help
      --version         shows the version

quirlan also takes Qt&apos;s options, such as -platform offscreen, -style fusion
or -reverse.

Examples:
  quirlan class7b.txt --pruefen
  quirlan class7b.txt --pruefen --korrigiert &gt; class7b-new.txt
  quirlan class7b.txt
</translation>
    </message>
    <message>
        <source>Die Aufgabenliste „%1“ lässt sich nicht spielen:</source>
        <translation>The task list “%1” cannot be played:</translation>
    </message>
    <message>
        <source>… und %1 weitere Meldung</source>
        <translation>… and %1 more message</translation>
    </message>
    <message>
        <source>… und %1 weitere Meldungen</source>
        <translation>… and %1 more messages</translation>
    </message>
    <message>
        <source>Hilfe: quirlan --hilfe</source>
        <translation>Help: quirlan --hilfe</translation>
    </message>
    <message>
        <source>Warnung: %1</source>
        <translation>Warning: %1</translation>
    </message>
    <message>
        <source>Die Aufgabenliste „%1“ ist in Ordnung: %2 Aufgabe, sie lässt sich bauen.</source>
        <translation>The task list “%1” is fine: %2 task, and it can be built.</translation>
    </message>
    <message>
        <source>Die Aufgabenliste „%1“ ist in Ordnung: %2 Aufgaben, jede lässt sich bauen.</source>
        <translation>The task list “%1” is fine: %2 tasks, and each can be built.</translation>
    </message>
</context>
<context>
    <name>Befehlszeile</name>
    <message>
        <source>die Datei</source>
        <translation>the file</translation>
    </message>
    <message>
        <source>der Ordner</source>
        <translation>the folder</translation>
    </message>
    <message>
        <source>der Name</source>
        <translation>the name</translation>
    </message>
    <message>
        <source>die Zahl von 1 bis 5</source>
        <translation>the number from 1 to 5</translation>
    </message>
    <message>
        <source>de oder en</source>
        <translation>de or en</translation>
    </message>
    <message>
        <source>Die Option %1 steht mehr als einmal da.</source>
        <translation>The option %1 is given more than once.</translation>
    </message>
    <message>
        <source>Bei %1 fehlt %2.</source>
        <translation>%1 is missing %2.</translation>
    </message>
    <message>
        <source>Die Aufgabenliste steht mehr als einmal da.</source>
        <translation>The task list is given more than once.</translation>
    </message>
    <message>
        <source>--sprache nimmt de oder en, nicht „%1“.</source>
        <translation>--sprache takes de or en, not “%1”.</translation>
    </message>
    <message>
        <source>--level nimmt eine Zahl von 1 bis 5, nicht „%1“.</source>
        <translation>--level takes a number from 1 to 5, not “%1”.</translation>
    </message>
    <message>
        <source>Die Option %1 nimmt keinen Wert.</source>
        <translation>The option %1 takes no value.</translation>
    </message>
    <message>
        <source>Unbekannte Option %1.</source>
        <translation>Unknown option %1.</translation>
    </message>
    <message>
        <source>Ein Argument ist leer; eine Aufgabenliste braucht einen Dateinamen.</source>
        <translation>An argument is empty; a task list needs a file name.</translation>
    </message>
    <message>
        <source>Unerwartetes Argument „%1“; es geht nur eine Aufgabenliste.</source>
        <translation>Unexpected argument “%1”; only one task list can be given.</translation>
    </message>
    <message>
        <source>--pruefen geht nur zusammen mit einer Aufgabenliste.</source>
        <translation>--pruefen only works together with a task list.</translation>
    </message>
    <message>
        <source>--korrigiert geht nur zusammen mit --pruefen.</source>
        <translation>--korrigiert only works together with --pruefen.</translation>
    </message>
</context>
<context>
    <name>DokuText</name>
    <message>
        <source>&quot;Quirlan zu Wendrin&quot;

Deine Aufgabe: Baue die Terme nach, die dir der Computer zeigt. Dabei wird nichts ausgerechnet und nichts vereinfacht. Das klingt leicht, und am Anfang ist es das auch. Aber Achtung: Der Term soll nicht abgeschrieben, sondern wirklich gebaut werden.

Unten links findest du die Knöpfe, mit denen du Variablen und Zahlen eintippst. Darüber stehen die &quot;Aktionen&quot;, zum Beispiel die Bildung der Summe oder der Differenz. Einen Knopf für Klammern gibt es nicht: Die Klammern setzt der Computer selbst.

Die einzige Besonderheit: Bei einer Summe a+b werden zuerst beide Summanden eingegeben und erst danach die Rechenart. So wird a+b gebaut:

- Variable eintippen: a
- Variable übernehmen           -&gt; a
- Variable eintippen: b 
- Variable übernehmen           -&gt; a, b
- Summe                         -&gt; a+b

Das Übernehmen geschieht auch automatisch, wenn du die Eingabetaste (Enter) drückst. Danach klickst du auf &quot;Terme vergleichen&quot; (dieser Knopf liegt im Moment noch unter diesem Text versteckt) und bekommst Punkte.

So wird (-3+7)*5 gebaut (&quot;*&quot; bedeutet &quot;mal&quot;, &quot;^&quot; steht für Potenzen):

- positive Zahl eingeben: 3
- Zahl übernehmen               -&gt; 3
- Gegenzahl                     -&gt; -3
- positive Zahl eingeben: 7
- Zahl übernehmen               -&gt; -3, 7
- Summe                         -&gt; -3+7
- positive Zahl eingeben: 5
- Zahl übernehmen               -&gt; -3+7, 5
- Produkt                       -&gt; (-3+7)*5

Die Klammern werden automatisch gesetzt, weil die Summe zuerst gebildet wurde.

So wird -3+7*5 gebaut (Punktrechnung geht vor Strichrechnung). Die Eingaben bleiben in der Reihenfolge, in der sie im Term stehen:

- positive Zahl eingeben: 3
- Zahl übernehmen               -&gt; 3
- Gegenzahl                     -&gt; -3
- positive Zahl eingeben: 7
- Zahl übernehmen               -&gt; -3, 7
- positive Zahl eingeben: 5
- Zahl übernehmen               -&gt; -3, 7, 5
- Produkt                       -&gt; -3, 7*5
- Summe                         -&gt; -3+7*5

Anders als beim Taschenrechner überschreibt eine neue Eingabe &quot;Term&quot; und &quot;Speicher 1&quot; nicht, sondern schiebt sie weiter: Jede Eingabe wird auf einen Stapel (einen Turm) gelegt, und die zweite und dritte Eingabe können vor der ersten wieder heruntergenommen werden.

&quot;Gegenzahl&quot; wirkt immer auf den aktuellen Term. Summe, Differenz, Produkt, Quotient und Potenz werden immer aus &quot;Term&quot; und &quot;Speicher 1&quot; gebildet, und das Ergebnis steht danach in &quot;Term&quot;.

Die Tausch-Aktionen (&quot;Term &lt;-&gt; Speicher 1&quot; und die anderen) brauchst du nur, wenn du ungeschickt gebaut hast. Sie kosten einen kleinen Punktabzug, ebenso &quot;Letzte Aktion widerrufen&quot; und &quot;Terme löschen&quot;, wenn du neu anfangen willst.

Das ist gewöhnungsbedürftig, aber einfacher, als es klingt. Wenn du in diesen Text klickst, verschwindet er; der Knopf &quot;Doku-Text&quot; oben rechts holt ihn wieder hervor.

-------------------------------------------------------------------
Hintergrund-Information:
Diese Art der Eingabe heißt umgekehrte polnische Notation (UPN). Sie dient dazu, den Aufbau von Termen zu verstehen und einzuüben. Damit verbindet sich die Hoffnung, dass später ein typischer Fehler seltener wird: das falsche Kürzen in Bruchtermen mit Zählern wie a+b*c. Wer solch einen Term selbst gebaut hat, erinnert sich, dass er am Ende eine Summe ist und kein Produkt, und aus Summen kürzt man nicht.
-------------------------------------------------------------------
Hinweise:
Quirlan speichert nichts. Jedes Spiel beginnt mit 0 Punkten; je mehr Punkte, desto höher das Level und desto größer die Aufgaben. Wer Level 6 erreicht, hat das Spiel gewonnen.
Viel Spaß beim Quirlen!

Tipps: Wenn du nicht weiterweißt, drücke H oder klicke mit der rechten Maustaste auf die Terme oder die Aufgabe und wähle &quot;Tipp&quot;. Quirlan zeigt dir den nächsten Schritt; das kostet Punkte wie &quot;Letzte Aktion widerrufen&quot;. Nach dem Vergleich baut &quot;Zeig&apos;s mir&quot; (Taste M oder dasselbe Menü) die Aufgabe vor, und nach &quot;nein!&quot; steht unten, was an deinem Term anders ist. Mit B (oder im selben Menü: &quot;Baum zeigen&quot;) siehst du rechts die Aufgabe und deine Terme als Bäume: was du schon richtig gebaut hast, ist grün, und nach &quot;nein!&quot; ist die Stelle rot umrandet, die anders ist.</source>
        <translation>&quot;Quirlan for Wendrin&quot;

Your task: Rebuild the terms that the computer shows you. Nothing is worked out and nothing is simplified. That sounds easy, and at the start it is. But watch out: don&apos;t just copy the term, really build it.

At the bottom left you find the buttons for typing variables and numbers. Above them are the &quot;actions&quot;, for example making the sum or the difference. There is no button for brackets: the computer sets the brackets itself.

The one special thing: for a sum a+b you first enter both parts of the sum, and only then the operation. This is how a+b is built:

- Type a variable: a
- Take variable                 -&gt; a
- Type a variable: b 
- Take variable                 -&gt; a, b
- Sum                           -&gt; a+b

Taking it over also happens by itself when you press the Enter key. Then you click &quot;Compare terms&quot; (this button is still hidden under this text for now) and get points.

This is how (-3+7)*5 is built (&quot;*&quot; means &quot;times&quot;, &quot;^&quot; stands for powers):

- Type a positive number: 3
- Take number                   -&gt; 3
- Negative                      -&gt; -3
- Type a positive number: 7
- Take number                   -&gt; -3, 7
- Sum                           -&gt; -3+7
- Type a positive number: 5
- Take number                   -&gt; -3+7, 5
- Product                       -&gt; (-3+7)*5

The brackets are set automatically because the sum was made first.

This is how -3+7*5 is built (multiplication and division come before addition and subtraction). The entries stay in the order in which they stand in the term:

- Type a positive number: 3
- Take number                   -&gt; 3
- Negative                      -&gt; -3
- Type a positive number: 7
- Take number                   -&gt; -3, 7
- Type a positive number: 5
- Take number                   -&gt; -3, 7, 5
- Product                       -&gt; -3, 7*5
- Sum                           -&gt; -3+7*5

Unlike on a calculator, a new entry does not overwrite &quot;Term&quot; and &quot;Memory 1&quot; but pushes them on: every entry is laid on a stack (a tower), and the second and third entries can be taken down again before the first.

&quot;Negative&quot; always works on the current term. Sum, difference, product, quotient and power are always made from &quot;Term&quot; and &quot;Memory 1&quot;, and the result is then in &quot;Term&quot;.

You only need the swap actions (&quot;Term &lt;-&gt; Memory 1&quot; and the others) if you have built clumsily. They cost a few points, and so do &quot;Undo last action&quot; and &quot;Clear terms&quot; when you want to start again.

This takes some getting used to, but it is easier than it sounds. When you click into this text, it disappears; the button &quot;Help text&quot; at the top right brings it back.

-------------------------------------------------------------------
Background information:
This way of entering is called reverse Polish notation (RPN). It helps you to understand and practice how terms are built. The hope is that a typical mistake becomes rarer later on: wrong canceling in fractions with numerators like a+b*c. If you have built such a term yourself, you remember that in the end it is a sum and not a product, and you don&apos;t cancel out of sums.
-------------------------------------------------------------------
Notes:
Quirlan saves nothing. Every game starts with 0 points; the more points, the higher the level and the bigger the tasks. If you reach level 6, you have won the game.
Have fun with Quirlan!

Tips: If you are stuck, press H or right-click the terms or the task and choose &quot;Tip&quot;. Quirlan shows you the next step; that costs points like &quot;Undo last action&quot;. After the comparison, &quot;Show me&quot; (key M or the same menu) builds the task for you, and after &quot;no!&quot; the bottom of the window says what is different about your term. With B (or in the same menu: &quot;Show tree&quot;) you see the task and your terms as trees on the right: what you have already built right is green, and after &quot;no!&quot; the place that is different has a red frame.</translation>
    </message>
</context>
<context>
    <name>Eingabe</name>
    <message>
        <source>Bitte eintippen!</source>
        <translation>Please type it in!</translation>
    </message>
    <message>
        <source>Unzulässige Eingabe!</source>
        <translation>Invalid input!</translation>
    </message>
</context>
<context>
    <name>Hinweis</name>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>Quirlanu</name>
    <message>
        <source>Quirlan</source>
        <translation>Quirlan</translation>
    </message>
</context>
<context>
    <name>Spielablauf</name>
    <message>
        <source>ja!</source>
        <translation>yes!</translation>
    </message>
    <message>
        <source>nein!</source>
        <translation>no!</translation>
    </message>
    <message>
        <source>Puh, es ist genug!</source>
        <translation>Phew, that&apos;s enough!</translation>
    </message>
    <message>
        <source>Ich gebs auf!</source>
        <translation>I give up!</translation>
    </message>
    <message>
        <source>Du hast mich geschafft!</source>
        <translation>You&apos;ve beaten me!</translation>
    </message>
</context>
<context>
    <name>Steuerelemente</name>
    <message>
        <source>zu Wendrin...</source>
        <translation>for Wendrin...</translation>
    </message>
    <message>
        <source>Punkte:</source>
        <translation>Points:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>Dieser Term soll gebaut werden:</source>
        <translation>Build this term:</translation>
    </message>
    <message>
        <source>neue &amp;Aufgabe</source>
        <translation>New t&amp;ask</translation>
    </message>
    <message>
        <source>&amp;Terme vergleichen</source>
        <translation>Compare &amp;terms</translation>
    </message>
    <message>
        <source>Speicher 2</source>
        <translation>Memory 2</translation>
    </message>
    <message>
        <source>Speicher 1</source>
        <translation>Memory 1</translation>
    </message>
    <message>
        <source>Term (Arbeitsfeld)</source>
        <translation>Term (working field)</translation>
    </message>
    <message>
        <source>positive &amp;Zahl eintippen</source>
        <translation>Type a positive number (&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Variable eintippen</source>
        <translation>Type a &amp;variable</translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Variable übernehmen</source>
        <translation>Take variable</translation>
    </message>
    <message>
        <source>Zahl übernehmen</source>
        <translation>Take number</translation>
    </message>
    <message>
        <source>&amp;Summe</source>
        <translation>&amp;Sum</translation>
    </message>
    <message>
        <source>&amp;Differenz</source>
        <translation>&amp;Difference</translation>
    </message>
    <message>
        <source>&amp;Produkt</source>
        <translation>&amp;Product</translation>
    </message>
    <message>
        <source>&amp;Quotient</source>
        <translation>&amp;Quotient</translation>
    </message>
    <message>
        <source>P&amp;otenz</source>
        <translation>P&amp;ower</translation>
    </message>
    <message>
        <source>Term &lt;-&gt; Speicher 1</source>
        <translation>Term &lt;-&gt; Memory 1</translation>
    </message>
    <message>
        <source>Speicher 1 &lt;-&gt; Speicher 2</source>
        <translation>Memory 1 &lt;-&gt; Memory 2</translation>
    </message>
    <message>
        <source>Term &lt;-&gt; Speicher 2</source>
        <translation>Term &lt;-&gt; Memory 2</translation>
    </message>
    <message>
        <source>Letzte Aktion widerrufen</source>
        <translation>Undo last action</translation>
    </message>
    <message>
        <source>&amp;Gegenzahl: Term -&gt; -Term</source>
        <translation>Ne&amp;gative: Term -&gt; -Term</translation>
    </message>
    <message>
        <source>Terme löschen</source>
        <translation>Clear terms</translation>
    </message>
    <message>
        <source>Programm-Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Doku-Text</source>
        <translation>Help text</translation>
    </message>
</context>
<context>
    <name>Zugang</name>
    <message>
        <source>Term (Arbeitsfeld)</source>
        <translation>Term (working field)</translation>
    </message>
    <message>
        <source>Speicher 1</source>
        <translation>Memory 1</translation>
    </message>
    <message>
        <source>Speicher 2</source>
        <translation>Memory 2</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Ergebnis des Vergleichs</source>
        <translation>Result of the comparison</translation>
    </message>
    <message>
        <source>keine Pokale</source>
        <translation>no cups</translation>
    </message>
    <message>
        <source>1 Pokal</source>
        <translation>1 cup</translation>
    </message>
    <message>
        <source>%1 Pokale</source>
        <translation>%1 cups</translation>
    </message>
</context>
</TS>
