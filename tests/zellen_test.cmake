# The build's check of the touch layout's cells passes for the sources and
# stops a build where an element has no cell: a new row in the element
# table, an element whose cell is gone (one for wide screens alone does not
# count).
# Usage: cmake -DMODUL=<elemente.js> -DWEB=<web/> -DORDNER=<scratch> -P zellen_test.cmake
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})
function(pruefen modul stil erwartet)
    execute_process(COMMAND ${CMAKE_COMMAND} -DMODUL=${modul} -DSTIL=${stil} -P ${WEB}/zellen_pruefen.cmake
                    RESULT_VARIABLE status ERROR_VARIABLE meldung)
    string(REGEX REPLACE "[ \n]+" " " meldung "${meldung}")
    if(erwartet STREQUAL "")
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "the sources: ${meldung}")
        endif()
    elseif(status EQUAL 0 OR NOT meldung MATCHES "gives no cell .* to ${erwartet}( |$)")
        message(FATAL_ERROR "without a cell for ${erwartet}: ${status} ${meldung}")
    endif()
endfunction()
pruefen(${MODUL} ${WEB}/beruehrung.css "")
file(READ ${MODUL} modul)
file(WRITE ${ORDNER}/elemente.js "${modul}export const Neu1 = \"Neu1\";\n")
pruefen(${ORDNER}/elemente.js ${WEB}/beruehrung.css Neu1)
file(READ ${WEB}/beruehrung.css stil)
string(REGEX REPLACE "(#Form1 > #Edit2 {) grid-area: [0-9 /]+;" "\\1" stil "${stil}")
file(WRITE ${ORDNER}/beruehrung.css "${stil}")
pruefen(${MODUL} ${ORDNER}/beruehrung.css Edit2)
