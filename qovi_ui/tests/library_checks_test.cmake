# The build's checks of the libraries whose internals the code block and the Markdown
# component follow: another version stops the configuration, and a tree-sitter whose
# parser's calls do not reach the highlighter's mend stops the build, each with a message
# that says why.
#
#   cmake -DSOURCE=<source root> -DARCHIVE=<libtree-sitter.a> -DMEND=<mend object>
#         -DJOINED=<the build's joined object> -DLINKER=<ld> -DAR=<ar>
#         -DREADELF=<readelf> -DWORK=<scratch folder> -P library_checks_test.cmake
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
             "cmark-gfm;0.30.0;0.29.0.gfm.6" "tree-sitter;0.20.7;0.20.7" "tree-sitter;0.20.8;0.20.7"
             "tree-sitter;0.6.3;0.20.7")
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

# The mend: the build's joined object passes; a tree-sitter built as one object, and a
# join whose linker did not route the calls, stop.
function(wrap_check archive joined out)
  set(${out} "execute_process(COMMAND ${CMAKE_COMMAND} -DREADELF=${READELF} -DARCHIVE=${archive} \
    -DJOINED=${joined} -P ${SOURCE}/cmake/check_tree_sitter_wrap.cmake COMMAND_ERROR_IS_FATAL ANY)" PARENT_SCOPE)
endfunction()

wrap_check(${ARCHIVE} ${JOINED} script)
expect_run(wrap_taken "${script}")

execute_process(COMMAND ${LINKER} -r -o ${WORK}/tree-sitter.o --whole-archive ${ARCHIVE} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${AR} rcs ${WORK}/libtree-sitter.a ${WORK}/tree-sitter.o COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${LINKER} -r -o ${WORK}/one_object.o --wrap=ts_subtree_release ${MEND}
  --whole-archive ${WORK}/libtree-sitter.a COMMAND_ERROR_IS_FATAL ANY)
wrap_check(${WORK}/libtree-sitter.a ${WORK}/one_object.o script)
expect_run(wrap_one_object "${script}" "built as one object" "tree_sitter_release.cpp")

execute_process(COMMAND ${LINKER} -r -o ${WORK}/unwrapped.o ${MEND} --whole-archive ${ARCHIVE} COMMAND_ERROR_IS_FATAL ANY)
wrap_check(${ARCHIVE} ${WORK}/unwrapped.o script)
expect_run(wrap_not_taken "${script}" "0 calls reach" "tree_sitter_release.cpp")
