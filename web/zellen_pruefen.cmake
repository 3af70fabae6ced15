# Fails the build for an element of the table without its cell in the touch
# layout: beruehrung.css places each element of the window by a rule for
# "#Form1 > #<name>" with a grid-area, outside any @container or @media;
# one without would fall into the grid's next free cell on phones and
# tablets, unseen by any other check.
# Usage: cmake -DMODUL=<elemente.js> -DSTIL=<beruehrung.css> -P zellen_pruefen.cmake
cmake_minimum_required(VERSION 3.25)
file(READ ${MODUL} modul)
file(READ ${STIL} stil)
# The layout's own cells: its rules outside @container and @media, which
# only move an element for a screen of their kind (each such block ends
# with a "}" at the start of a line).
set(rest "\n${stil}")
set(stil "")
while(TRUE)
    string(FIND "${rest}" "\n@" anfang)
    if(anfang EQUAL -1)
        string(APPEND stil "${rest}")
        break()
    endif()
    string(SUBSTRING "${rest}" 0 ${anfang} davor)
    string(APPEND stil "${davor}")
    string(SUBSTRING "${rest}" ${anfang} -1 rest)
    string(FIND "${rest}" "\n}\n" ende)
    math(EXPR ende "${ende} + 2")
    string(SUBSTRING "${rest}" ${ende} -1 rest)
endwhile()
# The elements: the exports whose value is their own name.
string(REGEX MATCHALL "export const [A-Za-z0-9_]+ = \"[A-Za-z0-9_]+\"" exporte "${modul}")
set(ohne)
foreach(export IN LISTS exporte)
    string(REGEX MATCH "^export const ([A-Za-z0-9_]+) = \"([A-Za-z0-9_]+)\"$" _ "${export}")
    if(NOT CMAKE_MATCH_1 STREQUAL CMAKE_MATCH_2)
        continue()
    endif()
    set(name ${CMAKE_MATCH_1})
    if(NOT stil MATCHES "#Form1 > #${name} {[^}]*grid-area:")
        list(APPEND ohne ${name})
    endif()
endforeach()
if(ohne)
    string(REPLACE ";" ", " ohne "${ohne}")
    message(FATAL_ERROR "${STIL} gives no cell (#Form1 > #<name> { grid-area: … }) to ${ohne}")
endif()
