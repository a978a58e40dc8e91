# Builds for the browser (WebAssembly) with Debian's Emscripten, whose system
# libraries come prebuilt, and runs the test programs under Node.js.
#
# Node 20 has a global fetch(), which the generated script then takes to load
# its module from a file name, and fails ("Failed to parse URL"); without it
# the script reads the file.
set(CMAKE_CROSSCOMPILING_EMULATOR "/usr/bin/node;--no-experimental-fetch")
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# C++ exceptions as WebAssembly's own, which every browser in use and Node.js
# run: a fault is an exception, and without this a throw aborts.
set(CMAKE_CXX_FLAGS_INIT -fwasm-exceptions)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1")

# CMake 3.25 knows no whole-archive link for Emscripten; its linker takes
# the usual options.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE
  "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
