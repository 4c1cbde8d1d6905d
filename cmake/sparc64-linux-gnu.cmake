# Linux on 64-bit SPARC (a Debian port).
set(CMAKE_SYSTEM_PROCESSOR sparc64)
set(BMI_TRIPLE sparc64-linux-gnu)
set(BMI_QEMU sparc64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
