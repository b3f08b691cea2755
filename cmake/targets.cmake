find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Links `target` privately to the installed libraries with the given pkg-config names.
function(tessark_use target)
  foreach(package ${ARGN})
    string(MAKE_C_IDENTIFIER ${package} name)
    if(NOT TARGET PkgConfig::${name})
      pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
    endif()
    target_link_libraries(${target} PRIVATE PkgConfig::${name})
  endforeach()
endfunction()

# Makes the current folder of src/ the library tessark_<name>.
#   BELOW     the folders it includes from
#   PACKAGES  the installed libraries that it alone includes
function(tessark_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "BELOW;PACKAGES")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
  list(TRANSFORM arg_BELOW PREPEND tessark_)
  add_library(tessark_${name} STATIC ${sources})
  target_include_directories(tessark_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(tessark_${name} PUBLIC ${arg_BELOW} Threads::Threads)
  tessark_use(tessark_${name} ${arg_PACKAGES})
endfunction()
