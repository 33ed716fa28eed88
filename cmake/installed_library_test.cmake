# What `cmake --install` put under a prefix holds no path of the source or build tree, so that
# a package built in two folders is the same; and libqovi_demo.so versions the listing page's
# island script URLs from the folder the install puts those scripts in, fixed in the library.
# The library installed here was made for the prefix the build was configured with (CATALOG
# names its folder), so the versions are read through PROBE, made the same way for PREFIX.
#
#   cmake -DSOURCE=<source root> -DBUILD=<build folder> -DPREFIX=<installed prefix>
#         -DCATALOG=<installed catalog folder as configured> -DPROBE=<library made for PREFIX>
#         -DPROBE_CATALOG=<its catalog folder> -DLISTING=<listing_page program>
#         -DSTRINGS=<strings> -P installed_library_test.cmake

# The printable strings of a binary, in the tool's own words.
function(binary_strings file out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${STRINGS} -a ${file}
    OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# No installed binary names the tree, as given or with its links resolved.
set(tree_paths "")
foreach(dir ${SOURCE} ${BUILD})
  file(REAL_PATH ${dir} real)
  list(APPEND tree_paths ${dir}/ ${real}/)
endforeach()
list(REMOVE_DUPLICATES tree_paths)
file(GLOB_RECURSE binaries ${PREFIX}/*.a ${PREFIX}/*.so ${PREFIX}/*.so.*)
if(NOT binaries)
  message(FATAL_ERROR "no library installed under ${PREFIX}")
endif()
foreach(binary ${binaries})
  binary_strings(${binary} text)
  foreach(path ${tree_paths})
    string(FIND "${text}" "${path}" at)
    if(NOT at EQUAL -1)
      string(SUBSTRING "${text}" ${at} 120 found)
      string(REGEX REPLACE "\n.*" "" found "${found}")
      message(SEND_ERROR "${binary} holds a path of the tree: ${found}")
    endif()
  endforeach()
endforeach()

# The installed library names the folder the install puts the island scripts in.
file(GLOB installed_library ${PREFIX}/lib*/libqovi_demo.so)
if(NOT installed_library)
  message(FATAL_ERROR "libqovi_demo.so is not installed under ${PREFIX}")
endif()
binary_strings(${installed_library} text)
string(FIND "${text}" "${CATALOG}" at)
if(at EQUAL -1)
  message(SEND_ERROR "${installed_library} does not name ${CATALOG}")
endif()

# The listing page of a library, and the island script URLs it carries.
function(listing library out)
  execute_process(COMMAND ${LISTING} ${library} OUTPUT_VARIABLE page COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "/assets/[A-Za-z]+Island\\.js[?v=0-9]*" urls "${page}")
  list(REMOVE_DUPLICATES urls)
  list(SORT urls)
  set(${out} "${urls}" PARENT_SCOPE)
endfunction()
function(expect_urls step library)
  listing(${library} urls)
  if(NOT urls STREQUAL ARGN)
    message(SEND_ERROR "${step}: the listing page carries \"${urls}\", not \"${ARGN}\"")
  endif()
endfunction()

# The installed library renders the page (its scripts' folder is not under this prefix).
listing(${installed_library} urls)
list(LENGTH urls count)
if(NOT count EQUAL 2)
  message(SEND_ERROR "the installed library's listing page carries \"${urls}\"")
endif()

# Made as the installed library for this prefix: no scripts, no versions; the scripts there,
# their modification times in milliseconds; nothing read from the tree's folder.
set(assets ${PROBE_CATALOG}/public/assets)
file(REMOVE_RECURSE ${assets})
expect_urls("without the scripts" ${PROBE} /assets/BookingCardIsland.js /assets/DatePickerIsland.js)
file(MAKE_DIRECTORY ${assets})
foreach(script "DatePickerIsland.js;1767225600.987654321" "BookingCardIsland.js;1700000000.25")
  list(GET script 0 name)
  list(GET script 1 time)
  file(WRITE ${assets}/${name} "export default null;\n")
  execute_process(COMMAND touch -d @${time} ${assets}/${name} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
expect_urls("with the scripts installed" ${PROBE}
  /assets/BookingCardIsland.js?v=1700000000250 /assets/DatePickerIsland.js?v=1767225600987)
