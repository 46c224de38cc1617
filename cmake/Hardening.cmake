# SPDX-License-Identifier: MIT
# Optimised builds are hardened as a Debian package is (dpkg-buildflags, hardening=+all):
# position-independent executables, stack protector and clash protection, fortified libc
# calls, control-flow protection, and relocations read-only and bound at start. The Windows
# program keeps mingw-w64's DEP and ASLR and gains the stack protector and fortified calls,
# linked in statically with the rest of the runtime.
if(EMSCRIPTEN)
  return()
endif()
set(optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
add_compile_options($<${optimised}:-fstack-protector-strong> -Wformat -Werror=format-security)
# Fortifying needs the optimiser's view of object sizes, which Debug builds lack.
add_compile_definitions($<${optimised}:_FORTIFY_SOURCE=2>)
if(WIN32)
  # Linked with the flag, the compiler adds its stack protector library, statically here.
  add_link_options($<${optimised}:-fstack-protector-strong>)
else()
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options($<${optimised}:-fstack-clash-protection> $<${optimised}:-fcf-protection>)
  add_link_options($<${optimised}:LINKER:-z,relro,-z,now>)
endif()
unset(optimised)
