# Fills the folder DOWNLOAD with what a download server holds for each platform: the scripts, the
# bundles in the folder BUNDLES, and a list with a line "<MD5> <size> <path>" for each of them.

# Copies the files of the folder `from` to `to` in the download folder, and adds them to `list`.
function(publish from to)
  file(GLOB_RECURSE names RELATIVE ${from} ${from}/${ARGN})
  foreach(name ${names})
    configure_file(${from}/${name} ${DOWNLOAD}/${to}/${name} COPYONLY)
    file(MD5 ${from}/${name} md5)
    file(SIZE ${from}/${name} size)
    string(APPEND list "${md5} ${size} ${to}/${name}\n")
  endforeach()
  set(list "${list}" PARENT_SCOPE)
endfunction()

foreach(scripts android/lua64 ios/lua64 windows/lua)
  cmake_path(GET scripts PARENT_PATH platform)
  set(list "")
  publish(${CMAKE_CURRENT_LIST_DIR}/packaged/lua64 ${scripts} Updater.lua)
  publish(${CMAKE_CURRENT_LIST_DIR}/scripts ${scripts} *.lua)
  publish(${BUNDLES} ${platform}/BundlePack *.bundle)
  # The list comes last and whole, so that a client never reads of a file that is not there yet.
  file(WRITE ${DOWNLOAD}/${platform}/filelist.new "${list}end\n")
  file(RENAME ${DOWNLOAD}/${platform}/filelist.new ${DOWNLOAD}/${platform}/filelist)
endforeach()
