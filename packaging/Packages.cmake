# SPDX-License-Identifier: MIT
# The .deb and the .rpm that `cpack` makes from the install rules
# (scripts/package configures and runs it).

set(CPACK_PACKAGE_NAME toughluck)
set(CPACK_PACKAGE_VENDOR ${TOUGHLUCK_PUBLISHER})
set(CPACK_PACKAGE_CONTACT ${TOUGHLUCK_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
# Lines of at most 80 characters, as Debian wants them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "toughluck is a joke program for the Linux desktop. It opens one window,"
  "and everything in it works against the user who wants to leave:"
  "every request to close the window is refused with a “Tough luck!” box,"
  "the Exit button slides away from the pointer, and the File menu always"
  "highlights “Don't Exit”. A click that gets through to the Exit button is"
  "the only way out.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB RPM)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_RPM_PACKAGE_LICENSE MIT)
set(CPACK_RPM_PACKAGE_GROUP Amusements/Games)
set(CPACK_RPM_PACKAGE_URL ${PROJECT_HOMEPAGE_URL})
# The desktop entry names the program by its path under /usr.
set(CPACK_RPM_PACKAGE_RELOCATABLE OFF)
# No /usr/lib/.build-id links: the binary is stripped, and there is no
# debug package for them to lead to.
set(CPACK_RPM_SPEC_MORE_DEFINE "%define _build_id_links none")
# The package owns its files and its documentation directory; the
# directories around them belong to the system's own packages.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION /usr/games /usr/share/applications
    /usr/share/man /usr/share/man/man6 /usr/share/metainfo /usr/share/icons
    /usr/share/icons/hicolor)
foreach(size ${icon_sizes})
  list(APPEND icon_size_dirs ${size}x${size})
endforeach()
foreach(size_dir ${icon_size_dirs} scalable)
  list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION /usr/share/icons/hicolor/${size_dir}
       /usr/share/icons/hicolor/${size_dir}/apps)
endforeach()

include(CPack)
