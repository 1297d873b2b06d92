# Builds the Debian package with CPack and checks with dpkg-deb that it holds the table's files
# under /usr and nothing else, and that it depends on the libraries the binaries link (found by
# dpkg-shlibdeps) and on what Qt loads at run time.
#   cmake -DBAU=<build folder> -DZIEL=<folder> -DVERSION=<project version> -DCPACK=<cpack>
#         -DDPKG_DEB=<dpkg-deb> -P Paket.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Dateien.cmake)

file(REMOVE_RECURSE ${ZIEL})
execute_process(COMMAND ${CPACK} -G DEB --config ${BAU}/CPackConfig.cmake -B ${ZIEL}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND dpkg --print-architecture
    OUTPUT_VARIABLE architektur OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(paket ${ZIEL}/quirlan_${VERSION}-1_${architektur}.deb)
if(NOT EXISTS ${paket})
    file(GLOB gebaut ${ZIEL}/*.deb)
    message(FATAL_ERROR "Kein ${paket}, gebaut wurde: ${gebaut}")
endif()

# The listing's last column is the path, "./usr/..." with a slash at the end of folders.
execute_process(COMMAND ${DPKG_DEB} --contents ${paket}
    OUTPUT_VARIABLE inhalt COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "\\./usr/[^ \n]*[^/\n]\n" dateien "${inhalt}")
list(TRANSFORM dateien REPLACE "^\\./usr/(.*)\n$" "\\1")
DateienVergleichen("${dateien}" "Paket ${paket}")

# Field, then packages it must name. The libraries come from shlibdeps, the rest is stated.
set(verlangt
    "Depends|libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6"
    "Depends|qt6-qpa-plugins fonts-liberation2 fonts-dejavu-core"
    "Recommends|qt6-translations-l10n qt6-wayland"
    "Section|education"
    "Maintainer|Quirlan-Projekt"
)
foreach(zeile IN LISTS verlangt)
    string(REPLACE "|" ";" zeile "${zeile}")
    list(GET zeile 0 feld)
    list(GET zeile 1 namen)
    execute_process(COMMAND ${DPKG_DEB} --field ${paket} ${feld}
        OUTPUT_VARIABLE wert OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE " *\\([^)]*\\)" "" eintraege "${wert}")
    string(REGEX REPLACE " *, *" ";" eintraege "${eintraege}")
    string(REPLACE " " ";" namen "${namen}")
    foreach(name IN LISTS namen)
        if(NOT name IN_LIST eintraege)
            message(SEND_ERROR "${feld} nennt ${name} nicht: ${wert}")
        endif()
    endforeach()
endforeach()
