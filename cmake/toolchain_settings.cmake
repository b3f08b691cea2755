set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
add_compile_options(-Wno-missing-field-initializers)
# No fused multiply-add, so that x86-64 and Arm compute the same floats.
add_compile_options(-ffp-contract=off)
# A script call is many small calls into Lua; this saves a jump on each.
add_compile_options(-fno-plt)

if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  # GCC 12 raises these inside its own library's inlined string and vector code.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow)
  add_compile_options(-Wno-psabi)
endif()

set(TESSARK_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize")
if(TESSARK_SANITIZE)
  add_compile_options(-fsanitize=${TESSARK_SANITIZE} -fno-sanitize-recover=all)
  add_compile_options(-fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TESSARK_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # With these settings several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
  add_link_options(-fuse-ld=mold)
endif()
