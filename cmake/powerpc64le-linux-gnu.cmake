# Cross-builds for ppc64el (64-bit POWER, little-endian) with Debian's powerpc64le-linux-gnu compilers and
# runs its programs under qemu-ppc64le (see debian-cross.cmake).
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(TRIGON_TRIPLET powerpc64le-linux-gnu)
set(TRIGON_MULTIARCH powerpc64le-linux-gnu)
set(TRIGON_QEMU qemu-ppc64le)
set(TRIGON_LOADER /lib64/ld64.so.2)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
