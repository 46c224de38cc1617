# SPDX-License-Identifier: MIT
# The static site of the web build: the page with its attitude table, its
# start-up script and page.js, the program's script and WebAssembly, the
# pictures of graph/ in two packs, the icons, the manifest and the service
# worker (app/web/build_site.py, which needs cwebp). Any static web server can
# serve the folder as it is.
# vandrel_web_site(TARGET FOLDER [WITHOUT picture...]) makes FOLDER from the
# program and graph/, leaving out the pictures named after WITHOUT.
function(vandrel_web_site target folder)
  cmake_parse_arguments(PARSE_ARGV 2 site "" "" WITHOUT)
  file(GLOB all_pictures CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/graph/*.bmp)
  set(pictures)
  foreach(picture IN LISTS all_pictures)
    cmake_path(GET picture FILENAME name)
    if(NOT name IN_LIST site_WITHOUT)
      list(APPEND pictures ${picture})
    endif()
  endforeach()
  set(page_folder ${PROJECT_SOURCE_DIR}/app/web)
  set(table ${PROJECT_BINARY_DIR}/attitude-table.html)  # made by app/CMakeLists.txt
  file(GLOB page_files CONFIGURE_DEPENDS ${page_folder}/*)
  set(icons)
  set(outputs)
  foreach(icon vandrel.ico vandrel-32.png vandrel-192.png vandrel-512.png)
    list(APPEND icons ${PROJECT_SOURCE_DIR}/app/icons/${icon})
    list(APPEND outputs ${folder}/${icon})
  endforeach()
  list(APPEND icons ${PROJECT_SOURCE_DIR}/app/icons/vandrel-16.png)  # the site's favicon.ico
  list(APPEND outputs ${folder}/favicon.ico)
  foreach(name index.html boot.js page.js sw.js manifest.webmanifest vandrel.js vandrel.wasm
      start.data graph.data)
    list(APPEND outputs ${folder}/${name})
  endforeach()
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
    COMMAND python3 ${page_folder}/build_site.py --out ${folder} --page-folder ${page_folder}
      --script $<TARGET_FILE:vandrel> --wasm $<TARGET_FILE_DIR:vandrel>/vandrel.wasm
      --icons ${icons} --pictures ${pictures} --table ${table}
    DEPENDS vandrel ${all_pictures} ${page_files} ${icons} ${table}
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${folder}/index.html)
  add_dependencies(${target} vandrel_attitude_table)
  set_target_properties(${target} PROPERTIES SITE_FOLDER ${folder})
endfunction()
