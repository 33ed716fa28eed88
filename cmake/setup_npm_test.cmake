# The remedy the configure step names for an npm folder whose packages are not the locked ones
# ("Run scripts/setup") mends it: a package changed in place, with the lock and the folder's
# own record of it untouched, is installed again at its locked version, and the configure
# step's check then passes; so is a folder left as a killed `npm ci` leaves it, after which
# the icon table generated from the package holds every icon the package ships. The folder
# is a scratch one whose package, an icon set laid out as the build's are, comes from a local
# tarball, so no registry is asked.
#
#   cmake -DSOURCE=<source root> -DWORK=<scratch folder> -DNPM=<npm> -DNODE=<node>
#         -P setup_npm_test.cmake
include(${SOURCE}/cmake/expect_run.cmake)

function(run)
  list(JOIN ARGN " " command)
  qovi_expect_run("${command}" STOP COMMAND ${ARGN})
endfunction()

# The configure step's check of `folder`, in a child cmake: passes, or with FAILS stops
# naming the text.
function(lock_check step folder)
  file(WRITE ${WORK}/check.cmake "include(${SOURCE}/cmake/npm_lock.cmake)\nqovi_require_npm_lock(${folder})\n")
  qovi_expect_run("${step}: the check" STOP ${ARGN} COMMAND ${CMAKE_COMMAND} -P ${WORK}/check.cmake)
endfunction()

file(REMOVE_RECURSE ${WORK})
set(package ${WORK}/package)
set(folder ${WORK}/folder)
file(WRITE ${package}/package.json [[{"name": "qovi-lock-probe", "version": "1.0.0"}]])
set(icon_names arrow-left bell circle heart square x)
foreach(name ${icon_names})
  file(WRITE ${package}/icons/${name}.svg
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\"><path d=\"M1 1\"/></svg>\n")
endforeach()
file(WRITE ${folder}/package.json [[{"name": "scratch", "private": true,
  "dependencies": {"qovi-lock-probe": "file:../qovi-lock-probe-1.0.0.tgz"}}]])
set(quiet --no-audit --no-fund --offline --loglevel=error)
run(${CMAKE_COMMAND} -E chdir ${package} ${NPM} pack --silent --pack-destination ${WORK})
run(${CMAKE_COMMAND} -E chdir ${folder} ${NPM} install ${quiet})
lock_check("as installed" ${folder})

# Changed in place: the lock stays older than node_modules' record of what it installed.
set(manifest ${folder}/node_modules/qovi-lock-probe/package.json)
file(READ ${manifest} text)
string(REPLACE "\"1.0.0\"" "\"0.9.0\"" text "${text}")
file(WRITE ${manifest} "${text}")
run(touch -d 2000-01-01 ${folder}/package-lock.json)
lock_check("changed in place" ${folder} FAILS "Run scripts/setup")

run(${CMAKE_COMMAND} -E env npm_config_offline=true ${SOURCE}/scripts/setup_npm ${folder})
lock_check("after scripts/setup" ${folder})

# Killed in the middle of `npm ci`: every package's manifest at its locked version, part of
# its files, and no record of the install, which npm writes last.
file(REMOVE ${folder}/node_modules/.package-lock.json ${folder}/node_modules/qovi-lock-probe/icons/heart.svg
  ${folder}/node_modules/qovi-lock-probe/icons/x.svg)
lock_check("a killed npm ci" ${folder} FAILS "Run scripts/setup")
run(${CMAKE_COMMAND} -E env npm_config_offline=true ${SOURCE}/scripts/setup_npm ${folder})
lock_check("after scripts/setup, from a killed npm ci" ${folder})
set(table ${WORK}/icons.cpp)
run(${NODE} ${SOURCE}/qovi_ui/icons/generate.mjs lucide ${folder}/node_modules/qovi-lock-probe ${table})
file(READ ${table} table_text)
foreach(name ${icon_names})
  string(FIND "${table_text}" "{\"${name}\", " at)
  if(at EQUAL -1)
    message(SEND_ERROR "after scripts/setup, from a killed npm ci: the icon table holds no ${name}")
  endif()
endforeach()
