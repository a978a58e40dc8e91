# Cross-builds for i386 (32-bit x86) with Debian's i686-linux-gnu compilers and
# runs its programs under qemu-i386 (see debian-cross.cmake).
set(CMAKE_SYSTEM_PROCESSOR i686)
set(TRIGON_TRIPLET i686-linux-gnu)
set(TRIGON_MULTIARCH i386-linux-gnu)
set(TRIGON_QEMU qemu-i386)
set(TRIGON_LOADER /lib/ld-linux.so.2)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
