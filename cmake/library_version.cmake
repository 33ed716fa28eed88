# Code that mirrors a library's internals is written for one version of it: the
# configuration stops on any other.
#
#   qovi_require_library_version(<library> <found> <expected> <the code that needs it>)
function(qovi_require_library_version library found expected user)
  if(NOT found STREQUAL expected)
    message(FATAL_ERROR "${library} ${found} found, but ${user} is written for ${library} ${expected}: "
      "build against ${library} ${expected}, or bring ${user} up to the version found first.")
  endif()
endfunction()
