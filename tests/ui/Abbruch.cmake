# Runs the program given as PROGRAMM, which records two tasks into ORDNER and then kills itself,
# and checks that the record keeps the header and both rows, each whole.
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})
execute_process(COMMAND ${PROGRAMM} ${ORDNER} RESULT_VARIABLE code ERROR_VARIABLE fehler
    TIMEOUT 60)
if(code STREQUAL "0" OR code MATCHES "^[234]$")
    message(FATAL_ERROR "the program did not end by its kill: ${code}\n${fehler}")
endif()
file(GLOB dateien ${ORDNER}/*.csv)
list(LENGTH dateien anzahl)
if(NOT anzahl EQUAL 1)
    message(FATAL_ERROR "expected one record, found: ${dateien}")
endif()
# Text reading drops the CRs: the line ends are checked on the bytes.
file(READ ${dateien} inhalt)
file(READ ${dateien} bytes HEX)
string(REGEX MATCHALL "0d0a" crlf "${bytes}")
string(REGEX MATCHALL "0a" lf "${bytes}")
list(LENGTH crlf zeilen)
list(LENGTH lf enden)
if(NOT zeilen EQUAL 3 OR NOT enden EQUAL 3 OR NOT bytes MATCHES "^efbbbf.*0d0a$"
   OR NOT inhalt MATCHES "^...Zeit;Name;Liste;[^\n]*;Sekunden;Nummer;Term;gleicher Wert\n"
   OR NOT inhalt MATCHES "\n[^\n]*;Kim;liste\\.txt;1;1;a \\+ b;ja;[^\n]*\n"
   OR NOT inhalt MATCHES "\n[^\n]*;Kim;liste\\.txt;2;1;x \\* y;nein;[^\n]*\n$")
    message(FATAL_ERROR "the record lacks a row or has a cut one:\n${inhalt}")
endif()
