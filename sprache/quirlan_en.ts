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
</TS>
