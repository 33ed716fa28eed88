// The tabs' samples: tab lists with a value active at load, disabled tabs, both
// orientations and activation modes, and a list that wraps around; the catalog page's
// sets with framed panels.
#pragma once

#include <initializer_list>
#include <string_view>

#include "qovi_ui/src/components/samples.hpp"
#include "qovi_ui/src/components/tabs/tabs.hpp"

namespace qovi_ui::samples::tabs {

using namespace qovi_ui::tabs;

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
  return Tabs<decltype(body)>{.orientation = setup.orientation,
                              .activation_mode = setup.mode,
                              .value = setup.value,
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

namespace detail {

// One tab of the catalog page's sets: its trigger's value and label, and its panel's
// optional title and text.
struct Page {
  std::string_view value;
  std::string_view label;
  std::string_view title{};  // empty: the panel has no title
  std::string_view text{};
  bool disabled = false;
};

// A whole tab set: the root showing `shown` first, the looping list of triggers, then the
// panels in the triggers' order. Every trigger and panel starts inactive; the runtime
// activates the root's value.
template <class W>
RenderResult page_set(WebContext<W>& cx, TabsActivationMode mode, std::string_view shown, const Page (&tabs)[3]) {
  Tabs<>{.activation_mode = mode, .value = shown}.open_tag(cx);
  TabsList<>{.loop = true}.open_tag(cx);
  for (const Page& tab : tabs)
    QOVI_TRY((TabsTrigger<>{.value = tab.value, .disabled = tab.disabled, .children = tab.label}.render(cx)));
  TabsList<>::close_tag(cx);
  for (const Page& tab : tabs) {
    TabsContent<>{.value = tab.value}.open_tag(cx);
    cx.chunk(R"(<div class="mt-4 p-4 border border-border rounded-lg">)");
    if (!tab.title.empty()) {
      cx.chunk(R"(<h3 class="font-medium mb-2">)");
      cx.chunk(tab.title);
      cx.chunk("</h3>");
    }
    cx.chunk(R"(<p class="text-sm text-muted-foreground">)");
    cx.chunk(tab.text);
    cx.chunk("</p></div>");
    TabsContent<>::close_tag(cx);
  }
  Tabs<>::close_tag(cx);
  return {};
}

}  // namespace detail

// Account, password and settings panels with titles; the first shown.
template <class W>
RenderResult account(WebContext<W>& cx) {
  static constexpr detail::Page kTabs[3] = {
      {"account", "Account", "Account", "Make changes to your account here. Click save when you're done."},
      {"password", "Password", "Password", "Change your password here. After saving, you'll be logged out."},
      {"settings", "Settings", "Settings", "Configure your preferences and notification settings."},
  };
  return detail::page_set(cx, TabsActivationMode::Automatic, "account", kTabs);
}

// Photos, music and videos; the second shown.
template <class W>
RenderResult media(WebContext<W>& cx) {
  static constexpr detail::Page kTabs[3] = {
      {"photos", "Photos", {}, "Your photo library."},
      {"music", "Music", {}, "Your music collection. This tab is selected by default."},
      {"videos", "Videos", {}, "Your video library."},
  };
  return detail::page_set(cx, TabsActivationMode::Automatic, "music", kTabs);
}

// Two tabs around a disabled one.
template <class W>
RenderResult with_disabled(WebContext<W>& cx) {
  static constexpr detail::Page kTabs[3] = {
      {"active1", "Active", {}, "First active tab content."},
      {"disabled", "Disabled", {}, "You shouldn't see this - the tab is disabled.", true},
      {"active2", "Also Active", {}, "Second active tab content."},
  };
  return detail::page_set(cx, TabsActivationMode::Automatic, "active1", kTabs);
}

// Three tabs activated by Enter or Space only.
template <class W>
RenderResult manual_keys(WebContext<W>& cx) {
  static constexpr detail::Page kTabs[3] = {
      {"manual1", "Tab 1", {}, "Content for Tab 1. Use arrow keys to move focus, then Enter/Space to activate."},
      {"manual2", "Tab 2", {}, "Content for Tab 2."},
      {"manual3", "Tab 3", {}, "Content for Tab 3."},
  };
  return detail::page_set(cx, TabsActivationMode::Manual, "manual1", kTabs);
}

QOVI_UI_SAMPLES(basic, second_active, missing_value, disabled_value, disabled_middle, manual, no_loop, vertical,
                account, media, with_disabled, manual_keys);

}  // namespace qovi_ui::samples::tabs
