// The work the highlighter may spend on one piece of code before it gives up and shows
// the code escaped without spans. Error recovery in the parser and the query's walk over
// the tree it leaves can grow with the square of the code's length (100 KB of "'" took
// seconds); real code stays far below both budgets. The budgets count work, not time, so
// the same code gives the same bytes on every machine. An inner part of the highlighter:
// its tree-sitter types are those of the highlighter's own copy, so it is not installed.
#pragma once

#include <tree_sitter/api.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qovi_ui::code_block {

// Makes the allocations of the highlighter's own copy of tree-sitter countable by
// `ParseBudget`. Called once, before that copy makes its first object (the highlight
// configuration's one-time guard does).
void count_tree_sitter_allocations() noexcept;

// The parse of one piece of code under a budget. The parser's work is measured as the
// bytes it allocates plus the bytes its lexer reads; it may not exceed a fixed amount per
// byte of code read so far, plus a fixed spare, and its lexer may read the code only a
// few times over. Past either the parse is cancelled and `parse` gives no tree. The
// budget counts the allocations of its own thread only.
class ParseBudget {
 public:
  explicit ParseBudget(std::string_view code) noexcept : code_(code) {}
  ParseBudget(const ParseBudget&) = delete;
  ParseBudget& operator=(const ParseBudget&) = delete;

  // The tree of the code, or null when the parser could not finish within the budget.
  // The parser keeps no reference to the budget afterwards.
  TSTree* parse(TSParser* parser) noexcept;

  // Adds `bytes` of work; past the budget, cancels the parse.
  void charge(std::uint64_t bytes) noexcept;

 private:
  static const char* read(void* self, std::uint32_t byte, TSPoint, std::uint32_t* bytes_read) noexcept;

  std::string_view code_;
  std::uint64_t work_ = 0;
  std::uint64_t read_ = 0;      // bytes handed to the lexer
  std::uint64_t progress_ = 0;  // the furthest byte the lexer has asked for
  std::size_t cancelled_ = 0;   // tree-sitter's cancellation flag
};

// Whether the query may run over the tree in a time that grows about as the tree does.
// Its cursor pays, at every node, for every node above it, and inside a node that holds
// a syntax error for every sibling before it; trees where those steps far outnumber the
// nodes (thousands of nested "{", or one error node over 50,000 tokens) fail.
bool query_within_budget(TSNode root) noexcept;

}  // namespace qovi_ui::code_block
