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
    <name>Baum</name>
    <message>
        <source>Variable %1</source>
        <translation>Variable %1</translation>
    </message>
    <message>
        <source>Zahl %1</source>
        <translation>Number %1</translation>
    </message>
</context>
<context>
    <name>Bauplan</name>
    <message>
        <source>baubar</source>
        <translation>buildable</translation>
    </message>
    <message>
        <source>leerer Term</source>
        <translation>empty term</translation>
    </message>
    <message>
        <source>Leerzeichen am Anfang</source>
        <translation>space at the beginning</translation>
    </message>
    <message>
        <source>Leerzeichen am Ende</source>
        <translation>space at the end</translation>
    </message>
    <message>
        <source>doppeltes Leerzeichen an Stelle %1</source>
        <translation>double space at position %1</translation>
    </message>
    <message>
        <source>„%1“ an Stelle %2 ist keine Variable, keine Zahl, kein Rechenzeichen und keine Klammer (dazwischen steht immer genau ein Leerzeichen)</source>
        <translation>“%1” at position %2 is not a variable, a number, an operator or a bracket (there is always exactly one space between them)</translation>
    </message>
    <message>
        <source>Klammer ohne Gegenstück an Stelle %1</source>
        <translation>bracket without its partner at position %1</translation>
    </message>
    <message>
        <source>so schreibt keine Aktion diesen Term; gebaut heißt er „%1“</source>
        <translation>no action writes the term like this; built, it reads “%1”</translation>
    </message>
    <message>
        <source>so schreibt keine Aktion diesen Term</source>
        <translation>no action writes the term like this</translation>
    </message>
    <message>
        <source>braucht mehr als die drei Plätze Term, Speicher 1 und Speicher 2</source>
        <translation>needs more than the three places Term, Memory 1 and Memory 2</translation>
    </message>
    <message>
        <source>zu lang: mehr als %1 Zeichen</source>
        <translation>too long: more than %1 characters</translation>
    </message>
    <message>
        <source>zu lang: mehr als %1 Rechenschritte</source>
        <translation>too long: more than %1 operations</translation>
    </message>
    <message>
        <source>Gegenzahl</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>Variable eintippen: %1</source>
        <translation>Type variable: %1</translation>
    </message>
    <message>
        <source>Variable übernehmen</source>
        <translation>Take variable</translation>
    </message>
    <message>
        <source>positive Zahl eintippen: %1</source>
        <translation>Type positive number: %1</translation>
    </message>
    <message>
        <source>Zahl übernehmen</source>
        <translation>Take number</translation>
    </message>
    <message>
        <source>Summe</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Differenz</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Produkt</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Quotient</source>
        <translation>Quotient</translation>
    </message>
    <message>
        <source>Potenz</source>
        <translation>Power</translation>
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
    <name>Unterschied</name>
    <message>
        <source>eine Summe %1</source>
        <translation>a sum %1</translation>
    </message>
    <message>
        <source>In der Summe</source>
        <translation>In the sum</translation>
    </message>
    <message>
        <source>eine Differenz %1</source>
        <translation>a difference %1</translation>
    </message>
    <message>
        <source>In der Differenz</source>
        <translation>In the difference</translation>
    </message>
    <message>
        <source>ein Produkt %1</source>
        <translation>a product %1</translation>
    </message>
    <message>
        <source>Im Produkt</source>
        <translation>In the product</translation>
    </message>
    <message>
        <source>ein Quotient %1</source>
        <translation>a quotient %1</translation>
    </message>
    <message>
        <source>Im Quotienten</source>
        <translation>In the quotient</translation>
    </message>
    <message>
        <source>eine Potenz %1</source>
        <translation>a power %1</translation>
    </message>
    <message>
        <source>In der Potenz</source>
        <translation>In the power</translation>
    </message>
    <message>
        <source>%1 stehen die beiden Teile vertauscht: %2 hat zwar denselben Wert wie %3, ist aber nicht derselbe Term.</source>
        <translation>%1, the two parts are swapped: %2 has the same value as %3, but it is not the same term.</translation>
    </message>
    <message>
        <source>%1 stehen die beiden Teile vertauscht: %2 hat einen anderen Wert als %3.</source>
        <translation>%1, the two parts are swapped: %2 has a different value from %3.</translation>
    </message>
    <message>
        <source>Es wird anders zusammengefasst: In der Aufgabe wird zuerst %1 gebildet, in deinem Term zuerst %2.</source>
        <translation>The parts are grouped differently: the task builds %1 first, your term builds %2 first.</translation>
    </message>
    <message>
        <source>Die Gegenzahl gehört zu einem anderen Teil: In der Aufgabe zu %1, in deinem Term zu %2.</source>
        <translation>The negative belongs to another part: in the task to %1, in your term to %2.</translation>
    </message>
    <message>
        <source>In der Aufgabe steht die Gegenzahl %1, in deinem Term nur %2.</source>
        <translation>The task has the negative %1, your term only %2.</translation>
    </message>
    <message>
        <source>In deinem Term steht die Gegenzahl %1, in der Aufgabe nur %2.</source>
        <translation>Your term has the negative %1, the task only %2.</translation>
    </message>
    <message>
        <source>An dieser Stelle steht in der Aufgabe %1, in deinem Term %2.</source>
        <translation>At this point, the task has %1 and your term has %2.</translation>
    </message>
    <message>
        <source>In der Aufgabe steht %1, in deinem Term %2.</source>
        <translation>The task has %1, your term has %2.</translation>
    </message>
    <message>
        <source>die Gegenzahl davon</source>
        <translation>its negative</translation>
    </message>
    <message>
        <source>%1 davor</source>
        <translation>%1 before it</translation>
    </message>
    <message>
        <source>%1 dahinter</source>
        <translation>%1 after it</translation>
    </message>
    <message>
        <source>%1 davor und %2 dahinter</source>
        <translation>%1 before it and %2 after it</translation>
    </message>
    <message>
        <source>Im Term (Arbeitsfeld) steht noch nichts. Gebaut werden soll %1.</source>
        <translation>There is nothing in the term (working field) yet. The task is to build %1.</translation>
    </message>
    <message>
        <source>Dein Term %1 ist erst ein Teil der Aufgabe. Es fehlt noch %2.</source>
        <translation>Your term %1 is only a part of the task. Still missing: %2.</translation>
    </message>
    <message>
        <source>Dein Term %1 ist nicht die Aufgabe.</source>
        <translation>Your term %1 is not the task.</translation>
    </message>
    <message>
        <source>In deinem Term steckt die Aufgabe %1, aber er hat noch mehr: %2.</source>
        <translation>Your term contains the task %1, but it has more: %2.</translation>
    </message>
</context>
<context>
    <name>Zitat</name>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
</context>
</TS>
