# Fails unless the object keeps private everything of the copies joined into it: every global
# it defines is Qovi's own, and it calls no tree-sitter or grammar function it does not hold
# (such a call would reach a program's own library).
#
#   cmake -DNM=<nm> -DOBJECT=<object> -DOWN=<file> -P check_private_object.cmake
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
  if(type STREQUAL "U" OR type STREQUAL "w" OR type STREQUAL "v")
    if(name MATCHES "${tree_sitter_regex}")
      string(APPEND leaks "\n  calls ${name}, which it does not hold")
    endif()
  elseif(NOT name MATCHES "${own_regex}")
    string(APPEND leaks "\n  defines ${name} (${type}) as global")
  endif()
endforeach()
if(leaks)
  message(FATAL_ERROR "The highlighter's object with its own tree-sitter is not private: ${OBJECT}${leaks}")
endif()
