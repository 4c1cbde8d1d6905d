# What is installed, and the packages made of it: a Debian package, and a ZIP for Windows.
if(WIN32)
  # A folder to unpack anywhere: the program and its papers side by side.
  install(TARGETS bmi RUNTIME DESTINATION .)
  install(FILES README.md LICENSE DESTINATION .)
else()
  install(TARGETS bmi RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  configure_file(man/bmi.1.in bmi.1 @ONLY)  # the page names the version
  install(FILES ${PROJECT_BINARY_DIR}/bmi.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

set(CPACK_PACKAGE_NAME bmi)
set(CPACK_PACKAGE_VENDOR "The bmi developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "body-mass index and weight category at the console")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
if(WIN32)
  set(CPACK_SYSTEM_NAME win64)
  set(CPACK_GENERATOR ZIP)
endif()

# cpack -G DEB: a Debian package, its dependencies computed by dpkg-shlibdeps.
set(BMI_MAINTAINER "The bmi developers <bmi@example.org>"
    CACHE STRING "The Debian package's maintainer, a name and an address")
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
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Debian ships manual pages gzipped.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/gzip_manual.cmake)
include(CPack)
