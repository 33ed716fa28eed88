# A packager's build: with the tests off the tree configures without GoogleTest and without
# Google Benchmark, in a new build folder and in one configured before with the tests on,
# since the benchmarks follow the tests unless set; set, they are built whatever the tests.
# So does a folder that the Makefile configured (`make run`, then `make test`), which leaves
# the benchmarks to follow the tests.
#
#   cmake -DSOURCE=<source root> -DWORK=<scratch build folder> -DGENERATOR=<generator>
#         -P configure_without_test_libraries_test.cmake
include(${SOURCE}/cmake/expect_run.cmake)
set(without_test_libraries -DQOVI_TESTS=OFF
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=TRUE -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=TRUE)
set(with_test_libraries -DQOVI_TESTS=ON
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=FALSE -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=FALSE)

# Configures WORK again with the arguments; expects it to pass, or with FAILS to stop with a
# message that holds `text`.
function(configure step)
  cmake_parse_arguments(C "" "FAILS" "" ${ARGN})
  set(fails "")
  if(C_FAILS)
    set(fails FAILS ${C_FAILS})
  endif()
  qovi_expect_run("${step}" ${fails} COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK} -G ${GENERATOR}
    ${C_UNPARSED_ARGUMENTS})
endfunction()

configure("a new folder with the tests" --fresh ${with_test_libraries})
configure("the same folder without them" ${without_test_libraries})
configure("a new folder without the tests" --fresh ${without_test_libraries})
# A folder from before the benchmarks followed the tests on every configure holds them on.
configure("an older folder with the tests" --fresh ${with_test_libraries})
file(READ ${WORK}/CMakeCache.txt cache)
string(REGEX REPLACE "QOVI_BENCH:STRING=[^\n]*" "QOVI_BENCH:BOOL=ON" cache "${cache}")
file(WRITE ${WORK}/CMakeCache.txt "${cache}")
configure("the older folder without them" ${without_test_libraries})
configure("benchmarks asked for without the tests" ${without_test_libraries} -DQOVI_BENCH=ON FAILS "benchmark")

# The Makefile's folder: configured by `make run`, its tests turned on by `make test` (their
# configure steps alone, with no build), then configured again without them. The child make
# takes nothing from a make that runs this test.
if(GENERATOR STREQUAL "Ninja")  # the Makefile's generator
  find_program(make_program NAMES make gmake REQUIRED)
  file(REMOVE_RECURSE ${WORK})
  foreach(target configure-run configure-tests)
    qovi_expect_run("make ${target}" STOP COMMAND ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS --unset=MFLAGS
      --unset=MAKELEVEL ${make_program} -C ${SOURCE} --no-print-directory BUILD=${WORK} CMAKE_ARGS= ${target})
  endforeach()
  configure("the Makefile's folder without the tests" ${without_test_libraries})
endif()
