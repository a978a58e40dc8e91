# Cross-builds for s390x (64-bit IBM Z, big-endian) with Debian's s390x-linux-gnu compilers and
# runs its programs under qemu-s390x (see debian-cross.cmake).
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(TRIGON_TRIPLET s390x-linux-gnu)
set(TRIGON_MULTIARCH s390x-linux-gnu)
set(TRIGON_QEMU qemu-s390x)
set(TRIGON_LOADER /lib/ld64.so.1)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
