# SPDX-License-Identifier: MIT
# Cross-builds the 32-bit Windows program on Debian with mingw-w64:
#   cmake -S . -B build-win32 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake
# The win32 thread model needs no threading library; the program starts no threads.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(VANDREL_MINGW i686-w64-mingw32)
set(CMAKE_C_COMPILER ${VANDREL_MINGW}-gcc-win32)
set(CMAKE_CXX_COMPILER ${VANDREL_MINGW}-g++-win32)
set(CMAKE_RC_COMPILER ${VANDREL_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VANDREL_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Release builds small: the program is one file handed around as it is.
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG" CACHE STRING "Flags of Release builds")
