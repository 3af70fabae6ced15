# Fails the build for a library in the Auswertung's script that its
# licences do not name: each package esbuild bundled (its metafile's inputs
# from a node_modules/ or Debian's /usr/share/nodejs/) needs a line of its
# own in LIZENZEN.txt that begins with its name and a colon.
# Usage: cmake -DMETA=<metafile.json> -DLIZENZEN=<LIZENZEN.txt> -P lizenzen_pruefen.cmake
cmake_minimum_required(VERSION 3.25)
file(READ ${META} meta)
file(READ ${LIZENZEN} lizenzen)
string(TOLOWER "\n${lizenzen}" lizenzen)
string(JSON anzahl LENGTH "${meta}" inputs)
math(EXPR letzte "${anzahl} - 1")
set(fehlen)
foreach(i RANGE ${letzte})
    string(JSON pfad MEMBER "${meta}" inputs ${i})
    if(NOT pfad MATCHES "(^|/)(node_modules|nodejs)/([^/]+)/")
        continue()
    endif()
    string(TOLOWER "${CMAKE_MATCH_3}" paket)
    string(FIND "${lizenzen}" "\n${paket}: " stelle)
    if(stelle EQUAL -1)
        list(APPEND fehlen ${paket})
    endif()
endforeach()
if(fehlen)
    list(REMOVE_DUPLICATES fehlen)
    string(REPLACE ";" ", " fehlen "${fehlen}")
    message(FATAL_ERROR "${LIZENZEN} does not name ${fehlen}, which the Auswertung's script holds")
endif()
