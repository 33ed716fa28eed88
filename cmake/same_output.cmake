# qovi_add_same_output_test(NAME name TARGET program [ARGS arg...] [INPUT file] [OUT_DIR]
#                           (EXPECTED file | LINUX_BUILD [LINUX_ARGS arg...]))
# Runs `program args...` (with `--out DIR` first under OUT_DIR, where the program writes files
# into DIR) and requires its output to be the same bytes as EXPECTED, or as the same program's
# output in the Linux build folder QOVI_HOST_BUILD_DIR (LINUX_BUILD: the Windows build's
# programs write what the Linux ones write; LINUX_ARGS, when given, are the Linux program's
# arguments). INPUT is given on standard input. A cross build runs the program under its
# emulator. Without a Linux build folder a LINUX_BUILD test reports itself skipped.
function(qovi_add_same_output_test)
  cmake_parse_arguments(S "OUT_DIR;LINUX_BUILD" "NAME;TARGET;INPUT;EXPECTED" "ARGS;LINUX_ARGS" ${ARGN})
  if(NOT QOVI_TESTS)
    return()
  endif()
  # The program is built for its test (the Windows build builds a tool only when a test runs it).
  set_target_properties(${S_TARGET} PROPERTIES EXCLUDE_FROM_ALL OFF)
  set(run ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${S_TARGET}>)
  list(JOIN run "|" run)
  list(JOIN S_ARGS "|" args)
  set(defs -DRUN=${run} -DARGS=${args} -DINPUT=${S_INPUT} -DOUT_DIR=${S_OUT_DIR}
    -DWORK=${CMAKE_CURRENT_BINARY_DIR}/same_output/${S_NAME})
  if(S_LINUX_BUILD)
    if(NOT S_LINUX_ARGS)
      set(S_LINUX_ARGS ${S_ARGS})
    endif()
    list(JOIN S_LINUX_ARGS "|" linux_args)
    set(host_run "")
    if(QOVI_HOST_BUILD_DIR)
      # The Linux program sits in the same folder of its build as this one in this build.
      get_target_property(target_folder ${S_TARGET} BINARY_DIR)
      file(RELATIVE_PATH folder ${PROJECT_BINARY_DIR} ${target_folder})
      set(host_run ${QOVI_HOST_BUILD_DIR}/${folder}/$<TARGET_FILE_BASE_NAME:${S_TARGET}>)
    endif()
    list(APPEND defs -DHOST_RUN=${host_run} -DHOST_ARGS=${linux_args})
  else()
    list(APPEND defs -DEXPECTED=${S_EXPECTED})
  endif()
  add_test(NAME ${S_NAME} COMMAND ${CMAKE_COMMAND} ${defs} -P ${PROJECT_SOURCE_DIR}/cmake/same_output_check.cmake)
  set_tests_properties(${S_NAME} PROPERTIES SKIP_REGULAR_EXPRESSION "no Linux build to compare with" TIMEOUT 300)
endfunction()
