// What the Cartesian charts share: the data point, the plot area inside the SVG box, the
// scale maximum, the value-to-coordinate mapping and the horizontal grid with its labels.
#pragma once

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/chart/number_text.hpp"

namespace qovi_ui::chart {

// One labelled value of a Cartesian chart; any float is accepted.
struct ChartPoint {
  std::string_view label;  // written under the x axis and into the tooltip
  double value = 0.0;
};

// Margins kept free for the axis labels.
inline constexpr double kMarginLeft = 48.0;
inline constexpr double kMarginTop = 20.0;
inline constexpr double kMarginRight = 16.0;
inline constexpr double kMarginBottom = 32.0;
inline constexpr std::uint32_t kGridSteps = 4;

// The plot area of a width × height chart. Nothing is clamped: a chart smaller than its
// margins gets a negative plot size and every formula applies unchanged.
struct PlotArea {
  double width = 0.0;
  double height = 0.0;

  static PlotArea of(std::uint32_t chart_width, std::uint32_t chart_height) noexcept {
    return {static_cast<double>(chart_width) - kMarginLeft - kMarginRight,
            static_cast<double>(chart_height) - kMarginTop - kMarginBottom};
  }
  double bottom() const noexcept { return height + kMarginTop; }
};

// The value at the top of the scale: the largest value (NaN skipped), or 1 when that is
// zero, so all-zero, all-negative and empty data still get a usable scale.
inline double max_value(std::span<const ChartPoint> points) noexcept {
  double max = 0.0;
  for (const ChartPoint& p : points) {
    if (std::isnan(p.value)) continue;
    if (p.value > max) max = p.value;
  }
  return max == 0.0 ? 1.0 : max;
}

// Where point `index` of `count` lies: spread evenly from the plot's left edge to its
// right edge (a single point in the middle), 0 on the bottom and `max` on the top.
struct PlotPoint {
  double x = 0.0;
  double y = 0.0;
};

inline PlotPoint plot_point(const PlotArea& plot, std::size_t index, std::size_t count, double value,
                            double max) noexcept {
  const double x_fraction = count == 1 ? 0.5 : static_cast<double>(index) / static_cast<double>(count - 1);
  const double y_fraction = 1.0 - value / max;
  return {x_fraction * plot.width + kMarginLeft, y_fraction * plot.height + kMarginTop};
}

// Writes the grid: steps + 1 horizontal lines from the plot's bottom (label "0") up to its
// top (the label of `max`), each with its right-aligned label left of the plot.
template <class W>
void write_grid(qovi_core::web::WebContext<W>& cx, double left, double top, double plot_width, double plot_height,
                double max, std::uint32_t steps) {
  const NumberText x1 = shortest(left);
  const NumberText x2 = one_decimal(left + plot_width);
  const NumberText label_x = one_decimal(left - 8.0);
  for (std::uint64_t i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / static_cast<double>(steps);
    const double y = (1.0 - t) * plot_height + top;
    const NumberText line_y = one_decimal(y);
    cx.chunk(R"~(<line x1=")~");
    cx.raw(x1.view());
    cx.chunk(R"~(" y1=")~");
    cx.raw(line_y.view());
    cx.chunk(R"~(" x2=")~");
    cx.raw(x2.view());
    cx.chunk(R"~(" y2=")~");
    cx.raw(line_y.view());
    cx.chunk(R"~(" stroke="var(--border)" stroke-width="1"/><text x=")~");
    cx.raw(label_x.view());
    cx.chunk(R"~(" y=")~");
    cx.raw(one_decimal(y + 4.0).view());
    cx.chunk(R"~(" text-anchor="end" fill="var(--muted-foreground)" font-size="11" font-family="system-ui">)~");
    cx.raw(format_value(t * max).view());
    cx.chunk("</text>");
  }
}

// The grid markup as a text of its own.
inline std::string build_grid(double left, double top, double plot_width, double plot_height, double max,
                              std::uint32_t steps) {
  qovi_core::shared::ByteBuf text(512);
  qovi_core::web::WebContext<qovi_core::shared::ByteBuf> cx(text);
  write_grid(cx, left, top, plot_width, plot_height, max, steps);
  return text.str();
}

}  // namespace qovi_ui::chart
