// Bar chart: labelled values as vertical bars over the grid; hovering a bar dims it and
// fades in its value. Pure SVG with its own CSS.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/chart/chart_root.hpp"
#include "qovi_ui/src/components/chart/number_text.hpp"
#include "qovi_ui/src/components/chart/scale.hpp"

namespace qovi_ui::chart {

// Labels are escaped as text, the colour as an attribute value.
struct BarChart {
  // A view only: the caller keeps the points alive until render returns.
  std::span<const ChartPoint> data{};
  std::string_view color = "var(--primary)";  // fill of every bar
  std::optional<std::string_view> class_{};   // the root's whole class value
  // The margins take 64 from the width and 52 from the height, and PlotArea does not clamp, so
  // both sizes must be larger than that to leave a plot.
  std::uint32_t width = 600;
  std::uint32_t height = 300;

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const;
};

template <class W>
qovi_core::RenderResult BarChart::render(qovi_core::web::WebContext<W>& cx) const {
  // Without points nothing is written, not even the root, and the division by the count below is
  // never reached.
  if (data.empty()) return {};
  const PlotArea plot = PlotArea::of(width, height);
  // Four points at the default width give slots of 536 / 4 = 134 and bars of 80.4, leaving 26.8
  // free on either side.
  const double slot = plot.width / static_cast<double>(data.size());
  const double bar_width = slot * 0.6;
  // All-zero data gives 1 here, which keeps the height division below defined.
  const double max = max_value(data);
  const double bottom = kMarginTop + plot.height;

  detail::write_root(cx, R"~(<svg data-chart="" data-chart-bar="")~", width, whole(height), class_,
                     R"~(" role="img" aria-label="Bar chart">)~");
  // A style inside inline SVG applies to the whole page, so these class names are shared by every
  // bar chart on it. The hover rule beats the value's opacity="0" because CSS overrides
  // presentation attributes.
  cx.chunk(
      "<style>.chart-bar{cursor:pointer;transition:opacity .15s}.chart-bar:hover rect{opacity:.75}"
      ".chart-bar:hover .bar-val{opacity:1}</style>");
  // SVG paints in document order, so the grid goes first to lie beneath the bars.
  write_grid(cx, kMarginLeft, kMarginTop, plot.width, plot.height, max, kGridSteps);

  const NumberText slot_text = one_decimal(slot);
  const NumberText plot_height = one_decimal(plot.height);
  const NumberText bar_width_text = one_decimal(bar_width);
  const NumberText label_y = one_decimal(static_cast<double>(height) - 8.0);
  for (std::size_t i = 0; i < data.size(); ++i) {
    const ChartPoint& point = data[i];
    // A value of 800 with a maximum of 1600 gives half the plot, 124 of 248; the largest value
    // fills it.
    const double bar_height = point.value / max * plot.height;
    const double slot_x = static_cast<double>(i) * slot + kMarginLeft;
    const double bar_x = (slot - bar_width) * 0.5 + slot_x;
    const double bar_top = bottom - bar_height;
    const NumberText centre = one_decimal(bar_width * 0.5 + bar_x);

    cx.chunk(R"~(<g class="chart-bar"><title>)~");
    detail::write_label(cx, point.label);
    cx.chunk(": ");
    detail::put(cx, format_tooltip_value(point.value));
    cx.chunk(R"~(</title><rect x=")~");
    detail::put(cx, one_decimal(slot_x));
    // This y is fixed text and has to agree with kMarginTop, where the plot begins.
    cx.chunk(R"~(" y="20.0" width=")~");
    detail::put(cx, slot_text);
    cx.chunk(R"~(" height=")~");
    detail::put(cx, plot_height);
    // The slot-wide rect is transparent rather than unfilled so that it still catches the pointer,
    // which makes the space above and beside a short bar react too.
    cx.chunk(R"~(" fill="transparent"/><rect x=")~");
    detail::put(cx, one_decimal(bar_x));
    cx.chunk(R"~(" y=")~");
    detail::put(cx, one_decimal(bar_top));
    cx.chunk(R"~(" width=")~");
    detail::put(cx, bar_width_text);
    cx.chunk(R"~(" height=")~");
    detail::put(cx, one_decimal(bar_height));
    cx.chunk(R"~(" rx="3" fill=")~");
    detail::write_color(cx, color);
    cx.chunk(R"~("/><text class="bar-val" x=")~");
    detail::put(cx, centre);
    cx.chunk(R"~(" y=")~");
    detail::put(cx, one_decimal(bar_top - 6.0));
    cx.chunk(
        R"~(" text-anchor="middle" fill="var(--foreground)" font-size="11" font-weight="500" font-family="system-ui" opacity="0">)~");
    // The short form, such as 1.2M, where the tooltip above spells out 1,234,567.
    detail::put(cx, format_value(point.value));
    // The group ends before the axis label, so pointing at the label does not trigger the hover
    // effect.
    cx.chunk(R"~(</text></g><text x=")~");
    detail::put(cx, centre);
    cx.chunk(R"~(" y=")~");
    detail::put(cx, label_y);
    cx.chunk(R"~(" text-anchor="middle" fill="var(--muted-foreground)" font-size="11" font-family="system-ui">)~");
    detail::write_label(cx, point.label);
    cx.chunk("</text>");
  }
  cx.chunk("</svg>");
  return {};
}

}  // namespace qovi_ui::chart
