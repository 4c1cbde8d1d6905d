# Run by CPack after it made the Windows zip, to make it again from the same files so that its
# bytes depend on nothing else. CPack adds the files in the order that the file system lists
# them, which differs from one file system to another, and with the builder's own user and
# group. Here they go in by name, each with SOURCE_DATE_EPOCH as its time (cmake/package_time.cmake
# set it, and the time zone that a zip's times are read in), and nothing but its name, mode, time
# and bytes (zip -X).
if(NOT CPACK_GENERATOR STREQUAL "ZIP")
  return()
endif()
file(GLOB_RECURSE entries LIST_DIRECTORIES false RELATIVE "${CPACK_TOPLEVEL_DIRECTORY}"
     "${CPACK_TEMPORARY_DIRECTORY}/*")
list(SORT entries)
execute_process(COMMAND touch -d "@$ENV{SOURCE_DATE_EPOCH}" ${entries}
                WORKING_DIRECTORY "${CPACK_TOPLEVEL_DIRECTORY}" COMMAND_ERROR_IS_FATAL ANY)
foreach(zip IN LISTS CPACK_PACKAGE_FILES)
  file(REMOVE "${zip}")
  execute_process(COMMAND zip -q -X -D "${zip}" ${entries}
                  WORKING_DIRECTORY "${CPACK_TOPLEVEL_DIRECTORY}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
