# Linux on IBM Z: 64-bit, big-endian.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(BMI_TRIPLE s390x-linux-gnu)
set(BMI_QEMU s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
