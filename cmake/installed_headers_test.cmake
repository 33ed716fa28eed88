# The installed headers show only Qovi's own types: none includes tree-sitter or names one
# of its types or functions. The code block's tree-sitter is a copy of its own inside the
# library, whose objects a program's own tree-sitter must never be handed. Nor are the
# libraries' inner parts among them.
#
#   cmake -DBUILD=<build folder> -DPREFIX=<scratch prefix> -P installed_headers_test.cmake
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
