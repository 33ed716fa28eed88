# Fails when a compile or link of the build folder names a header or library folder of the
# host (a Linux library or header taken for a Windows program); the target's own folders and
# the host packages' headers offered one folder at a time (cmake/windows.cmake) pass.
#
#   cmake -DBUILD=<build folder> -P windows_host_paths_test.cmake
file(STRINGS ${BUILD}/build.ninja lines REGEX "/usr/(local/)?(include|lib)")
set(found "")
foreach(line ${lines})
  string(REGEX MATCHALL "(-I|-isystem ?|-L|[ \"])/usr/(local/)?(include|lib/x86_64-linux-gnu|lib64|lib/gcc/x86_64-linux-gnu)([/ \"][^ \"]*)?" paths "${line}")
  list(APPEND found ${paths})
endforeach()
if(found)
  list(REMOVE_DUPLICATES found)
  list(JOIN found "\n  " found)
  message(FATAL_ERROR "${BUILD} compiles or links with the host's folders:\n  ${found}")
endif()
message(STATUS "no host header or library folder in ${BUILD}")
