# Cross-builds for 64-bit ARM Linux with Debian's aarch64-linux-gnu compilers
# against the arm64 libraries of Debian's multiarch layout, and runs what the
# build and the tests start (test discovery, the icon renderer) through
# qemu-aarch64, since the machine need not run arm64 programs by itself.
# Installing the compilers, qemu-user and the arm64 packages is left to
# tools/test-arm64.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(TRIGON_TRIPLET aarch64-linux-gnu)

set(CMAKE_C_COMPILER ${TRIGON_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${TRIGON_TRIPLET}-g++)

# With the multiarch arm64 C library installed, the loader the programs name
# (/lib/ld-linux-aarch64.so.1) is there and finds every library as on an
# arm64 machine. Without it, qemu takes the loader and the C++ runtime from
# the cross compiler's own copies under /usr/aarch64-linux-gnu.
if(EXISTS /lib/ld-linux-aarch64.so.1)
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/${TRIGON_TRIPLET})
endif()

# Libraries and packages of the target only; programs of the build machine.
set(CMAKE_LIBRARY_ARCHITECTURE ${TRIGON_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

# Qt's code generators (moc, rcc, uic) are the build machine's.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)
