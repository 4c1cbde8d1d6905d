# Read by CPack before it makes each package, so that one commit gives the same package bytes
# wherever and whenever it is built. Every time stamped into a package (its files' times, an
# RPM's build time) is SOURCE_DATE_EPOCH: the builder's own if given, as Debian's builders give
# it, else the last commit's time, else, in a source tree without git, CPACK_BMI_RELEASE_EPOCH.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "${CPACK_BMI_SOURCE_DIR}" log -1 --format=%ct
                  OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE git_failed ERROR_QUIET)
  if(git_failed OR NOT commit_time MATCHES "^[0-9]+$")
    set(commit_time "${CPACK_BMI_RELEASE_EPOCH}")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${commit_time}")
endif()
# A zip stores its entries' times as local times: the same in every time zone only in one.
set(ENV{TZ} UTC0)

# A package names its maintainer and its homepage: one that names a placeholder is not for
# publishing.
if(CPACK_GENERATOR MATCHES "^(DEB|RPM)$")
  if("${CPACK_PACKAGE_CONTACT}" STREQUAL "${CPACK_BMI_PLACEHOLDER_MAINTAINER}")
    message(WARNING "The package's maintainer is a placeholder: set BMI_MAINTAINER to a name and "
                    "an address before publishing (cmake --preset package "
                    "-DBMI_MAINTAINER=\"Name <address>\").")
  endif()
  if("${CPACK_BMI_HOMEPAGE}" STREQUAL "${CPACK_BMI_PLACEHOLDER_HOMEPAGE}")
    message(WARNING "The package's homepage is a placeholder: set BMI_HOMEPAGE to its address "
                    "before publishing (cmake --preset package -DBMI_HOMEPAGE=https://...).")
  endif()
endif()
