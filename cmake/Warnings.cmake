# SPDX-License-Identifier: MIT
# Warnings are errors in our own code; toolkit headers come in as system headers.
add_library(vandrel_warnings INTERFACE)
if(MSVC)
  target_compile_options(vandrel_warnings INTERFACE /W4 /WX)
else()
  target_compile_options(vandrel_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough
    -Werror)
endif()
