# Builds for 64-bit ARM Linux with Debian's cross compiler, against Debian's arm64 packages unpacked
# into VELMORA_ARM64_SYSROOT, as scripts/check_arm64 unpacks them. What the build and the tests run
# goes through qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

cmake_path(SET sysroot NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../build/arm64/sysroot)
set(VELMORA_ARM64_SYSROOT ${sysroot} CACHE PATH "Where Debian's arm64 packages are unpacked")
# CMake's checks read this file again, in projects of their own.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELMORA_ARM64_SYSROOT)

set(CMAKE_SYSROOT ${VELMORA_ARM64_SYSROOT})
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L ${VELMORA_ARM64_SYSROOT})

# Libraries, headers and packages come from the sysroot, and programs from this machine.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
