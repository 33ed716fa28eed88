# The highlighter's own copy of tree-sitter and of the Rust grammar, built from the C sources
# that npm's tree-sitter and tree-sitter-rust packages ship (qovi_ui/grammar/package-lock.json
# pins both; scripts/setup installs them). The tree-sitter package's version, 0.22.4, is its
# Node binding's; the C library it carries is of the 0.24 line. The highlighter's objects,
# the library's and the grammar's are joined into one object, in which every symbol but
# Qovi's own is then made local: the highlighter calls its copies, and nothing outside the
# object can reach them or take their place. Setting that copy's allocator, as the
# highlighter does to measure each parse's work, so touches no other user of tree-sitter in
# the process, whose parsers, trees, grammars and allocator stay with its own library.
#
#   qovi_tree_sitter_library(<name> <STATIC|OBJECT>)
#       the pinned library as a target of its own; its headers come with it. Tests and
#       benchmarks that reach into the highlighter's tree-sitter objects link a STATIC one,
#       so that they call the same release the highlighter does.
#   qovi_rust_grammar_library(<name> <STATIC|OBJECT>)
#       the pinned Rust grammar as a target of its own.
#   qovi_private_cxx_objects(<object library>)
#       compiles the highlighter's C++ objects as the joined object needs them.
#   qovi_private_tree_sitter(<output object> <object library>...)
#       joins the object libraries (the highlighter's and OBJECT ones of the library and the
#       grammar) into <output object>, which goes into a library's sources like any other.
#       The build fails if a symbol other than Qovi's own is left global in it.
set(QOVI_GRAMMAR_PACKAGES ${CMAKE_CURRENT_LIST_DIR}/../qovi_ui/grammar)
cmake_path(NORMAL_PATH QOVI_GRAMMAR_PACKAGES)
set(QOVI_TREE_SITTER_SOURCES ${QOVI_GRAMMAR_PACKAGES}/node_modules/tree-sitter/vendor/tree-sitter/lib)
set(QOVI_RUST_GRAMMAR ${QOVI_GRAMMAR_PACKAGES}/node_modules/tree-sitter-rust)
include(${CMAKE_CURRENT_LIST_DIR}/npm_lock.cmake)
qovi_require_npm_lock(${QOVI_GRAMMAR_PACKAGES})

# Qovi's own names, the only ones the joined object keeps global: whatever C++ puts in
# Qovi's namespaces (functions, variables, the statics of inline functions with their guards,
# type information, thread-local wrappers), and the marks AddressSanitizer gives them (GCC's
# and Clang's spelling). Beside them stays the flag by which Clang's AddressSanitizer
# registers a linked module's globals once: hidden, shared by every object of the module.
set(qovi_own_namespaces 7qovi_ui 9qovi_core)
set(qovi_own_prefixes _ZN _ZNK _ZZN _ZZNK _ZGVZN _ZGVZNK _ZTIN _ZTSN _ZTVN _ZTHN _ZTWN)
set(qovi_sanitizer_marks "" "__odr_asan." "__odr_asan_gen_")
set(QOVI_OWN_SYMBOL_GLOBS "")
foreach(mark IN LISTS qovi_sanitizer_marks)
  foreach(prefix ${qovi_own_prefixes})
    foreach(namespace ${qovi_own_namespaces})
      list(APPEND QOVI_OWN_SYMBOL_GLOBS "${mark}${prefix}${namespace}*")
    endforeach()
  endforeach()
endforeach()
list(APPEND QOVI_OWN_SYMBOL_GLOBS ___asan_globals_registered)

# Compiled as the joined object needs them: never as link-time optimisation objects (whose
# symbol tables objcopy does not rewrite), whatever the build's flags ask for.
function(qovi_keep_out_of_lto target)
  set_target_properties(${target} PROPERTIES INTERPROCEDURAL_OPTIMIZATION OFF)
  target_compile_options(${target} PRIVATE -fno-lto)
endfunction()

# The C++ objects joined beside them: GCC marks the one copy of an inline variable as a
# unique symbol, which only its group lets a linker take twice; the joined object has no
# groups (below), so such a copy is an ordinary weak one there.
function(qovi_private_cxx_objects target)
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)
endfunction()

