# What every cross build here shares, included by the toolchain file of each
# architecture after it has set CMAKE_SYSTEM_PROCESSOR and
#   TRIGON_TRIPLET    the cross compilers' prefix (i686-linux-gnu),
#   TRIGON_MULTIARCH  Debian's multiarch folder for the architecture's
#                     libraries (i386-linux-gnu; mostly the same as the prefix),
#   TRIGON_QEMU       the user-mode emulator that runs its programs,
#   TRIGON_LOADER     the dynamic loader its programs name.
# It builds with Debian's cross compilers against the architecture's multiarch
# libraries, and runs what the build and the tests start (test discovery, the
# icon renderer) through the emulator, since the machine need not run the
# architecture's programs by itself. Installing the compilers, qemu-user and
# the packages is left to tools/test-arch.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${TRIGON_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${TRIGON_TRIPLET}-g++)

# With the architecture's multiarch C and C++ libraries installed (Qt brings
# them), the loader the programs name is there and finds every library as on
# a machine of that architecture. Without them, qemu takes the loader and the
# C++ runtime from the cross compiler's own copies under /usr/<triplet>.
if(EXISTS ${TRIGON_LOADER} AND EXISTS /usr/lib/${TRIGON_MULTIARCH}/libstdc++.so.6)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TRIGON_QEMU})
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TRIGON_QEMU} -L /usr/${TRIGON_TRIPLET})
endif()

# Libraries and packages of the target only; programs of the build machine.
set(CMAKE_LIBRARY_ARCHITECTURE ${TRIGON_MULTIARCH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

# Qt's code generators (moc, rcc, uic) are the build machine's.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)
