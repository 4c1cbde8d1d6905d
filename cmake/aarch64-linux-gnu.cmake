# Linux on arm64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(BMI_TRIPLE aarch64-linux-gnu)
set(BMI_QEMU aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
