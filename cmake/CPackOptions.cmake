# SPDX-License-Identifier: MIT
# Read by cpack before it packs. The .deb's library dependencies come from dpkg-shlibdeps,
# which cpack runs only on the files that `file` calls ELF, and which it would otherwise skip
# with a warning, leaving a .deb that names none of its libraries.
# An executable, as a program must be to run; not merely a readable file.
cmake_policy(SET CMP0109 NEW)
if(CPACK_GENERATOR STREQUAL "DEB")
  foreach(tool_and_package IN ITEMS "file:file" "dpkg-shlibdeps:dpkg-dev")
    string(REPLACE ":" ";" tool_and_package "${tool_and_package}")
    list(GET tool_and_package 0 tool)
    list(GET tool_and_package 1 package)
    find_program(vandrel_found_${tool} ${tool} NO_CACHE)
    if(NOT vandrel_found_${tool})
      message(FATAL_ERROR "${tool} is not installed, and without it the .deb would not name "
        "the libraries it needs: install the ${package} package (scripts/install-deps does).")
    endif()
  endforeach()
endif()
# The members' times: the build's own source time, not the times the files were made.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_VANDREL_SOURCE_DATE}")
endif()
