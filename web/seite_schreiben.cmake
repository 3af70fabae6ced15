# Writes the page's markup: seite.html with the project's facts, what the
# page's data names (seite.cmake, from seite_bauen), and for the site the
# links to the home screen's manifest and icon, which a learning package,
# played inside its platform, does without.
# Usage: cmake -DVORLAGE=<seite.html> -DDATEN=<seite.cmake> -DZIEL=<index.html>
#              -DHEIMBILDSCHIRM=ON|OFF -DMORVELIN_CSP=<policy> -P seite_schreiben.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../Projekt.cmake)
include(${DATEN})
if(HEIMBILDSCHIRM)
    set(MORVELIN_HEIMBILDSCHIRM "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n<link rel=\"apple-touch-icon\" href=\"symbol-180.png\">")
else()
    set(MORVELIN_HEIMBILDSCHIRM "")
endif()
configure_file(${VORLAGE} ${ZIEL} @ONLY)
