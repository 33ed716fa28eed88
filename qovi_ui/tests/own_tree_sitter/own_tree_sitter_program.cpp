// A program with tree-sitter and a Rust grammar of its own, of other releases than the code
// block's copies: tree-sitter 0.25, whose grammars speak ABI 15 (the highlighter's 0.24 copy
// reads at most 14), and tree-sitter-rust 0.24. Each side must parse with its own: the
// program's parser takes its grammar and gives its tree, and the code block highlights.
// Exits 0 when all holds, else 1 with a line for each fault.
#include <tree_sitter/api.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/code_block/code_block.hpp"

extern "C" const TSLanguage* tree_sitter_rust(void);

namespace {

int faults = 0;

void expect(bool holds, std::string_view fault) {
  if (holds) return;
  std::fprintf(stderr, "own_tree_sitter_program: %.*s\n", static_cast<int>(fault.size()), fault.data());
  ++faults;
}

std::string code_block(std::string_view code) {
  qovi_core::shared::ByteBuf out;
  qovi_core::web::WebContext<qovi_core::shared::ByteBuf> cx(out);
  expect(qovi_ui::code_block::CodeBlock{.code = code, .lang = qovi_ui::code_block::CodeLang::Rust}.render(cx).ok(),
         "the code block did not render");
  return out.to_vec().str();
}

std::string tree_of(TSParser* parser, std::string_view code) {
  TSTree* tree = ts_parser_parse_string(parser, nullptr, code.data(), static_cast<std::uint32_t>(code.size()));
  if (!tree) return "(no tree)";
  char* text = ts_node_string(ts_tree_root_node(tree));
  std::string result = text;
  std::free(text);
  ts_tree_delete(tree);
  return result;
}

}  // namespace

int main() {
  const TSLanguage* rust = tree_sitter_rust();
  // Only 0.25's library has ts_language_abi_version: that the program links at all shows it
  // reached its own library.
  expect(ts_language_abi_version(rust) == 15, "tree_sitter_rust() is not the program's grammar (ABI 15)");
  TSParser* parser = ts_parser_new();
  expect(ts_parser_set_language(parser, rust), "the program's tree-sitter refuses the program's grammar");

  const std::string expected_tree =
      "(source_file (function_item name: (identifier) parameters: (parameters) body: (block "
      "(let_declaration pattern: (identifier) value: (integer_literal)))))";
  const std::string_view code = "fn main() { let a = 1; }";
  expect(tree_of(parser, code) == expected_tree, "the program's parse differs: " + tree_of(parser, code));

  const std::string block = code_block(code);
  expect(block.find(R"(<span class="hl-keyword">fn</span>)") != std::string::npos &&
             block.find(R"(<span class="hl-keyword">let</span>)") != std::string::npos,
         "the code block did not highlight: " + block);

  // And the program's parser after the code block's first use.
  expect(tree_of(parser, code) == expected_tree, "the program's parse differs after the code block");
  ts_parser_delete(parser);
  return faults == 0 ? 0 : 1;
}
