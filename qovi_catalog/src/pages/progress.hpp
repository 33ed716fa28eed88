// The catalog's Progress page, and the progress bar that only this page writes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_catalog::pages::progress {

// A horizontal bar filled to `value` percent: a full-width indicator shifted left by the
// missing share. Values above 100 show a full bar.
struct Progress {
  std::uint8_t value = 0;                   // percent
  std::optional<std::string_view> id{};     // attribute-escaped
  std::optional<std::string_view> label{};  // the accessible name, attribute-escaped

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    const std::uint8_t shown = std::min<std::uint8_t>(value, 100);
    cx.chunk(R"~(<div data-progress role="progressbar" aria-valuenow=")~");
    cx.num(shown);
    cx.chunk(
        R"~(" aria-valuemin="0" aria-valuemax="100" class="relative h-2 w-full overflow-hidden rounded-full bg-primary/20")~");
    if (id) {
      cx.chunk(R"~( id=")~");
      cx.attr(*id);
      cx.chunk(R"~(")~");
    }
    if (label) {
      cx.chunk(R"~( aria-label=")~");
      cx.attr(*label);
      cx.chunk(R"~(")~");
    }
    // The line feed after the opening tag is part of the bar's markup.
    cx.chunk(
        ">\n"
        R"~(<div data-progress-indicator class="h-full w-full flex-1 bg-primary rounded-full transition-all" style="transform: translateX(-)~");
    cx.num(100 - shown);  // "-0%" for a full bar: the sign stays
    cx.chunk(R"~(%)"></div></div>)~");
    return {};
  }
};

// The page body: title, lead and the three sections of bars.
template <class W>
void content(qovi_core::web::WebContext<W>& cx);

// The whole page: the body in the catalog frame, with the page's own navigation item active.
qovi_core::shared::ByteBuf render();

extern template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
extern template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::progress
