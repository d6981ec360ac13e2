# The MSVC paths of the project, configured on Debian: clang-cl stands in for
# cl (CMake then takes every path it takes for MSVC), lld-link for link and
# llvm-rc for rc. Debian has no Windows SDK or MSVC libraries, so the
# compiler checks are forced and the tree is only configured, never built
# (scripts/msvc_check.sh).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
find_program(ZORVIK_CLANG_CL NAMES clang-cl clang-cl-16 clang-cl-15 clang-cl-14 REQUIRED)
find_program(ZORVIK_LLD_LINK NAMES lld-link lld-link-16 lld-link-15 lld-link-14 REQUIRED)
find_program(ZORVIK_LLVM_RC NAMES llvm-rc llvm-rc-16 llvm-rc-15 llvm-rc-14 REQUIRED)
set(CMAKE_C_COMPILER ${ZORVIK_CLANG_CL})
set(CMAKE_CXX_COMPILER ${ZORVIK_CLANG_CL})
set(CMAKE_LINKER ${ZORVIK_LLD_LINK})
set(CMAKE_RC_COMPILER ${ZORVIK_LLVM_RC})
set(CMAKE_C_COMPILER_FORCED ON)
set(CMAKE_CXX_COMPILER_FORCED ON)
