# SPDX-License-Identifier: MIT
# The warnings we hold our own code to; toolkit headers come in as system headers. They are
# errors only when asked (-DCMAKE_COMPILE_WARNING_AS_ERROR=ON, as CI builds), so a newer
# compiler's new warning never breaks someone else's build.
add_library(vandrel_warnings INTERFACE)
if(MSVC)
  target_compile_options(vandrel_warnings INTERFACE /W4)
else()
  target_compile_options(vandrel_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
endif()
