# The build's check of the library whose internals the Markdown component follows: another
# version than the one its code is written for stops the configuration, with a message that
# says why.
#
#   cmake -DSOURCE=<source root> -DWORK=<scratch folder> -P library_checks_test.cmake

# Runs `script` (CMake code) in a child cmake; expects it to pass, or to stop with every
# text of `messages` (empty: to pass).
function(expect_run name script)
  set(messages ${ARGN})
  file(WRITE ${WORK}/${name}.cmake "${script}")
  execute_process(COMMAND ${CMAKE_COMMAND} -P ${WORK}/${name}.cmake RESULT_VARIABLE failed
    OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(REGEX REPLACE "[ \n]+" " " out "${out}")
  set(fault "")
  if(messages AND NOT failed)
    set(fault "passed, where it should stop")
  elseif(NOT messages AND failed)
    set(fault "stopped, where it should pass")
  endif()
  foreach(text ${messages})
    string(FIND "${out}" "${text}" at)
    if(at EQUAL -1)
      set(fault "${fault} without \"${text}\"")
    endif()
  endforeach()
  if(fault)
    message(SEND_ERROR "${name}: ${fault}: ${out}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# Versions: the one the code is written for passes, any other stops.
set(versions "include(${SOURCE}/cmake/library_version.cmake)\n")
foreach(case "cmark-gfm;0.29.0.gfm.6;0.29.0.gfm.6" "cmark-gfm;0.29.0.gfm.7;0.29.0.gfm.6"
             "cmark-gfm;0.30.0;0.29.0.gfm.6")
  list(GET case 0 library)
  list(GET case 1 found)
  list(GET case 2 expected)
  set(messages "")
  if(NOT found STREQUAL expected)
    set(messages "${library} ${found} found" "is written for ${library} ${expected}")
  endif()
  expect_run(version_${library}_${found}
    "${versions}qovi_require_library_version(${library} ${found} ${expected} \"the code\")\n" ${messages})
endforeach()
