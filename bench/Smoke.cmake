# SPDX-License-Identifier: MIT
# Runs each benchmark once, briefly. It judges no figure: it fails only when a
# run fails, or when the hovers did not each lead to a paint.
file(REMOVE_RECURSE "${FRAME_FOLDER}")
file(MAKE_DIRECTORY "${FRAME_FOLDER}")
foreach(run
    "${HOVER_BENCH};--benchmark_min_time=0.01"
    "${STARTUP_PROBE}"
    "${STARTUP_FLOOR}"
    "${MINIMAL_WINDOW}"
    "${MINIMAL_WINDOW};--text"
    "${WINDOW_FRAME};${FRAME_FOLDER}")
  execute_process(COMMAND ${run} COMMAND_ECHO STDOUT COMMAND_ERROR_IS_FATAL ANY)
endforeach()

execute_process(COMMAND "${STARTUP_PROBE}" --hovers 50
  OUTPUT_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
message("${output}")
if(NOT output MATCHES "after 50 hovers: [0-9]+ \\(50 paints\\)")
  message(FATAL_ERROR "50 hovers did not lead to 50 paints")
endif()
