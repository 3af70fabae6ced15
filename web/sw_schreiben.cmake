# Writes sw.js into the site: the list of the files it keeps (those the build
# lists, and the pictures) and a version of the copy made from their contents.
# Usage: cmake -DSITE=<site> -DLISTE=<seitendateien.txt> -DVORLAGE=<sw.js> -P sw_schreiben.cmake
file(STRINGS ${LISTE} dateien)
file(GLOB bilder RELATIVE ${SITE} ${SITE}/bilder/*)
list(APPEND dateien ${bilder})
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
string(SHA256 fassung "${inhalte}")
string(SUBSTRING ${fassung} 0 16 fassung)
file(READ ${VORLAGE} vorlage)
string(REPLACE "@FASSUNG@" "morvelin-${fassung}" vorlage "${vorlage}")
string(REPLACE "@DATEIEN@" "${liste}" vorlage "${vorlage}")
file(WRITE ${SITE}/sw.js "${vorlage}")
