# Runs quirlan-auswertung on the class folder beside this file (records written by hand, with a
# cut line, a row too short, a foreign file and a file that only looks like a record) and checks
# its table, its notes, its page and its merged rows.
#   cmake -DPROGRAMM=<quirlan-auswertung> -DQUELLE=<this folder> -DZIEL=<folder> -P Fixture.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${ZIEL})
file(MAKE_DIRECTORY ${ZIEL})
# From the source folder, so that the notes name the files as "klasse/...".
execute_process(
    COMMAND ${PROGRAMM} --html ${ZIEL}/seite.html --csv=${ZIEL}/alle.csv klasse
    WORKING_DIRECTORY ${QUELLE}
    RESULT_VARIABLE code OUTPUT_FILE ${ZIEL}/tabelle.txt ERROR_VARIABLE fehler TIMEOUT 30)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "exit code ${code}, expected 0\n${fehler}")
endif()

# The table, the page and the merged rows, byte for byte (the teacher's web page's tests hold its
# page and rows against the same files).
foreach(paar "tabelle.txt|erwartet.txt" "seite.html|erwartet.html" "alle.csv|erwartet.csv")
    string(REPLACE "|" ";" paar ${paar})
    list(GET paar 0 ist)
    list(GET paar 1 soll)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ZIEL}/${ist} ${QUELLE}/${soll}
        RESULT_VARIABLE anders)
    if(anders)
        file(READ ${ZIEL}/${ist} inhalt)
        message(SEND_ERROR "${ist} differs from ${soll}:\n${inhalt}")
    endif()
endforeach()

# Each skipped file and line is named, once, in the order of the paths.
set(hinweise
    "quirlan-auswertung: „klasse/ben.csv“: Zeile 6 ist abgeschnitten (die Datei endet mitten in der Zeile) und zählt nicht.\n"
    "quirlan-auswertung: „klasse/kaputt.csv“ ist kein Quirlan-Protokoll und wird übersprungen.\n"
    "quirlan-auswertung: „klasse/notizen.txt“ ist kein Quirlan-Protokoll und wird übersprungen.\n"
    "quirlan-auswertung: „klasse/unter/cem.csv“: Zeile 3 hat 9 statt 19 Feldern und zählt nicht.\n")
list(JOIN hinweise "" hinweise)
if(NOT fehler STREQUAL hinweise)
    message(SEND_ERROR "standard error:\n${fehler}\nexpected:\n${hinweise}")
endif()

# The page: the hardest task of klasse7b.txt first, the markup in a name escaped, the bars drawn,
# and the notes kept on paper too.
file(READ ${ZIEL}/seite.html seite)
set(muster
    "^<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">"
    "@media print"
    "<td>=1\\+&lt;b&gt;Cem&lt;/b&gt;</td>"
    "<td>Ben &quot;der Große&quot;; B\\.</td>"
    "<h2>Liste „klasse7b\\.txt“</h2>.*<td class=\"term\">\\( a \\+ b \\) \\* c</td>.*0 von 2.*<td>Punkt vor Strich: anders zusammengefasst \\(1\\), Teile vertauscht \\(1\\)</td>.*<td class=\"term\">a - b</td>.*1 von 2.*<td class=\"term\">a \\+ b</td>.*2 von 2"
    "<rect width=\"60\" height=\"14\" fill=\"#4a9a3a\"/>"
    "<h2>Zufällige Aufgaben</h2>"
    "<li>„klasse/kaputt\\.csv“ ist kein Quirlan-Protokoll und wird übersprungen\\.</li>"
    "</html>\n$")
foreach(m IN LISTS muster)
    if(NOT seite MATCHES "${m}")
        message(SEND_ERROR "the page does not match \"${m}\"")
    endif()
endforeach()
foreach(roh "<b>" "<script" "src=" "href=")
    string(FIND "${seite}" "${roh}" stelle)
    if(NOT stelle EQUAL -1)
        message(SEND_ERROR "the page holds \"${roh}\": it must be self-contained and escaped")
    endif()
endforeach()
