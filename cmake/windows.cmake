# What the Windows build (cmake/toolchains/mingw-w64-x86_64.cmake) finds otherwise than the
# Linux one: GoogleTest compiled for the target from Debian's sources, and the host's
# header-only packages, each offered from a folder that holds its headers alone, so that no
# other host header (a Linux library's) reaches a Windows compile.

# The Linux build folder of the same tree, whose programs' output some Windows tests compare
# with, byte for byte.
set(QOVI_HOST_BUILD_DIR "" CACHE PATH "Linux build folder whose output the Windows tests compare with")

# qovi_host_headers(<target> <folder under /usr/include>...)
#   an imported INTERFACE target whose include path holds only the named folders.
function(qovi_host_headers target)
  set(root ${PROJECT_BINARY_DIR}/host-headers/${target})
  foreach(folder ${ARGN})
    if(NOT IS_DIRECTORY /usr/include/${folder})
      message(FATAL_ERROR "/usr/include/${folder} not found: scripts/setup installs the package")
    endif()
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK /usr/include/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${root})
endfunction()

# nlohmann/json: find_package(nlohmann_json) finds this package file.
qovi_host_headers(nlohmann_json::nlohmann_json nlohmann)
set(nlohmann_json_DIR ${PROJECT_BINARY_DIR}/host-packages/nlohmann_json CACHE PATH "" FORCE)
file(CONFIGURE OUTPUT ${nlohmann_json_DIR}/nlohmann_jsonConfig.cmake
  CONTENT "# Offered by cmake/windows.cmake: the headers alone, as nlohmann_json::nlohmann_json.\n")

if(QOVI_TESTS)
  # No compile or link of this folder reaches into the host's header or library folders.
  add_test(NAME windows_build_uses_no_host_paths
    COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/windows_host_paths_test.cmake)
  # The tests' Wine runner runs a program again only when Wine lost it as it started.
  add_test(NAME wine_test_runs_again_only_when_wine_lost_the_start
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/tests/wine-test.sh)
  # GoogleTest and gmock from the sources of Debian's googletest package.
  set(QOVI_GOOGLETEST_SOURCES /usr/src/googletest CACHE PATH "GoogleTest's sources, built for the target")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  add_subdirectory(${QOVI_GOOGLETEST_SOURCES} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  # Built with light optimisation, as the test programs are (half the compile time): the
  # framework's speed is not measured.
  foreach(framework gtest gtest_main gmock gmock_main)
    target_compile_options(${framework} PRIVATE -Og)
  endforeach()
endif()

# MinGW-w64's GCC accepts -fuse-ld=lld, but finding no ld.lld of the target it links with GNU
# ld all the same (its -Wl,-v says so): the Windows build claims no lld of its own.
set(QOVI_HAVE_LLD OFF CACHE INTERNAL "")

# The host's node runs the build's generators (the icon tables). The tests that run node over
# a program's output, or a program that starts node, are the Linux build's: a Windows program
# under Wine starts no Linux node, and the output they check is the same bytes (the Windows
# tests compare it). QOVI_NODE OFF registers none of them: the searches for node take OFF as
# set and leave it, their users take it as false.
find_program(QOVI_BUILD_NODE node)
set(QOVI_NODE OFF CACHE FILEPATH "node for the tests: none in the Windows build" FORCE)
