# Linux on 32-bit x86. Executables are linked statically: qemu-i386 hangs in fork() of a
# dynamically linked program, and the tests fork.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(BMI_TRIPLE i686-linux-gnu)
set(BMI_QEMU i386)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
