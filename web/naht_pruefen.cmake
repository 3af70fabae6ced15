# Fails the build where the module and the page's script no longer meet:
# every Module.seite.<name> that Seite.cpp calls must be a method of the
# page's object seite in seite.js, and every method of it must be called;
# every Modul._Form1_<name> that seite.js calls must be a handler Seite.cpp
# exports (EMSCRIPTEN_KEEPALIVE Form1_<name>), and every one of them called.
# Usage: cmake -DMODUL=<Seite.cpp> -DSKRIPT=<seite.js> -P naht_pruefen.cmake
cmake_minimum_required(VERSION 3.25)
file(READ ${MODUL} modul)
file(READ ${SKRIPT} skript)

# Each match of muster in text, as its first group, once.
function(namen ergebnis muster text)
    string(REGEX MATCHALL "${muster}" treffer "${text}")
    set(liste)
    foreach(t IN LISTS treffer)
        string(REGEX REPLACE "^${muster}$" "\\1" name "${t}")
        list(APPEND liste ${name})
    endforeach()
    list(REMOVE_DUPLICATES liste)
    set(${ergebnis} ${liste} PARENT_SCOPE)
endfunction()

# Each name of gerufen that vorhanden lacks stops the build, named between
# vorne and hinten.
function(vergleichen gerufen vorhanden vorne hinten)
    foreach(name IN LISTS gerufen)
        if(NOT name IN_LIST vorhanden)
            message(FATAL_ERROR "${vorne}${name}${hinten}")
        endif()
    endforeach()
endfunction()

# The page's object: from "const seite = {" to the "};" that ends it, its
# methods and shorthand properties at the first indent.
string(FIND "${skript}" "\nconst seite = {\n" anfang)
if(anfang EQUAL -1)
    message(FATAL_ERROR "${SKRIPT} has no \"const seite = {\"")
endif()
string(SUBSTRING "${skript}" ${anfang} -1 objekt)
string(FIND "${objekt}" "\n};\n" ende)
string(SUBSTRING "${objekt}" 0 ${ende} objekt)
namen(methoden "\n  ([A-Za-z_][A-Za-z0-9_]*)[(,]" "${objekt}")
namen(aufgerufen "Module\\.seite\\.([A-Za-z_][A-Za-z0-9_]*)" "${modul}")
vergleichen("${aufgerufen}" "${methoden}" "${MODUL} calls Module.seite." ", which seite in ${SKRIPT} does not have")
vergleichen("${methoden}" "${aufgerufen}" "seite in ${SKRIPT} has " ", which ${MODUL} never calls")

namen(exportiert "EMSCRIPTEN_KEEPALIVE [a-z ]+ Form1_([A-Za-z0-9_]+)\\(" "${modul}")
namen(gerufen "Modul\\?*\\._Form1_([A-Za-z0-9_]+)" "${skript}")
vergleichen("${gerufen}" "${exportiert}" "${SKRIPT} calls Modul._Form1_" ", which ${MODUL} does not export")
vergleichen("${exportiert}" "${gerufen}" "${MODUL} exports Form1_" ", which ${SKRIPT} never calls")
