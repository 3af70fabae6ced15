# The build's check of the calls between the module and the page's script
# passes for the sources and stops a build where one side renames a name
# the other calls: a method of the page's object, a handler the module
# exports.
# Usage: cmake -DWEB=<web/> -DORDNER=<scratch> -P naht_test.cmake
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})
function(pruefen modul skript)
    execute_process(COMMAND ${CMAKE_COMMAND} -DMODUL=${modul} -DSKRIPT=${skript} -P ${WEB}/naht_pruefen.cmake
                    RESULT_VARIABLE status ERROR_VARIABLE meldung)
    set(status ${status} PARENT_SCOPE)
    string(REGEX REPLACE "[ \n]+" " " meldung "${meldung}")
    set(meldung "${meldung}" PARENT_SCOPE)
endfunction()
pruefen(${WEB}/Seite.cpp ${WEB}/seite.js)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the sources: ${meldung}")
endif()
# Each row: the file, what it has, what it has instead, what the check must say.
set(faelle
    "Seite.cpp|Module.seite.Ansagen(|Module.seite.Ansage(|calls Module.seite.Ansage, which seite"
    "seite.js|  Ansagen(text)|  Ansage(text)|calls Module.seite.Ansagen, which seite"
    "seite.js|  Bericht() {},|  Bericht() {},\n  Ungerufen() {},|has Ungerufen, which .* never calls"
    "seite.js|_Form1_BtStopClick|_Form1_BtStop|calls Modul._Form1_BtStop, which .* does not export"
    "Seite.cpp|void Form1_BtStopClick(|void Form1_BtStop(|calls Modul._Form1_BtStopClick, which")
foreach(fall IN LISTS faelle)
    string(REPLACE "|" ";" fall "${fall}")
    list(GET fall 0 datei)
    list(GET fall 1 vorher)
    list(GET fall 2 nachher)
    list(GET fall 3 erwartet)
    file(READ ${WEB}/${datei} inhalt)
    string(FIND "${inhalt}" "${vorher}" stelle)
    if(stelle EQUAL -1)
        message(FATAL_ERROR "${datei} no longer has \"${vorher}\"")
    endif()
    string(REPLACE "${vorher}" "${nachher}" inhalt "${inhalt}")
    file(WRITE ${ORDNER}/${datei} "${inhalt}")
    set(modul ${WEB}/Seite.cpp)
    set(skript ${WEB}/seite.js)
    if(datei STREQUAL Seite.cpp)
        set(modul ${ORDNER}/${datei})
    else()
        set(skript ${ORDNER}/${datei})
    endif()
    pruefen(${modul} ${skript})
    if(status EQUAL 0 OR NOT meldung MATCHES "${erwartet}")
        message(FATAL_ERROR "${datei} with \"${nachher}\": ${status} ${meldung}")
    endif()
    message(STATUS "${datei} with \"${nachher}\": stopped")
endforeach()
