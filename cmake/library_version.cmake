# Code that mirrors or mends a library's internals is written for one version of it: the
# configuration stops on any other.
#
#   qovi_require_library_version(<library> <found> <expected> <the code that needs it>)
function(qovi_require_library_version library found expected user)
  if(NOT found STREQUAL expected)
    message(FATAL_ERROR "${library} ${found} found, but ${user} is written for ${library} ${expected}: "
      "build against ${library} ${expected}, or bring ${user} up to the version found first.")
  endif()
endfunction()

# The version of the library in `file`: its Debian package's where one holds the file,
# else `pkg_config_version` (which not every library keeps right).
#
#   qovi_library_file_version(<file> <pkg_config_version> <out variable>)
function(qovi_library_file_version file pkg_config_version out)
  set(version ${pkg_config_version})
  find_program(QOVI_DPKG_QUERY dpkg-query)
  if(QOVI_DPKG_QUERY)
    execute_process(COMMAND ${QOVI_DPKG_QUERY} --search ${file} OUTPUT_VARIABLE owner RESULT_VARIABLE failed
      ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT failed AND owner MATCHES "^([^:,]+(:[^:, ]+)?): ")
      execute_process(COMMAND ${QOVI_DPKG_QUERY} --show --showformat=\${Version} ${CMAKE_MATCH_1}
        OUTPUT_VARIABLE package_version RESULT_VARIABLE failed ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
      if(NOT failed AND package_version)
        # [epoch:]upstream[-revision]
        string(REGEX REPLACE "^[0-9]+:" "" package_version "${package_version}")
        string(REGEX REPLACE "-[^-]+$" "" version "${package_version}")
      endif()
    endif()
  endif()
  set(${out} ${version} PARENT_SCOPE)
endfunction()
