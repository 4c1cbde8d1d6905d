# Linux on 32-bit PowerPC, big-endian (a Debian port).
set(CMAKE_SYSTEM_PROCESSOR ppc)
set(BMI_TRIPLE powerpc-linux-gnu)
set(BMI_QEMU ppc)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
