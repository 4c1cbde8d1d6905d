# Linux on m68k (a Debian port), where bmi refuses to build: its FPU rounds in a wider format.
set(CMAKE_SYSTEM_PROCESSOR m68k)
set(BMI_TRIPLE m68k-linux-gnu)
set(BMI_QEMU m68k)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
