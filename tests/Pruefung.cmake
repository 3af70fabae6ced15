# Runs one of the build's checks (a CMake script, with its -D arguments) and
# expects it to pass, where muster is empty, or else to stop with a message
# that matches muster.
# Usage: include(Pruefung.cmake); Pruefung_erwarten(<script> <muster> -DNAME=value …)
function(Pruefung_erwarten skript muster)
    execute_process(COMMAND ${CMAKE_COMMAND} ${ARGN} -P ${skript}
                    RESULT_VARIABLE status ERROR_VARIABLE meldung)
    string(REGEX REPLACE "[ \n]+" " " meldung "${meldung}")
    if(muster STREQUAL "")
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "${ARGN}: ${meldung}")
        endif()
    elseif(status EQUAL 0 OR NOT meldung MATCHES "${muster}")
        message(FATAL_ERROR "${ARGN}: not stopped with \"${muster}\": ${status} ${meldung}")
    endif()
endfunction()
