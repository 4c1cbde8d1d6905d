# Runs a test program under wine with its output going to a file, then shows that output.
# Services that wine starts on the program's behalf inherit its handles and outlive it: on a
# pipe, they would keep CTest waiting for its end.
# cmake -DPROGRAM=... -DOUTPUT=... -P wine_test.cmake, in the test's working directory.
execute_process(COMMAND wine ${PROGRAM} INPUT_FILE /dev/null OUTPUT_FILE ${OUTPUT}
                ERROR_FILE ${OUTPUT} RESULT_VARIABLE status)
file(READ ${OUTPUT} output)
message("${output}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ended with ${status}")
endif()
