# SPDX-License-Identifier: MIT
# The same source gives the same bytes wherever and whenever it is built: no build folder's
# path in an object, no link time in the Windows program, and archives whose members carry
# one time: SOURCE_DATE_EPOCH when the builder sets it, as distributions do, and otherwise
# the time of the latest changelog entry, which is what Debian's builders would set it to.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${PROJECT_BINARY_DIR}" binary_inside_source)
if(NOT binary_inside_source)
  add_compile_options(-ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
endif()
if(WIN32)
  add_link_options(LINKER:--no-insert-timestamp)
endif()
# The changelog travels with every copy of the source, git history does not.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(VANDREL_SOURCE_DATE "$ENV{SOURCE_DATE_EPOCH}")
else()
  file(STRINGS ${PROJECT_SOURCE_DIR}/app/debian/changelog signature REGEX "^ -- " LIMIT_COUNT 1)
  string(REGEX REPLACE "^ -- .*>  " "" changelog_time "${signature}")
  execute_process(COMMAND date -u -d "${changelog_time}" +%s
    OUTPUT_VARIABLE VANDREL_SOURCE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE date_status)
  if(NOT date_status EQUAL 0 OR NOT VANDREL_SOURCE_DATE MATCHES "^[0-9]+$")
    message(FATAL_ERROR "cannot read the time of app/debian/changelog's latest entry: "
      "'${changelog_time}'")
  endif()
endif()
# rcc's first format keeps no file times, so a resource's bytes are its files' alone.
set(VANDREL_RCC_OPTIONS --format-version 1)
# Folders made while installing or packing get these modes, whatever the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
