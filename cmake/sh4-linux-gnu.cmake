# Linux on SuperH SH-4 (a Debian port): built, never run, for qemu-sh4 7.2 crashes on every
# program.
set(CMAKE_SYSTEM_PROCESSOR sh4)
set(BMI_TRIPLE sh4-linux-gnu)
set(BMI_QEMU sh4)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
