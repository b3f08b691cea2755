# Fails when a file of src/FOLDER includes a header of a folder that FOLDER does not build on.
#   cmake -DFOLDER=ui -DALLOWED=ui,presentation,core,platform -DSTAMP=file -P check_includes.cmake
# On success it touches STAMP, so that the build runs it again only when a file changes.
cmake_minimum_required(VERSION 3.25)

get_filename_component(top "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
string(REPLACE "," ";" allowed "${ALLOWED}")
file(GLOB_RECURSE files RELATIVE "${top}" "${top}/src/${FOLDER}/*.h" "${top}/src/${FOLDER}/*.cpp")

set(faults "")
foreach(file IN LISTS files)
  file(STRINGS "${top}/${file}" includes REGEX "^#include \"")
  foreach(include IN LISTS includes)
    string(REGEX MATCH "^#include \"([a-z_]+)/" folder "${include}")
    if(NOT CMAKE_MATCH_1 IN_LIST allowed)
      string(APPEND faults "\n  ${file}: ${include}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN allowed ", " folders)
  message(FATAL_ERROR "src/${FOLDER} may include only from ${folders}:${faults}")
endif()
file(TOUCH "${STAMP}")
