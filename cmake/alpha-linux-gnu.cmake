# Linux on Alpha (a Debian port).
set(CMAKE_SYSTEM_PROCESSOR alpha)
set(BMI_TRIPLE alpha-linux-gnu)
set(BMI_QEMU alpha)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
