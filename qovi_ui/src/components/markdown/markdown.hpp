// The Markdown component: a Markdown text rendered as HTML with fixed utility classes on
// every element. Fenced code marked "rust" or "rs" becomes a highlighted code block.
//
// Example:
//   return Markdown{.content = "# Notes\n\nSee [the guide](https://example.com)."}.render(cx);
//
// The text may come from the people a page serves, so by default nothing in it reaches
// the page as markup: inline HTML is escaped and shown as text, HTML blocks are dropped
// whole, and a link or image destination whose scheme is not http, https or mailto (an
// image also: data:image/...) is written empty; relative paths and fragments pass. A
// caller that owns its text sets `verbatim`: inline HTML is then copied as written and
// destinations are written as they stand (escaped, their schemes not examined).
#pragma once

#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/code_block/html_escape.hpp"

namespace qovi_ui::markdown {

// The Markdown module's escaper: "&", "<", ">" and the double quote become entities.
using code_block::html_escape_into;

// `<name class="class">`, neither text escaped.
template <class W>
void open_tag(std::string_view name, std::string_view class_, W& out) {
  out.push('<');
  out.extend(name);
  out.extend_static(" class=\"");
  out.extend(class_);
  out.extend_static("\">");
}

// Whether a link (or, with `image`, an image) destination may be written: its scheme,
// read the way browsers read it (surrounding controls and spaces dropped, tabs and line
// breaks inside ignored, letters in any case), is http, https or mailto, or for an image
// data with an image type; or it has no scheme (a relative path or a fragment).
bool destination_allowed(std::string_view url, bool image) noexcept;

// Parses `content` (CommonMark with tables, strikethrough and task lists) and appends
// its markup to `out`; `verbatim` copies inline HTML and destinations as they stand.
template <class W>
void render_events(std::string_view content, W& out, bool verbatim = false);

extern template void render_events(std::string_view, qovi_core::shared::ByteBuf&, bool);
extern template void render_events(std::string_view, qovi_core::shared::PageWriter&, bool);

struct Markdown {
  std::string_view content = {};
  std::optional<std::string_view> class_ = {};  // when present, even empty: a space and the text, attribute-escaped
  bool verbatim = false;                        // the caller's own text: inline HTML and destinations as written

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<div data-markdown class="max-w-none text-foreground)");
    if (class_) {
      cx.chunk(" ");
      cx.attr(*class_);
    }
    cx.chunk(R"(">)");
    render_events(content, cx.writer, verbatim);
    cx.chunk("</div>");
    return {};
  }
};

static_assert(qovi_core::render::WebRender<const Markdown&, qovi_core::shared::ByteBuf>);
static_assert(qovi_core::render::WebRender<const Markdown&, qovi_core::shared::PageWriter>);

}  // namespace qovi_ui::markdown
