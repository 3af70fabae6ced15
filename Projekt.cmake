# The program's facts, each written once: the build puts them into the files
# that need them (Projekt.h for the code; the menu entry, the metainfo, the
# manual page and the page by configure_file). debian/, which the packaging
# tools read before any build, is checked against these by the test "fakten"
# where the source has it.

# One reverse-DNS id names the desktop entry, the icon and the metainfo.
set(MORVELIN_ID example.morvelin.Morvelin)
# The program's name, as its windows and page are titled.
set(MORVELIN_NAME Morvelin)
# What the program is, in a line of German.
set(MORVELIN_KURZ "Subtrahieren bis 20 mit Nachbaraufgaben üben")
# The maker: the project's name, and as a package's maker names it.
set(MORVELIN_PROJEKT Morvelin-Projekt)
set(MORVELIN_HERSTELLER "Das ${MORVELIN_PROJEKT}")
set(MORVELIN_KONTAKT info@morvelin.example)
set(MORVELIN_HEIMAT https://morvelin.example)
# Where the releases are published (scripts/veroeffentlichen makes their
# files): debian/watch looks there, the metainfo names it, the README sends
# teachers there. A placeholder until whoever publishes sets it.
set(MORVELIN_VEROEFFENTLICHUNGEN ${MORVELIN_HEIMAT}/releases/)
# What the program says where there is no display: start.sh and the package's
# test read it from this line too.
set(MORVELIN_OHNE_ANZEIGE "Morvelin braucht eine grafische Oberfläche: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.")
# SPDX: the program, its pictures and its page.
set(MORVELIN_LIZENZ GPL-3.0-or-later)
# The learning package's title, and what libraries of teaching material
# file it by (its manifest's LOM; docs/bibliotheken.md for their forms): its
# language, its keywords, its subject, the learners' ages and their stage of
# school, the last as IMS Meta-data 1.2.1's vocabulary names it.
set(MORVELIN_LERNPAKET_TITEL "${MORVELIN_NAME} – Subtrahieren bis 20")
set(MORVELIN_SPRACHE de)
set(MORVELIN_FACH Mathematik)
set(MORVELIN_STICHWOERTER Subtraktion Nachbaraufgaben "Zahlenraum bis 20" ${MORVELIN_FACH})
set(MORVELIN_ALTER 6-8)
set(MORVELIN_STUFE "Primary Education")
# Its two colours as RRGGBB (a "#" cannot stand in a compiler's definition):
# the sky behind the icon's ten and the blue of its name and edge.
set(MORVELIN_HIMMEL d8eeff)
set(MORVELIN_TITELBLAU 1b3f8c)

# This release. Its date and its notes are its <release> in the metainfo,
# the first of its list, where software centres show them; the date dates
# the manual page and the learning package's files, and the Auswertung
# says it in German (MORVELIN_TAG: "4. Januar 2027").
set(MORVELIN_VERSION 1.6.0)
set(MORVELIN_METAINFO ${CMAKE_CURRENT_LIST_DIR}/packaging/metainfo.xml.in)
if(NOT CMAKE_SCRIPT_MODE_FILE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${MORVELIN_METAINFO})
endif()
file(READ ${MORVELIN_METAINFO} metainfo)
string(REGEX MATCH "<release version=\"([^\"]+)\" date=\"(([0-9]+)-([0-9]+)-[0-9]+)\"" _ "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL MORVELIN_VERSION)
    message(FATAL_ERROR "The newest <release> in ${MORVELIN_METAINFO} is \"${CMAKE_MATCH_1}\", "
                        "not this release, ${MORVELIN_VERSION}")
endif()
set(MORVELIN_DATUM ${CMAKE_MATCH_2})
set(monatsnamen Januar Februar März April Mai Juni Juli August September Oktober November Dezember)
math(EXPR monat "${CMAKE_MATCH_4} - 1")
list(GET monatsnamen ${monat} monat)
set(MORVELIN_MONAT "${monat} ${CMAKE_MATCH_3}")
string(REGEX MATCH "[1-9][0-9]*$" tag ${MORVELIN_DATUM})
set(MORVELIN_TAG "${tag}. ${MORVELIN_MONAT}")
unset(tag)
unset(metainfo)
unset(monat)
unset(monatsnamen)
