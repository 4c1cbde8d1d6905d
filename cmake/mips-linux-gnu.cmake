# Linux on 32-bit MIPS, big-endian (a Debian port).
set(CMAKE_SYSTEM_PROCESSOR mips)
set(BMI_TRIPLE mips-linux-gnu)
set(BMI_QEMU mips)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
