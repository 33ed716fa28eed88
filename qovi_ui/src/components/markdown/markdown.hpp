// The Markdown component: a Markdown text rendered as HTML with fixed utility classes on
// every element. Fenced code marked "rust" or "rs" becomes a highlighted code block.
//
// The text is trusted author content, like the page's own markup: inline HTML (a
// `<script>` included) is copied as written, and link and image destinations are
// escaped but their schemes are not examined (a "javascript:" link stays one). HTML
// blocks are dropped whole. Do not render text from users through this component.
#pragma once

#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/code_block/html_escape.hpp"

namespace qovi_ui::components::markdown::markdown {

// The Markdown module's escaper: "&", "<", ">" and the double quote become entities.
using code_block::code_block::html_escape_into;

// `<name class="class">`, neither text escaped.
template <class W>
void open_tag(std::string_view name, std::string_view class_, W& out) {
  out.push('<');
  out.extend(name);
  out.extend_static(" class=\"");
  out.extend(class_);
  out.extend_static("\">");
}

// Parses `content` (CommonMark with tables, strikethrough and task lists) and appends
// its markup to `out`.
template <class W>
void render_events(std::string_view content, W& out);

extern template void render_events(std::string_view, qovi_core::shared::ByteBuf&);
extern template void render_events(std::string_view, qovi_core::shared::PageWriter&);

struct Markdown {
  std::string_view content = {};
  std::optional<std::string_view> class_ = {};  // when present, even empty: a space and the text, attribute-escaped

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<div data-markdown class="max-w-none text-foreground)");
    if (class_) {
      cx.writer.push(' ');
      cx.attr(*class_);
    }
    cx.chunk(R"(">)");
    render_events(content, cx.writer);
    cx.chunk("</div>");
    return {};
  }
};

static_assert(qovi_core::render::WebRender<const Markdown&, qovi_core::shared::ByteBuf>);
static_assert(qovi_core::render::WebRender<const Markdown&, qovi_core::shared::PageWriter>);

}  // namespace qovi_ui::components::markdown::markdown
