# SPDX-License-Identifier: MIT
# `cpack` turns the install layout into a Debian package.
if(WIN32 OR EMSCRIPTEN)
  return()
endif()
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vandrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Vandrel developers")
set(CPACK_PACKAGE_CONTACT "Vandrel developers <vandrel@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Lines within Debian's 80 columns; cpack indents them and keeps the breaks.
set(CPACK_PACKAGE_DESCRIPTION [[
A small desktop reference for players of a space game. Pick a ranger's race
and profession by clicking their portraits, and five labels show how each of
the game's five races meets that ranger at the start of the game.

The window's texts are in Russian.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A reference beside a game rather than a game: the command stays in /usr/bin, outside the
# games section's /usr/games, while the desktop menu still lists it among games.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Read when cpack runs: the tools it needs, and the time its archives' members carry.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackOptions.cmake)
set(CPACK_VANDREL_SOURCE_DATE ${VANDREL_SOURCE_DATE})
# What the libraries do not bring: the labels' font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
include(CPack)