function(qovi_tree_sitter_library name type)
  add_library(${name} ${type} ${QOVI_TREE_SITTER_SOURCES}/src/lib.c)
  target_include_directories(${name} PRIVATE ${QOVI_TREE_SITTER_SOURCES}/src PUBLIC ${QOVI_TREE_SITTER_SOURCES}/include)
  # As the package's own build compiles it; published code, so without warnings of ours.
  target_compile_definitions(${name} PRIVATE _POSIX_C_SOURCE=200112L _DEFAULT_SOURCE)
  target_compile_options(${name} PRIVATE -w)
  set_target_properties(${name} PROPERTIES C_STANDARD 11 C_STANDARD_REQUIRED ON C_EXTENSIONS OFF)
  qovi_keep_out_of_lto(${name})
endfunction()

function(qovi_rust_grammar_library name type)
  add_library(${name} ${type} ${QOVI_RUST_GRAMMAR}/src/parser.c ${QOVI_RUST_GRAMMAR}/src/scanner.c)
  target_include_directories(${name} PRIVATE ${QOVI_RUST_GRAMMAR}/src)
  target_compile_options(${name} PRIVATE -w)
  # On Windows the grammar asks for its function to be exported from the module that holds
  # it, a request that would outlive the symbol made local (and stop every program's link).
  target_compile_definitions(${name} PRIVATE $<$<PLATFORM_ID:Windows>:TREE_SITTER_HIDE_SYMBOLS>)
  qovi_keep_out_of_lto(${name})
endfunction()

set(qovi_private_object_check ${CMAKE_CURRENT_LIST_DIR}/check_private_object.cmake)
set(qovi_pe_sections ${CMAKE_CURRENT_LIST_DIR}/windows_private_sections.cmake)
# GNU ld joins the objects whatever linker the build uses: it can dissolve their groups.
find_program(QOVI_GNU_LD NAMES ld.bfd REQUIRED)
function(qovi_private_tree_sitter output)
  foreach(library ${ARGN})
    qovi_keep_out_of_lto(${library})
  endforeach()
  list(TRANSFORM ARGN PREPEND "$<TARGET_OBJECTS:" OUTPUT_VARIABLE objects)
  list(TRANSFORM objects APPEND ">")
  set(keep ${output}.keep)
  list(JOIN QOVI_OWN_SYMBOL_GLOBS "\n" keep_lines)
  file(CONFIGURE OUTPUT ${keep} CONTENT "${keep_lines}\n")
  # ld -r leaves C++'s and MinGW's droppable copies droppable in a PE object: those made local
  # become ordinary sections of the object (windows_private_sections.cmake).
  set(pe_sections "")
  set(objdump "")
  if(WIN32)
    set(objdump ${CMAKE_OBJDUMP})
    set(pe_sections COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${objdump} -DNM=${CMAKE_NM} -DOBJCOPY=${CMAKE_OBJCOPY}
      -DOBJECT=${output}.private -P ${qovi_pe_sections})
  endif()
  # The groups of C++'s inline and template copies are dissolved first: a group the object
  # made local could otherwise be dropped for a program's group of the same name (say its own
  # std::vector<TSNode>), leaving the object's local references pointing into nothing.
  add_custom_command(OUTPUT ${output}
    COMMAND ${QOVI_GNU_LD} -r --force-group-allocation -o ${output}.joined ${objects}
    COMMAND ${CMAKE_OBJCOPY} --wildcard --keep-global-symbols=${keep} ${output}.joined ${output}.private
    ${pe_sections}
    COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DOBJCOPY=${CMAKE_OBJCOPY} -DOBJDUMP=${objdump} -DOBJECT=${output}.private
            -DOWN=${keep} -P ${qovi_private_object_check}
    COMMAND ${CMAKE_COMMAND} -E rename ${output}.private ${output}
    DEPENDS ${objects} ${qovi_private_object_check} ${qovi_pe_sections} ${keep}
    COMMENT "Joining the highlighter with its own copies of tree-sitter and the Rust grammar"
    COMMAND_EXPAND_LISTS VERBATIM)
endfunction()
