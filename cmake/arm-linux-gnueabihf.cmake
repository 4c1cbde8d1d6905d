# Linux on 32-bit ARM with hardware floating point.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(BMI_TRIPLE arm-linux-gnueabihf)
set(BMI_QEMU arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
