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
#   BELOW     the folders it builds on, which must have been added before it
#   PACKAGES  the installed libraries that it alone includes
function(tessark_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "BELOW;PACKAGES")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
  add_library(tessark_${name} STATIC ${sources})
  target_include_directories(tessark_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  tessark_check_includes(${name} ${arg_BELOW})
  list(TRANSFORM arg_BELOW PREPEND tessark_)
  target_link_libraries(tessark_${name} PUBLIC ${arg_BELOW} Threads::Threads)
  tessark_use(tessark_${name} ${arg_PACKAGES})
endfunction()

# Has the library tessark_<name> wait for a check that its folder includes only from itself and
# from the folders that it builds on, directly or through them. Part of the target `includes`.
function(tessark_check_includes name)
  set(folders ${name})
  foreach(below ${ARGN})
    if(NOT TARGET tessark_${below})
      message(FATAL_ERROR "src/${name} cannot build on ${below}, which is not below it")
    endif()
    get_target_property(its tessark_${below} TESSARK_FOLDERS)
    list(APPEND folders ${its})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set_target_properties(tessark_${name} PROPERTIES TESSARK_FOLDERS "${folders}")

  set(script ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/includes.checked)
  list(JOIN folders , allowed)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS *.h *.cpp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${name} -DALLOWED=${allowed} -DSTAMP=${stamp} -P ${script}
    DEPENDS ${files} ${script}
    COMMENT "Checking the includes of src/${name}" VERBATIM)
  add_custom_target(tessark_${name}_includes DEPENDS ${stamp})
  add_dependencies(tessark_${name} tessark_${name}_includes)
  add_dependencies(includes tessark_${name}_includes)
endfunction()

# Fails unless the table of folders in ARCHITECTURE.md lists the given folders from the top down,
# so that the order that the build enforces is the one that the document gives.
function(tessark_check_folder_order)
  set(document ${PROJECT_SOURCE_DIR}/ARCHITECTURE.md)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${document})
  file(READ ${document} text)
  string(REGEX MATCH "\n## Folders\n[^|]*(\\|[^\n]*\n)+" table "${text}")
  string(REGEX MATCHALL "\n\\| `[^|]*" cells "${table}")
  string(REGEX MATCHALL "`[a-z_]+`" listed "${cells}")
  list(TRANSFORM listed REPLACE "`" "")
  list(REVERSE listed)
  if(NOT listed STREQUAL ARGN)
    list(JOIN listed " " documented)
    list(JOIN ARGN " " built)
    message(FATAL_ERROR "ARCHITECTURE.md orders the folders, from the bottom up, as ${documented}; "
                        "the build as ${built}")
  endif()
endfunction()
