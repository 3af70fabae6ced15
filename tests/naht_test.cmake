# The build's check of the calls between the module and the page's script
# passes for the sources and stops a build where one side renames a name
# the other calls: a method of the page's object, a handler the module
# exports.
# Usage: cmake -DWEB=<web/> -DORDNER=<scratch> -P naht_test.cmake
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})
include(${CMAKE_CURRENT_LIST_DIR}/Pruefung.cmake)
set(pruefung ${WEB}/naht_pruefen.cmake)
Pruefung_erwarten(${pruefung} "" -DMODUL=${WEB}/Seite.cpp -DSKRIPT=${WEB}/seite.js)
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
    Pruefung_erwarten(${pruefung} "${erwartet}" -DMODUL=${modul} -DSKRIPT=${skript})
    message(STATUS "${datei} with \"${nachher}\": stopped")
endforeach()
