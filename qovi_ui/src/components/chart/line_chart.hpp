// Line and area charts: a series of labelled values drawn as a line over the grid, with a
// hoverable point at each value (a larger marker and the value fade in on hover). The area
// chart also fills the space under the line with a gradient. Pure SVG with its own CSS.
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
struct LineChart {
  std::span<const ChartPoint> data{};
  std::string_view color = "var(--primary)";  // the line and the markers' outline
  std::optional<std::string_view> class_{};   // the root's whole class value
  std::uint32_t width = 600;
  std::uint32_t height = 300;
  bool show_dots = false;  // a visible marker at every point

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const;
};

// As LineChart, with a gradient fill under the line and markers always drawn.
struct AreaChart {
  std::span<const ChartPoint> data{};
  std::string_view color = "var(--primary)";
  std::optional<std::string_view> class_{};
  std::uint32_t width = 600;
  std::uint32_t height = 300;

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const;
};

namespace detail {

inline constexpr std::string_view kDotStyle =
    "<style>.chart-dot{cursor:pointer;transition:transform .15s,opacity .15s}.chart-dot:hover "
    "circle.dot-vis{r:5.5}.chart-dot:hover .dot-val{opacity:1}.dot-val{opacity:0;pointer-events:none;"
    "transition:opacity .15s}</style>";

// The scale and plot shared by every part of one line or area chart.
struct Series {
  std::span<const ChartPoint> data;
  PlotArea plot;
  double max;

  Series(std::span<const ChartPoint> points, std::uint32_t width, std::uint32_t height)
      : data(points),
        plot(PlotArea::of(width, height)),
        max(max_value(points)) {}

  PlotPoint at(std::size_t i) const noexcept { return plot_point(plot, i, data.size(), data[i].value, max); }

  // Few enough points are all labelled; beyond 12, every ⌊n ÷ 8⌋-th and the last.
  bool has_x_label(std::size_t i) const noexcept {
    const std::size_t n = data.size();
    return n < 13 || i == n - 1 || i % (n / 8) == 0;
  }
};

// "x,y" of every point, joined by single spaces.
template <class W>
void write_points_list(qovi_core::web::WebContext<W>& cx, const Series& s) {
  for (std::size_t i = 0; i < s.data.size(); ++i) {
    const PlotPoint p = s.at(i);
    if (i) cx.chunk(" ");
    put(cx, one_decimal(p.x));
    cx.chunk(",");
    put(cx, one_decimal(p.y));
  }
}

template <class W>
void write_polyline(qovi_core::web::WebContext<W>& cx, const Series& s, std::string_view color) {
  cx.chunk(R"~(<polyline fill="none" stroke=")~");
  detail::write_color(cx, color);
  cx.chunk(R"~(" stroke-width="2" stroke-linejoin="round" stroke-linecap="round" points=")~");
  write_points_list(cx, s);
  cx.chunk(R"~("/>)~");
}

// The hover group of every point, each followed by its x label when it has one.
// `marker_radius` is the visible marker's radius, or empty for no marker.
template <class W>
void write_point_groups(qovi_core::web::WebContext<W>& cx, const Series& s, std::string_view color,
                        std::string_view marker_radius, double chart_height) {
  const NumberText label_y = one_decimal(chart_height - 8.0);
  for (std::size_t i = 0; i < s.data.size(); ++i) {
    const ChartPoint& point = s.data[i];
    const PlotPoint p = s.at(i);
    const NumberText x = one_decimal(p.x);
    const NumberText y = one_decimal(p.y);
    cx.chunk(R"~(<g class="chart-dot"><title>)~");
    detail::write_label(cx, point.label);
    cx.chunk(": ");
    put(cx, format_tooltip_value(point.value));
    cx.chunk(R"~(</title><circle cx=")~");
    put(cx, x);
    cx.chunk(R"~(" cy=")~");
    put(cx, y);
    cx.chunk(R"~(" r="12" fill="transparent"/>)~");
    if (!marker_radius.empty()) {
      cx.chunk(R"~(<circle class="dot-vis" cx=")~");
      put(cx, x);
      cx.chunk(R"~(" cy=")~");
      put(cx, y);
      cx.chunk(R"~(" r=")~");
      cx.chunk(marker_radius);
      cx.chunk(R"~(" fill="var(--background)" stroke=")~");
      detail::write_color(cx, color);
      cx.chunk(R"~(" stroke-width="2"/>)~");
    }
    cx.chunk(R"~(<text class="dot-val" x=")~");
    put(cx, x);
    cx.chunk(R"~(" y=")~");
    put(cx, one_decimal(p.y - 12.0));
    cx.chunk(
        R"~(" text-anchor="middle" fill="var(--foreground)" font-size="11" font-weight="500" font-family="system-ui">)~");
    put(cx, format_value(point.value));
    cx.chunk("</text></g>");
    if (s.has_x_label(i)) {
      cx.chunk(R"~(<text x=")~");
      put(cx, x);
      cx.chunk(R"~(" y=")~");
      put(cx, label_y);
      cx.chunk(R"~(" text-anchor="middle" fill="var(--muted-foreground)" font-size="11" font-family="system-ui">)~");
      detail::write_label(cx, point.label);
      cx.chunk("</text>");
    }
  }
}

template <class W>
void write_grid(qovi_core::web::WebContext<W>& cx, const Series& s) {
  chart::write_grid(cx, kMarginLeft, kMarginTop, s.plot.width, s.plot.height, s.max, kGridSteps);
}

// The gradient id from the render's id number `seq` (`next_id`): id 0 is "area-grad", later
// ones add seq + 1 ("area-grad-2", "area-grad-3", ...). Area charts are the only markup of a
// page that takes ids, so these follow the charts' order on the page.
template <class W>
void write_gradient_id(qovi_core::web::WebContext<W>& cx, std::uint32_t seq) {
  cx.chunk("area-grad");
  if (seq == 0) return;
  cx.chunk("-");
  cx.num(std::uint64_t{seq} + 1);
}

}  // namespace detail

