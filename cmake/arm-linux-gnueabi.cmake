# Linux on 32-bit ARM with software floating point (Debian's armel).
set(CMAKE_SYSTEM_PROCESSOR armv5tel)
set(BMI_TRIPLE arm-linux-gnueabi)
set(BMI_QEMU arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
