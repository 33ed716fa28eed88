// The collapsible's samples: open and closed, and one the runtime leaves shut.
#pragma once

#include <optional>
#include <string_view>

#include "qovi_ui/src/components/collapsible/collapsible.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::collapsible {

using namespace qovi_ui::components::collapsible::collapsible;

namespace detail {

// A collapsible with a trigger and its content.
template <class W>
RenderResult write(WebContext<W>& cx, bool open, bool disabled, std::optional<std::string_view> id) {
  auto parts = [](WebContext<W>& c) -> RenderResult {
    QOVI_TRY((CollapsibleTrigger<>{.children = "Toggle"}.render(c)));
    return CollapsibleContent<>{.children = "More"}.render(c);
  };
  return Collapsible<decltype(parts)>{.open = open, .disabled = disabled, .id = id, .children = parts}.render(cx);
}

}  // namespace detail

// Open at load, with the id "c1".
template <class W>
RenderResult open(WebContext<W>& cx) {
  return detail::write(cx, true, false, "c1");
}

// Closed at load.
template <class W>
RenderResult closed(WebContext<W>& cx) {
  return detail::write(cx, false, false, std::nullopt);
}

// Open at load and disabled: its trigger does nothing.
template <class W>
RenderResult disabled(WebContext<W>& cx) {
  return detail::write(cx, true, true, std::nullopt);
}

template <class W>
inline constexpr Sample<W> kSamples[] = {
    {"open", open<W>},
    {"closed", closed<W>},
    {"disabled", disabled<W>},
};

}  // namespace qovi_ui::samples::collapsible
