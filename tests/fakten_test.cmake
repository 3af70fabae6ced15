# The files the packaging tools read before any build say what Projekt.cmake
# says: the maker, the contact, the homepage, where the releases are
# published, the licence, and the newest entry of debian/changelog packages
# this release; and so do the README, where it sends teachers for the
# releases, and the text for the forms of libraries of teaching material
# (docs/bibliotheken.md), which no build reads.
# Usage: cmake -DQUELLE=<source folder> -P fakten_test.cmake
include(${QUELLE}/Projekt.cmake)
set(fehler "")
function(erwarten datei muster)
    file(READ ${QUELLE}/${datei} inhalt)
    string(FIND "${inhalt}" "${muster}" stelle)
    if(stelle EQUAL -1)
        set(fehler "${fehler}\n  ${datei} lacks \"${muster}\"" PARENT_SCOPE)
    endif()
endfunction()
set(wer "${MORVELIN_HERSTELLER} <${MORVELIN_KONTAKT}>")
erwarten(debian/control "Maintainer: ${wer}\n")
erwarten(debian/control "Homepage: ${MORVELIN_HEIMAT}\n")
erwarten(debian/copyright "Upstream-Contact: ${wer}\n")
erwarten(debian/copyright "Source: ${MORVELIN_HEIMAT}\n")
erwarten(debian/upstream/metadata "Contact: ${wer}\n")
erwarten(debian/upstream/metadata "Bug-Submit: mailto:${MORVELIN_KONTAKT}\n")
# uscan looks for the upstream tarball where the releases are published,
# by the name scripts/veroeffentlichen gives it.
erwarten(debian/watch "\n${MORVELIN_VEROEFFENTLICHUNGEN} morvelin-(\\d[\\d.]*)@ARCHIVE_EXT@\n")
erwarten(README.md "<${MORVELIN_VEROEFFENTLICHUNGEN}>")
file(STRINGS ${QUELLE}/debian/changelog paketiert LIMIT_COUNT 1)
if(NOT paketiert MATCHES "^morvelin \\(${MORVELIN_VERSION}-[^)]+\\) ")
    set(fehler "${fehler}\n  debian/changelog's newest entry \"${paketiert}\" is not of ${MORVELIN_VERSION}")
endif()
# GPL-3.0-or-later is DEP-5's GPL-3+, and LICENSE its full text.
if(MORVELIN_LIZENZ STREQUAL GPL-3.0-or-later)
    erwarten(debian/copyright "Files: *\nCopyright: 2026 ${MORVELIN_HERSTELLER}\nLicense: GPL-3+\n")
    erwarten(LICENSE "GNU GENERAL PUBLIC LICENSE\n                       Version 3, 29 June 2007")
else()
    set(fehler "${fehler}\n  no DEP-5 name known for ${MORVELIN_LIZENZ}")
endif()
# The text for the forms of libraries of teaching material gives what the
# manifest's LOM gives them, its vocabulary's terms in German.
set(deutsch_de Deutsch)
set(deutsch_Primary_Education Primarstufe)
string(REPLACE " " _ stufe "${MORVELIN_STUFE}")
foreach(begriff ${MORVELIN_SPRACHE} ${stufe})
    if(NOT DEFINED deutsch_${begriff})
        set(fehler "${fehler}\n  no German name known for ${begriff}")
    endif()
endforeach()
string(REPLACE ";" ", " stichwoerter "${MORVELIN_STICHWOERTER}")
string(REPLACE "-" "–" alter ${MORVELIN_ALTER})
foreach(zeile "Titel | ${MORVELIN_LERNPAKET_TITEL}" "Beschreibung | ${MORVELIN_KURZ}"
              "Stichwörter | ${stichwoerter}" "Fach | ${MORVELIN_FACH}"
              "Bildungsstufe | ${deutsch_${stufe}}" "Alter | ${alter}" "Sprache | ${deutsch_${MORVELIN_SPRACHE}}"
              "Lizenz | GNU General Public License, Version 3 oder später (${MORVELIN_LIZENZ})"
              "Herausgeber | ${MORVELIN_HERSTELLER}, ${MORVELIN_KONTAKT}" "Adresse | ${MORVELIN_VEROEFFENTLICHUNGEN}")
    erwarten(docs/bibliotheken.md "\n| ${zeile} |\n")
endforeach()
if(fehler)
    message(FATAL_ERROR "Not what Projekt.cmake says:${fehler}")
endif()
message(STATUS "debian/ and LICENSE say what Projekt.cmake says")
