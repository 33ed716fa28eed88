// The collapsible's samples: open and closed, and one the runtime leaves shut; the
// catalog page's list of repositories in the same three states.
#pragma once

#include <optional>
#include <string_view>

#include "qovi_ui/src/components/collapsible/collapsible.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::collapsible {

using namespace qovi_ui::collapsible;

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

namespace detail {

// An up-and-down chevron pair: the trigger's only content.
inline constexpr std::string_view kChevrons =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><path d="m7 15 5 5 5-5"/><path d="m7 9 5-5 5 5"/></svg>)";

// A list: a header row with the trigger, one row always shown and two rows that the
// trigger shows and hides.
template <class W>
RenderResult starred(WebContext<W>& cx, bool open, bool disabled) {
  Collapsible<>{.open = open, .disabled = disabled, .class_ = "w-[350px] space-y-2"}.open_tag(cx);
  cx.chunk(
      R"(<div class="flex items-center justify-between space-x-4 px-4"><h4 class="text-sm font-semibold">@peduarte starred 3 repositories</h4>)");
  CollapsibleTrigger<>{
      .class_ =
          "inline-flex items-center justify-center rounded-md border border-input bg-background p-2 hover:bg-accent hover:text-accent-foreground"}
      .open_tag(cx);
  cx.chunk(kChevrons);
  CollapsibleTrigger<>::close_tag(cx);
  cx.chunk(
      R"(</div><div class="rounded-md border border-input px-4 py-2 font-mono text-sm shadow-xs">@radix-ui/primitives</div>)");
  CollapsibleContent<>{.class_ = "space-y-2"}.open_tag(cx);
  cx.chunk(
      R"(<div class="rounded-md border border-input px-4 py-2 font-mono text-sm shadow-xs">@radix-ui/colors</div><div class="rounded-md border border-input px-4 py-2 font-mono text-sm shadow-xs">@stitches/react</div>)");
  CollapsibleContent<>::close_tag(cx);
  Collapsible<>::close_tag(cx);
  return {};
}

}  // namespace detail

// A list of starred repositories, two of them behind the trigger, closed at load.
template <class W>
RenderResult starred(WebContext<W>& cx) {
  return detail::starred(cx, false, false);
}

template <class W>
RenderResult starred_disabled(WebContext<W>& cx) {
  return detail::starred(cx, false, true);
}

template <class W>
RenderResult starred_open(WebContext<W>& cx) {
  return detail::starred(cx, true, false);
}

QOVI_UI_SAMPLES(open, closed, disabled, starred, starred_disabled, starred_open);

}  // namespace qovi_ui::samples::collapsible
