# The highlighter's own copy of tree-sitter, built from the C library's sources that npm's
# tree-sitter package ships (qovi_ui/grammar/package-lock.json pins its release beside the
# Rust grammar's; scripts/setup installs both). The highlighter's objects and the library's
# are joined into one object, in which the library's symbols (all named ts_* or _ts_*, and
# under GCC's AddressSanitizer the __odr_asan.ts_* marks of its globals) are then made
# local: the highlighter calls its copy, and nothing outside the object can.
# Setting that copy's allocator, as the highlighter does to measure each parse's work, so
# touches no other user of tree-sitter in the process, whose parsers, trees and allocator
# stay with its own library.
#
#   qovi_tree_sitter_library(<name> <STATIC|OBJECT>)
#       the pinned library as a target of its own; its headers come with it. Tests and
#       benchmarks that reach into the highlighter's tree-sitter objects link a STATIC one,
#       so that they call the same release the highlighter does.
#   qovi_private_tree_sitter(<output object> <object library>...)
#       joins the object libraries (the highlighter's and an OBJECT one of the library)
#       into <output object>, which goes into a library's sources like any other.
set(QOVI_TREE_SITTER_SOURCES ${CMAKE_CURRENT_LIST_DIR}/../qovi_ui/grammar/node_modules/tree-sitter/vendor/tree-sitter/lib)
cmake_path(NORMAL_PATH QOVI_TREE_SITTER_SOURCES)
if(NOT EXISTS ${QOVI_TREE_SITTER_SOURCES}/src/lib.c)
  message(FATAL_ERROR "tree-sitter's sources missing in ${QOVI_TREE_SITTER_SOURCES}: run scripts/setup")
endif()

function(qovi_tree_sitter_library name type)
  add_library(${name} ${type} ${QOVI_TREE_SITTER_SOURCES}/src/lib.c)
  target_include_directories(${name} PRIVATE ${QOVI_TREE_SITTER_SOURCES}/src PUBLIC ${QOVI_TREE_SITTER_SOURCES}/include)
  # As the package's own build compiles it; published code, so without warnings of ours.
  target_compile_definitions(${name} PRIVATE _POSIX_C_SOURCE=200112L _DEFAULT_SOURCE)
  target_compile_options(${name} PRIVATE -w)
  set_target_properties(${name} PROPERTIES C_STANDARD 11 C_STANDARD_REQUIRED ON C_EXTENSIONS OFF)
endfunction()

function(qovi_private_tree_sitter output)
  list(TRANSFORM ARGN PREPEND "$<TARGET_OBJECTS:" OUTPUT_VARIABLE objects)
  list(TRANSFORM objects APPEND ">")
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_LINKER} -r -o ${output}.joined ${objects}
    COMMAND ${CMAKE_OBJCOPY} --wildcard --localize-symbol=ts_* --localize-symbol=_ts_*
            --localize-symbol=__odr_asan.ts_* ${output}.joined ${output}
    DEPENDS ${objects}
    COMMENT "Joining the highlighter with its own copy of tree-sitter"
    COMMAND_EXPAND_LISTS VERBATIM)
endfunction()
