# The build's check of the touch layout's cells passes for the sources and
# stops a build where an element has no cell: a new row in the element
# table, an element whose cell is gone (one for wide screens alone does not
# count).
# Usage: cmake -DMODUL=<elemente.js> -DWEB=<web/> -DORDNER=<scratch> -P zellen_test.cmake
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})
include(${CMAKE_CURRENT_LIST_DIR}/Pruefung.cmake)
function(pruefen modul stil erwartet)
    if(NOT erwartet STREQUAL "")
        set(erwartet "gives no cell .* to ${erwartet}( |$)")
    endif()
    Pruefung_erwarten(${WEB}/zellen_pruefen.cmake "${erwartet}" -DMODUL=${modul} -DSTIL=${stil})
endfunction()
pruefen(${MODUL} ${WEB}/beruehrung.css "")
file(READ ${MODUL} modul)
file(WRITE ${ORDNER}/elemente.js "${modul}export const Neu1 = \"Neu1\";\n")
pruefen(${ORDNER}/elemente.js ${WEB}/beruehrung.css Neu1)
file(READ ${WEB}/beruehrung.css stil)
string(REGEX REPLACE "(#Form1 > #Edit2 {) grid-area: [0-9 /]+;" "\\1" stil "${stil}")
file(WRITE ${ORDNER}/beruehrung.css "${stil}")
pruefen(${MODUL} ${ORDNER}/beruehrung.css Edit2)
