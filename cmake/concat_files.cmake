# cmake -DINPUTS="a|b|c" -DOUTPUT=file -P concat_files.cmake
# Writes the INPUTS in their order to OUTPUT, one empty line between two of them. Each input
# ends with a newline, so that no two of them share a line.
string(REPLACE "|" ";" inputs "${INPUTS}")
set(text "")
foreach(input IN LISTS inputs)
  file(READ "${input}" part)
  if(NOT part MATCHES "\n$")
    message(FATAL_ERROR "${input} does not end with a newline")
  endif()
  if(NOT text STREQUAL "")
    string(APPEND text "\n")
  endif()
  string(APPEND text "${part}")
endforeach()
file(WRITE "${OUTPUT}.tmp" "${text}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