template <class W>
qovi_core::RenderResult LineChart::render(qovi_core::web::WebContext<W>& cx) const {
  if (data.empty()) return {};
  const detail::Series s(data, width, height);
  detail::write_root(cx, R"~(<svg data-chart="" data-chart-line="")~", width, whole(height), class_,
                     R"~(" role="img" aria-label="Line chart">)~");
  cx.chunk(detail::kDotStyle);
  detail::write_grid(cx, s);
  detail::write_polyline(cx, s, color);
  detail::write_point_groups(cx, s, color, show_dots ? "3.5" : "", height);
  cx.chunk("</svg>");
  return {};
}

template <class W>
qovi_core::RenderResult AreaChart::render(qovi_core::web::WebContext<W>& cx) const {
  if (data.empty()) return {};
  const detail::Series s(data, width, height);
  const std::uint32_t gradient = cx.next_id();
  detail::write_root(cx, R"~(<svg data-chart="" data-chart-area="")~", width, whole(height), class_,
                     R"~(" role="img" aria-label="Area chart">)~");
  cx.chunk(R"~(<defs><linearGradient id=")~");
  detail::write_gradient_id(cx, gradient);
  cx.chunk(R"~(" x1="0" y1="0" x2="0" y2="1"><stop offset="0%" stop-color=")~");
  detail::write_color(cx, color);
  cx.chunk(R"~(" stop-opacity="0.3"/><stop offset="100%" stop-color=")~");
  detail::write_color(cx, color);
  cx.chunk(R"~(" stop-opacity="0.02"/></linearGradient></defs>)~");
  cx.chunk(detail::kDotStyle);
  detail::write_grid(cx, s);

  // The fill runs from the first point's foot on the plot bottom, along the line, down to
  // the last point's foot.
  const NumberText bottom = one_decimal(s.plot.bottom());
  cx.chunk(R"~(<polygon points=")~");
  detail::put(cx, one_decimal(s.at(0).x));
  cx.chunk(",");
  detail::put(cx, bottom);
  cx.chunk(" ");
  detail::write_points_list(cx, s);
  cx.chunk(" ");
  detail::put(cx, one_decimal(s.at(data.size() - 1).x));
  cx.chunk(",");
  detail::put(cx, bottom);
  cx.chunk(R"~(" fill="url(#)~");
  detail::write_gradient_id(cx, gradient);
  cx.chunk(R"~()"/>)~");

  detail::write_polyline(cx, s, color);
  detail::write_point_groups(cx, s, color, "3", height);
  cx.chunk("</svg>");
  return {};
}

}  // namespace qovi_ui::chart
