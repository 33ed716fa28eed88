# The highlighter's own copy of tree-sitter. The highlighter's objects and every object of
# the static tree-sitter library are joined into one object, in which the library's symbols
# (all named ts_*) are then made local: the highlighter calls its copy, and nothing outside
# the object can. Setting that copy's allocator, as the highlighter does to measure each
# parse's work, so touches no other user of tree-sitter in the process, whose parsers, trees
# and allocator stay with the shared library.
#
#   qovi_private_tree_sitter(<object library> <output object>)
#
# The output object goes into a library's sources like any other. The object library holds
# the mend of tree_sitter_release.cpp, to which the copy's own calls are routed.
find_library(QOVI_TREE_SITTER_ARCHIVE NAMES libtree-sitter.a REQUIRED)

function(qovi_private_tree_sitter objects output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_LINKER} -r -o ${output} --wrap=ts_subtree_release $<TARGET_OBJECTS:${objects}>
            --whole-archive ${QOVI_TREE_SITTER_ARCHIVE} --no-whole-archive
    COMMAND ${CMAKE_OBJCOPY} --wildcard --localize-symbol=ts_* --localize-symbol=__wrap_ts_*
            --localize-symbol=__real_ts_* ${output}
    DEPENDS $<TARGET_OBJECTS:${objects}> ${QOVI_TREE_SITTER_ARCHIVE}
    COMMENT "Joining the highlighter with its own copy of tree-sitter"
    COMMAND_EXPAND_LISTS VERBATIM)
endfunction()
