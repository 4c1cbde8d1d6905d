# Starts (ACTION=start) or stops (ACTION=stop) the one wine server that all the tests under
# wine share: each run then takes a fraction of a second instead of seconds.
# cmake -DACTION=start -P wine_server.cmake, with WINEPREFIX set.
if(ACTION STREQUAL "start")
  # The first run makes the wine prefix; its notes on stderr are of no interest here.
  execute_process(COMMAND wineboot --init INPUT_FILE /dev/null OUTPUT_FILE /dev/null
                  ERROR_FILE /dev/null)
  # That leaves a server behind for a few seconds; the one for the tests replaces it, and leaves
  # for the background: it must not hold on to CTest's pipes.
  foreach(step -k -w -p)
    execute_process(COMMAND wineserver ${step} INPUT_FILE /dev/null OUTPUT_FILE /dev/null
                    ERROR_FILE /dev/null RESULT_VARIABLE status)
  endforeach()
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "wineserver -p failed: ${status}")
  endif()
else()
  execute_process(COMMAND wineserver -k INPUT_FILE /dev/null OUTPUT_FILE /dev/null
                  ERROR_FILE /dev/null)
endif()
