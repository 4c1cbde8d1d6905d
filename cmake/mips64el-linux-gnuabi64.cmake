# Linux on 64-bit MIPS, little-endian.
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(BMI_TRIPLE mips64el-linux-gnuabi64)
set(BMI_QEMU mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
