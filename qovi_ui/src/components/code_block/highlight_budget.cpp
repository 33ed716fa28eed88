#include "qovi_ui/src/components/code_block/highlight_budget.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace qovi_ui::code_block {

namespace {

// Measured over real code (long files, number and string tables, chains of calls), the
// parser allocates 40 to 120 bytes per byte of code; a flood of "'" or "r#" makes it 340
// and more, and unclosed raw strings make its lexer read the rest of the code at every
// token. The spare covers a dense stretch of real code; past it a flood is cut off after
// about 1.5 KB.
constexpr std::uint64_t kWorkPerByte = 160;
constexpr std::uint64_t kSpareWork = std::uint64_t{256} << 10;
// Real code is read about twice over. A lexer scanning ahead to the end of the code (an
// unclosed raw string) moves the furthest byte read there at once, so its reading has a
// bound of its own, on the whole code.
constexpr std::uint64_t kReadsPerByte = 8;
constexpr std::uint64_t kSpareReads = std::uint64_t{256} << 10;

// The lexer reads the code in pieces of this size, so that its reading can be counted.
// Any size of at least 4 bytes gives the same tree.
constexpr std::uint32_t kReadPiece = 1024;

// The budget of the parse running on this thread, if any.
thread_local ParseBudget* active_budget = nullptr;

void charge_active(std::size_t bytes) noexcept {
  if (ParseBudget* budget = active_budget) budget->charge(bytes);
}

// Out of memory ends the process, as tree-sitter's own allocator does: the library does
// not check what it allocates.
void* allocated(void* p, std::size_t size) {
  if (!p && size > 0) {
    std::fprintf(stderr, "qovi: tree-sitter failed to allocate %zu bytes\n", size);
    std::abort();
  }
  return p;
}

void* counted_malloc(std::size_t size) {
  charge_active(size);
  return allocated(std::malloc(size), size);
}
void* counted_calloc(std::size_t count, std::size_t size) {
  charge_active(count * size);
  return allocated(std::calloc(count, size), count * size);
}
void* counted_realloc(void* p, std::size_t size) {
  charge_active(size);
  return allocated(std::realloc(p, size), size);
}

// Makes `budget` this thread's budget while it lives.
class ActiveBudget {
 public:
  explicit ActiveBudget(ParseBudget* budget) noexcept { active_budget = budget; }
  ~ActiveBudget() { active_budget = nullptr; }
  ActiveBudget(const ActiveBudget&) = delete;
  ActiveBudget& operator=(const ActiveBudget&) = delete;
};

}  // namespace

void count_tree_sitter_allocations() noexcept {
  // The highlighter's own copy of tree-sitter (see code_block.hpp): no other code in the
  // process reaches this allocator. The counting functions hand the work to the C
  // library's, so memory that the copy allocated before this call is still freed correctly.
  ts_set_allocator(counted_malloc, counted_calloc, counted_realloc, std::free);
}

void ParseBudget::charge(std::uint64_t bytes) noexcept {
  work_ += bytes;
  if (work_ > kWorkPerByte * progress_ + kSpareWork) cancelled_ = 1;
}

const char* ParseBudget::read(void* self, std::uint32_t byte, TSPoint, std::uint32_t* bytes_read) noexcept {
  ParseBudget& budget = *static_cast<ParseBudget*>(self);
  // The lexer gets the code's own bytes, also once the parse is cancelled: an empty piece
  // means the end of the code to tree-sitter, and one inside the code breaks its parser.
  // The cancellation flag ends the parse.
  if (byte >= budget.code_.size()) {
    *bytes_read = 0;
    return "";
  }
  const auto piece = static_cast<std::uint32_t>(std::min<std::size_t>(kReadPiece, budget.code_.size() - byte));
  budget.progress_ = std::max<std::uint64_t>(budget.progress_, byte);
  budget.read_ += piece;
  if (budget.read_ > kReadsPerByte * budget.code_.size() + kSpareReads) budget.cancelled_ = 1;
  budget.charge(piece);
  *bytes_read = piece;
  return budget.code_.data() + byte;
}

TSTree* ParseBudget::parse(TSParser* parser) noexcept {
  ts_parser_set_cancellation_flag(parser, &cancelled_);
  TSTree* tree = nullptr;
  {
    ActiveBudget active(this);
    tree = ts_parser_parse(parser, nullptr, TSInput{this, read, TSInputEncodingUTF8});
  }
  ts_parser_set_cancellation_flag(parser, nullptr);
  if (!cancelled_) return tree;
  // Past the budget. A parse that finished after all is dropped too, so that the result
  // does not depend on where tree-sitter happened to look at the flag; a cancelled one
  // is not resumed by the parser's next use.
  if (tree) ts_tree_delete(tree);
  ts_parser_reset(parser);
  return nullptr;
}

bool query_within_budget(TSNode root) noexcept {
  // Steps allowed per node, and spare steps for small trees.
  constexpr std::uint64_t kStepsPerNode = 64;
  constexpr std::uint64_t kSpareSteps = std::uint64_t{1} << 20;
  TSTreeCursor cursor = ts_tree_cursor_new(root);
  std::uint64_t depth = 0, steps = 0, nodes = 0;
  for (bool more = true; more;) {
    const TSNode node = ts_tree_cursor_current_node(&cursor);
    steps += depth;
    if (ts_node_has_error(node)) {
      const std::uint64_t children = ts_node_child_count(node);
      steps += children * children / 2;
    }
    ++nodes;
    if (ts_tree_cursor_goto_first_child(&cursor)) {
      ++depth;
      continue;
    }
    while (!ts_tree_cursor_goto_next_sibling(&cursor)) {
      if (!ts_tree_cursor_goto_parent(&cursor)) {
        more = false;
        break;
      }
      --depth;
    }
  }
  ts_tree_cursor_delete(&cursor);
  return steps <= kStepsPerNode * nodes + kSpareSteps;
}

}  // namespace qovi_ui::code_block
