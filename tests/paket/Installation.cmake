# Installs the build into an empty DESTDIR under the prefix given and checks that every file of
# the table is in its place and nothing else, that each icon picture has the size its folder
# names, that the game, the menu entry and the metadata name one another, and that the entry and
# the metadata are English and German alike.
#   cmake -DBAU=<build folder> -DZIEL=<folder> -DPRAEFIX=<prefix> -DVERSION=<project version>
#         -P Installation.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Dateien.cmake)

file(REMOVE_RECURSE ${ZIEL})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${ZIEL}
        ${CMAKE_COMMAND} --install ${BAU} --prefix ${PRAEFIX}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
set(wurzel ${ZIEL}${PRAEFIX})
file(GLOB_RECURSE gefunden LIST_DIRECTORIES false RELATIVE ${wurzel} ${ZIEL}/*)
DateienVergleichen("${gefunden}" "Installation unter ${PRAEFIX}")

# The pages are the ones the web build made, whole.
get_filename_component(seitenordner "${SEITE}" DIRECTORY)
foreach(name quirlan.html auswertung.html)
    if("share/quirlan/${name}" IN_LIST QUIRLAN_DATEIEN)
        file(SHA256 ${seitenordner}/${name} gebaut)
        file(SHA256 ${wurzel}/share/quirlan/${name} installiert)
        if(NOT gebaut STREQUAL installiert)
            message(SEND_ERROR "share/quirlan/${name} ist nicht die Seite aus ${seitenordner}")
        endif()
    endif()
endforeach()

# A PNG's width and height are the big-endian words at bytes 16 and 20.
foreach(datei IN LISTS QUIRLAN_DATEIEN)
    if(datei MATCHES "/([0-9]+)x([0-9]+)/apps/[^/]+\\.png$")
        set(soll "${CMAKE_MATCH_1}x${CMAKE_MATCH_2}")
        file(READ ${wurzel}/${datei} kopf OFFSET 16 LIMIT 8 HEX)
        string(SUBSTRING ${kopf} 0 8 breite)
        string(SUBSTRING ${kopf} 8 8 hoehe)
        math(EXPR breite "0x${breite}")
        math(EXPR hoehe "0x${hoehe}")
        if(NOT "${breite}x${hoehe}" STREQUAL soll)
            message(SEND_ERROR "${datei} ist ${breite}x${hoehe} groß, nicht ${soll}")
        endif()
    endif()
endforeach()

# Fails unless `wert` names one of the table's files once `muster`'s <> is replaced by it.
function(Verweis was wert muster)
    string(REPLACE "<>" "${wert}" datei "${muster}")
    if(NOT datei IN_LIST QUIRLAN_DATEIEN)
        message(SEND_ERROR "${was} \"${wert}\" verweist auf keine installierte Datei ${datei}")
    endif()
endfunction()

set(id org.quirlan.Quirlan)
file(STRINGS ${wurzel}/share/applications/${id}.desktop eintrag)
list(FILTER eintrag INCLUDE REGEX "^(Exec|Icon)=")
foreach(zeile IN LISTS eintrag)
    if(zeile MATCHES "^Exec=([^ ]+)")
        Verweis("Exec" ${CMAKE_MATCH_1} "bin/<>")
    elseif(zeile MATCHES "^Icon=(.+)")
        Verweis("Icon" ${CMAKE_MATCH_1} "share/icons/hicolor/scalable/apps/<>.svg")
        Verweis("Icon" ${CMAKE_MATCH_1} "share/icons/hicolor/48x48/apps/<>.png")
    endif()
endforeach()

file(READ ${wurzel}/share/metainfo/${id}.metainfo.xml metadaten)
string(REGEX MATCHALL "<binary>[^<]+</binary>" programme "${metadaten}")
foreach(programm IN LISTS programme)
    string(REGEX REPLACE "</?binary>" "" programm "${programm}")
    Verweis("binary" ${programm} "bin/<>")
endforeach()
string(REGEX MATCH "<launchable type=\"desktop-id\">([^<]+)</launchable>" _ "${metadaten}")
Verweis("launchable" "${CMAKE_MATCH_1}" "share/applications/<>")
# The newest release comes first and is the one being built.
string(REGEX MATCH "<release version=\"([^\"]+)\"" _ "${metadaten}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(SEND_ERROR "Die Metadaten nennen Version ${CMAKE_MATCH_1}, gebaut wird ${VERSION}")
endif()

# The game tells the desktop its menu entry's name; Qt keeps the literal in UTF-16.
file(STRINGS ${wurzel}/bin/quirlan namen ENCODING UTF-16LE REGEX "^${id}$")
if(NOT namen)
    message(SEND_ERROR "quirlan nennt dem Desktop nicht seinen Menüeintrag ${id}.desktop")
endif()

# Both languages: every English text of the menu entry and the metadata has its German twin, and
# no German one stands alone. The plain key and the untagged element are the English ones.
file(STRINGS ${wurzel}/share/applications/${id}.desktop eintrag)
foreach(schluessel GenericName Comment Keywords)
    set(paar ${eintrag})
    list(FILTER paar INCLUDE REGEX "^${schluessel}(\\[de\\])?=")
    list(TRANSFORM paar REPLACE "=.*" "")
    if(NOT paar STREQUAL "${schluessel};${schluessel}[de]" AND
       NOT paar STREQUAL "${schluessel}[de];${schluessel}")
        message(SEND_ERROR "Der Menüeintrag hat bei ${schluessel} nicht je einen englischen und "
            "einen deutschen Text: ${paar}")
    endif()
endforeach()
foreach(element summary p keyword)
    string(REGEX MATCHALL "<${element}>" englisch "${metadaten}")
    string(REGEX MATCHALL "<${element} xml:lang=\"de\">" deutsch "${metadaten}")
    list(LENGTH englisch englisch)
    list(LENGTH deutsch deutsch)
    if(englisch EQUAL 0 OR NOT englisch EQUAL deutsch)
        message(SEND_ERROR "Die Metadaten haben ${englisch} englische und ${deutsch} deutsche "
            "<${element}>")
    endif()
endforeach()
