# The remedy the configure step names for an npm folder whose packages are not the locked ones
# ("Run scripts/setup") mends it: a package changed in place, with the lock and the folder's
# own record of it untouched, is installed again at its locked version, and the configure
# step's check then passes. The folder is a scratch one whose package comes from a local
# tarball, so no registry is asked.
#
#   cmake -DSOURCE=<source root> -DWORK=<scratch folder> -DNPM=<npm> -P setup_npm_test.cmake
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
file(WRITE ${package}/index.js "module.exports = 1;\n")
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
