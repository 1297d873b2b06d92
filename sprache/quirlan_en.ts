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
    <name>Auswertung</name>
    <message>
        <source>Aufruf: quirlan-auswertung [Optionen] ORDNER

Liest alle Protokolle, die Quirlan im ORDNER und in den Ordnern darunter
geschrieben hat, und druckt je Schüler eine Zeile: Aufgaben, richtig, falsch,
Tipps und Zeit. Protokolle verschiedener Aufgabenlisten stehen getrennt.

      --html DATEI  schreibt dazu eine druckbare Übersicht als HTML-Seite:
                    die Schüler und je Aufgabe, wie viele sie beim ersten
                    Versuch richtig hatten, die häufigsten Fehler und die
                    Tipps; die schwersten Aufgaben zuerst
      --csv DATEI   schreibt dazu alle Zeilen in eine Datei für die
                    Tabellenkalkulation
      --sprache de|en
                    Deutsch oder Englisch; ohne die Option gilt die Sprache
                    des Systems (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
  -h, --hilfe       diese Hilfe
      --version     zeigt die Version

Beispiele:
  quirlan-auswertung ergebnisse/7b
  quirlan-auswertung --html 7b.html --csv 7b.csv ergebnisse/7b

Rückgabewert: 0 fertig, 1 nichts auszuwerten, 2 falsche Angaben,
3 eine Ausgabe ließ sich nicht schreiben (etwa weil der Datenträger voll ist).
</source>
        <translation>Usage: quirlan-auswertung [options] FOLDER

Reads every record that Quirlan wrote in FOLDER and in the folders below it,
and prints one line per pupil: tasks, right, wrong, tips and time. Records of
different task lists stand apart.

      --html FILE   also writes a printable overview as an HTML page: the
                    pupils and, for each task, how many got it right at the
                    first try, the most frequent mistakes and the tips; the
                    hardest tasks first
      --csv FILE    also writes every line into one file for a spreadsheet
      --sprache de|en
                    German or English; without the option the system&apos;s
                    language counts (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
  -h, --hilfe       this help
      --version     shows the version

Examples:
  quirlan-auswertung results/7b
  quirlan-auswertung --html 7b.html --csv 7b.csv results/7b

Exit code: 0 done, 1 nothing to evaluate, 2 wrong arguments,
3 an output could not be written (for example because the disk is full).
</translation>
    </message>
    <message>
        <source>Hilfe: quirlan-auswertung --hilfe</source>
        <translation>Help: quirlan-auswertung --hilfe</translation>
    </message>
    <message>
        <source>Bei %1 fehlt die Datei.</source>
        <translation>%1 is missing the file.</translation>
    </message>
    <message>
        <source>Bei --sprache fehlt de oder en.</source>
        <translation>--sprache is missing de or en.</translation>
    </message>
    <message>
        <source>--sprache nimmt de oder en, nicht „%1“.</source>
        <translation>--sprache takes de or en, not “%1”.</translation>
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
        <source>Es geht nur ein Ordner auf einmal, nicht auch &quot;%1&quot;.</source>
        <translation>Only one folder at a time, not also &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Welcher Ordner? Der Ordner mit den Protokollen fehlt.</source>
        <translation>Which folder? The folder with the records is missing.</translation>
    </message>
    <message>
        <source>Den Ordner %1 gibt es nicht.</source>
        <translation>The folder %1 does not exist.</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner.</source>
        <translation>%1 is not a folder.</translation>
    </message>
    <message>
        <source>--html und --csv nennen dieselbe Datei.</source>
        <translation>--html and --csv name the same file.</translation>
    </message>
    <message>
        <source>Die Datei %1 ließ sich nicht schreiben (gibt es den Ordner, und ist Platz auf dem Datenträger?).</source>
        <translation>The file %1 could not be written (does the folder exist, and is there space on the disk?).</translation>
    </message>
    <message>
        <source>Der Ordner %1 ist leer: es gibt nichts auszuwerten.</source>
        <translation>The folder %1 is empty: there is nothing to evaluate.</translation>
    </message>
    <message>
        <source>Im Ordner %1 ist kein Quirlan-Protokoll: es gibt nichts auszuwerten.</source>
        <translation>The folder %1 holds no Quirlan record: there is nothing to evaluate.</translation>
    </message>
    <message>
        <source>Die Protokolle im Ordner %1 halten noch keine Aufgabe: es gibt nichts auszuwerten.</source>
        <translation>The records in the folder %1 hold no task yet: there is nothing to evaluate.</translation>
    </message>
    <message>
        <source>Die Ausgabe ließ sich nicht schreiben (ist der Datenträger voll?).</source>
        <translation>The output could not be written (is the disk full?).</translation>
    </message>
    <message>
        <source>%1 ist ein Protokoll im Ordner und wird nicht überschrieben: bitte die Ausgabe woanders speichern.</source>
        <translation>%1 is a record in the folder and is not overwritten: please save the output somewhere else.</translation>
    </message>
    <message>
        <source>%1 Zeile stand mehrmals im Ordner (etwa in einer zusammengeführten Datei) und zählt nur einmal.</source>
        <translation>%1 line was in the folder more than once (for example in a merged file) and counts only once.</translation>
    </message>
    <message>
        <source>%1 Zeilen standen mehrmals im Ordner (etwa in einer zusammengeführten Datei) und zählen nur einmal.</source>
        <translation>%1 lines were in the folder more than once (for example in a merged file) and count only once.</translation>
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
    <name>Ordner</name>
    <message>
        <source>%1 ließ sich nicht lesen und wird übersprungen.</source>
        <translation>%1 could not be read and is skipped.</translation>
    </message>
    <message>
        <source>%1 ist kein Quirlan-Protokoll und wird übersprungen.</source>
        <translation>%1 is not a Quirlan record and is skipped.</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Der Ordner %1 ließ sich nicht ganz lesen: %2.</source>
        <translation>The folder %1 could not be read completely: %2.</translation>
    </message>
    <message>
        <source>%1 verweist auf einen Ordner und wird nicht gelesen.</source>
        <translation>%1 links to a folder and is not read.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei und wird übersprungen.</source>
        <translation>%1 is not a regular file and is skipped.</translation>
    </message>
</context>
<context>
    <name>Protokoll</name>
    <message>
        <source>Zeile %1 hat %2 statt %3 Feldern und zählt nicht.</source>
        <translation>Line %1 has %2 instead of %3 fields and does not count.</translation>
    </message>
    <message>
        <source>Zeile %1 hat kein Urteil ja, nein oder offen und zählt nicht.</source>
        <translation>Line %1 has no verdict ja, nein or offen and does not count.</translation>
    </message>
    <message>
        <source>Zeile %1 hat keine Zahl bei Tipps und zählt nicht.</source>
        <translation>Line %1 has no number in the column Tipps and does not count.</translation>
    </message>
    <message>
        <source>Zeile %1 hat keine Zahl bei Sekunden und zählt nicht.</source>
        <translation>Line %1 has no number in the column Sekunden and does not count.</translation>
    </message>
    <message>
        <source>Zeile %1 hat keine Zahl bei Zeile und zählt nicht.</source>
        <translation>Line %1 has no number in the column Zeile and does not count.</translation>
    </message>
    <message>
        <source>Zeile %1 ist abgeschnitten (die Datei endet mitten in der Zeile) und zählt nicht.</source>
        <translation>Line %1 is cut off (the file ends in the middle of the line) and does not count.</translation>
    </message>
</context>
<context>
    <name>Seite</name>
    <message>
        <source>de</source>
        <extracomment>The language of the page, the code of this translation&apos;s language.</extracomment>
        <translation>en</translation>
    </message>
    <message>
        <source>Quirlan – Klassenübersicht</source>
        <translation>Quirlan – Class overview</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1 von %2 beim ersten Versuch richtig</source>
        <translation>%1 of %2 right at the first try</translation>
    </message>
    <message>
        <source>Zeile</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>beim ersten Versuch richtig</source>
        <translation>right at the first try</translation>
    </message>
    <message>
        <source>gespielt</source>
        <translation>played</translation>
    </message>
    <message>
        <source>falsch</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>häufigste Fehler</source>
        <translation>most frequent mistakes</translation>
    </message>
    <message>
        <source>Tipps</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Die Aufgaben, die schwersten zuerst</source>
        <translation>The tasks, the hardest first</translation>
    </message>
    <message>
        <source>Zufällige Aufgaben sind in jedem Spiel andere; darum gibt es für sie keine Tabelle je Aufgabe.</source>
        <translation>Random tasks are different in every game, so there is no table per task for them.</translation>
    </message>
    <message>
        <source>Hinweise</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>Tabelle</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Aufgaben</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>richtig</source>
        <translation>right</translation>
    </message>
    <message>
        <source>falsch</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>Tipps</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Zufällige Aufgaben</source>
        <translation>Random tasks</translation>
    </message>
    <message>
        <source>Liste „%1“</source>
        <translation>List “%1”</translation>
    </message>
</context>
</TS>
