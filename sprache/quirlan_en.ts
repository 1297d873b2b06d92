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
      --link ADRESSE    prüft die Liste wie --pruefen und schreibt dann den
                        Link, der sie auf der Webseite unter ADRESSE öffnet
      --ergebnisse ORDNER
                        schreibt die Ergebnisse jeder Aufgabe in eine Datei
                        in ORDNER
      --name NAME       der Name für die Ergebnisse; ohne ihn fragt das
                        Spiel danach
      --level N         beginnt bei Level N (1 bis 5) mit dessen Punkten
      --vollbild        zeigt das Fenster auf dem ganzen Bildschirm
      --kontrast        zeigt das Fenster in hohem Kontrast
      --schulschrift    schreibt Terme wie das Schulbuch, mit · für mal und −
                        für minus
      --sprache de|en   Deutsch oder Englisch; ohne die Option gilt die Sprache
                        des Systems (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
  -h, --hilfe           diese Hilfe
      --version         zeigt die Version

Dazu nimmt quirlan die Optionen von Qt, etwa -platform offscreen, -style fusion
oder -reverse.

Beispiele:
  quirlan klasse7b.txt --pruefen
  quirlan klasse7b.txt --pruefen --korrigiert &gt; klasse7b-neu.txt
  quirlan klasse7b.txt --link https://schule.example/quirlan.html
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
      --link ADDRESS    checks the list as --pruefen does, then writes the
                        link that opens it on the web page at ADDRESS
      --ergebnisse FOLDER
                        writes the results of every task into a file in
                        FOLDER
      --name NAME       the name for the results; without it the game asks
                        for one
      --level N         starts at level N (1 to 5) with its points
      --vollbild        shows the window on the whole screen
      --kontrast        shows the window in high contrast
      --schulschrift    writes terms as German schoolbooks do, with · for times
                        and − for minus
      --sprache de|en   German or English; without the option the system&apos;s
                        language counts (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
  -h, --hilfe           this help
      --version         shows the version

quirlan also takes Qt&apos;s options, such as -platform offscreen, -style fusion
or -reverse.

Examples:
  quirlan class7b.txt --pruefen
  quirlan class7b.txt --pruefen --korrigiert &gt; class7b-new.txt
  quirlan class7b.txt --link https://school.example/quirlan.html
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
    <message>
        <source>Regel der Liste: Vertauschte Summanden und Faktoren zählen als richtig.</source>
        <translation>Rule of the list: swapped summands and factors count as right.</translation>
    </message>
</context>
<context>
    <name>Arbeitsblatt</name>
    <message>
        <source>Aufruf: quirlan-blatt [Optionen]

Druckt Aufgaben, wie Quirlan sie im Spiel stellt, als Arbeitsblatt auf die
Standardausgabe; auf Wunsch mit dem kürzesten Bauplan zu jeder Aufgabe, in den
Namen der Aktionen des Spielfensters.

  -l, --level LISTE   Level der Aufgaben, 1 bis 5: eines (3), mehrere (1,4)
                      oder ein Bereich (2-5); Vorgabe 1-5
  -n, --anzahl N      Aufgaben je Level, 1 bis 100; Vorgabe 5
  -s, --saat ZAHL     Startwert des Zufalls, 0 bis 4294967295: gleicher
                      Startwert, gleiche Aufgaben. Ohne ihn gilt einer aus der
                      Uhrzeit; das Blatt nennt ihn.
  -p, --plan          zu jeder Aufgabe den Bauplan: die wenigsten Tausche,
                      dann die wenigsten Schritte
      --html          eine druckbare HTML-Seite statt reinem Text; mit --plan
                      steht neben jeder Aufgabe ihr Baum
      --baum-aufgabe  mit --html: statt des Terms sein Baum, zu dem der Term
                      zu schreiben ist (mit --plan steht der Term dabei)
      --liste         nur die Aufgaben, eine je Zeile: eine Aufgabenliste, die
                      das Spiel mit  quirlan --aufgaben DATEI  stellt
      --schulschrift  schreibt die Terme wie das Schulbuch, mit · für mal und
                      − für minus (nicht mit --liste)
      --sprache de|en
                      Deutsch oder Englisch; ohne die Option gilt die Sprache
                      des Systems (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
  -h, --hilfe         diese Hilfe

Beispiele:
  quirlan-blatt -l 3 -n 10
  quirlan-blatt --level 4,5 --plan --html --saat 2024 &gt; blatt.html
  quirlan-blatt --level 4,5 --saat 2024 --liste &gt; liste.txt

Rückgabewert: 0 fertig, 1 eine Aufgabe ohne Bauplan, 2 falsche Angaben,
3 die Ausgabe ließ sich nicht schreiben (etwa weil der Datenträger voll ist).
</source>
        <translation>Usage: quirlan-blatt [options]

Prints tasks as Quirlan sets them in the game, as a worksheet on standard
output; if you like, with the shortest building plan for each task, in the
names of the game window&apos;s actions.

  -l, --level LIST    levels of the tasks, 1 to 5: one (3), several (1,4)
                      or a range (2-5); default 1-5
  -n, --anzahl N      tasks per level, 1 to 100; default 5
  -s, --saat NUMBER   start value of the random numbers, 0 to 4294967295: the
                      same start value gives the same tasks. Without it, one
                      from the clock is used; the sheet names it.
  -p, --plan          the building plan for each task: the fewest swaps,
                      then the fewest steps
      --html          a printable HTML page instead of plain text; with
                      --plan each task has its tree beside it
      --baum-aufgabe  with --html: instead of the term, its tree, for which
                      the term is to be written (with --plan the term is
                      given too)
      --liste         only the tasks, one per line: a task list that the
                      game sets with  quirlan --aufgaben FILE
      --schulschrift  writes the terms as German schoolbooks do, with · for
                      times and − for minus (not with --liste)
      --sprache de|en
                      German or English; without the option the system&apos;s
                      language counts (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
  -h, --hilfe         this help

Examples:
  quirlan-blatt -l 3 -n 10
  quirlan-blatt --level 4,5 --plan --html --saat 2024 &gt; sheet.html
  quirlan-blatt --level 4,5 --saat 2024 --liste &gt; list.txt

Exit code: 0 done, 1 a task without a building plan, 2 wrong arguments,
3 the output could not be written (for example because the disk is full).
</translation>
    </message>
    <message>
        <source>Bei %1 fehlt der Wert.</source>
        <translation>%1 is missing its value.</translation>
    </message>
    <message>
        <source>Die Option %1 nimmt keinen Wert.</source>
        <translation>The option %1 takes no value.</translation>
    </message>
    <message>
        <source>Ungültige Level-Angabe &quot;%1&quot;: erlaubt sind Level 1 bis 5, z. B. 3, 1,4 oder 2-5.</source>
        <translation>Invalid levels &quot;%1&quot;: levels 1 to 5 are allowed, e.g. 3, 1,4 or 2-5.</translation>
    </message>
    <message>
        <source>Ungültige Anzahl &quot;%1&quot;: erlaubt sind 1 bis 100 Aufgaben je Level.</source>
        <translation>Invalid number &quot;%1&quot;: 1 to 100 tasks per level are allowed.</translation>
    </message>
    <message>
        <source>Ungültiger Startwert &quot;%1&quot;: erlaubt ist eine ganze Zahl von 0 bis 4294967295.</source>
        <translation>Invalid start value &quot;%1&quot;: a whole number from 0 to 4294967295 is allowed.</translation>
    </message>
    <message>
        <source>--sprache nimmt de oder en, nicht &quot;%1&quot;.</source>
        <translation>--sprache takes de or en, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unbekannte Option %1.</source>
        <translation>Unknown option %1.</translation>
    </message>
    <message>
        <source>Unerwartetes Argument &quot;%1&quot;.</source>
        <translation>Unexpected argument &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--liste druckt nur die Aufgaben, ohne --plan und --html.</source>
        <translation>--liste prints only the tasks, without --plan and --html.</translation>
    </message>
    <message>
        <source>--liste schreibt die Aufgaben so, wie das Spiel sie liest, und geht nicht mit --schulschrift.</source>
        <translation>--liste writes the tasks as the game reads them and does not go with --schulschrift.</translation>
    </message>
    <message>
        <source>--baum-aufgabe zeichnet Bäume und geht nur mit --html.</source>
        <translation>--baum-aufgabe draws trees and only works with --html.</translation>
    </message>
    <message>
        <source>%1 Schritt</source>
        <translation>%1 step</translation>
    </message>
    <message>
        <source>%1 Schritte</source>
        <translation>%1 steps</translation>
    </message>
    <message>
        <source>ohne Tausch</source>
        <translation>no swap</translation>
    </message>
    <message>
        <source>%1 Tausch</source>
        <translation>%1 swap</translation>
    </message>
    <message>
        <source>%1 Tausche</source>
        <translation>%1 swaps</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>kein Bauplan gefunden</source>
        <translation>no building plan found</translation>
    </message>
    <message>
        <source>Bauplan: %1</source>
        <translation>Building plan: %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Quirlan-Arbeitsblatt (Startwert %1)</source>
        <translation>Quirlan worksheet (start value %1)</translation>
    </message>
    <message>
        <source>Quirlan-Arbeitsblatt</source>
        <translation>Quirlan worksheet</translation>
    </message>
    <message>
        <source>&lt;html lang=&quot;de&quot;&gt;</source>
        <translation>&lt;html lang=&quot;en&quot;&gt;</translation>
    </message>
    <message>
        <source>Startwert %1</source>
        <translation>Start value %1</translation>
    </message>
    <message>
        <source>Schreibe den Term zu diesem Baum:</source>
        <translation>Write the term for this tree:</translation>
    </message>
    <message>
        <source>Lösung:</source>
        <translation>Solution:</translation>
    </message>
    <message>
        <source>Die Ausgabe ließ sich nicht schreiben (ist der Datenträger voll?).</source>
        <translation>The output could not be written (is the disk full?).</translation>
    </message>
    <message>
        <source>Hilfe: quirlan-blatt --hilfe</source>
        <translation>Help: quirlan-blatt --hilfe</translation>
    </message>
    <message>
        <source>kein Bauplan für &quot;%1&quot;.</source>
        <translation>no building plan for &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Aufgabenliste</name>
    <message>
        <source>Die Datei ist keine Textdatei: Zeile %1 enthält Nullbytes.</source>
        <translation>The file is not a text file: line %1 contains null bytes.</translation>
    </message>
    <message>
        <source>Die Datei ist keine Textdatei: Zeile %1 enthält Steuerzeichen.</source>
        <translation>The file is not a text file: line %1 contains control characters.</translation>
    </message>
    <message>
        <source>Die Datei ist nicht in UTF-8 geschrieben (zuerst in Zeile %1); bitte im Editor als UTF-8 speichern.</source>
        <translation>The file is not written in UTF-8 (first in line %1); please save it as UTF-8 in your editor.</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>„%1 …“</source>
        <translation>“%1 …”</translation>
    </message>
    <message>
        <source>Die Datei ist größer als %1 MiB; so lang darf eine Aufgabenliste nicht sein.</source>
        <translation>The file is larger than %1 MiB; a task list must not be that long.</translation>
    </message>
    <message>
        <source>Zeile %1, %2: %3</source>
        <translation>Line %1, %2: %3</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>Die Liste enthält keine Aufgabe, nur leere Zeilen und Kommentare.</source>
        <translation>The list contains no task, only empty lines and comments.</translation>
    </message>
    <message>
        <source>unbekannte Regel; Quirlan kennt nur %1</source>
        <translation>unknown rule; Quirlan knows only %1</translation>
    </message>
    <message>
        <source>eine Regel gilt nur ganz oben in der Liste, vor der ersten Aufgabe</source>
        <translation>a rule holds only at the very top of the list, before the first task</translation>
    </message>
</context>
<context>
    <name>Aufgabenzeile</name>
    <message>
        <source>die Zahl „%1“ sieht nach einem Tippfehler aus (das Spiel nimmt sie so, wie sie dasteht; eine Zahl hat sonst höchstens ein Komma, und danach Ziffern)</source>
        <translation>the number “%1” looks like a typo (the game takes it just as it stands; otherwise a number has at most one decimal point or comma, followed by digits)</translation>
    </message>
    <message>
        <source>passt nicht in die Zeile der Aufgabe, auch in kleinster Schrift nicht: Aufgaben wie diese dürfen etwa %1 Zeichen lang sein, diese hat %2</source>
        <translation>does not fit into the task&apos;s line, not even in the smallest font: tasks like this one may be about %1 characters long, this one has %2</translation>
    </message>
    <message>
        <source>ein Kommentar beginnt mit # ganz am Anfang der Zeile, hier stehen Leerzeichen davor</source>
        <translation>a comment begins with # at the very start of the line, here there are spaces before it</translation>
    </message>
    <message>
        <source>zu lang: mehr als %1 Zeichen</source>
        <translation>too long: more than %1 characters</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1; Vorschlag: %2</source>
        <translation>%1; suggestion: %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>Auswertung</name>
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
    <message>
        <source>Aufruf: quirlan-auswertung [Optionen] ORDNER

Liest alle Protokolle, die Quirlan im ORDNER und in den Ordnern darunter
geschrieben hat, und druckt je Aufgabenliste eine Zeile je Schüler: Aufgaben,
richtig, falsch, Tipps, Zeit und ein Zeichen je Aufgabe, wer zuerst Hilfe
braucht, oben; darunter, wer Hilfe braucht, und je Aufgabe die falsch
gebauten Terme mit den Namen. Über mehrere Tage: richtig je Stunde.

      --html DATEI  schreibt dazu eine druckbare Übersicht als HTML-Seite:
                    Schüler × Aufgaben, wer Hilfe braucht, je Aufgabe die
                    falschen Antworten, die schwersten Aufgaben zuerst
      --csv DATEI   schreibt dazu alle Zeilen in eine Datei für die
                    Tabellenkalkulation
      --namen DATEI liest Zeilen „Code;Name“ und zeigt statt der Codes,
                    die die Schüler eingegeben haben, die Namen; die Datei
                    bleibt bei der Lehrkraft, nicht im Ergebnisordner
      --seit DATUM  nur Aufgaben von diesem Tag an (2026-12-15 oder
                    15.12.2026)
      --sprache de|en
                    Deutsch oder Englisch; ohne die Option gilt die Sprache
                    des Systems (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
  -h, --hilfe       diese Hilfe
      --version     zeigt die Version

Beispiele:
  quirlan-auswertung ergebnisse/7b
  quirlan-auswertung --html 7b.html --csv 7b.csv ergebnisse/7b
  quirlan-auswertung --namen ~/7b-namen.csv --seit 2026-12-01 ergebnisse/7b

Rückgabewert: 0 fertig, 1 nichts auszuwerten, 2 falsche Angaben,
3 eine Ausgabe ließ sich nicht schreiben (etwa weil der Datenträger voll ist).
</source>
        <translation>Usage: quirlan-auswertung [options] FOLDER

Reads every record that Quirlan wrote in FOLDER and in the folders below it,
and prints for each task list one line per pupil: tasks, right, wrong, tips,
time and a mark per task, who needs help first on top; below, who needs help,
and for each task the wrong terms built with the names. Over several days:
right per lesson.

      --html FILE   also writes a printable overview as an HTML page:
                    pupils × tasks, who needs help, each task&apos;s wrong
                    answers, the hardest tasks first
      --csv FILE    also writes every line into one file for a spreadsheet
      --namen FILE  reads lines &quot;code;name&quot; and shows the names instead of
                    the codes the pupils typed; the file stays with the
                    teacher, not in the results folder
      --seit DATE   only tasks from this day on (2026-12-15 or 15.12.2026)
      --sprache de|en
                    German or English; without the option the system&apos;s
                    language counts (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
  -h, --hilfe       this help
      --version     shows the version

Examples:
  quirlan-auswertung results/7b
  quirlan-auswertung --html 7b.html --csv 7b.csv results/7b
  quirlan-auswertung --namen ~/7b-names.csv --seit 2026-12-01 results/7b

Exit code: 0 done, 1 nothing to evaluate, 2 wrong arguments,
3 an output could not be written (for example because the disk is full).
</translation>
    </message>
    <message>
        <source>--seit nimmt ein Datum wie 2026-12-15 oder 15.12.2026, nicht „%1“.</source>
        <translation>--seit takes a date such as 2026-12-15 or 15.12.2026, not “%1”.</translation>
    </message>
    <message>
        <source>--namen nennt eine Ausgabe: die Namensdatei würde überschrieben.</source>
        <translation>--namen names an output: the names file would be overwritten.</translation>
    </message>
    <message>
        <source>Die Namensdatei %1 ließ sich nicht lesen (gibt es sie, und ist sie kleiner als 1 MB?).</source>
        <translation>The names file %1 could not be read (does it exist, and is it smaller than 1 MB?).</translation>
    </message>
    <message>
        <source>Seit dem %1 endete keine Aufgabe: es gibt nichts auszuwerten.</source>
        <translation>No task ended since %1: there is nothing to evaluate.</translation>
    </message>
    <message>
        <source>Unter den Dateien ist kein Quirlan-Protokoll mit einer Aufgabe: es gibt nichts auszuwerten.</source>
        <translation>None of the files is a Quirlan record holding a task: there is nothing to evaluate.</translation>
    </message>
</context>
<context>
    <name>Auswertungsseite</name>
    <message>
        <source>Die Protokolle der Schüler hierher ziehen oder öffnen. Sie bleiben in diesem Browser: nichts wird gesendet.</source>
        <translation>Drag the pupils&apos; records here or open them. They stay in this browser: nothing is sent.</translation>
    </message>
    <message>
        <source>Protokolle öffnen …</source>
        <translation>Open records …</translation>
    </message>
    <message>
        <source>Ordner öffnen …</source>
        <translation>Open folder …</translation>
    </message>
    <message>
        <source>Namensdatei öffnen …</source>
        <translation>Open names file …</translation>
    </message>
    <message>
        <source>Nur Aufgaben seit:</source>
        <translation>Only tasks since:</translation>
    </message>
    <message>
        <source>Alle Zeilen speichern (CSV)</source>
        <translation>Save all rows (CSV)</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Klassenübersicht</source>
        <translation>Class overview</translation>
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
        <translation>Type a variable: %1</translation>
    </message>
    <message>
        <source>Variable übernehmen</source>
        <translation>Take over variable</translation>
    </message>
    <message>
        <source>positive Zahl eintippen: %1</source>
        <translation>Type a positive number: %1</translation>
    </message>
    <message>
        <source>Zahl übernehmen</source>
        <translation>Take over number</translation>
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
        <source>die Adresse der Seite</source>
        <translation>the page&apos;s address</translation>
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
        <source>--link geht nur zusammen mit einer Aufgabenliste.</source>
        <translation>--link only works together with a task list.</translation>
    </message>
    <message>
        <source>--link und --korrigiert gehen nicht zusammen.</source>
        <translation>--link and --korrigiert do not work together.</translation>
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

Im Spiel stehen diese Terme mit Leerzeichen, und eine negative Zahl steht in Klammern: &quot;a + b&quot;, &quot;( ( -3 ) + 7 ) * 5&quot; und &quot;( -3 ) + 7 * 5&quot;.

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

Tipps: Wenn du nicht weiterweißt, drücke H oder klicke mit der rechten Maustaste auf die Terme oder die Aufgabe und wähle &quot;Tipp&quot;. Quirlan zeigt dir den nächsten Schritt; das kostet Punkte wie &quot;Letzte Aktion widerrufen&quot;. Nach dem Vergleich baut &quot;Zeig&apos;s mir&quot; (Taste M oder dasselbe Menü) die Aufgabe vor, und nach &quot;nein!&quot; steht unten, was an deinem Term anders ist und ob er wenigstens denselben Wert hat wie die Aufgabe. Mit B (oder im selben Menü: &quot;Baum zeigen&quot;) siehst du rechts die Aufgabe und deine Terme als Bäume: was du schon richtig gebaut hast, ist grün, und nach &quot;nein!&quot; ist die Stelle rot umrandet, die anders ist.

Wenn du die Schrift schlecht lesen kannst, drücke K (oder wähle im selben Menü &quot;Hoher Kontrast&quot;): Dann stehen alle Texte kräftiger auf dunklem Grund, die Terme werden größer, und was gerade nicht geht, ist durchgestrichen. Mit F11 füllt das Fenster den ganzen Bildschirm, etwa für einen Beamer, und alles wird größer; F11 noch einmal holt es zurück.

Im selben Menü schreibt &quot;Schulschrift: · und −&quot; die Terme wie im Schulbuch: mit · für mal und − für minus.</source>
        <translation>&quot;Quirlan for Wendrin&quot;

Your task: Rebuild the terms that the computer shows you. Nothing is worked out and nothing is simplified. That sounds easy, and at the start it is. But watch out: don&apos;t just copy the term, really build it.

At the bottom left you find the buttons for typing variables and numbers. Above them are the &quot;actions&quot;, for example making the sum or the difference. There is no button for brackets: the computer sets the brackets itself.

The one special thing: for a sum a+b you first enter both parts of the sum, and only then the operation. This is how a+b is built:

- Type a variable: a
- Take over variable            -&gt; a
- Type a variable: b 
- Take over variable            -&gt; a, b
- Sum                           -&gt; a+b

Taking it over also happens by itself when you press the Enter key. Then you click &quot;Compare terms&quot; (this button is still hidden under this text for now) and get points.

This is how (-3+7)*5 is built (&quot;*&quot; means &quot;times&quot;, &quot;^&quot; stands for powers):

- Type a positive number: 3
- Take over number              -&gt; 3
- Negative                      -&gt; -3
- Type a positive number: 7
- Take over number              -&gt; -3, 7
- Sum                           -&gt; -3+7
- Type a positive number: 5
- Take over number              -&gt; -3+7, 5
- Product                       -&gt; (-3+7)*5

The brackets are set automatically because the sum was made first.

This is how -3+7*5 is built (multiplication and division come before addition and subtraction). The entries stay in the order in which they stand in the term:

- Type a positive number: 3
- Take over number              -&gt; 3
- Negative                      -&gt; -3
- Type a positive number: 7
- Take over number              -&gt; -3, 7
- Type a positive number: 5
- Take over number              -&gt; -3, 7, 5
- Product                       -&gt; -3, 7*5
- Sum                           -&gt; -3+7*5

In the game these terms stand with spaces, and a negative number stands in brackets: &quot;a + b&quot;, &quot;( ( -3 ) + 7 ) * 5&quot; and &quot;( -3 ) + 7 * 5&quot;.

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

Tips: If you are stuck, press H or right-click the terms or the task and choose &quot;Tip&quot;. Quirlan shows you the next step; that costs points like &quot;Undo last action&quot;. After the comparison, &quot;Show me&quot; (key M or the same menu) builds the task for you, and after &quot;no!&quot; the bottom of the window says what is different about your term and whether it at least has the value of the task. With B (or in the same menu: &quot;Show tree&quot;) you see the task and your terms as trees on the right: what you have already built right is green, and after &quot;no!&quot; the place that is different has a red frame.

If the writing is hard for you to read, press K (or choose &quot;High contrast&quot; in the same menu): then every text stands out strongly on a dark background, the terms get bigger, and what cannot be used right now is struck through. With F11 the window fills the whole screen, for a projector for example, and everything gets bigger; F11 again brings it back.

In the same menu, &quot;School notation: · and −&quot; writes the terms as German schoolbooks do: with · for times and − for minus.</translation>
    </message>
    <message>
        <source>Quirlan speichert nichts.</source>
        <translation>Quirlan saves nothing.</translation>
    </message>
    <message>
        <source>Quirlan zeichnet in diesem Spiel deine Ergebnisse auf: für jede Aufgabe eine Zeile mit deinem Namen, der Aufgabe, deinem Term, ob er richtig war, den Punkten, Tipps und der Zeit. Sie steht in einer Datei im Ordner „%1“, für deine Lehrerin oder deinen Lehrer; Quirlan schickt nichts ins Internet.</source>
        <translation>In this game Quirlan records your results: for each task a line with your name, the task, your term, whether it was right, the points, tips and the time. It is kept in a file in the folder “%1”, for your teacher; Quirlan sends nothing to the internet.</translation>
    </message>
</context>
<context>
    <name>Druckmodul</name>
    <message>
        <source>Drucken geht hier nicht: Das Druckmodul fehlt.</source>
        <translation>Printing does not work here: the print module is missing.</translation>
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
    <name>Fortschritt</name>
    <message>
        <source>Aufgabe %1 von %2</source>
        <translation>Task %1 of %2</translation>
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
    <name>Lektion</name>
    <message>
        <source>Das war die letzte Aufgabe der Liste.</source>
        <translation>That was the last task on the list.</translation>
    </message>
    <message>
        <source>Ohne Namen wird nichts aufgezeichnet.</source>
        <translation>Without a name, nothing is recorded.</translation>
    </message>
    <message>
        <source>Es wird nichts aufgezeichnet.</source>
        <translation>Nothing is recorded.</translation>
    </message>
    <message>
        <source>Das Spiel läuft ohne Aufzeichnung.</source>
        <translation>The game runs without recording.</translation>
    </message>
    <message>
        <source>Ohne Aufzeichnung: %1</source>
        <translation>Not recording: %1</translation>
    </message>
    <message>
        <source>Quirlan – Aufgabe %1 von %2</source>
        <translation>Quirlan – Task %1 of %2</translation>
    </message>
    <message>
        <source>Die Ergebnisse werden nicht mehr aufgezeichnet: %1</source>
        <translation>The results are no longer recorded: %1</translation>
    </message>
    <message>
        <source>Aufgabenliste öffnen</source>
        <translation>Open task list</translation>
    </message>
    <message>
        <source>Aufgabenlisten (*.txt);;Alle Dateien (*)</source>
        <extracomment>Keep the patterns in brackets and the &quot;;;&quot; between the two filters.</extracomment>
        <translation>Task lists (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Diese Liste lässt sich nicht spielen: %1</source>
        <translation>This list cannot be played: %1</translation>
    </message>
</context>
<context>
    <name>Listendatei</name>
    <message>
        <source>Das ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket; eine Aufgabenliste muss eine Textdatei sein.</source>
        <translation>This is not a regular file but a device, a pipe or a socket; a task list must be a text file.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht lesen.</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>Die Datei gibt es nicht.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner, keine Datei.</source>
        <translation>This is a folder, not a file.</translation>
    </message>
</context>
<context>
    <name>Namensdatei</name>
    <message>
        <source>Zeile %1 der Namensdatei hat nicht die Form „Code;Name“ und zählt nicht.</source>
        <translation>Line %1 of the names file does not have the form “code;name” and does not count.</translation>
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
    <message>
        <source>%1 ist größer als %2 Bytes und wird übersprungen.</source>
        <translation>%1 is larger than %2 bytes and is skipped.</translation>
    </message>
    <message>
        <source>%1 wird übersprungen: alle Protokolle zusammen wären größer als %3 Bytes.</source>
        <translation>%1 is skipped: all records together would be larger than %3 bytes.</translation>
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
    <message>
        <source>Zeile %1 hat keine Zahl bei Nummer und zählt nicht.</source>
        <translation>Line %1 has no number under Nummer and does not count.</translation>
    </message>
    <message>
        <source>Zeile %1 ist länger als %2 Bytes und zählt nicht.</source>
        <translation>Line %1 is longer than %2 bytes and does not count.</translation>
    </message>
</context>
<context>
    <name>Protokolldatei</name>
    <message>
        <source>Den Ergebnisordner „%1“ gibt es nicht (%2).</source>
        <translation>The results folder “%1” does not exist (%2).</translation>
    </message>
    <message>
        <source>„%1“ ist kein Ordner.</source>
        <translation>“%1” is not a folder.</translation>
    </message>
    <message>
        <source>In den Ergebnisordner „%1“ kann nicht geschrieben werden (%2).</source>
        <translation>The results folder “%1” cannot be written to (%2).</translation>
    </message>
    <message>
        <source>Die Ergebnisdatei „%1“ kann nicht angelegt werden (%2).</source>
        <translation>The results file “%1” cannot be created (%2).</translation>
    </message>
    <message>
        <source>Die Ergebnisdatei ist nicht offen.</source>
        <translation>The results file is not open.</translation>
    </message>
    <message>
        <source>In die Ergebnisdatei „%1“ kann nicht mehr geschrieben werden (%2).</source>
        <translation>The results file “%1” can no longer be written to (%2).</translation>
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
    <message>
        <source>richtig</source>
        <translation>right</translation>
    </message>
    <message>
        <source>offen</source>
        <translation>open</translation>
    </message>
    <message>
        <source>falsch, gleicher Wert</source>
        <translation>wrong, same value</translation>
    </message>
    <message>
        <source>T%1</source>
        <extracomment>Tips used in a cell of the pupils × tasks table: keep it short.</extracomment>
        <translation>T%1</translation>
    </message>
    <message>
        <source>Wer braucht Hilfe?</source>
        <translation>Who needs help?</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Falsch gebaut:</source>
        <translation>Built wrong:</translation>
    </message>
    <message>
        <source>Richtig je Stunde</source>
        <translation>Right per lesson</translation>
    </message>
    <message>
        <source>Je Aufgabe der letzte Versuch: ✓ richtig, ✗ falsch mit der Art des Fehlers, = mit dem Wert der Aufgabe, ○ offen, leer: nicht gespielt; T2: 2 Tipps bei allen Versuchen.</source>
        <translation>For each task the last try: ✓ right, ✗ wrong with the kind of mistake, = with the task’s value, ○ open, empty: not played; T2: 2 tips over all tries.</translation>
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
        <translation>Take over variable</translation>
    </message>
    <message>
        <source>Zahl übernehmen</source>
        <translation>Take over number</translation>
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
    <message>
        <source>Je Aufgabe: + richtig, x falsch, = falsch mit dem Wert der Aufgabe, o offen, . nicht gespielt; dahinter die Tipps.</source>
        <translation>For each task: + right, x wrong, = wrong with the task’s value, o open, . not played; then the tips.</translation>
    </message>
    <message>
        <source>Wer braucht Hilfe?</source>
        <translation>Who needs help?</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2</source>
        <translation>Task %1: %2</translation>
    </message>
    <message>
        <source>Richtig je Stunde</source>
        <translation>Right per lesson</translation>
    </message>
</context>
<context>
    <name>TippText</name>
    <message>
        <source>Die letzte Aktion hat %1 und %2 zu einer Summe verbunden; für die Aufgabe werden sie getrennt gebraucht.</source>
        <translation>The last action joined %1 and %2 into a sum; the task needs them separately.</translation>
    </message>
    <message>
        <source>Die letzte Aktion hat %1 und %2 zu einer Differenz verbunden; für die Aufgabe werden sie getrennt gebraucht.</source>
        <translation>The last action joined %1 and %2 into a difference; the task needs them separately.</translation>
    </message>
    <message>
        <source>Die letzte Aktion hat %1 und %2 zu einem Produkt verbunden; für die Aufgabe werden sie getrennt gebraucht.</source>
        <translation>The last action joined %1 and %2 into a product; the task needs them separately.</translation>
    </message>
    <message>
        <source>Die letzte Aktion hat %1 und %2 zu einem Quotienten verbunden; für die Aufgabe werden sie getrennt gebraucht.</source>
        <translation>The last action joined %1 and %2 into a quotient; the task needs them separately.</translation>
    </message>
    <message>
        <source>Die letzte Aktion hat %1 und %2 zu einer Potenz verbunden; für die Aufgabe werden sie getrennt gebraucht.</source>
        <translation>The last action joined %1 and %2 into a power; the task needs them separately.</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Term</translation>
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
        <source>Term und Speicher 1</source>
        <translation>Term and Memory 1</translation>
    </message>
    <message>
        <source>Speicher 1 und Speicher 2</source>
        <translation>Memory 1 and Memory 2</translation>
    </message>
    <message>
        <source>Term und Speicher 2</source>
        <translation>Term and Memory 2</translation>
    </message>
    <message>
        <source>Die letzte Aktion hat die Gegenzahl von %1 gebildet; für die Aufgabe wird %1 so gebraucht, wie es war.</source>
        <translation>The last action made the negative of %1; the task needs %1 as it was.</translation>
    </message>
    <message>
        <source>Die letzte Aktion hat %1 getauscht; so wie vorher liegen die Terme besser für die Aufgabe.</source>
        <translation>The last action swapped %1; the terms were in a better place for the task before.</translation>
    </message>
    <message>
        <source>Die letzte Aktion hat %1 übernommen und dabei %2 vom Stapel geschoben; für die Aufgabe wird es noch gebraucht.</source>
        <translation>The last action took over %1 and pushed %2 off the stack; the task still needs it.</translation>
    </message>
    <message>
        <source>Die letzte Aktion hat %1 übernommen; es liegt jetzt auf Termen, die für die Aufgabe gebraucht werden.</source>
        <translation>The last action took over %1; it now lies on top of terms that the task needs.</translation>
    </message>
    <message>
        <source>Die letzte Aktion hat die Terme gelöscht; für die Aufgabe werden sie gebraucht.</source>
        <translation>The last action cleared the terms; the task needs them.</translation>
    </message>
    <message>
        <source>Dabei fällt dein Teil %1 (%2) vom Stapel: Kürzer geht es nur, wenn du ihn später neu baust.</source>
        <translation>This pushes your part %1 (%2) off the stack: the only shorter way is to build it again later.</translation>
    </message>
</context>
<context>
    <name>Umschreiben</name>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>keine sichere Korrektur: ein Minus vor einer Potenz lässt sich zweifach lesen, als %1 (die Gegenzahl potenziert) oder, wie meist gemeint, als %2 (die Gegenzahl der Potenz); bitte mit Klammern schreiben</source>
        <translation>no sure correction: a minus before a power can be read two ways, as %1 (the opposite number raised to the power) or, as usually meant, as %2 (the opposite of the power); please write it with brackets</translation>
    </message>
    <message>
        <source>das Spiel schreibt diesen Term %1, aber das ist keine sichere Korrektur: ohne Klammern wird dort zuerst %2 gerechnet statt %3, ein anderer Term</source>
        <translation>the game writes this term as %1, but that is no sure correction: without brackets it computes %2 first there instead of %3, another term</translation>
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
    <message>
        <source>Die Potenz gehört zu %1 als Ganzem; in deinem Term ist sie auf die Teile verteilt: %2.</source>
        <translation>The power belongs to %1 as a whole; in your term it is spread over the parts: %2.</translation>
    </message>
    <message>
        <source>Teile vertauscht</source>
        <translation>parts swapped</translation>
    </message>
    <message>
        <source>andere Rechenart</source>
        <translation>other operation</translation>
    </message>
    <message>
        <source>andere Zahl oder Variable</source>
        <translation>other number or variable</translation>
    </message>
    <message>
        <source>Vorzeichen: Gegenzahl fehlt, zu viel oder woanders</source>
        <translation>sign: a negation missing, extra or elsewhere</translation>
    </message>
    <message>
        <source>Punkt vor Strich: anders zusammengefasst</source>
        <translation>order of operations: grouped otherwise</translation>
    </message>
    <message>
        <source>Potenz auf die Teile verteilt</source>
        <translation>power spread over the parts</translation>
    </message>
    <message>
        <source>Teil fehlt</source>
        <translation>part missing</translation>
    </message>
    <message>
        <source>Teil zu viel</source>
        <translation>part too many</translation>
    </message>
    <message>
        <source>anderer Fehler</source>
        <translation>other mistake</translation>
    </message>
</context>
<context>
    <name>Webseite</name>
    <message>
        <source>saat nimmt eine ganze Zahl von 0 bis 4294967295, nicht „%1“.</source>
        <translation>saat takes a whole number from 0 to 4294967295, not “%1”.</translation>
    </message>
    <message>
        <source>Das Spiel ist beendet. Du kannst dieses Fenster jetzt schließen.</source>
        <translation>The game is over. You can close this window now.</translation>
    </message>
    <message>
        <source>Der Link ist beschädigt: Die Aufgabenliste darin lässt sich nicht lesen.</source>
        <translation>The link is damaged: the task list in it cannot be read.</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>link</translation>
    </message>
    <message>
        <source>Ergebnis speichern</source>
        <translation>Save results</translation>
    </message>
    <message>
        <source>Du hast diese Liste unter deinem Namen schon bis Aufgabe %1 von %2 gespielt. Willst du bei Aufgabe %3 weiterspielen? Deine Ergebnisse bleiben erhalten.</source>
        <translation>You have already played this list under your name up to task %1 of %2. Do you want to go on with task %3? Your results are kept.</translation>
    </message>
    <message>
        <source>Weiterspielen</source>
        <translation>Go on</translation>
    </message>
    <message>
        <source>Von vorn</source>
        <translation>Start again</translation>
    </message>
    <message>
        <source>Dieser Browser behält deine Ergebnisse nicht. Sie gehen verloren, wenn du die Seite schließt: Speichere sie vorher mit „Ergebnis speichern“.</source>
        <translation>This browser does not keep your results. They are lost when you close the page: save them first with “Save results”.</translation>
    </message>
    <message>
        <source>Language: English</source>
        <translation>Sprache: Deutsch</translation>
    </message>
</context>
<context>
    <name>Woerter</name>
    <message>
        <source>Z. %1</source>
        <translation>l. %1</translation>
    </message>
    <message>
        <source>%1 (%2 falsch)</source>
        <translation>%1 (%2 wrong)</translation>
    </message>
    <message>
        <source>%1 (%2 falsch, meist %3)</source>
        <translation>%1 (%2 wrong, mostly %3)</translation>
    </message>
    <message>
        <source>(nichts gebaut)</source>
        <translation>(nothing built)</translation>
    </message>
    <message>
        <source>(Term nicht aufgezeichnet)</source>
        <translation>(term not recorded)</translation>
    </message>
    <message>
        <source>%1 × %2 (%3)</source>
        <translation>%1 × %2 (%3)</translation>
    </message>
    <message>
        <source>gleicher Wert</source>
        <translation>same value</translation>
    </message>
    <message>
        <source>%1 falsche Antwort hatte den Wert der Aufgabe.</source>
        <translation>%1 wrong answer had the task’s value.</translation>
    </message>
    <message>
        <source>%1 falsche Antworten hatten den Wert der Aufgabe.</source>
        <translation>%1 wrong answers had the task’s value.</translation>
    </message>
    <message>
        <source>%1.%2.%3</source>
        <extracomment>A lesson&apos;s day: %1 the day, %2 the month, %3 the year, all as numbers.</extracomment>
        <translation>%3-%2-%1</translation>
    </message>
</context>
<context>
    <name>Zitat</name>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>Zugang</name>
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
<context>
    <name>quirlan::Baumansicht</name>
    <message>
        <source>Baum</source>
        <translation>Tree</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Task</translation>
    </message>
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
        <source>, erledigt</source>
        <translation>, done</translation>
    </message>
    <message>
        <source>, hier ist der Unterschied</source>
        <translation>, here is the difference</translation>
    </message>
</context>
<context>
    <name>quirlan::Baumbereich</name>
    <message>
        <source>Baum verbergen (B)</source>
        <translation>Hide tree (B)</translation>
    </message>
    <message>
        <source>Baum zeigen (B)</source>
        <translation>Show tree (B)</translation>
    </message>
</context>
<context>
    <name>quirlan::Hilfen</name>
    <message>
        <source>%1 Schritt</source>
        <translation>%1 step</translation>
    </message>
    <message>
        <source>%1 Schritte</source>
        <translation>%1 steps</translation>
    </message>
    <message>
        <source>%1, ohne Tausch</source>
        <translation>%1, no swaps</translation>
    </message>
    <message>
        <source>%1, davon %2</source>
        <translation>%1, including %2</translation>
    </message>
    <message>
        <source>%1 Tausch</source>
        <translation>%1 swap</translation>
    </message>
    <message>
        <source>%1 Tausche</source>
        <translation>%1 swaps</translation>
    </message>
    <message>
        <source>, dann </source>
        <translation>, then </translation>
    </message>
    <message>
        <source>Tipp: Letzte Aktion widerrufen.</source>
        <translation>Tip: Undo the last action.</translation>
    </message>
    <message>
        <source>Tipp: Dein Term ist fertig. Terme vergleichen!</source>
        <translation>Tip: Your term is finished. Compare the terms!</translation>
    </message>
    <message>
        <source>Tipp: %1.</source>
        <translation>Tip: %1.</translation>
    </message>
    <message>
        <source>Bis zur Aufgabe noch %1.</source>
        <translation>Still to go to the task: %1.</translation>
    </message>
    <message>
        <source>Tipp: %1 mit Enter übernehmen.</source>
        <translation>Tip: Take over %1 with Enter.</translation>
    </message>
    <message>
        <source>Tipp: %1 eintippen und übernehmen.</source>
        <translation>Tip: Type in %1 and take it over.</translation>
    </message>
    <message>
        <source>Zeig&apos;s mir: So wird die Aufgabe gebaut.</source>
        <translation>Show me: This is how the task is built.</translation>
    </message>
    <message>
        <source>So geht es: %1.</source>
        <translation>Here is how: %1.</translation>
    </message>
    <message>
        <source>Es geht auch mit %1 Tausch weniger.</source>
        <translation>It also works with %1 fewer swap.</translation>
    </message>
    <message>
        <source>Es geht auch mit %1 Tauschen weniger.</source>
        <translation>It also works with %1 fewer swaps.</translation>
    </message>
    <message>
        <source>Es geht auch mit %1 Schritt weniger.</source>
        <translation>It also works with %1 fewer step.</translation>
    </message>
    <message>
        <source>Es geht auch mit %1 Schritten weniger.</source>
        <translation>It also works with %1 fewer steps.</translation>
    </message>
    <message>
        <source>Kürzer geht es nicht – prima!</source>
        <translation>It can&apos;t be done any shorter. Great!</translation>
    </message>
    <message>
        <source>Tipp: der nächste Schritt (H)</source>
        <translation>Tip: the next step (H)</translation>
    </message>
    <message>
        <source>Zeig&apos;s mir (M)</source>
        <translation>Show me (M)</translation>
    </message>
    <message>
        <source>Aufgabenliste öffnen …</source>
        <translation>Open task list…</translation>
    </message>
    <message>
        <source>Richtig – in der Aufgabe stehen die Faktoren andersherum</source>
        <translation>Right – in the task the factors are the other way round</translation>
    </message>
    <message>
        <source>Richtig – in der Aufgabe stehen die Summanden andersherum</source>
        <translation>Right – in the task the summands are the other way round</translation>
    </message>
    <message>
        <source>Dein Term hat denselben Wert wie die Aufgabe, ist aber anders gebaut: %1</source>
        <translation>Your term has the same value as the task, but is built differently: %1</translation>
    </message>
    <message>
        <source>Dein Term ist anders gebaut als die Aufgabe, aber ohne Klammern werden beide gleich geschrieben: %1.</source>
        <translation>Your term is built otherwise than the task, but without brackets both are written alike: %1.</translation>
    </message>
</context>
<context>
    <name>quirlan::Kontrastschalter</name>
    <message>
        <source>Hoher Kontrast (K)</source>
        <translation>High contrast (K)</translation>
    </message>
</context>
<context>
    <name>quirlan::NamenDialog</name>
    <message>
        <source>Wie heißt du? Dein Vorname oder Spitzname:</source>
        <translation>What&apos;s your name? Your first name or nickname:</translation>
    </message>
    <message>
        <source>Quirlan zeichnet deine Ergebnisse auf: für jede Aufgabe eine Zeile mit dem Namen, den du hier eingibst, der Aufgabe, deinem Term, ob er richtig war, den Punkten, Tipps und der Zeit. Sie steht in einer Datei im Ordner „%1“, für deine Lehrerin oder deinen Lehrer; Quirlan schickt nichts ins Internet. Hast du einen Code bekommen, etwa „7b-12“, gib ihn statt deines Namens ein.</source>
        <translation>In this game Quirlan records your results: for each task a line with the name you type here, the task, your term, whether it was right, the points, tips and the time. It is kept in a file in the folder “%1”, for your teacher; Quirlan sends nothing to the internet. If you were given a code, such as “7b-12”, type it instead of your name.</translation>
    </message>
    <message>
        <source>Quirlan zeichnet deine Ergebnisse auf: für jede Aufgabe eine Zeile mit dem Namen, den du hier eingibst, der Aufgabe, deinem Term, ob er richtig war, den Punkten, Tipps und der Zeit. Sie bleiben in diesem Browser auf deinem Gerät, für deine Lehrerin oder deinen Lehrer: „Ergebnis speichern“ lädt sie als Datei herunter, die du abgibst; Quirlan schickt nichts ins Internet. Hast du einen Code bekommen, etwa „7b-12“, gib ihn statt deines Namens ein.</source>
        <translation>In this game Quirlan records your results: for each task a line with the name you type here, the task, your term, whether it was right, the points, tips and the time. They stay in this browser on your device, for your teacher: “Save results” downloads them as a file that you hand in; Quirlan sends nothing to the internet. If you were given a code, such as “7b-12”, type it instead of your name.</translation>
    </message>
</context>
<context>
    <name>quirlan::Schulschriftschalter</name>
    <message>
        <source>Schulschrift: · und −</source>
        <translation>School notation: · and −</translation>
    </message>
</context>
<context>
    <name>quirlan::Zusammenfassung</name>
    <message>
        <source>offen</source>
        <translation>not checked</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Deine Aufgaben</source>
        <translation>Your tasks</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>richtig?</source>
        <translation>correct?</translation>
    </message>
    <message>
        <source>Tipps</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>zusammen</source>
        <translation>total</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Punkte jetzt: %1</source>
        <translation>Points now: %1</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zusammenfassung drucken</source>
        <translation>Print summary</translation>
    </message>
</context>
</TS>
