# Run by CPack on its staging tree before packaging, to make it as Debian and Fedora have
# packages: manual pages and the changelog gzipped; the licence in Debian's copyright file alone
# (an RPM keeps it under licenses/); the program without the compiler's version note
# (.comment), which CPack's strip keeps; and in the Debian package, lintian's overrides.
file(GLOB_RECURSE files "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/man/man1/*.1"
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/doc/*/changelog")
foreach(file IN LISTS files)
  execute_process(COMMAND gzip -9n "${file}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(GLOB_RECURSE licences "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/doc/*/LICENSE")
if(licences)
  file(REMOVE ${licences})
endif()
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/bmi")
foreach(program IN LISTS programs)
  execute_process(COMMAND "${CPACK_BMI_OBJCOPY}" --remove-section=.comment "${program}"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
# Why lintian's one remark on the static program does not hold, where lintian reads it: in the
# Debian package alone, not in an install of the build.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(overrides "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/lintian/overrides")
  file(MAKE_DIRECTORY "${overrides}")
  file(COPY_FILE "${CPACK_BMI_SOURCE_DIR}/packaging/lintian-overrides" "${overrides}/bmi")
endif()
