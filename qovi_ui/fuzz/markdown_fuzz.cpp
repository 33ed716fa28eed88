// libFuzzer target: the Markdown component over arbitrary bytes, Rust fences and their
// highlighting included. A render must end, never crash or show undefined behaviour, and
// the tables the parser reads must stay within the table bound: no row wider than the
// bound, no more cells in all than the text has bytes plus the spare.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/markdown/events.hpp"
#include "qovi_ui/src/components/markdown/markdown.hpp"
#include "qovi_ui/src/components/markdown/table_bound.hpp"

namespace {

namespace md = qovi_ui::markdown;

void check_tables(std::string_view text) {
  md::EventReader reader(text);
  std::size_t cells = 0, row = 0;
  for (md::Event e; reader.next(e);) {
    if (e.tag != md::Tag::TableCell && e.tag != md::Tag::TableRow && e.tag != md::Tag::TableHead) continue;
    if (e.kind == md::EventKind::Start && e.tag == md::Tag::TableCell) {
      ++cells;
      if (++row > md::kMaxTableColumns) std::abort();
    } else if (e.kind == md::EventKind::Start) {
      row = 0;
    }
  }
  if (cells > text.size() + md::kSpareTableCells) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  check_tables(text);
  for (const bool verbatim : {false, true}) {
    qovi_core::shared::ByteBuf out;
    qovi_core::web::WebContext<qovi_core::shared::ByteBuf> cx(out);
    (void)md::Markdown{.content = text, .verbatim = verbatim}.render(cx);
  }
  return 0;
}
