# Writes the teacher's Auswertung as one file: its markup with the project's
# facts, its styles and its script inside, the licences of the libraries in
# its script, and its own policy, which allows
# just these two by their hashes and no connection at all; and that policy
# into a file of its own, for the web server's configuration.
# Usage: cmake -DVORLAGE=<auswertung.html> -DSTIL=<css> -DSKRIPT=<js> -DLIZENZEN=<LIZENZEN.txt>
#              -DPYTHON=<python3> -DZIEL=<html> -DRICHTLINIE=<file> -P auswertung_schreiben.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../Projekt.cmake)
function(hash datei ergebnis)
    execute_process(COMMAND ${PYTHON} -c
                    "import base64, hashlib, sys; print(base64.b64encode(hashlib.sha256(open(sys.argv[1], 'rb').read()).digest()).decode())"
                    ${datei} OUTPUT_VARIABLE h OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${ergebnis} "'sha256-${h}'" PARENT_SCOPE)
endfunction()
# Each as it stands between its tags, without the newline esbuild ends it with.
foreach(teil STIL SKRIPT)
    file(READ ${${teil}} inhalt)
    string(REGEX REPLACE "\n+$" "" inhalt "${inhalt}")
    if(inhalt MATCHES "</(script|style)")
        message(FATAL_ERROR "${${teil}} holds what ends its tag")
    endif()
    set(MORVELIN_AUSWERTUNG_${teil} "${inhalt}")
    file(WRITE ${ZIEL}.teil "${inhalt}")
    hash(${ZIEL}.teil hash_${teil})
endforeach()
file(REMOVE ${ZIEL}.teil)
file(READ ${LIZENZEN} MORVELIN_AUSWERTUNG_LIZENZEN)
string(REGEX REPLACE "\n+$" "" MORVELIN_AUSWERTUNG_LIZENZEN "${MORVELIN_AUSWERTUNG_LIZENZEN}")
string(REPLACE "&" "&amp;" MORVELIN_AUSWERTUNG_LIZENZEN "${MORVELIN_AUSWERTUNG_LIZENZEN}")
string(REPLACE "<" "&lt;" MORVELIN_AUSWERTUNG_LIZENZEN "${MORVELIN_AUSWERTUNG_LIZENZEN}")
set(MORVELIN_AUSWERTUNG_CSP "default-src 'none'; script-src ${hash_SKRIPT}; style-src ${hash_STIL}; img-src data:; form-action 'none'; base-uri 'none'")
configure_file(${VORLAGE} ${ZIEL} @ONLY)
file(WRITE ${RICHTLINIE} "${MORVELIN_AUSWERTUNG_CSP}")
