# SPDX-License-Identifier: MIT
# -DVANDREL_FUZZ=ON (clang only) instruments everything for libFuzzer, with
# AddressSanitizer and UndefinedBehaviorSanitizer, and adds the fuzz targets.
option(VANDREL_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
if(VANDREL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VANDREL_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
