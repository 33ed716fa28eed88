# cmark-gfm's extensions library (tables, strikethrough, autolinks, task lists), which ships
# neither a pkg-config file nor a CMake package of its own: found by name beside cmark-gfm
# (whose pkg-config file gives the folders to look in first) and offered as the imported
# target CmarkGfm::extensions, so that targets linking it, and the installed Qovi package,
# name no absolute path.
#
#   find_package(CmarkGfmExtensions REQUIRED)
#   target_link_libraries(app PRIVATE CmarkGfm::extensions)
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(PC_CMARK_GFM QUIET libcmark-gfm)
endif()

find_library(CmarkGfmExtensions_LIBRARY NAMES cmark-gfm-extensions HINTS ${PC_CMARK_GFM_LIBRARY_DIRS})
find_path(CmarkGfmExtensions_INCLUDE_DIR NAMES cmark-gfm-core-extensions.h HINTS ${PC_CMARK_GFM_INCLUDE_DIRS})
mark_as_advanced(CmarkGfmExtensions_LIBRARY CmarkGfmExtensions_INCLUDE_DIR)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(CmarkGfmExtensions
  REQUIRED_VARS CmarkGfmExtensions_LIBRARY CmarkGfmExtensions_INCLUDE_DIR)

if(CmarkGfmExtensions_FOUND AND NOT TARGET CmarkGfm::extensions)
  add_library(CmarkGfm::extensions UNKNOWN IMPORTED)
  set_target_properties(CmarkGfm::extensions PROPERTIES
    IMPORTED_LOCATION "${CmarkGfmExtensions_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${CmarkGfmExtensions_INCLUDE_DIR}")
endif()
