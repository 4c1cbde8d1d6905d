# What is installed, and the packages made of it: a Debian package, an RPM package for Fedora
# and openSUSE, and a ZIP for Windows.
set(bmi_placeholder_maintainer "The bmi developers <bmi@example.org>")
set(BMI_MAINTAINER "${bmi_placeholder_maintainer}"
    CACHE STRING "The packages' maintainer, a name and an address")
set(bmi_placeholder_homepage "https://bmi.example.org/")
set(BMI_HOMEPAGE "${bmi_placeholder_homepage}"
    CACHE STRING "The program's homepage, where users report problems")
set(BMI_PACKAGE deb CACHE STRING "Whose layout the papers follow: deb (Debian's) or rpm (Fedora's)")
set_property(CACHE BMI_PACKAGE PROPERTY STRINGS deb rpm)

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
  configure_file(man/bmi.1.in bmi.1 @ONLY)  # the page names the version and the homepage
  install(FILES ${PROJECT_BINARY_DIR}/bmi.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  if(BMI_PACKAGE STREQUAL "rpm")
    # The licence where Fedora and openSUSE keep licences; the changes go into the package's
    # own changelog (below).
    install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/licenses/${PROJECT_NAME})
  else()
    # The licence as it stands, the same as Debian reads it (machine-readable, MIT being
    # "Expat" there), and a changelog, which the package gzips.
    configure_file(packaging/copyright.in copyright @ONLY)
    configure_file(packaging/changelog.in changelog @ONLY)
    install(FILES LICENSE ${PROJECT_BINARY_DIR}/copyright ${PROJECT_BINARY_DIR}/changelog
            DESTINATION ${CMAKE_INSTALL_DOCDIR})
  endif()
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

# cpack -G DEB: a Debian package of the static release build, which depends on no library and
# so installs on any Debian or Ubuntu of its architecture, old or new, and which lintian passes
# without a remark even at the informational level (lintian -I), but for the one that
# packaging/lintian-overrides answers.
set(CPACK_PACKAGE_CONTACT "${BMI_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION "bmi asks for a height in centimetres and a weight in
kilograms, reports the body-mass index to two decimals with its weight
category (under weight, Normal, over weight, obese), and asks again until
the answer is n. It reads its answers from standard input, so that scripts
can pipe them in.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${BMI_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)  # static: no library to depend on
set(CPACK_STRIP_FILES ON)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/package_time.cmake)
set(CPACK_BMI_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_BMI_RELEASE_EPOCH ${BMI_RELEASE_EPOCH})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/package_staging.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/package_zip.cmake)
set(CPACK_BMI_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_BMI_PLACEHOLDER_MAINTAINER "${bmi_placeholder_maintainer}")
set(CPACK_BMI_HOMEPAGE "${BMI_HOMEPAGE}")
set(CPACK_BMI_PLACEHOLDER_HOMEPAGE "${bmi_placeholder_homepage}")

# cpack -G RPM: an RPM package for Fedora and openSUSE from the same program, which requires
# nothing of the system, and which rpmlint passes with packaging/rpmlint.toml.
set(CPACK_RPM_PACKAGE_SUMMARY "Body-mass index and weight category at the console")
set(CPACK_RPM_PACKAGE_LICENSE MIT)
set(CPACK_RPM_PACKAGE_URL "${BMI_HOMEPAGE}")
set(CPACK_RPM_PACKAGE_RELEASE 1)
set(CPACK_RPM_PACKAGE_RELEASE_DIST OFF)
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
# Nothing found by rpmbuild: it would require rtld(GNU_HASH), a dynamic loader's, of a program
# that starts without one, and a program provides no library.
set(CPACK_RPM_PACKAGE_AUTOREQPROV no)
set(CPACK_RPM_PACKAGE_GROUP "Applications/Productivity")
set(CPACK_RPM_PACKAGE_VENDOR "${CPACK_PACKAGE_VENDOR}")
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
# The build's time and host as rpm would stamp them are this build's own: the time is
# SOURCE_DATE_EPOCH instead (cmake/package_time.cmake), the host a fixed name.
set(CPACK_RPM_SPEC_MORE_DEFINE "%define packager ${BMI_MAINTAINER}
%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1
%define _buildhost reproducible")
# The system's own folders belong to its filesystem package, not to this one.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION /usr/share/man /usr/share/man/man1
                                                  /usr/share/licenses)
configure_file(packaging/rpm-changelog.in rpm-changelog @ONLY)
set(CPACK_RPM_CHANGELOG_FILE ${PROJECT_BINARY_DIR}/rpm-changelog)
set(CPACK_RPM_USER_FILELIST
    "%license %{_datadir}/licenses/${PROJECT_NAME}/LICENSE")
include(CPack)
