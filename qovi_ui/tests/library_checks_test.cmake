# The build's checks of what it compiles from, each shown to stop with a message that says
# why:
# - the library whose internals the Markdown component follows: another version than the one
#   its code is written for stops the configuration;
# - the npm folders the build reads: packages of other versions than their lock pins stop it;
# - the highlighter's object with its own tree-sitter: a global left in it other than Qovi's
#   own, or a call to a tree-sitter function it does not hold, stops the build.
#
#   cmake -DSOURCE=<source root> -DWORK=<scratch folder> -DCC=<C compiler> -DNM=<nm>
#         -DOBJCOPY=<objcopy> -DOBJDUMP=<objdump> -DPE=<1 when CC writes PE objects>
#         -DJOINED=<the highlighter's object as joined> -DOWN=<its list of Qovi's own names>
#         -P library_checks_test.cmake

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

# npm folders: each package at its locked version passes; another version, or a missing one,
# stops with the package named; so does an install that did not finish, which leaves no
# record of it (npm writes node_modules/.package-lock.json last).
function(npm_folder name installed)
  set(folder ${WORK}/${name})
  file(WRITE ${folder}/package-lock.json [[{"lockfileVersion": 3, "packages": {
    "": {"name": "x", "dependencies": {"tree-sitter": "0.22.4"}},
    "node_modules/tree-sitter": {"version": "0.22.4"},
    "node_modules/other-os": {"version": "1.0.0", "optional": true}}}]])
  if(installed)
    file(WRITE ${folder}/node_modules/tree-sitter/package.json "{\"name\": \"tree-sitter\", \"version\": \"${installed}\"}")
    if(NOT ARGN STREQUAL "UNFINISHED")
      file(WRITE ${folder}/node_modules/.package-lock.json "{}")
    endif()
  endif()
  set(${name} ${folder} PARENT_SCOPE)
endfunction()
set(npm_lock "include(${SOURCE}/cmake/npm_lock.cmake)\nqovi_require_npm_lock")
npm_folder(npm_locked 0.22.4)
expect_run(npm_locked "${npm_lock}(${npm_locked})\n")
npm_folder(npm_other 0.21.0)
expect_run(npm_other "${npm_lock}(${npm_other})\n" "node_modules/tree-sitter: 0.21.0 installed, 0.22.4 locked" "scripts/setup")
npm_folder(npm_missing "")
expect_run(npm_missing "${npm_lock}(${npm_missing})\n" "node_modules/tree-sitter: none installed, 0.22.4 locked")
npm_folder(npm_unfinished 0.22.4 UNFINISHED)
expect_run(npm_unfinished "${npm_lock}(${npm_unfinished})\n" "node_modules/.package-lock.json: none" "scripts/setup")

# The private object: only Qovi's own globals pass. Each case is a small C object; its
# functions carry the names C++ would give.
set(check_object "execute_process(COMMAND ${CMAKE_COMMAND} -DNM=${NM} -DOBJCOPY=${OBJCOPY} -DOWN=${OWN} -DOBJECT=")
set(check_end " -P ${SOURCE}/cmake/check_private_object.cmake RESULT_VARIABLE failed)\nif(failed)\nmessage(FATAL_ERROR)\nendif()\n")
# Compiles `source` (C) and expects the check to pass on it, or to stop with `messages`.
function(private_case name source)
  file(WRITE ${WORK}/${name}.c "${source}\n")
  execute_process(COMMAND ${CC} -c -o ${WORK}/${name}.o ${WORK}/${name}.c COMMAND_ERROR_IS_FATAL ANY)
  expect_run(private_${name} "${check_object}${WORK}/${name}.o${check_end}" ${ARGN})
endfunction()
private_case(qovi_own [[
static int hidden(void) { return 2; }
int _ZN7qovi_ui10code_block4mineEv(void) { return 1; }
int _ZNK7qovi_ui10code_block4kindEv(void) { return hidden(); }
__attribute__((weak)) int _ZN9qovi_core6shared4weakEv(void) { return 3; }
int printf(const char*, ...);
int _ZN7qovi_ui10code_block5printEv(void) { return printf("x"); }]])
private_case(leftover_function [[
int ts_leftover(void) { return 1; }
int _ZN7qovi_ui10code_block4mineEv(void) { return ts_leftover(); }]] "defines ts_leftover")
private_case(leftover_internal "int _ts_dup(void) { return 1; }" "defines _ts_dup")
private_case(leftover_grammar "const void* tree_sitter_rust(void) { return 0; }" "defines tree_sitter_rust")
private_case(leftover_mark "char __odr_asan_gen_ts_current_calloc;" "defines __odr_asan_gen_ts_current_calloc")
private_case(leftover_template "__attribute__((weak)) int _ZNSt6vectorI6TSNodeSaIS0_EE4sizeEv(void) { return 0; }"
  "defines _ZNSt6vectorI6TSNodeSaIS0_EE4sizeEv")
private_case(foreign_library "int other_library_call(void) { return 1; }" "defines other_library_call")
private_case(missing_function [[
int ts_parser_new(void);
int _ZN7qovi_ui10code_block4mineEv(void) { return ts_parser_new(); }]] "calls ts_parser_new")
if(PE)
  # An export that a copy asks for, such as the grammar's on Windows.
  private_case(leftover_export [[
__declspec(dllexport) int _ZN7qovi_ui10code_block4mineEv(void) { return 1; }]]
    "asks the linker to export _ZN7qovi_ui10code_block4mineEv")
  # A droppable copy made local, as objcopy leaves C++'s inline copies: the check finds it, and
  # passes once the copy is an ordinary section of the object.
  file(WRITE ${WORK}/droppable.c [[
__attribute__((selectany)) int leftover_copy = 1;
int _ZN7qovi_ui10code_block4mineEv(void) { return leftover_copy; }
]])
  execute_process(COMMAND ${CC} -c -o ${WORK}/droppable.joined.o ${WORK}/droppable.c COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${OBJCOPY} --localize-symbol=leftover_copy ${WORK}/droppable.joined.o ${WORK}/droppable.o
    COMMAND_ERROR_IS_FATAL ANY)
  set(check_pe_object "execute_process(COMMAND ${CMAKE_COMMAND} -DNM=${NM} -DOBJCOPY=${OBJCOPY} -DOBJDUMP=${OBJDUMP} -DOWN=${OWN} -DOBJECT=")
  expect_run(private_droppable "${check_pe_object}${WORK}/droppable.o${check_end}"
    "keeps .data$leftover_copy, whose symbol is local, droppable")
  execute_process(COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${OBJDUMP} -DNM=${NM} -DOBJCOPY=${OBJCOPY}
    -DOBJECT=${WORK}/droppable.o -P ${SOURCE}/cmake/windows_private_sections.cmake COMMAND_ERROR_IS_FATAL ANY)
  expect_run(private_droppable_made_ordinary "${check_pe_object}${WORK}/droppable.o${check_end}")
endif()
# And the highlighter's own object as joined, before its copies are made local.
expect_run(private_as_joined "${check_object}${JOINED}${check_end}" "defines ts_parser_new" "defines tree_sitter_rust")
