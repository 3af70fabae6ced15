# Writes the page's markup from its template (seite.html) with the project's
# facts, what the page's data gives it (seite.cmake from seite_bauen), and
# the page's policy, in which the page's first script (vorab.js, inline) is
# allowed by its hash; for the site with the links to the home screen's
# manifest and icon, which a learning package, played inside its platform,
# does without. With RICHTLINIE, the policy into that file too, for the web
# server's configuration and the teachers' page.
# Usage: cmake -DVORLAGE=<template> -DZIEL=<file> -DVORAB=<vorab.js, minified>
#              -DPYTHON=<python3> -DDATEN=<seite.cmake> -DHEIMBILDSCHIRM=ON|OFF
#              [-DRICHTLINIE=<file>] -P seite_schreiben.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../Projekt.cmake)
include(${DATEN})
# What the page may load: only the site's own files and its first script,
# allowed by its hash; WebAssembly may be compiled, and the pictures are
# shown from the bytes that were checked (data addresses of them). In the
# page itself, and as the web server's header.
set(MORVELIN_CSP "default-src 'self'; script-src 'self' @VORAB@ 'wasm-unsafe-eval'; img-src 'self' data:; object-src 'none'; base-uri 'none'; form-action 'none'")

file(READ ${VORAB} MORVELIN_VORAB)
string(STRIP "${MORVELIN_VORAB}" MORVELIN_VORAB)
# The hash as the policy names it: the script's text, as it stands between
# its tags, by SHA-256, in base64.
file(WRITE ${ZIEL}.vorab "${MORVELIN_VORAB}")
execute_process(COMMAND ${PYTHON} -c
                "import base64, hashlib, sys; print(base64.b64encode(hashlib.sha256(open(sys.argv[1], 'rb').read()).digest()).decode())"
                ${ZIEL}.vorab OUTPUT_VARIABLE hash OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${ZIEL}.vorab)
string(REPLACE "@VORAB@" "'sha256-${hash}'" MORVELIN_CSP "${MORVELIN_CSP}")
if(HEIMBILDSCHIRM)
    set(MORVELIN_HEIMBILDSCHIRM "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n<link rel=\"apple-touch-icon\" href=\"symbol-180.png\">")
else()
    set(MORVELIN_HEIMBILDSCHIRM "")
endif()
configure_file(${VORLAGE} ${ZIEL} @ONLY)
if(RICHTLINIE)
    file(WRITE ${RICHTLINIE} "${MORVELIN_CSP}")
endif()
