# SPDX-License-Identifier: MIT
# Tests driven by a Python script. Debian's own Python runs them, whatever else
# is on the path (pyatspi, pefile and websocket are its packages); the drivers'
# shared package tests/testkit and the site's server in scripts/ are on its
# path; -B keeps bytecode out of the source tree.
find_program(VANDREL_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

# vandrel_add_python_test(NAME name SCRIPT file [ARGS ...] [TIMEOUT seconds]
#                         [ENVIRONMENT NAME=value ...])
# SCRIPT is relative to the calling folder; TIMEOUT defaults to 300 seconds.
function(vandrel_add_python_test)
  cmake_parse_arguments(PARSE_ARGV 0 test "" "NAME;SCRIPT;TIMEOUT" "ARGS;ENVIRONMENT")
  if(NOT test_TIMEOUT)
    set(test_TIMEOUT 300)
  endif()
  cmake_path(ABSOLUTE_PATH test_SCRIPT BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  add_test(NAME ${test_NAME} COMMAND ${VANDREL_PYTHON} -B ${test_SCRIPT} ${test_ARGS})
  set_tests_properties(${test_NAME} PROPERTIES
    TIMEOUT ${test_TIMEOUT}
    ENVIRONMENT "PYTHONPATH=${PROJECT_SOURCE_DIR}/tests:${PROJECT_SOURCE_DIR}/scripts;${test_ENVIRONMENT}")
endfunction()
