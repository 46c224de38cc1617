# SPDX-License-Identifier: MIT
# Every build is hardened as a Debian package is (dpkg-buildflags, hardening=+all):
# position-independent executables, stack protector and clash protection, control-flow
# protection, relocations read-only and bound at start, and in optimised builds fortified libc
# calls. The Windows program keeps mingw-w64's DEP and ASLR and gains the stack protector and
# fortified calls, linked in statically with the rest of the runtime.
if(EMSCRIPTEN)
  return()
endif()
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
# Fortifying needs the optimiser's view of object sizes, which Debug builds lack.
add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
if(WIN32)
  # Linked with the flag, the compiler adds its stack protector library, statically here.
  add_link_options(-fstack-protector-strong)
else()
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-clash-protection -fcf-protection)
  add_link_options(LINKER:-z,relro,-z,now)
endif()
