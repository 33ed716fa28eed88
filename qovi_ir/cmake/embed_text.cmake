# cmake -DINPUT=file -DOUTPUT=header -DNAME=kName -DNAMESPACE=ns -P embed_text.cmake
# Writes a header that holds the file's text as one constexpr string_view, in a raw
# string literal, so that the library carries the file unchanged.
file(READ "${INPUT}" text)
set(delim "qovi_embed")
string(FIND "${text}" ")${delim}\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} contains the raw string delimiter )${delim}\"")
endif()
get_filename_component(source_name "${INPUT}" NAME)
file(WRITE "${OUTPUT}.tmp"
  "// Generated from ${source_name} at build time; edit that file instead.\n"
  "#pragma once\n\n#include <string_view>\n\nnamespace ${NAMESPACE} {\n\n"
  "inline constexpr std::string_view ${NAME} = R\"${delim}(${text})${delim}\";\n\n}\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
