# Fails unless the calls of tree-sitter's parser to ts_subtree_release reach the
# highlighter's mend in the joined object (cmake/private_tree_sitter.cmake). The linker
# routes a call to the mend only where the call's object leaves ts_subtree_release
# undefined: a tree-sitter built as one object, or one whose parser has the release
# inlined, keeps calling the unmended release, and a cancelled parse crashes again.
#
#   cmake -DARCHIVE=<libtree-sitter.a> -DJOINED=<joined object> -DREADELF=<readelf>
#         -P check_tree_sitter_wrap.cmake
foreach(var ARCHIVE JOINED READELF)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_tree_sitter_wrap.cmake: ${var} not given")
  endif()
endforeach()

set(mend "the highlighter's mend of a cancelled parse (tree_sitter_release.cpp)")

# readelf's listing (`option`) of `file`, of its member `member` when that is not empty:
# readelf heads each member of an archive with "File: <archive>(<member>)".
function(read_elf option file member out)
  execute_process(COMMAND ${READELF} ${option} ${file} OUTPUT_VARIABLE text RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "readelf cannot read ${file}")
  endif()
  if(member)
    string(FIND "${text}" "(${member})\n" start)
    if(start EQUAL -1)
      message(FATAL_ERROR "readelf lists no ${file}(${member})")
    endif()
    string(SUBSTRING "${text}" ${start} -1 text)
    string(FIND "${text}" "\nFile: " end)
    string(SUBSTRING "${text}" 0 ${end} text)
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The archive's member that holds the parser, and what it does with the release.
read_elf(-sW ${ARCHIVE} "" symbols)
set(defines "FUNC +GLOBAL +[A-Z]+ +[0-9]+ ")
string(REGEX MATCH "${defines}ts_parser_parse\n" parser_line "${symbols}")
if(NOT parser_line)
  message(FATAL_ERROR "${ARCHIVE} defines no ts_parser_parse: it is no tree-sitter library ${mend} can go into")
endif()
string(FIND "${symbols}" "${parser_line}" at)
string(SUBSTRING "${symbols}" 0 ${at} before)
string(REGEX MATCH "File: [^\n]*[(]([^()\n]+)[)]\n[^(]*$" member_line "${before}")
set(parser_object ${CMAKE_MATCH_1})
if(NOT parser_object)
  message(FATAL_ERROR "${ARCHIVE} is no archive of tree-sitter's objects")
endif()
read_elf(-sW ${ARCHIVE} ${parser_object} parser_symbols)
string(REGEX MATCH "${defines}ts_subtree_release\n" defined_beside "${parser_symbols}")
string(REGEX MATCH " UND ts_subtree_release\n" called "${parser_symbols}")
if(defined_beside OR NOT called)
  message(FATAL_ERROR "tree-sitter's parser in ${ARCHIVE} (${parser_object}) does not call ts_subtree_release "
    "through the linker: the library was built as one object, or with the release inlined. Its calls "
    "cannot be routed to ${mend}, and a parse cancelled right after a comment would crash. Build "
    "against a libtree-sitter.a of one object per source file (as Debian ships it).")
endif()

# The relocations that call the release: in the parser's object before joining, through
# the mend after.
function(count_relocations file member symbol out)
  read_elf(-rW ${file} "${member}" relocations)
  string(REGEX MATCHALL " ${symbol} [+-] [0-9a-fA-F]+" calls "${relocations}")
  list(LENGTH calls count)
  set(${out} ${count} PARENT_SCOPE)
endfunction()

count_relocations(${ARCHIVE} ${parser_object} ts_subtree_release parser_calls)
count_relocations(${JOINED} "" __wrap_ts_subtree_release wrapped_calls)
if(parser_calls EQUAL 0 OR wrapped_calls LESS parser_calls)
  message(FATAL_ERROR "${JOINED}: ${wrapped_calls} calls reach ${mend}, but tree-sitter's parser alone makes "
    "${parser_calls}: the linker did not route them all there, and a parse cancelled right after a comment "
    "would crash. Join the objects with a linker whose -r takes --wrap, such as GNU ld.")
endif()
