# `cmake --install` puts the libraries a C++ program renders with (the core, the behaviour
# model, the components and the islands) under the prefix with their headers and the CMake
# package Qovi:
#
#   find_package(Qovi REQUIRED)
#   target_link_libraries(app PRIVATE Qovi::ui)
#
# The same names (Qovi::core, Qovi::ui, ...) stand for the targets when the tree is added to
# another project with add_subdirectory. The showcase and catalog pages are not installed;
# libqovi_demo.so and its header are (qovi_demo/CMakeLists.txt).
include(CMakePackageConfigHelpers)

# Target, then its name in the package. The highlighter's copies of tree-sitter and the Rust
# grammar are inside the components' content library, private to it: no target of theirs is
# installed for a program to link.
set(qovi_exported
  itoa_lut itoa_lut
  qovi_core core
  qovi_ir ir
  qovi_ui ui
  qovi_ui_content ui_content
  qovi_ui_model ui_model
  qovi_ui_icons ui_icons
  qovi_ui_runtime ui_runtime
  qovi_ui_mobile ui_mobile
  qovi_react react)

set(qovi_install_targets "")
set(qovi_header_dirs "")
while(qovi_exported)
  list(POP_FRONT qovi_exported target name)
  if(NOT TARGET ${target})
    continue()  # narrowed away by QOVI_LIBS: no package then (see below)
  endif()
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${name})
  add_library(Qovi::${name} ALIAS ${target})
  list(APPEND qovi_install_targets ${target})
endwhile()

# The package needs all of them; a narrowed build installs only what it has.
if(NOT TARGET qovi_ui OR NOT TARGET qovi_react)
  return()
endif()

install(TARGETS ${qovi_install_targets} EXPORT QoviTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})

# Headers keep their paths from the source root: #include "qovi_ui/src/components/...".
# The helpers of the tests that live beside the sources (they include GoogleTest) stay out,
# and so do the highlighter's inner parts, which speak its own copy of tree-sitter, and the
# Markdown component's table guard, which only its compiled source includes.
foreach(dir itoa_lut qovi_core qovi_ir qovi_ui qovi_react)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${dir}/src/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${dir}/src
    FILES_MATCHING PATTERN "*.hpp" PATTERN "*.h" PATTERN "*.inc"
    PATTERN "*_test_support.hpp" EXCLUDE
    PATTERN "highlight_budget.hpp" EXCLUDE PATTERN "highlight_config.hpp" EXCLUDE
    PATTERN "table_bound.hpp" EXCLUDE PATTERN "table_end.hpp" EXCLUDE)
endforeach()

set(qovi_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Qovi)
install(EXPORT QoviTargets NAMESPACE Qovi:: DESTINATION ${qovi_package_dir})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/QoviConfig.cmake.in
  ${PROJECT_BINARY_DIR}/QoviConfig.cmake INSTALL_DESTINATION ${qovi_package_dir})
# find_package(Qovi 0.1): before 1.0 a minor version may change the interface, so a request
# is met by the same major and minor version with any patch level at or above it.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/QoviConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
# The package finds cmark-gfm's extensions with the tree's own find module.
install(FILES ${PROJECT_BINARY_DIR}/QoviConfig.cmake ${PROJECT_BINARY_DIR}/QoviConfigVersion.cmake
              ${PROJECT_SOURCE_DIR}/cmake/FindCmarkGfmExtensions.cmake
  DESTINATION ${qovi_package_dir})

# Everything `cmake --install` copies, without the test programs:
#   cmake --build build --target libraries && cmake --install build --prefix DIR
add_custom_target(libraries)
add_dependencies(libraries ${qovi_install_targets})
if(TARGET qovi_demo_installed)
  add_dependencies(libraries qovi_demo_installed)
endif()

# No installed header names tree-sitter, no installed library defines its names
# (installed_headers_test.cmake).
if(QOVI_TESTS AND NOT QOVI_SANITIZE)
  add_test(NAME installed_headers_without_tree_sitter
    COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR} -DPREFIX=${QOVI_INSTALL_TEST_PREFIX}
            -DNM=${CMAKE_NM} -P ${PROJECT_SOURCE_DIR}/cmake/installed_headers_test.cmake)
  set_tests_properties(installed_headers_without_tree_sitter PROPERTIES FIXTURES_SETUP qovi_installed_prefix)
endif()

# In that same install, no binary names the source or build tree, and libqovi_demo.so versions
# the listing page's island scripts from the folder the install puts them in
# (installed_library_test.cmake).
if(TARGET qovi_demo_prefix_probe)
  find_program(QOVI_STRINGS NAMES strings REQUIRED)
  add_test(NAME installed_library_without_tree_paths
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DBUILD=${PROJECT_BINARY_DIR}
            -DPREFIX=${QOVI_INSTALL_TEST_PREFIX} -DCATALOG=${CMAKE_INSTALL_FULL_DATADIR}/qovi/qovi_catalog
            -DPROBE=$<TARGET_FILE:qovi_demo_prefix_probe>
            -DPROBE_CATALOG=${QOVI_INSTALL_TEST_PREFIX}/${CMAKE_INSTALL_DATADIR}/qovi/qovi_catalog
            -DLISTING=$<TARGET_FILE:qovi_demo_listing_page> -DSTRINGS=${QOVI_STRINGS}
            -P ${PROJECT_SOURCE_DIR}/cmake/installed_library_test.cmake)
  set_tests_properties(installed_library_without_tree_paths PROPERTIES FIXTURES_REQUIRED qovi_installed_prefix)
endif()

# A packager's build without GoogleTest and Google Benchmark, in a new build folder and in an
# existing one (configure_without_test_libraries_test.cmake).
if(QOVI_TESTS AND NOT QOVI_SANITIZE)
  add_test(NAME configure_without_test_libraries
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DWORK=${PROJECT_BINARY_DIR}/configure_without_test_libraries
            -DGENERATOR=${CMAKE_GENERATOR} -P ${PROJECT_SOURCE_DIR}/cmake/configure_without_test_libraries_test.cmake)
endif()

# The README's examples, among them the C++ ones built as projects of their own against a
# fresh install prefix, and the whole page one of them writes opened in Chromium; then every
# component header's example, in a plain function and in a template, with every component
# family and every installed header alone. The C++ is built with the compiler CMake picks
# (GCC) and again with clang 19, which the tests' set-up installs (scripts/setup): a user's
# project may use either, and both must write the same bytes. They only compile and compare,
# so the sanitizer build, whose libraries need the sanitizers in the program that links
# them (which a reader's project has not), leaves them out.
if(QOVI_TESTS AND TARGET qovi_demo AND QOVI_NODE AND NOT QOVI_SANITIZE)
  add_test(NAME readme_examples
    COMMAND ${PROJECT_SOURCE_DIR}/tools/readme_examples/run.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}
            ${PROJECT_BINARY_DIR}/readme_examples ${QOVI_NODE} clang++-19)
  # COST, as for the other long tests: started among the first on a fresh build folder.
  set_tests_properties(readme_examples PROPERTIES TIMEOUT 600 COST 90)
  # Two programs, five units in all, with each compiler and one unit more that clang refuses,
  # then some two hundred and thirty headers alone with clang, on two processors.
  add_test(NAME header_examples
    COMMAND ${PROJECT_SOURCE_DIR}/tools/header_examples/run.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}
            ${PROJECT_BINARY_DIR}/header_examples clang++-19)
  set_tests_properties(header_examples PROPERTIES TIMEOUT 1200 PROCESSORS 2 COST 600)
endif()
