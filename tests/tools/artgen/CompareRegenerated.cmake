# SPDX-License-Identifier: MIT
# Runs artgen into an empty folder and compares each file it writes with the committed copy.
# Expects ARTGEN, SOURCE_DIR and OUTPUT_DIR.
set(expected_count 48)  # 31 pictures, 5 built-ins, 3 icons as PNG and BMP, the .ico, 5 large PNGs

file(REMOVE_RECURSE "${OUTPUT_DIR}")
execute_process(COMMAND "${ARTGEN}" "${OUTPUT_DIR}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "artgen failed with ${result}")
endif()

file(GLOB_RECURSE generated RELATIVE "${OUTPUT_DIR}" "${OUTPUT_DIR}/*")
list(LENGTH generated count)
if(NOT count EQUAL expected_count)
  message(FATAL_ERROR "artgen wrote ${count} files, expected ${expected_count}")
endif()

set(mismatched "")
foreach(file IN LISTS generated)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUTPUT_DIR}/${file}" "${SOURCE_DIR}/${file}"
    RESULT_VARIABLE different)
  if(different)
    list(APPEND mismatched "${file}")
  endif()
endforeach()
if(mismatched)
  message(FATAL_ERROR "regenerated files differ from the committed ones: ${mismatched}\n"
                      "Run artgen on the source tree and commit the result if the change is intended.")
endif()
