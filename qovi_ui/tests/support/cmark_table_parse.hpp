// cmark-gfm itself over a text, with its table extension and, when asked, the table bound
// attached before it: the HTML, the cells the bound charged, and the work of the parse
// counted as the allocations it made. The table extension allocates for every cell it
// splits a line into, so that count grows with the cells it reads, where a clock would
// only show the square of them on a quiet machine.
#pragma once

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm-extension_api.h>
#include <cmark-gfm.h>

#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>

#include "qovi_ui/src/components/markdown/table_bound.hpp"

namespace qovi_test {

struct CmarkTableParse {
  std::string html;
  std::size_t charged_cells = 0;  // by the bound, 0 when it is not attached
  std::size_t allocations = 0;    // of the parse, not of the HTML
};

namespace detail {
inline thread_local std::size_t cmark_allocations = 0;
inline void* counted_calloc(std::size_t count, std::size_t size) {
  ++cmark_allocations;
  return std::calloc(count, size);
}
inline void* counted_realloc(void* p, std::size_t size) {
  ++cmark_allocations;
  return std::realloc(p, size);
}
}  // namespace detail

inline CmarkTableParse cmark_table_parse(std::string_view text, bool guarded) {
  static cmark_mem counted{detail::counted_calloc, detail::counted_realloc, std::free};
  cmark_gfm_core_extensions_ensure_registered();
  qovi_ui::markdown::TableBound bound(text);
  detail::cmark_allocations = 0;
  cmark_parser* parser = cmark_parser_new_with_mem(CMARK_OPT_DEFAULT, &counted);
  if (guarded) bound.attach(parser);
  cmark_parser_attach_syntax_extension(parser, cmark_find_syntax_extension("table"));
  cmark_parser_feed(parser, text.data(), text.size());
  cmark_node* document = cmark_parser_finish(parser);
  CmarkTableParse out{{}, bound.table_cells(), detail::cmark_allocations};
  char* html = cmark_render_html(document, CMARK_OPT_DEFAULT, cmark_parser_get_syntax_extensions(parser));
  out.html = html;
  std::free(html);
  cmark_node_free(document);
  cmark_parser_free(parser);
  return out;
}

}  // namespace qovi_test
