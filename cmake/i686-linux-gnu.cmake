# Cross-builds for i386 (32-bit x86) with Debian's i686-linux-gnu compilers and
# runs its programs under qemu-i386 (see debian-cross.cmake).
set(CMAKE_SYSTEM_PROCESSOR i686)
set(TRIGON_TRIPLET i686-linux-gnu)
set(TRIGON_MULTIARCH i386-linux-gnu)
set(TRIGON_QEMU qemu-i386)
set(TRIGON_LOADER /lib/ld-linux.so.2)
# The x87 unit keeps a double in a 64-bit-significand register, and g++ 12
# does not round it when C++ code assigns it to a double variable (its
# -fexcess-precision=standard is for C only). A test that computes
# hi = lo + width, checks lo != hi and passes both on would then hand the
# stored, rounded lo and hi (possibly equal) to the code under test. Storing
# each double variable gives i386 the doubles every other architecture has.
# The numeric core computes in the extended type, not in doubles, so this
# changes none of its results.
set(CMAKE_CXX_FLAGS_INIT -ffloat-store)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
