# Checks that a program's manual pages, German and English, name every option its --hilfe names,
# so that the pages keep step with the programs.
#   cmake -DPROGRAMM=<program> -DSEITEN=<page;page> -P Handbuch.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" SEITEN "${SEITEN}")
execute_process(COMMAND ${PROGRAMM} --hilfe OUTPUT_VARIABLE hilfe COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "--[a-z][a-z-]*" optionen "${hilfe}")
list(REMOVE_DUPLICATES optionen)
if(NOT optionen)
    message(FATAL_ERROR "${PROGRAMM} --hilfe nennt keine Option:\n${hilfe}")
endif()
foreach(seite IN LISTS SEITEN)
    file(READ ${seite} text)
    # roff writes a minus sign as \-.
    string(REPLACE "\\-" "-" text "${text}")
    foreach(option IN LISTS optionen)
        string(REGEX MATCH "${option}([^a-z-]|$)" gefunden "${text}")
        if(NOT gefunden)
            message(SEND_ERROR "${seite} nennt ${option} nicht, das --hilfe nennt")
        endif()
    endforeach()
endforeach()
