# cmark-gfm for the Windows build, compiled from Debian's sources of the release this file pins
# (scripts/setup fetches them into .deps/cmark-gfm) with Debian's patches applied, as Debian
# builds the Linux library. Offers what the Linux build finds through pkg-config and
# cmake/FindCmarkGfmExtensions.cmake: the targets PkgConfig::CMARK_GFM and
# CmarkGfm::extensions, and CMARK_GFM_VERSION. No host library or header takes part.
set(QOVI_CMARK_GFM_DEBIAN_VERSION 0.29.0.gfm.6-6)
set(qovi_cmark_gfm_release 0.29.0.gfm.6)
# Each file with its SHA-256.
set(qovi_cmark_gfm_files
  "cmark-gfm_${qovi_cmark_gfm_release}.orig.tar.gz=b17d86164c0822b5db3818780b44cb130ff30e9c6ec6a64f199b6d142684dba0"
  "cmark-gfm_${QOVI_CMARK_GFM_DEBIAN_VERSION}.debian.tar.xz=10abc66a62a3529d8fa97b4554c1b1c0136352f548c00491923f2c9a80690b88")
set(QOVI_CMARK_GFM_SOURCES ${PROJECT_SOURCE_DIR}/.deps/cmark-gfm CACHE PATH
  "Folder of cmark-gfm's Debian source files (scripts/setup fetches them)")

# Unpacked and patched once per build folder and pin.
set(unpacked ${PROJECT_BINARY_DIR}/cmark-gfm-${QOVI_CMARK_GFM_DEBIAN_VERSION})
set(source ${unpacked}/cmark-gfm-${qovi_cmark_gfm_release})
if(NOT EXISTS ${unpacked}/.patched)
  file(REMOVE_RECURSE ${unpacked})
  foreach(entry ${qovi_cmark_gfm_files})
    string(REGEX REPLACE "=.*" "" name ${entry})
    string(REGEX REPLACE ".*=" "" expected ${entry})
    set(archive ${QOVI_CMARK_GFM_SOURCES}/${name})
    if(NOT EXISTS ${archive})
      message(FATAL_ERROR "${archive} not found: scripts/setup fetches cmark-gfm's Debian sources")
    endif()
    file(SHA256 ${archive} found)
    if(NOT found STREQUAL expected)
      message(FATAL_ERROR "${archive} is not the pinned file: SHA-256 ${found}, expected ${expected}")
    endif()
    file(ARCHIVE_EXTRACT INPUT ${archive} DESTINATION ${unpacked})
  endforeach()
  find_program(QOVI_PATCH patch REQUIRED)
  file(STRINGS ${unpacked}/debian/patches/series patches REGEX "^[^#]")
  foreach(patch ${patches})
    execute_process(COMMAND ${QOVI_PATCH} -p1 --quiet -i ${unpacked}/debian/patches/${patch}
      WORKING_DIRECTORY ${source} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "cmark-gfm: Debian's patch ${patch} does not apply")
    endif()
  endforeach()
  file(TOUCH ${unpacked}/.patched)
endif()

# The headers that cmark-gfm's own build generates, for static libraries.
set(generated ${PROJECT_BINARY_DIR}/cmark-gfm-generated)
string(REGEX MATCH "^([0-9]+)\\.([0-9]+)\\.([0-9]+)\\.gfm\\.([0-9]+)$" _ ${qovi_cmark_gfm_release})
set(PROJECT_VERSION_MAJOR ${CMAKE_MATCH_1})
set(PROJECT_VERSION_MINOR ${CMAKE_MATCH_2})
set(PROJECT_VERSION_PATCH ${CMAKE_MATCH_3})
set(PROJECT_VERSION_GFM ${CMAKE_MATCH_4})
configure_file(${source}/src/cmark-gfm_version.h.in ${generated}/cmark-gfm_version.h @ONLY)
set(HAVE_STDBOOL_H 1)
set(HAVE___BUILTIN_EXPECT 1)
set(HAVE___ATTRIBUTE__ 1)
configure_file(${source}/src/config.h.in ${generated}/config.h)
foreach(base CMARK_GFM CMARK_GFM_EXTENSIONS)
  string(TOLOWER ${base} stem)
  string(REPLACE "_" "-" stem ${stem})
  file(CONFIGURE OUTPUT ${generated}/${stem}_export.h CONTENT
"#ifndef ${base}_EXPORT_H
#define ${base}_EXPORT_H
#define ${base}_EXPORT
#define ${base}_NO_EXPORT
#endif
")
endforeach()
set(CMARK_GFM_VERSION ${qovi_cmark_gfm_release})

# Published C code: compiled as its own build does, without warnings of ours.
file(GLOB cmark_sources ${source}/src/*.c)
list(REMOVE_ITEM cmark_sources ${source}/src/main.c)
add_library(qovi_cmark_gfm STATIC ${cmark_sources})
target_include_directories(qovi_cmark_gfm PUBLIC ${source}/src ${generated})
file(GLOB extension_sources ${source}/extensions/*.c)
add_library(qovi_cmark_gfm_extensions STATIC ${extension_sources})
target_include_directories(qovi_cmark_gfm_extensions PUBLIC ${source}/extensions)
target_link_libraries(qovi_cmark_gfm_extensions PUBLIC qovi_cmark_gfm)
target_compile_options(qovi_cmark_gfm PRIVATE -w)
target_compile_options(qovi_cmark_gfm_extensions PRIVATE -w)
add_library(PkgConfig::CMARK_GFM ALIAS qovi_cmark_gfm)
add_library(CmarkGfm::extensions ALIAS qovi_cmark_gfm_extensions)
