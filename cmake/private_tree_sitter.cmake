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
# the mend of tree_sitter_release.cpp, to which the copy's own calls are routed. The mend
# is written for one tree-sitter release: configuring against another stops, and so does a
# build in which the parser's calls do not reach the mend (cmake/check_tree_sitter_wrap.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/library_version.cmake)
set(QOVI_MENDED_TREE_SITTER_VERSION 0.20.7)
set(QOVI_TREE_SITTER_WRAP_CHECK ${CMAKE_CURRENT_LIST_DIR}/check_tree_sitter_wrap.cmake)

find_package(PkgConfig REQUIRED)
pkg_check_modules(QOVI_TREE_SITTER_PC QUIET tree-sitter)
find_library(QOVI_TREE_SITTER_ARCHIVE NAMES libtree-sitter.a HINTS ${QOVI_TREE_SITTER_PC_LIBDIR} REQUIRED)
qovi_library_file_version(${QOVI_TREE_SITTER_ARCHIVE} "${QOVI_TREE_SITTER_PC_VERSION}" tree_sitter_version)
if(NOT tree_sitter_version OR tree_sitter_version STREQUAL "0.6.3")
  # tree-sitter 0.20.7's own pkg-config file says 0.6.3: no version to go by.
  set(tree_sitter_version "of a version that neither a package nor its pkg-config file tells")
endif()
qovi_require_library_version(tree-sitter "${tree_sitter_version}" ${QOVI_MENDED_TREE_SITTER_VERSION}
  "the highlighter's mend of tree-sitter (tree_sitter_release.cpp)")

function(qovi_private_tree_sitter objects output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_LINKER} -r -o ${output}.joined --wrap=ts_subtree_release $<TARGET_OBJECTS:${objects}>
            --whole-archive ${QOVI_TREE_SITTER_ARCHIVE} --no-whole-archive
    COMMAND ${CMAKE_COMMAND} -DARCHIVE=${QOVI_TREE_SITTER_ARCHIVE} -DJOINED=${output}.joined
            -DREADELF=${CMAKE_READELF} -P ${QOVI_TREE_SITTER_WRAP_CHECK}
    COMMAND ${CMAKE_OBJCOPY} --wildcard --localize-symbol=ts_* --localize-symbol=__wrap_ts_*
            --localize-symbol=__real_ts_* ${output}.joined ${output}
    DEPENDS $<TARGET_OBJECTS:${objects}> ${QOVI_TREE_SITTER_ARCHIVE}
            ${QOVI_TREE_SITTER_WRAP_CHECK}
    COMMENT "Joining the highlighter with its own copy of tree-sitter"
    COMMAND_EXPAND_LISTS VERBATIM)
endfunction()
