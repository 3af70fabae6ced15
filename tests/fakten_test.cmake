# The files the packaging tools read before any build say what Projekt.cmake
# says: the maker, the contact, the homepage, where the releases are
# published, the licence, and the newest entry of debian/changelog packages
# this release.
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
if(fehler)
    message(FATAL_ERROR "Not what Projekt.cmake says:${fehler}")
endif()
message(STATUS "debian/ and LICENSE say what Projekt.cmake says")
