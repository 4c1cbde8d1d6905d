# Linux on 32-bit MIPS, little-endian (a Debian port).
set(CMAKE_SYSTEM_PROCESSOR mipsel)
set(BMI_TRIPLE mipsel-linux-gnu)
set(BMI_QEMU mipsel)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
