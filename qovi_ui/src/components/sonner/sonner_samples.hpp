// The toast region's samples: the defaults, rich colours, no close buttons, all three at
// the top, and a hostile class.
#pragma once

#include "qovi_ui/src/components/overlay/sample_parts.hpp"
#include "qovi_ui/src/components/samples.hpp"
#include "qovi_ui/src/components/sonner/sonner.hpp"

namespace qovi_ui::samples::sonner {

using namespace qovi_ui::sonner;

// A region at the bottom right, with close buttons and plain colours.
template <class W>
RenderResult plain(WebContext<W>& cx) {
  return Toaster{}.render(cx);
}

template <class W>
RenderResult rich(WebContext<W>& cx) {
  return Toaster{.rich_colors = true}.render(cx);
}

template <class W>
RenderResult no_close(WebContext<W>& cx) {
  return Toaster{.close_button = false}.render(cx);
}

// Rich colours and no close buttons, at the top in the middle.
template <class W>
RenderResult top(WebContext<W>& cx) {
  return Toaster{.position = ToasterPosition::TopCenter, .close_button = false, .rich_colors = true}.render(cx);
}

// A region with every flag changed from its default and a hostile class.
template <class W>
RenderResult hostile(WebContext<W>& cx) {
  return Toaster{.position = ToasterPosition::TopCenter,
                 .close_button = false,
                 .expand = false,
                 .rich_colors = true,
                 .class_ = kHostile}
      .render(cx);
}

QOVI_UI_SAMPLES(plain, rich, no_close, top, hostile);

}  // namespace qovi_ui::samples::sonner
