# Cross-builds for armhf (32-bit ARM with hardware floating point) with Debian's arm-linux-gnueabihf compilers and
# runs its programs under qemu-arm (see debian-cross.cmake).
set(CMAKE_SYSTEM_PROCESSOR arm)
set(TRIGON_TRIPLET arm-linux-gnueabihf)
set(TRIGON_MULTIARCH arm-linux-gnueabihf)
set(TRIGON_QEMU qemu-arm)
set(TRIGON_LOADER /lib/ld-linux-armhf.so.3)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
