# The build's check of the Auswertung's licences passes for what the build
# bundled and stops a build whose script holds a library the licences do not
# name: a notice taken out, a package the bundle newly pulls in.
# Usage: cmake -DMETA=<metafile.json> -DWEB=<web/> -DORDNER=<scratch> -P lizenzen_test.cmake
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})
set(lizenzen ${WEB}/auswertung/LIZENZEN.txt)
function(pruefen meta liste erwartet)
    execute_process(COMMAND ${CMAKE_COMMAND} -DMETA=${meta} -DLIZENZEN=${liste}
                            -P ${WEB}/auswertung/lizenzen_pruefen.cmake
                    RESULT_VARIABLE status ERROR_VARIABLE meldung)
    string(REGEX REPLACE "[ \n]+" " " meldung "${meldung}")
    if(erwartet STREQUAL "")
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "the build's bundle: ${meldung}")
        endif()
    elseif(status EQUAL 0 OR NOT meldung MATCHES "does not name ${erwartet},")
        message(FATAL_ERROR "without a notice for ${erwartet}: ${status} ${meldung}")
    endif()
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
