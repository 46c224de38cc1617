# SPDX-License-Identifier: MIT
# Builds the program for web browsers with Debian's emscripten:
#   cmake -S . -B build/web -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake
# Debian's emscripten ships its system libraries built, in a cache of its own
# (/usr/share/emscripten/cache), so nothing is built into the source tree.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# emcc's JavaScript passes need Debian's acorn, which a Node.js from elsewhere
# does not find by itself.
set(VANDREL_EMCC_ENVIRONMENT ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_COMPILER_LAUNCHER ${VANDREL_EMCC_ENVIRONMENT})
set(CMAKE_CXX_LINKER_LAUNCHER ${VANDREL_EMCC_ENVIRONMENT})

# The program reports failures as C++ exceptions; emscripten leaves them off unless asked.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
# Release builds small: every byte is fetched by every visitor. emcc's -Os
# inlines nothing on its own, which leaves a call in every step of the pixel
# loops; inlining small functions adds little and takes those calls out of a hover.
set(CMAKE_CXX_FLAGS_RELEASE "-Os -finline-functions -DNDEBUG" CACHE STRING "Flags of Release builds")
