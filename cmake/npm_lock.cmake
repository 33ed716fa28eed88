# qovi_npm_lock_stale(<folder> <stale_var> <inputs_var>)
# Sets <stale_var> to one line for each package of <folder>/package-lock.json that
# <folder>/node_modules does not hold at its locked version, and one more when the install
# did not finish (empty when all are there), and <inputs_var> to the files read.
# scripts/setup makes the same comparison (npm_lock_check.cmake).
function(qovi_npm_lock_stale folder stale_var inputs_var)
  set(lock ${folder}/package-lock.json)
  file(READ ${lock} lock_text)
  string(JSON packages GET "${lock_text}" packages)
  string(JSON count LENGTH "${packages}")
  math(EXPR last "${count} - 1")
  set(stale "")
  set(inputs ${lock})
  foreach(i RANGE ${last})
    string(JSON path MEMBER "${packages}" ${i})
    if(path STREQUAL "")
      continue()  # the folder's own entry
    endif()
    string(JSON locked GET "${packages}" "${path}" version)
    string(JSON optional ERROR_VARIABLE not_optional GET "${packages}" "${path}" optional)
    set(manifest ${folder}/${path}/package.json)
    set(installed "none")
    if(EXISTS ${manifest})
      list(APPEND inputs ${manifest})
      file(READ ${manifest} manifest_text)
      string(JSON installed ERROR_VARIABLE unreadable GET "${manifest_text}" version)
    endif()
    if(NOT installed STREQUAL locked AND NOT (installed STREQUAL "none" AND optional))
      string(APPEND stale "\n  ${path}: ${installed} installed, ${locked} locked")
    endif()
  endforeach()
  # npm writes its record of the install last: an install stopped before its end (killed, a
  # closed terminal, a full disk) leaves every package's manifest at its locked version but
  # only part of the packages' files, and no record.
  set(record ${folder}/node_modules/.package-lock.json)
  if(EXISTS ${record})
    list(APPEND inputs ${record})
  elseif(last GREATER 0)
    string(APPEND stale "\n  node_modules/.package-lock.json: none, so the last npm install there did not finish")
  endif()
  set(${stale_var} "${stale}" PARENT_SCOPE)
  set(${inputs_var} "${inputs}" PARENT_SCOPE)
endfunction()

# qovi_require_npm_lock(<folder>)
# Stops the configure unless <folder>/node_modules holds every package at the version that
# <folder>/package-lock.json pins, installed to the end, so that a build never compiles
# sources of another release than the lock names, nor part of one. An optional package (one
# for another platform) may be missing. The lock, the installed packages' manifests and
# npm's record of the install are configure inputs: a plain `cmake --build` after any of
# them changes checks again.
function(qovi_require_npm_lock folder)
  qovi_npm_lock_stale(${folder} stale inputs)
  if(NOT CMAKE_SCRIPT_MODE_FILE)
    set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${inputs})
  endif()
  if(stale)
    message(FATAL_ERROR "${folder}/node_modules does not hold what its package-lock.json "
      "pins:${stale}\nRun scripts/setup to install them.")
  endif()
endfunction()
