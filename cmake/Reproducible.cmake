# SPDX-License-Identifier: MIT
# The same source gives the same bytes wherever and whenever it is built: no build folder's
# path in an object, no link time in the Windows program, and archives whose members carry
# one time: SOURCE_DATE_EPOCH when the builder sets it, as distributions do.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${PROJECT_BINARY_DIR}" binary_inside_source)
if(NOT binary_inside_source)
  add_compile_options(-ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
endif()
if(WIN32)
  add_link_options(LINKER:--no-insert-timestamp)
endif()
# string(TIMESTAMP) follows SOURCE_DATE_EPOCH, and is the configure time without it.
string(TIMESTAMP VANDREL_ARCHIVE_TIME "%s" UTC)
# Folders made while installing or packing get these modes, whatever the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
