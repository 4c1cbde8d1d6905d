# What is installed, and the packages made of it: a Debian package, and a ZIP for Windows.
set(BMI_MAINTAINER "The bmi developers <bmi@example.org>"
    CACHE STRING "The Debian package's maintainer, a name and an address")

if(WIN32)
  # A folder to unpack anywhere: the program and its papers side by side, as texts for Windows
  # (with CRLF line ends).
  install(TARGETS bmi RUNTIME DESTINATION .)
  configure_file(packaging/README-windows.txt windows/README.txt @ONLY NEWLINE_STYLE CRLF)
  configure_file(LICENSE windows/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${PROJECT_BINARY_DIR}/windows/README.txt ${PROJECT_BINARY_DIR}/windows/LICENSE.txt
          DESTINATION .)
else()
  install(TARGETS bmi RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  configure_file(man/bmi.1.in bmi.1 @ONLY)  # the page names the version
  install(FILES ${PROJECT_BINARY_DIR}/bmi.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  # The licence as it stands, the same as Debian reads it (machine-readable, MIT being "Expat"
  # there), and a changelog, which the package gzips.
  configure_file(packaging/copyright.in copyright @ONLY)
  configure_file(packaging/changelog.in changelog @ONLY)
  install(FILES LICENSE ${PROJECT_BINARY_DIR}/copyright ${PROJECT_BINARY_DIR}/changelog
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
endif()

set(CPACK_PACKAGE_NAME bmi)
set(CPACK_PACKAGE_VENDOR "The bmi developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "body-mass index and weight category at the console")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
if(WIN32)
  set(CPACK_SYSTEM_NAME win64)
  set(CPACK_GENERATOR ZIP)
endif()

# cpack -G DEB: a Debian package, its dependencies computed by dpkg-shlibdeps, built from the
# dynamically linked PIE (the package preset). lintian reports no error or warning; three of its
# informational tags stay, knowingly:
# - extra-license-file: LICENSE goes with the documentation wherever bmi is installed; the
#   copyright file says the same in Debian's format.
# - hardening-no-fortify-functions: the build asks for fortified calls (_FORTIFY_SOURCE=2),
#   but the program makes none that the C library fortifies: its copies have sizes the
#   compiler knows.
# - binary-has-unneeded-section .comment: the compiler's version note, which CPack's strip
#   keeps; it costs a few bytes and does nothing.
set(CPACK_PACKAGE_CONTACT "${BMI_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION "bmi asks for a height in centimetres and a weight in
kilograms, reports the body-mass index to two decimals with its weight
category (under weight, Normal, over weight, obese), and asks again until
the answer is n. It reads its answers from standard input, so that scripts
can pipe them in.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Debian ships manual pages and changelogs gzipped.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/gzip_documents.cmake)
include(CPack)
