# Runs the program given after "--" and checks its exit code, and what it writes against patterns.
#   cmake -DCODE=2 [-DAUSGABE=pattern] [-DFEHLER=pattern] -P Aufruf.cmake -- program arguments...
# A run that has not ended after half a minute counts as hanging.
set(befehl)
set(nach_strichen FALSE)
math(EXPR letztes "${CMAKE_ARGC} - 1")
foreach(i RANGE ${letztes})
    if(nach_strichen)
        list(APPEND befehl "${CMAKE_ARGV${i}}")
    elseif(CMAKE_ARGV${i} STREQUAL "--")
        set(nach_strichen TRUE)
    endif()
endforeach()

execute_process(COMMAND ${befehl} RESULT_VARIABLE code OUTPUT_VARIABLE ausgabe
    ERROR_VARIABLE fehler TIMEOUT 30)
set(bericht "${befehl}\n-- exit code: ${code}\n-- standard output:\n${ausgabe}\n-- standard error:\n${fehler}")
if(NOT code STREQUAL CODE)
    message(FATAL_ERROR "expected exit code ${CODE}\n${bericht}")
endif()
if(DEFINED AUSGABE AND NOT ausgabe MATCHES "${AUSGABE}")
    message(FATAL_ERROR "standard output does not match \"${AUSGABE}\"\n${bericht}")
endif()
if(DEFINED FEHLER AND NOT fehler MATCHES "${FEHLER}")
    message(FATAL_ERROR "standard error does not match \"${FEHLER}\"\n${bericht}")
endif()
