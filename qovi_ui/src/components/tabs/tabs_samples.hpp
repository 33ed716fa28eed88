// The tabs' samples: tab lists with a value active at load, disabled tabs, both
// orientations and activation modes, and a list that wraps around.
#pragma once

#include <initializer_list>
#include <string_view>

#include "qovi_ui/src/components/samples.hpp"
#include "qovi_ui/src/components/tabs/tabs.hpp"

namespace qovi_ui::samples::tabs {

using namespace qovi_ui::components::tabs::tabs;

// One tab: its value (also its label), and whether it is disabled.
struct Tab {
  std::string_view value;
  bool disabled = false;
};

// The root's and the list's settings of a sample.
struct Setup {
  std::string_view value{};
  TabsOrientation orientation = TabsOrientation::Horizontal;
  TabsActivationMode mode = TabsActivationMode::Automatic;
  bool loop = true;
};

namespace detail {

// A tab list of `tabs`, then one panel per tab; a disabled tab's panel is always mounted.
template <class W>
RenderResult write(WebContext<W>& cx, Setup setup, std::initializer_list<Tab> tabs) {
  auto triggers = [&](WebContext<W>& c) -> RenderResult {
    for (const Tab& tab : tabs)
      QOVI_TRY((TabsTrigger<>{.value = tab.value, .disabled = tab.disabled, .children = tab.value}.render(c)));
    return {};
  };
  auto body = [&](WebContext<W>& c) -> RenderResult {
    QOVI_TRY((TabsList<decltype(triggers)>{.loop = setup.loop, .children = triggers}.render(c)));
    for (const Tab& tab : tabs)
      QOVI_TRY((TabsContent<>{.value = tab.value, .force_mount = tab.disabled, .children = "Panel"}.render(c)));
    return {};
  };
  return Tabs<decltype(body)>{.orientation = setup.orientation, .activation_mode = setup.mode, .value = setup.value,
                              .children = body}
      .render(cx);
}

}  // namespace detail

// Tabs "a", "b" (disabled) and "c", looping; "a" is active at load.
template <class W>
RenderResult basic(WebContext<W>& cx) {
  return detail::write(cx, {.value = "a"}, {{"a"}, {"b", true}, {"c"}});
}

// Tabs "one", "two" and "three"; "two" is active at load.
template <class W>
RenderResult second_active(WebContext<W>& cx) {
  return detail::write(cx, {.value = "two"}, {{"one"}, {"two"}, {"three"}});
}

// Tabs asked to show "missing", which no tab has, with "one" disabled.
template <class W>
RenderResult missing_value(WebContext<W>& cx) {
  return detail::write(cx, {.value = "missing"}, {{"one", true}, {"two"}});
}

// Tabs whose value at load names the disabled "one".
template <class W>
RenderResult disabled_value(WebContext<W>& cx) {
  return detail::write(cx, {.value = "one"}, {{"one", true}, {"two"}});
}

// Tabs with no value at load, "two" disabled between two others.
template <class W>
RenderResult disabled_middle(WebContext<W>& cx) {
  return detail::write(cx, {}, {{"one"}, {"two", true}, {"three"}});
}

// Tabs activated by Enter or Space only, not by moving focus.
template <class W>
RenderResult manual(WebContext<W>& cx) {
  return detail::write(cx, {.value = "one", .mode = TabsActivationMode::Manual}, {{"one"}, {"two"}, {"three"}});
}

// A list that stops at its ends.
template <class W>
RenderResult no_loop(WebContext<W>& cx) {
  return detail::write(cx, {.value = "one", .loop = false}, {{"one"}, {"two"}, {"three"}});
}

// A vertical list, moved through by the up and down arrows.
template <class W>
RenderResult vertical(WebContext<W>& cx) {
  return detail::write(cx, {.value = "one", .orientation = TabsOrientation::Vertical}, {{"one"}, {"two"}, {"three"}});
}

template <class W>
inline constexpr Sample<W> kSamples[] = {
    {"basic", basic<W>},
    {"second-active", second_active<W>},
    {"missing-value", missing_value<W>},
    {"disabled-value", disabled_value<W>},
    {"disabled-middle", disabled_middle<W>},
    {"manual", manual<W>},
    {"no-loop", no_loop<W>},
    {"vertical", vertical<W>},
};

}  // namespace qovi_ui::samples::tabs
