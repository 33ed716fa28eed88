// A mend in the highlighter's own copy of tree-sitter (cmake/private_tree_sitter.cmake).
// When a parse is cancelled, tree-sitter releases the token it is looking at; right after a
// comment (an "extra" with inner nodes, as the Rust grammar's are) there is none, and the
// library then reads through a null pointer. The copy's calls of the release go here
// instead (the linker's --wrap), where releasing no token does nothing.
//
// Written for tree-sitter 0.20.7: configuring against another release stops, and so does
// a build in which the parser's calls do not reach this function.
#include <cstdint>

// tree-sitter 0.20.7's `Subtree`, passed by value, is one 8-byte word: a pointer or inline
// data, all zero for no token. The pool is passed through untouched.
extern "C" void __real_ts_subtree_release(void* pool, std::uint64_t subtree);

extern "C" void __wrap_ts_subtree_release(void* pool, std::uint64_t subtree) {
  if (subtree != 0) __real_ts_subtree_release(pool, subtree);
}
