// A program that uses tree-sitter itself, with an allocator of its own, beside Qovi's code
// blocks. Qovi never takes that allocator: the program's parsers and trees go back to it
// whole, none of Qovi's memory comes from it, and Qovi's work budget holds whenever the
// program sets it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <tree_sitter/api.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/components/code_block/code_block.hpp"

extern "C" const TSLanguage* tree_sitter_rust(void);

namespace {

using namespace qovi_ui::code_block;
using namespace qovi_test::names;

// The program's allocator. Each block starts with a header holding a mark, so that freeing
// a block it did not make ends the program at once.
struct alignas(16) Header {
  std::uint64_t mark;
  std::size_t size;
};
constexpr std::uint64_t kMark = 0x6f776e5f616c6c6f;
long live_blocks = 0;
long made_blocks = 0;

Header* header_of(void* p) {
  Header* h = static_cast<Header*>(p) - 1;
  if (h->mark != kMark) {
    std::fputs("tree_sitter_owner_test: a block the program's allocator did not make\n", stderr);
    std::abort();
  }
  return h;
}
void* own_malloc(std::size_t size) {
  auto* h = static_cast<Header*>(std::malloc(sizeof(Header) + size));
  if (!h) std::abort();
  *h = Header{kMark, size};
  ++live_blocks;
  ++made_blocks;
  return h + 1;
}
void* own_calloc(std::size_t count, std::size_t size) {
  void* p = own_malloc(count * size);
  std::memset(p, 0, count * size);
  return p;
}
void own_free(void* p) {
  if (!p) return;
  Header* h = header_of(p);
  h->mark = 0;
  --live_blocks;
  std::free(h);
}
void* own_realloc(void* p, std::size_t size) {
  if (!p) return own_malloc(size);
  void* q = own_malloc(size);
  std::memcpy(q, p, std::min(size, header_of(p)->size));
  own_free(p);
  return q;
}

std::string code_block(std::string_view code) { return html(CodeBlock{.code = code, .lang = CodeLang::Rust}); }

std::string flood() {
  std::string code;
  for (int i = 0; i < 20000; ++i) code += "'a ";
  return code;
}

TEST(TreeSitterOwner, QoviLeavesTheProgramsAllocatorAlone) {
  // The program sets its allocator before Qovi's first code block, then parses on its own.
  ts_set_allocator(own_malloc, own_calloc, own_realloc, own_free);
  TSParser* parser = ts_parser_new();
  ASSERT_TRUE(ts_parser_set_language(parser, tree_sitter_rust()));
  const std::string source = "fn main() { let a = 1; }";
  TSTree* tree = ts_parser_parse_string(parser, nullptr, source.data(), static_cast<std::uint32_t>(source.size()));
  ASSERT_NE(tree, nullptr);
  EXPECT_GT(made_blocks, 0);

  long made_before = made_blocks;
  EXPECT_THAT(code_block("fn main() {}"), HasSubstr(R"(<span class="hl-keyword">fn</span>)"));
  EXPECT_EQ(made_blocks, made_before) << "Qovi's highlighting allocated through the program's allocator";

  ts_tree_delete(tree);
  ts_parser_delete(parser);
  EXPECT_EQ(live_blocks, 0) << "the program's allocator did not get all its memory back";

  // Set again after Qovi's first code block: Qovi's budget still stops a flood.
  ts_set_allocator(own_malloc, own_calloc, own_realloc, own_free);
  made_before = made_blocks;
  EXPECT_THAT(code_block(flood()), Not(HasSubstr("<span")));
  EXPECT_THAT(code_block("fn main() {}"), HasSubstr(R"(<span class="hl-keyword">fn</span>)"));
  EXPECT_EQ(made_blocks, made_before);
  ts_set_allocator(nullptr, nullptr, nullptr, nullptr);
}

}  // namespace
