// Donut chart: shares of a whole as arcs of a ring drawn clockwise from the top, the total
// in the middle and a legend of names and percentages below. Hovering a segment dims it.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <optional>
#include <span>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/escape.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/chart/chart_root.hpp"
#include "qovi_ui/src/components/chart/number_text.hpp"

namespace qovi_ui::chart {

struct DonutSegment {
  std::string_view label;  // tooltip and legend text, text-escaped
  std::string_view color;  // arc stroke and legend marker fill, attribute-escaped
  double value = 0.0;
};

struct DonutChart {
  std::span<const DonutSegment> data{};      // drawn clockwise from the top, in order
  std::optional<std::string_view> class_{};  // the root's whole class value
  std::uint32_t size = 220;                  // SVG width and side of the ring's square
  std::uint32_t thickness = 36;              // stroke width of the ring

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const;
};

namespace detail {

// The ring's geometry, shared by the track and every segment.
struct Ring {
  NumberText centre;
  NumberText radius;
  double circumference;
};

template <class W>
void write_ring_circle(qovi_core::web::WebContext<W>& cx, const Ring& ring) {
  cx.chunk(R"~(<circle cx=")~");
  put(cx, ring.centre);
  cx.chunk(R"~(" cy=")~");
  put(cx, ring.centre);
  cx.chunk(R"~(" r=")~");
  put(cx, ring.radius);
}

// One segment's arc: its length and the gap to the full circle, and where it starts.
struct Arc {
  NumberText dash;
  NumberText gap;
  NumberText offset;
};

// ` stroke-dasharray="{dash} {gap}" stroke-dashoffset="{offset}`, up to the closing quote.
template <class W>
void write_dashes(qovi_core::web::WebContext<W>& cx, const Arc& arc) {
  cx.chunk(R"~( stroke-dasharray=")~");
  put(cx, arc.dash);
  cx.chunk(" ");
  put(cx, arc.gap);
  cx.chunk(R"~(" stroke-dashoffset=")~");
  put(cx, arc.offset);
}

}  // namespace detail

template <class W>
qovi_core::RenderResult DonutChart::render(qovi_core::web::WebContext<W>& cx) const {
  double total = 0.0;
  for (const DonutSegment& segment : data) total += segment.value;
  // Without a positive, finite whole there are no shares to draw (this also covers no data).
  if (!(total > 0.0 && std::isfinite(total))) return {};

  const double size_f = static_cast<double>(size);
  const double thickness_f = static_cast<double>(thickness);
  const double centre = size_f / 2.0;
  const double r = (size_f - thickness_f) / 2.0;
  const detail::Ring ring{one_decimal(centre), one_decimal(r), 2.0 * std::numbers::pi * r};
  // The legend sits 12 below the ring's square, one row of 20 per segment; the hover
  // target is 12 wider than the visible arc.
  const double legend_top = size_f + 12.0;
  const double legend_right = size_f - 4.0;
  const std::uint64_t hover_width = std::uint64_t{thickness} + 12;
  const NumberText height = whole(legend_top + 20.0 * static_cast<double>(data.size()));

  detail::write_root(cx, R"~(<svg data-chart="" data-chart-donut="")~", size, height, class_,
                     R"~(" role="img" aria-label="Donut chart">)~");
  cx.chunk("<style>.chart-seg{cursor:pointer;transition:opacity .15s}.chart-seg:hover{opacity:.75}</style>");

  detail::write_ring_circle(cx, ring);
  cx.chunk(R"~(" fill="none" stroke="var(--border)" stroke-width=")~");
  cx.num(thickness);
  cx.chunk(R"~("/>)~");
  double dashes_before = 0.0;
  for (const DonutSegment& segment : data) {
    const double fraction = segment.value / total;
    const double dash = fraction * ring.circumference;
    const detail::Arc arc{two_decimal(dash), two_decimal(ring.circumference - dash),
                          two_decimal(ring.circumference / 4.0 - dashes_before)};
    dashes_before += dash;

    cx.chunk(R"~(<g class="chart-seg"><title>)~");
    detail::write_label(cx, segment.label);
    cx.chunk(": ");
    detail::put(cx, format_tooltip_value(segment.value));
    cx.chunk(" (");
    detail::put(cx, whole(fraction * 100.0));
    cx.chunk("%)</title>");
    detail::write_ring_circle(cx, ring);
    cx.chunk(R"~(" fill="none" stroke="transparent" stroke-width=")~");
    cx.num(hover_width);
    cx.chunk(R"(")");
    detail::write_dashes(cx, arc);
    cx.chunk(R"~("/>)~");
    detail::write_ring_circle(cx, ring);
    cx.chunk(R"~(" fill="none" stroke=")~");
    detail::write_color(cx, segment.color);
    cx.chunk(R"~(" stroke-width=")~");
    cx.num(thickness);
    cx.chunk(R"(")");
    detail::write_dashes(cx, arc);
    cx.chunk(R"~(" stroke-linecap="butt"/></g>)~");
  }

  cx.chunk(R"~(<text x=")~");
  detail::put(cx, ring.centre);
  cx.chunk(R"~(" y=")~");
  detail::put(cx, one_decimal(centre + 2.0));
  cx.chunk(
      R"~(" text-anchor="middle" fill="var(--foreground)" font-size="20" font-weight="600" font-family="system-ui">)~");
  detail::put(cx, format_value(total));
  cx.chunk(R"~(</text><text x=")~");
  detail::put(cx, ring.centre);
  cx.chunk(R"~(" y=")~");
  detail::put(cx, one_decimal(centre + 16.0));
  cx.chunk(
      R"~(" text-anchor="middle" fill="var(--muted-foreground)" font-size="11" font-family="system-ui">Total</text>)~");

  const NumberText legend_right_text = one_decimal(legend_right);
  for (std::size_t k = 0; k < data.size(); ++k) {
    const DonutSegment& segment = data[k];
    const double row = 20.0 * static_cast<double>(k);
    const NumberText text_y = one_decimal(legend_top + 8.0 + row);
    cx.chunk(R"~(<circle cx="10" cy=")~");
    detail::put(cx, one_decimal(legend_top + 5.0 + row));
    cx.chunk(R"~(" r="5" fill=")~");
    detail::write_color(cx, segment.color);
    cx.chunk(R"~("/><text x="22" y=")~");
    detail::put(cx, text_y);
    cx.chunk(R"~(" fill="var(--foreground)" font-size="12" font-family="system-ui">)~");
    detail::write_label(cx, segment.label);
    cx.chunk(R"~(</text><text x=")~");
    detail::put(cx, legend_right_text);
    cx.chunk(R"~(" y=")~");
    detail::put(cx, text_y);
    cx.chunk(R"~(" text-anchor="end" fill="var(--muted-foreground)" font-size="12" font-family="system-ui">)~");
    detail::put(cx, whole(segment.value / total * 100.0));
    cx.chunk("%</text>");
  }
  cx.chunk("</svg>");
  return {};
}

}  // namespace qovi_ui::chart
