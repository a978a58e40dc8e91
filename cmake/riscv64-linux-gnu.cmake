# Cross-builds for riscv64 (64-bit RISC-V) with Debian's riscv64-linux-gnu compilers and
# runs its programs under qemu-riscv64 (see debian-cross.cmake).
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(TRIGON_TRIPLET riscv64-linux-gnu)
set(TRIGON_MULTIARCH riscv64-linux-gnu)
set(TRIGON_QEMU qemu-riscv64)
set(TRIGON_LOADER /lib/ld-linux-riscv64-lp64d.so.1)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
