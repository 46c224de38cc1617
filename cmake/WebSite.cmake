# SPDX-License-Identifier: MIT
# The static site of the web build: the page, the program's script and
# WebAssembly, the pictures of graph/ packed for emscripten's file system, and
# the icon. Any static web server can serve the folder as it is.
# vandrel_web_site(TARGET FOLDER [WITHOUT picture...]) makes FOLDER from the
# program and graph/, leaving out the pictures named after WITHOUT.
function(vandrel_web_site target folder)
  cmake_parse_arguments(PARSE_ARGV 2 site "" "" WITHOUT)
  file(GLOB pictures CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/graph/*.bmp)
  set(page ${PROJECT_SOURCE_DIR}/app/web/index.html)
  set(icons ${PROJECT_SOURCE_DIR}/app/icons/vandrel.ico ${PROJECT_SOURCE_DIR}/app/icons/vandrel-32.png)
  # Listed one by one, in a fixed order, so the pack's layout does not follow the file system's.
  set(preload)
  foreach(picture IN LISTS pictures)
    cmake_path(GET picture FILENAME name)
    if(NOT name IN_LIST site_WITHOUT)
      list(APPEND preload ${picture}@/graph/${name})
    endif()
  endforeach()
  add_custom_command(OUTPUT ${folder}/graph.data ${folder}/graph.js ${folder}/index.html
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    # The pictures land in graph/ under the working folder, which is the root.
    COMMAND ${CMAKE_COMMAND} -E chdir ${folder}
      ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
      python3 /usr/share/emscripten/tools/file_packager.py graph.data --preload ${preload}
      --js-output=graph.js --no-node
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -P ${PROJECT_SOURCE_DIR}/cmake/StablePackageId.cmake
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:vandrel>
      $<TARGET_FILE_DIR:vandrel>/vandrel.wasm ${page} ${icons} ${folder}/
    DEPENDS vandrel ${pictures} ${page} ${icons} ${PROJECT_SOURCE_DIR}/cmake/StablePackageId.cmake
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${folder}/graph.data ${folder}/graph.js ${folder}/index.html)
  set_target_properties(${target} PROPERTIES SITE_FOLDER ${folder})
endfunction()
