# The build's check of the Auswertung's licences passes for what the build
# bundled and stops a build whose script holds a library the licences do not
# name: a notice taken out, a package the bundle newly pulls in.
# Usage: cmake -DMETA=<metafile.json> -DWEB=<web/> -DORDNER=<scratch> -P lizenzen_test.cmake
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})
set(lizenzen ${WEB}/auswertung/LIZENZEN.txt)
include(${CMAKE_CURRENT_LIST_DIR}/Pruefung.cmake)
function(pruefen meta liste erwartet)
    if(NOT erwartet STREQUAL "")
        set(erwartet "does not name ${erwartet},")
    endif()
    Pruefung_erwarten(${WEB}/auswertung/lizenzen_pruefen.cmake "${erwartet}" -DMETA=${meta} -DLIZENZEN=${liste})
endfunction()
pruefen(${META} ${lizenzen} "")
file(READ ${lizenzen} text)
string(REGEX REPLACE "\nlie: [^\n]*" "" text "${text}")
file(WRITE ${ORDNER}/LIZENZEN.txt "${text}")
pruefen(${META} ${ORDNER}/LIZENZEN.txt lie)
file(READ ${META} meta)
string(JSON meta SET "${meta}" inputs "../../node_modules/neu/index.js" "{\"bytes\": 1, \"imports\": []}")
file(WRITE ${ORDNER}/inhalt.json "${meta}")
pruefen(${ORDNER}/inhalt.json ${lizenzen} neu)
