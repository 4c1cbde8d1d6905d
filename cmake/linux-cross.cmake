# Cross-compiling for Linux with Debian's g++-<triple>; the tests run here under qemu-user.
# Included by the file of each triple, which sets CMAKE_SYSTEM_PROCESSOR, BMI_TRIPLE and
# BMI_QEMU (the name of qemu-user's emulator for it).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${BMI_TRIPLE}-gcc)  # GoogleTest also asks for C
set(CMAKE_CXX_COMPILER ${BMI_TRIPLE}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${BMI_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${BMI_QEMU} -L /usr/${BMI_TRIPLE})
