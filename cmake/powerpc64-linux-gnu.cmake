# Linux on 64-bit POWER, big-endian (a Debian port).
set(CMAKE_SYSTEM_PROCESSOR ppc64)
set(BMI_TRIPLE powerpc64-linux-gnu)
set(BMI_QEMU ppc64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
