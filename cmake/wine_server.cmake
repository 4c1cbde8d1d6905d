# Starts (ACTION=start) or stops (ACTION=stop) the one wine server that all the tests under
# wine share: each run then takes a fraction of a second instead of seconds.
# cmake -DACTION=start -P wine_server.cmake, with WINEPREFIX set.
if(ACTION STREQUAL "start")
  # The first run makes the wine prefix; its notes on stderr are of no interest here.
  execute_process(COMMAND wineboot --init INPUT_FILE /dev/null OUTPUT_FILE /dev/null
                  ERROR_FILE /dev/null)
  # The server leaves for the background: it must not hold on to CTest's pipes.
  execute_process(COMMAND wineserver -p INPUT_FILE /dev/null OUTPUT_FILE /dev/null
                  ERROR_FILE /dev/null COMMAND_ERROR_IS_FATAL ANY)
else()
  execute_process(COMMAND wineserver -k INPUT_FILE /dev/null OUTPUT_FILE /dev/null
                  ERROR_FILE /dev/null)
endif()
