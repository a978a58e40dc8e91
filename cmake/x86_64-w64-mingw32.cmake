# Cross-builds the Windows program (x86-64) with Debian's mingw-w64 compilers,
# in their POSIX threads flavour, whose C++ library has std::thread and the
# like; the program's own code is the same either way. What the build and the
# tests start (test discovery, the test programs) runs under Wine through
# tools/wine-run, which needs a display and a Wine prefix (tools/test-windows
# makes both).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TRIGON_TRIPLET x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${TRIGON_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TRIGON_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TRIGON_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TRIGON_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run)
