# Puts the learning package together in ORDNER: the site's files as the
# build lists them, with the pictures, without what a home screen takes
# (manifest and icons), the markup made for the package (INDEX), and
# imsmanifest.xml naming every other file of the package.
# Usage: cmake -DSITE=<site> -DLISTE=<seitendateien.txt> -DINDEX=<index.html>
#              -DVORLAGE=<imsmanifest.xml.in> -DORDNER=<folder> -P lernpaket.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../Projekt.cmake)
file(REMOVE_RECURSE ${ORDNER})
file(STRINGS ${LISTE} dateien)
file(GLOB bilder RELATIVE ${SITE} ${SITE}/bilder/*)
list(APPEND dateien ${bilder})
list(REMOVE_ITEM dateien index.html manifest.webmanifest symbol-180.png symbol-256.png)
set(rechte FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
foreach(datei ${dateien})
    get_filename_component(ordner ${datei} DIRECTORY)
    file(COPY ${SITE}/${datei} DESTINATION ${ORDNER}/${ordner} ${rechte})
endforeach()
file(COPY ${INDEX} DESTINATION ${ORDNER} ${rechte})
get_filename_component(index ${INDEX} NAME)
file(RENAME ${ORDNER}/${index} ${ORDNER}/index.html)
list(APPEND dateien index.html)
list(SORT dateien)
set(MORVELIN_DATEIEN "")
foreach(datei ${dateien})
    string(APPEND MORVELIN_DATEIEN "      <file href=\"${datei}\"/>\n")
endforeach()
string(REGEX REPLACE "\n$" "" MORVELIN_DATEIEN "${MORVELIN_DATEIEN}")
set(MORVELIN_LOM_STICHWOERTER "")
foreach(wort ${MORVELIN_STICHWOERTER})
    string(APPEND MORVELIN_LOM_STICHWOERTER "        <imsmd:keyword>\n"
           "          <imsmd:langstring xml:lang=\"${MORVELIN_SPRACHE}\">${wort}</imsmd:langstring>\n"
           "        </imsmd:keyword>\n")
endforeach()
string(REGEX REPLACE "\n$" "" MORVELIN_LOM_STICHWOERTER "${MORVELIN_LOM_STICHWOERTER}")
configure_file(${VORLAGE} ${ORDNER}/imsmanifest.xml @ONLY)
