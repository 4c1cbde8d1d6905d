# Linux on PA-RISC (a Debian port).
set(CMAKE_SYSTEM_PROCESSOR parisc)
set(BMI_TRIPLE hppa-linux-gnu)
set(BMI_QEMU hppa)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
