# The installed headers show only Qovi's own types: none includes tree-sitter or names one
# of its types or functions. The code block's tree-sitter is a copy of its own inside the
# library, whose objects a program's own tree-sitter must never be handed. Nor are the
# libraries' inner parts among them.
#
#   cmake -DBUILD=<build folder> -DPREFIX=<scratch prefix> -DNM=<nm> -P installed_headers_test.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE headers ${PREFIX}/include/*)
if(NOT headers)
  message(FATAL_ERROR "no header installed under ${PREFIX}/include")
endif()
set(tree_sitter_names "tree_sitter/|(^|[^A-Za-z0-9_])(TS[A-Z][A-Za-z]+|ts_[a-z]+_[a-z_]+)([^A-Za-z0-9_]|$)")
set(found "")
foreach(header ${headers})
  file(STRINGS ${header} lines REGEX "${tree_sitter_names}")
  foreach(line ${lines})
    string(APPEND found "\n  ${header}: ${line}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "installed headers name tree-sitter:${found}")
endif()

# Nor are the inner parts that only the libraries' own sources include installed: the
# highlighter's (which speak its tree-sitter) and the Markdown component's table guard.
set(inner_parts code_block/highlight_budget.hpp code_block/highlight_config.hpp
  markdown/table_bound.hpp markdown/table_end.hpp)
foreach(header ${inner_parts})
  if(EXISTS ${PREFIX}/include/qovi_ui/src/components/${header})
    message(SEND_ERROR "an inner header is installed: ${header}")
  endif()
endforeach()

# Nor does an installed library define a global of tree-sitter or of a grammar (or a
# sanitizer's mark of one), nor does the package offer a grammar target to link.
file(GLOB_RECURSE libraries ${PREFIX}/*.a ${PREFIX}/*.so)
foreach(library ${libraries})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${NM} -g -P --defined-only ${library}
    OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "(^|\n)(__odr_asan(\\.|_gen_))?(_?ts_|tree_sitter_)[^ \n]*" leaks "${symbols}")
  if(leaks)
    string(REPLACE "\n" " " leaks "${leaks}")
    message(SEND_ERROR "${library} defines tree-sitter's names as global:${leaks}")
  endif()
endforeach()
file(GLOB package_files ${PREFIX}/lib*/cmake/Qovi/QoviTargets*.cmake)
foreach(file ${package_files})
  file(STRINGS ${file} grammar_lines REGEX "grammar|tree_sitter")
  if(grammar_lines)
    message(SEND_ERROR "the package offers a tree-sitter or grammar target: ${file}: ${grammar_lines}")
  endif()
endforeach()
