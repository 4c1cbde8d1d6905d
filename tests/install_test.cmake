# Installs the build into a temporary prefix, checks both files are there and the manual page's
# link, and runs the installed program for one pass.
# cmake -DBUILD_DIR=... -DFIXTURES=... -DHOMEPAGE=... -P install_test.cmake
set(prefix "${BUILD_DIR}/install-test")
file(REMOVE_RECURSE "${prefix}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
foreach(installed bin/bmi share/man/man1/bmi.1)
  if(NOT EXISTS "${prefix}/${installed}")
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
endforeach()
# The page's one link is the homepage that the build was given, where users report problems.
file(STRINGS "${prefix}/share/man/man1/bmi.1" links REGEX "^\\.UR")
if(NOT links STREQUAL ".UR ${HOMEPAGE}")
  message(FATAL_ERROR "the manual page links \"${links}\", not \".UR ${HOMEPAGE}\"")
endif()
execute_process(COMMAND "${prefix}/bin/bmi" INPUT_FILE "${FIXTURES}/one_pass.in"
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
file(READ "${FIXTURES}/one_pass.out" expected)
file(REMOVE_RECURSE "${prefix}")
if(NOT status EQUAL 0 OR NOT output STREQUAL expected OR NOT errors STREQUAL "")
  message(FATAL_ERROR "the installed bmi gave status ${status}, output:\n${output}\nerrors:\n${errors}")
endif()
message(STATUS "installed bin/bmi and share/man/man1/bmi.1; one pass ran")
