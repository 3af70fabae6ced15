# Writes sw.js into the site: the list of the site's files and a stand made
# from their contents. Usage: cmake -DSITE=<site> -DVORLAGE=<sw.js> -P sw_schreiben.cmake
file(GLOB_RECURSE dateien RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM dateien sw.js)
# Everything the page, its manifest and its styles ask for; the licences
# are read where they are.
list(FILTER dateien EXCLUDE REGEX "\\.txt$")
list(SORT dateien)
set(inhalte "")
set(liste "[\"./\"")
foreach(datei ${dateien})
    file(SHA256 ${SITE}/${datei} summe)
    string(APPEND inhalte "${datei} ${summe}\n")
    string(APPEND liste ",\"./${datei}\"")
endforeach()
string(APPEND liste "]")
string(SHA256 stand "${inhalte}")
string(SUBSTRING ${stand} 0 16 stand)
file(READ ${VORLAGE} vorlage)
string(REPLACE "@STAND@" "morvelin-${stand}" vorlage "${vorlage}")
string(REPLACE "@DATEIEN@" "${liste}" vorlage "${vorlage}")
file(WRITE ${SITE}/sw.js "${vorlage}")
