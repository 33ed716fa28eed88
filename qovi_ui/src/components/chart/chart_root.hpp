// The root `svg` tag every chart opens with, and the one way prepared number texts are
// copied into the output.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "qovi_core/src/shared/escape.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/chart/number_text.hpp"

namespace qovi_ui::chart::detail {

// Number texts hold only digits, signs, points and letters: nothing to escape.
template <class W>
void put(qovi_core::web::WebContext<W>& cx, const NumberText& n) {
  cx.raw(n.view());
}

// Labels and colours come from the caller's data: labels are escaped as HTML text (the
// chart is markup, whatever the escape setting), colours as attribute values, so no value
// can end an attribute or open an element.
template <class W>
void write_label(qovi_core::web::WebContext<W>& cx, std::string_view label) {
  const qovi_core::web::EscapeScope<W> as_text(cx, qovi_core::web::EscapeContext::Text);
  cx.text(label);
}
template <class W>
void write_color(qovi_core::web::WebContext<W>& cx, std::string_view color) {
  cx.attr(color);
}

// `open` is `<svg data-chart="" data-chart-KIND=""`, `close` the role and label up to the
// tag's `>`. The chart's class is the whole attribute value, attribute-escaped and always
// written (empty when absent).
template <class W>
void write_root(qovi_core::web::WebContext<W>& cx, std::string_view open, std::uint32_t width, const NumberText& height,
                std::optional<std::string_view> class_, std::string_view close) {
  cx.chunk(open);
  cx.chunk(R"~( width=")~");
  cx.num(width);
  cx.chunk(R"~(" height=")~");
  put(cx, height);
  cx.chunk(R"~(" viewBox="0 0 )~");
  cx.num(width);
  cx.chunk(" ");
  put(cx, height);
  cx.chunk(R"~(" class=")~");
  if (class_) cx.attr(*class_);
  cx.chunk(close);
}

}  // namespace qovi_ui::chart::detail
