# Every file an installation holds, relative to its prefix: the one table that the install test
# and the package test check against.
set(QUIRLAN_DATEIEN
    bin/quirlan
    bin/quirlan-blatt
    bin/quirlan-auswertung
    lib/quirlan/module/quirlan_druck.so
    share/applications/org.quirlan.Quirlan.desktop
    share/metainfo/org.quirlan.Quirlan.metainfo.xml
    share/icons/hicolor/scalable/apps/org.quirlan.Quirlan.svg
    share/icons/hicolor/16x16/apps/org.quirlan.Quirlan.png
    share/icons/hicolor/22x22/apps/org.quirlan.Quirlan.png
    share/icons/hicolor/24x24/apps/org.quirlan.Quirlan.png
    share/icons/hicolor/32x32/apps/org.quirlan.Quirlan.png
    share/icons/hicolor/48x48/apps/org.quirlan.Quirlan.png
    share/icons/hicolor/64x64/apps/org.quirlan.Quirlan.png
    share/icons/hicolor/128x128/apps/org.quirlan.Quirlan.png
    share/icons/hicolor/256x256/apps/org.quirlan.Quirlan.png
    share/man/man6/quirlan.6.gz
    share/man/man1/quirlan-blatt.1.gz
    share/man/man1/quirlan-auswertung.1.gz
    share/man/en/man6/quirlan.6.gz
    share/man/en/man1/quirlan-blatt.1.gz
    share/man/en/man1/quirlan-auswertung.1.gz
    share/doc/quirlan/copyright
    share/doc/quirlan/changelog.Debian.gz
    share/lintian/overrides/quirlan
)
# The web page is installed where the web build has made it (SEITE: its path).
if(SEITE AND EXISTS "${SEITE}")
    list(APPEND QUIRLAN_DATEIEN share/quirlan/quirlan.html)
endif()
# And the teacher's page beside it.
get_filename_component(seitenordner "${SEITE}" DIRECTORY)
if(SEITE AND EXISTS "${seitenordner}/auswertung.html")
    list(APPEND QUIRLAN_DATEIEN share/quirlan/auswertung.html)
endif()

# Fails the test unless `gefunden` (paths relative to the prefix) holds exactly the table's files.
function(DateienVergleichen gefunden wo)
    set(fehlt ${QUIRLAN_DATEIEN})
    list(REMOVE_ITEM fehlt ${gefunden})
    set(zuviel ${gefunden})
    list(REMOVE_ITEM zuviel ${QUIRLAN_DATEIEN})
    if(fehlt OR zuviel)
        list(JOIN fehlt "\n  " fehlt)
        list(JOIN zuviel "\n  " zuviel)
        message(FATAL_ERROR "${wo}: es fehlen\n  ${fehlt}\nunerwartet sind\n  ${zuviel}")
    endif()
endfunction()
