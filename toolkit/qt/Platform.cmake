# SPDX-License-Identifier: MIT
# What the whole build needs for the toolkit on Qt; the top level includes
# it before any target is made.

# Qt's generators, for the toolkit's Qt part and the glyphs and icons,
# which stay uncompressed so that start-up reads them in place.
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)
set(CMAKE_AUTORCC_OPTIONS --no-compress)
find_package(Qt6 REQUIRED COMPONENTS Widgets)
find_package(ICU REQUIRED COMPONENTS uc)
find_package(X11 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB_XINPUT REQUIRED IMPORTED_TARGET xcb-xinput)
pkg_check_modules(XCB_SHAPE REQUIRED IMPORTED_TARGET xcb-shape)
if(BUILD_TESTING)
  find_package(Qt6 REQUIRED COMPONENTS Test)
endif()
