# Prints, one a line, each of FOLDERS whose node_modules does not hold every package at the
# version its package-lock.json pins: the configure step's own comparison (npm_lock.cmake),
# for scripts/setup, which installs those folders again.
#
#   cmake -DFOLDERS=<folder>;<folder>... -P npm_lock_check.cmake
include(${CMAKE_CURRENT_LIST_DIR}/npm_lock.cmake)
foreach(folder ${FOLDERS})
  qovi_npm_lock_stale(${folder} stale inputs)
  if(stale)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${folder}")
  endif()
endforeach()
