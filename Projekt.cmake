# The program's facts, each written once: the build puts them into the files
# that need them (Projekt.h for the code; the menu entry, the metainfo, the
# manual page and the page by configure_file). The version, the release dates
# and the release notes come from debian/changelog; debian/control and
# debian/copyright, which the packaging tools read before any build, are
# checked against these by the test "fakten".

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
# What the program says where there is no display: start.sh and the package's
# test read it from this line too.
set(MORVELIN_OHNE_ANZEIGE "Morvelin braucht eine grafische Oberfläche: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.")
# SPDX: the program, its pictures and its page.
set(MORVELIN_LIZENZ GPL-3.0-or-later)
# Its two colours as RRGGBB (a "#" cannot stand in a compiler's definition):
# the sky behind the icon's ten and the blue of its name and edge.
set(MORVELIN_HIMMEL d8eeff)
set(MORVELIN_TITELBLAU 1b3f8c)

# Reads debian/changelog through dpkg-parsechangelog: the newest upstream
# version (without Debian's revision), its date as YYYY-MM-DD, as German
# month and year and as Unix time, and every release as a metainfo <release>
# with its notes.
function(morvelin_changelog datei)
    if(NOT CMAKE_SCRIPT_MODE_FILE)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${datei})
    endif()
    find_program(MORVELIN_PARSECHANGELOG dpkg-parsechangelog REQUIRED)
    execute_process(COMMAND ${MORVELIN_PARSECHANGELOG} -l ${datei} --all --format rfc822
                    OUTPUT_VARIABLE eintraege COMMAND_ERROR_IS_FATAL ANY)
    # One list entry per release; a ";" in the text stands as a placeholder
    # until written.
    string(REPLACE ";" "@SEMIKOLON@" eintraege "${eintraege}")
    string(REGEX REPLACE "\n\n+" ";" eintraege "${eintraege}")
    set(monate Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    set(monatsnamen Januar Februar März April Mai Juni Juli August September Oktober
                    November Dezember)
    set(xml "")
    foreach(eintrag IN LISTS eintraege)
        string(REGEX MATCH "Version: ([^-\n]+)" _ "${eintrag}")
        set(version ${CMAKE_MATCH_1})
        string(REGEX MATCH "Date: [A-Za-z]+, ([0-9]+) ([A-Za-z]+) ([0-9]+) " _ "${eintrag}")
        set(tag ${CMAKE_MATCH_1})
        set(jahr ${CMAKE_MATCH_3})
        list(FIND monate ${CMAKE_MATCH_2} m)
        math(EXPR monat "${m} + 1")
        string(REGEX REPLACE "^(.)$" "0\\1" monat ${monat})
        string(REGEX REPLACE "^(.)$" "0\\1" tag ${tag})
        if(NOT xml)
            string(REGEX MATCH "Timestamp: ([0-9]+)" _ "${eintrag}")
            set(MORVELIN_ZEITSTEMPEL ${CMAKE_MATCH_1} PARENT_SCOPE)
            set(MORVELIN_VERSION ${version} PARENT_SCOPE)
            set(MORVELIN_DATUM ${jahr}-${monat}-${tag} PARENT_SCOPE)
            list(GET monatsnamen ${m} name)
            set(MORVELIN_MONAT "${name} ${jahr}" PARENT_SCOPE)
        endif()
        # The notes: each "* " item of Changes, its lines joined.
        string(REGEX REPLACE ".*\nChanges:\n[^\n]*\n \\.\n" "" notizen "${eintrag}")
        string(REGEX REPLACE "\n     +" " " notizen "${notizen}")
        string(REGEX REPLACE "(^|\n)   \\* " "\\1" notizen "${notizen}")
        string(REPLACE "&" "&amp;" notizen "${notizen}")
        string(REPLACE "<" "&lt;" notizen "${notizen}")
        string(REPLACE ">" "&gt;" notizen "${notizen}")
        string(REGEX REPLACE "\n$" "" notizen "${notizen}")
        string(REPLACE "\n" "</p>\n        <p>" notizen "${notizen}")
        string(REPLACE "@SEMIKOLON@" ";" notizen "${notizen}")
        string(APPEND xml "    <release version=\"${version}\" date=\"${jahr}-${monat}-${tag}\">\n"
                          "      <description>\n        <p>${notizen}</p>\n"
                          "      </description>\n    </release>\n")
    endforeach()
    string(REGEX REPLACE "\n$" "" xml "${xml}")
    set(MORVELIN_RELEASES "${xml}" PARENT_SCOPE)
endfunction()
morvelin_changelog(${CMAKE_CURRENT_LIST_DIR}/debian/changelog)
