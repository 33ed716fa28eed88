# The sections of a PE object that the linker may drop for another module's copy of the same
# name (COMDAT: C++'s inline and template copies, MinGW's .refptr pointers), while the object
# reaches them through local symbols only. ld -r keeps them droppable on PE, and making their
# symbols local does not change that: a program with its own copy of the name (libstdc++'s
# .refptr._ZSt7nothrow, its own std::vector<...>) could keep its copy and leave the object's
# references pointing into nothing. Such sections are made ordinary ones of the object; those
# whose symbol stays global (Qovi's own) stay shared as before.
#
#   qovi_pe_private_droppable(<objdump> <nm> <object> <out_var>)
#       such sections, with the unwind sections (.xdata$/.pdata$) that go with them, each as
#       <name>=<its flags without the one that lets the linker drop it> (objcopy's spelling).
#
#   cmake -DOBJDUMP=<objdump> -DNM=<nm> -DOBJCOPY=<objcopy> -DOBJECT=<object>
#         -P windows_private_sections.cmake
#       makes them ordinary sections of the object, in place.
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_policy(VERSION 3.25)
endif()
function(qovi_pe_private_droppable objdump nm object out_var)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${nm} -g --defined-only -P ${object}
    OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${objdump} -h ${object}
    OUTPUT_VARIABLE headers RESULT_VARIABLE status2)
  if(NOT status EQUAL 0 OR NOT status2 EQUAL 0)
    message(FATAL_ERROR "${nm} or ${objdump} could not read ${object}")
  endif()
  string(REGEX MATCHALL "(^|\n)[^ \n]+ " globals "${symbols}")
  list(TRANSFORM globals STRIP)
  # objdump -h: a line with the section's index and name, then a line with its flags.
  string(REGEX MATCHALL "\n +[0-9]+ [^ ]+ [^\n]*\n[^\n]*LINK_ONCE[^\n]*" droppable "${headers}")
  set(keys "")
  set(sections "")
  foreach(entry ${droppable})
    string(REGEX REPLACE "^\n +[0-9]+ ([^ ]+) .*$" "\\1" section "${entry}")
    string(REGEX REPLACE "^[^\n]*\n *" "" flag_line "${entry}")
    string(REGEX REPLACE " *\\(COMDAT.*$" "" flag_line "${flag_line}")
    string(REPLACE ", " ";" flag_list "${flag_line}")
    set(flags "")
    foreach(flag ${flag_list})
      if(flag MATCHES "^(CONTENTS|ALLOC|LOAD|READONLY|CODE|DATA)$")
        string(TOLOWER ${flag} flag)
        list(APPEND flags ${flag})
      endif()
    endforeach()
    list(JOIN flags "," flags)
    list(APPEND sections "${section}=${flags}")
    if(entry MATCHES "\\(COMDAT ([^ ]+) [0-9]+\\)")
      if(NOT CMAKE_MATCH_1 IN_LIST globals)
        list(APPEND keys ${CMAKE_MATCH_1})
      endif()
    endif()
  endforeach()
  set(private "")
  foreach(section ${sections})
    string(REGEX REPLACE "^[^$]*\\$(.*)=.*$" "\\1" key "${section}")
    if(key IN_LIST keys)
      list(APPEND private ${section})
    endif()
  endforeach()
  set(${out_var} ${private} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  qovi_pe_private_droppable(${OBJDUMP} ${NM} ${OBJECT} sections)
  if(sections)
    set(arguments "")
    foreach(section ${sections})
      list(APPEND arguments --set-section-flags ${section})
    endforeach()
    execute_process(COMMAND ${OBJCOPY} ${arguments} ${OBJECT} ${OBJECT}.sections COMMAND_ERROR_IS_FATAL ANY)
    file(RENAME ${OBJECT}.sections ${OBJECT})
  endif()
endif()
