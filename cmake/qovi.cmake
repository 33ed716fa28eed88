include(GNUInstallDirs)

# qovi_public_headers(target)
# Users of the library include its headers by their path from the source root
# ("qovi_core/src/..."): the source tree while building, the include folder once installed.
function(qovi_public_headers target)
  get_target_property(type ${target} TYPE)
  set(scope PUBLIC)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope}
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
endfunction()

# qovi_test_program(target)
# Test programs and the tools that feed the HTML checks build with light optimisation:
# their speed is not measured, and they compile in about half the time. Libraries and
# benchmarks keep the build type's flags (the last -O on the command line wins). Without
# the tests (QOVI_TESTS off) they are built only when asked for by name. They link with lld
# where it is installed (scripts/setup installs it): a third less CPU per link than the
# default linker. The Windows build builds a program only when a test runs it.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld QOVI_HAVE_LLD)
function(qovi_test_program target)
  target_compile_options(${target} PRIVATE -Og)
  if(QOVI_HAVE_LLD)
    target_link_options(${target} PRIVATE -fuse-ld=lld)
  endif()
  if(NOT QOVI_TESTS OR WIN32)
    set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
endfunction()

# qovi_library_in_batches(target)
# A library's files compile eight at a time, each batch as one unit: the headers they share
# are parsed, and the templates they share instantiated and optimised, once per batch
# instead of once per file, which is about a third of a library's compile time. Names at
# file scope, also in unnamed namespaces, must differ between the files of a library. A
# file with compile options or definitions of its own compiles on its own (CMake leaves it
# out of the batches). Not for platform code: the system's headers (windows.h, and Asio's
# beneath it) would hand their macros to the files after them.
function(qovi_library_in_batches target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
endfunction()

# The headers that every test file parses (GoogleTest, gmock and the standard library
# beneath them) are compiled once, into a precompiled header that all test programs
# share. A precompiled header serves only compilations with the same flags, so its owner
# is a test program itself (built like the others, as an executable); a test program's
# own definitions do not matter as long as the headers do not read them.
if(QOVI_TESTS)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/qovi_test_pch.cpp CONTENT "int main() { return 0; }\n")
  add_executable(qovi_test_pch ${PROJECT_BINARY_DIR}/qovi_test_pch.cpp)
  qovi_test_program(qovi_test_pch)
  target_link_libraries(qovi_test_pch PRIVATE GTest::gtest GTest::gmock)
  target_precompile_headers(qovi_test_pch PRIVATE
    <gtest/gtest.h> <gmock/gmock.h>
    <algorithm> <array> <cstddef> <cstdint> <optional> <span> <string> <string_view>
    <utility> <variant> <vector>)
endif()

# qovi_add_test(NAME name [UNITY] SOURCES a.cpp b.cpp LIBS lib...)
# A GoogleTest executable whose cases are registered with CTest one by one. UNITY compiles
# its test files as one unit: GoogleTest, gmock and the library headers are then parsed
# once per program instead of once per file, which is most of a test file's compile time.
# It requires names at file scope, also in unnamed namespaces, to differ between the files.
function(qovi_add_test)
  cmake_parse_arguments(T "UNITY" "NAME" "SOURCES;LIBS" ${ARGN})
  if(NOT QOVI_TESTS)
    return()
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  if(T_UNITY)
    set_target_properties(${T_NAME} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
  endif()
  qovi_test_program(${T_NAME})
  set_target_properties(${T_NAME} PROPERTIES EXCLUDE_FROM_ALL OFF)
  target_precompile_headers(${T_NAME} REUSE_FROM qovi_test_pch)
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock)
  if(CMAKE_CROSSCOMPILING)
    # Each start of a program under an emulator (Wine) costs about a second: the program runs
    # its cases in one start, as one test, stopped should it hang.
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    set_tests_properties(${T_NAME} PROPERTIES TIMEOUT 600)
  else()
    gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# qovi_add_html_check(NAME name TARGET program [ARGS arg...] [FRAGMENT] [UNIQUE_IDS] [BALANCED]
#                     [ALLOW_IMPLIED element...] [OUT_DIR])
# Runs `program args...`, which writes HTML to standard output, and parses the output as a
# browser would (tools/html_check, npm parse5): the test fails on a parse error or when the
# parser builds elements the markup did not write. FRAGMENT parses the output as body
# contents (a component rather than a document); UNIQUE_IDS also requires distinct ids;
# BALANCED requires every element to be closed by its own end tag, in order. ALLOW_IMPLIED
# names elements the parser may add without a start tag (tbody). OUT_DIR runs
# `program --out DIR args...` instead, which writes HTML files into DIR (the sample tool:
# one file per sample), and parses each file on its own.
find_program(QOVI_NODE node)
# node as the build's generators run it; the Windows build finds it apart (cmake/windows.cmake).
if(NOT DEFINED QOVI_BUILD_NODE)
  set(QOVI_BUILD_NODE ${QOVI_NODE})
endif()
function(qovi_add_html_check)
  cmake_parse_arguments(H "FRAGMENT;UNIQUE_IDS;BALANCED;OUT_DIR" "NAME;TARGET" "ARGS;ALLOW_IMPLIED" ${ARGN})
  qovi_test_program(${H_TARGET})
  if(NOT QOVI_TESTS)
    return()
  endif()
  if(NOT QOVI_NODE)
    if(NOT WIN32)
      message(WARNING "node not found: HTML check ${H_NAME} is not registered")
    endif()
    return()
  endif()
  set(flags "")
  if(H_FRAGMENT)
    list(APPEND flags --fragment)
  endif()
  if(H_UNIQUE_IDS)
    list(APPEND flags --unique-ids)
  endif()
  if(H_BALANCED)
    list(APPEND flags --balanced)
  endif()
  if(H_ALLOW_IMPLIED)
    string(REPLACE ";" "," implied "${H_ALLOW_IMPLIED}")
    list(APPEND flags --allow-implied=${implied})
  endif()
  string(REPLACE ";" "|" args "${H_ARGS}")
  string(REPLACE ";" "|" flags "${flags}")
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${H_NAME}.html)
  set(out_dir OFF)
  if(H_OUT_DIR)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${H_NAME})
    set(out_dir ON)
  endif()
  add_test(NAME ${H_NAME}
    COMMAND ${CMAKE_COMMAND}
      -DTOOL=$<TARGET_FILE:${H_TARGET}> "-DARGS=${args}" "-DFLAGS=${flags}"
      -DOUT=${out} -DOUT_DIR=${out_dir}
      -DNODE=${QOVI_NODE} -DCHECK=${PROJECT_SOURCE_DIR}/tools/html_check/check.mjs
      -P ${PROJECT_SOURCE_DIR}/cmake/html_check.cmake)
endfunction()

# qovi_add_node_test(NAME name SCRIPT file.mjs [ENVIRONMENT var=value...])
# A `node --test` script, registered with CTest where node is installed, with the
# environment it reads (such as the path of the tool whose output it checks).
function(qovi_add_node_test)
  cmake_parse_arguments(N "" "NAME;SCRIPT" "ENVIRONMENT" ${ARGN})
  if(NOT QOVI_TESTS OR NOT QOVI_NODE)
    return()
  endif()
  add_test(NAME ${N_NAME} COMMAND ${QOVI_NODE} --test ${N_SCRIPT})
  if(N_ENVIRONMENT)
    set_tests_properties(${N_NAME} PROPERTIES ENVIRONMENT "${N_ENVIRONMENT}")
  endif()
endfunction()
