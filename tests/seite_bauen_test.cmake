# The build checks every picture it ships with the program's own check: a
# picture that fails it stops the build, with the file and the message.
# Usage: cmake -DWERKZEUG=<seite_bauen> -DBILDER=<pictures> -DORDNER=<scratch> -P seite_bauen_test.cmake
file(REMOVE_RECURSE ${ORDNER})
file(COPY ${BILDER}/ DESTINATION ${ORDNER}/bilder)
file(MAKE_DIRECTORY ${ORDNER}/site)
execute_process(COMMAND ${WERKZEUG} ${ORDNER}/site ${ORDNER}/bilder ${ORDNER}/seite.cmake ${ORDNER}/regeln.js
                RESULT_VARIABLE status ERROR_VARIABLE meldung)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the shipped pictures: ${status} ${meldung}")
endif()
# The start picture cut off in its header, after its width.
execute_process(COMMAND head -c 22 ${BILDER}/bild_start_Morvelin.bmp OUTPUT_FILE ${ORDNER}/bilder/bild_start_Morvelin.bmp)
execute_process(COMMAND ${WERKZEUG} ${ORDNER}/site ${ORDNER}/bilder ${ORDNER}/seite.cmake ${ORDNER}/regeln.js
                RESULT_VARIABLE status ERROR_VARIABLE meldung)
if(status EQUAL 0 OR NOT meldung MATCHES "bild_start_Morvelin\\.bmp: Bitmap ist ungültig")
    message(FATAL_ERROR "a broken start picture: ${status} ${meldung}")
endif()
message(STATUS "${meldung}")
