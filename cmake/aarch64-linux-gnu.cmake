# Cross-builds for arm64 (64-bit ARM) with Debian's aarch64-linux-gnu compilers and
# runs its programs under qemu-aarch64 (see debian-cross.cmake).
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(TRIGON_TRIPLET aarch64-linux-gnu)
set(TRIGON_MULTIARCH aarch64-linux-gnu)
set(TRIGON_QEMU qemu-aarch64)
set(TRIGON_LOADER /lib/ld-linux-aarch64.so.1)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
