# Fails unless the object keeps private everything of the copies joined into it: every global
# it defines is Qovi's own, it calls no tree-sitter or grammar function it does not hold (such
# a call would reach a program's own library), and, in a PE object, it asks the linker to
# export nothing (a copy's export request outlives its symbol made local, and stops the link
# of every program and library that takes the object in) and keeps no section with a local
# symbol droppable for another module's copy (windows_private_sections.cmake).
#
#   cmake -DNM=<nm> -DOBJCOPY=<objcopy> [-DOBJDUMP=<objdump of PE objects>] -DOBJECT=<object>
#         -DOWN=<file> -P check_private_object.cmake
#
# OWN is the list of Qovi's own names that objcopy was given to keep global: one glob a line
# (`*` for any text; no other special character).
file(STRINGS ${OWN} globs)
set(own_regex "")
foreach(glob ${globs})
  string(REPLACE "." "\\." pattern "${glob}")
  string(REPLACE "*" ".*" pattern "${pattern}")
  list(APPEND own_regex "^${pattern}$")
endforeach()
list(JOIN own_regex "|" own_regex)
# tree-sitter's names and its grammars' (tree_sitter_<language>...), with any sanitizer mark.
set(tree_sitter_regex "^(__odr_asan(\\.|_gen_))?(_?ts_|tree_sitter_)")

# POSIX output, one symbol a line: name, type letter, and for defined ones value and size.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${NM} -g -P ${OBJECT}
  OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} could not read ${OBJECT}")
endif()
string(REPLACE "\n" ";" lines "${symbols}")
set(leaks "")
foreach(line ${lines})
  if(NOT line MATCHES "^([^ ]+) ([A-Za-z])( |$)")
    continue()
  endif()
  set(name ${CMAKE_MATCH_1})
  set(type ${CMAKE_MATCH_2})
  # A weak definition in a PE object is also the global .weak.<name>.<another global>: its own.
  if(name MATCHES "^\\.weak\\.([^.]+)\\.")
    set(name ${CMAKE_MATCH_1})
  endif()
  if(type STREQUAL "U" OR type STREQUAL "w" OR type STREQUAL "v")
    if(name MATCHES "${tree_sitter_regex}")
      string(APPEND leaks "\n  calls ${name}, which it does not hold")
    endif()
  elseif(NOT name MATCHES "${own_regex}")
    string(APPEND leaks "\n  defines ${name} (${type}) as global")
  endif()
endforeach()

# The linker's directives of a PE object, in its .drectve section (an ELF one has none).
set(directives ${OBJECT}.drectve)
file(REMOVE ${directives})
execute_process(COMMAND ${OBJCOPY} --dump-section .drectve=${directives} ${OBJECT} ${OBJECT}.scratch
  OUTPUT_QUIET ERROR_QUIET)
file(REMOVE ${OBJECT}.scratch)
if(EXISTS ${directives})
  file(READ ${directives} text)
  file(REMOVE ${directives})
  string(REGEX MATCHALL "-export:[^ ]+" exports "${text}")
  foreach(export ${exports})
    string(REGEX REPLACE "^-export:\"?([^\",]+).*$" "\\1" name "${export}")
    string(APPEND leaks "\n  asks the linker to export ${name}")
  endforeach()
endif()

if(OBJDUMP)
  include(${CMAKE_CURRENT_LIST_DIR}/windows_private_sections.cmake)
  qovi_pe_private_droppable(${OBJDUMP} ${NM} ${OBJECT} sections)
  foreach(section ${sections})
    string(REGEX REPLACE "=.*" "" section "${section}")
    string(APPEND leaks "\n  keeps ${section}, whose symbol is local, droppable for another module's copy")
  endforeach()
endif()

if(leaks)
  message(FATAL_ERROR "The highlighter's object with its own tree-sitter is not private: ${OBJECT}${leaks}")
endif()
