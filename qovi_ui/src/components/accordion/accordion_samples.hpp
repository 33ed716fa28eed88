// The accordion's samples: single and multiple accordions with values opened at load and
// disabled items, and the accordion that works without script; the catalog page shows the
// questions and both script-free modes.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "qovi_ui/src/components/accordion/accordion.hpp"
#include "qovi_ui/src/components/accordion/css_only.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::accordion {

using namespace qovi_ui::accordion;

// One item: its value, and whether the runtime may open it.
struct Row {
  std::string_view value;
  bool disabled = false;
};

namespace detail {

// An accordion of `rows`, each with its value as the trigger's label and a panel.
template <class W>
RenderResult write(WebContext<W>& cx, AccordionType type, bool collapsible, std::optional<std::string_view> value,
                   std::initializer_list<Row> rows) {
  auto items = [&](WebContext<W>& c) -> RenderResult {
    for (const Row& row : rows) {
      auto parts = [&](WebContext<W>& x) -> RenderResult {
        QOVI_TRY((AccordionTrigger<>{.children = row.value}.render(x)));
        return AccordionContent<>{.children = "Body"}.render(x);
      };
      QOVI_TRY(
          (AccordionItem<decltype(parts)>{.value = row.value, .disabled = row.disabled, .children = parts}.render(c)));
    }
    return {};
  };
  return Accordion<decltype(items)>{.type = type, .collapsible = collapsible, .value = value, .children = items}.render(
      cx);
}

}  // namespace detail

// A single accordion of "a", "b" and "c" (disabled); "a" opens at load.
template <class W>
RenderResult single(WebContext<W>& cx) {
  return detail::write(cx, AccordionType::Single, false, "a", {{"a"}, {"b"}, {"c", true}});
}

// A single accordion whose open item "a" may close again.
template <class W>
RenderResult collapsible(WebContext<W>& cx) {
  return detail::write(cx, AccordionType::Single, true, "a", {{"a"}, {"b"}, {"c"}});
}

// A single accordion with nothing open at load and "b" disabled between two others.
template <class W>
RenderResult closed(WebContext<W>& cx) {
  return detail::write(cx, AccordionType::Single, false, std::nullopt, {{"a"}, {"b", true}, {"c"}});
}

// A single accordion asked to open "a", "c" (disabled) and "zz", which no item has.
template <class W>
RenderResult value_list(WebContext<W>& cx) {
  return detail::write(cx, AccordionType::Single, false, "a, c, zz", {{"a"}, {"b"}, {"c", true}});
}

// A multiple accordion with nothing open at load.
template <class W>
RenderResult multiple(WebContext<W>& cx) {
  return detail::write(cx, AccordionType::Multiple, false, std::nullopt, {{"a"}, {"b"}, {"c"}});
}

// A multiple accordion with "a" open at load.
template <class W>
RenderResult multiple_open(WebContext<W>& cx) {
  return detail::write(cx, AccordionType::Multiple, false, "a", {{"a"}, {"b"}, {"c"}});
}

// A multiple accordion whose disabled "b" opens at load; "c" is disabled too.
template <class W>
RenderResult multiple_disabled(WebContext<W>& cx) {
  return detail::write(cx, AccordionType::Multiple, false, "b", {{"a"}, {"b", true}, {"c", true}});
}

// Two radio items of one group that opens without script, the first open, the second
// disabled.
template <class W>
RenderResult css_only(WebContext<W>& cx) {
  auto css_items = [](WebContext<W>& c) -> RenderResult {
    for (auto [value, open] : {std::pair{"css-1", true}, std::pair{"css-2", false}}) {
      QOVI_TRY((qovi_ui::accordion::css_only::AccordionCSSOnlyItem<>{
          .value = value,
          .title = "Title",
          .content = "Body",
          .open = open,
          .disabled = !open,
          .mode = qovi_ui::accordion::css_only::AccordionCSSOnlyMode::Single,
          .name = "css"}
                    .render(c)));
    }
    return {};
  };
  return qovi_ui::accordion::css_only::AccordionCSSOnly<decltype(css_items)>{
      .mode = qovi_ui::accordion::css_only::AccordionCSSOnlyMode::Single, .name = "css", .children = css_items}
      .render(cx);
}

// Two questions in a single accordion whose open first item may close again.
template <class W>
RenderResult faq(WebContext<W>& cx) {
  struct Item {
    std::string_view value, trigger, content;
  };
  static constexpr Item kItems[] = {
      {"cat-item-1", "Is it accessible?", "Yes. It adheres to the WAI-ARIA design pattern."},
      {"cat-item-2", "Is it styled?", "Yes. It comes with default styles."},
  };
  auto items = [](WebContext<W>& c) -> RenderResult {
    for (const Item& item : kItems) {
      auto parts = [&item](WebContext<W>& x) -> RenderResult {
        QOVI_TRY((AccordionTrigger<>{.children = item.trigger}.render(x)));
        return AccordionContent<>{.children = item.content}.render(x);
      };
      QOVI_TRY((AccordionItem<decltype(parts)>{.value = item.value, .children = parts}.render(c)));
    }
    return {};
  };
  // The component's own "w-full" is the root's whole class.
  return Accordion<decltype(items)>{.type = AccordionType::Single,
                                    .collapsible = true,
                                    .value = "cat-item-1",
                                    .children = items}
      .render(cx);
}

namespace detail {

struct CssItem {
  std::string_view value, title, content;
  bool open;
};

// The script-free root and its two items; every item shares the root's mode and name.
template <class W>
RenderResult css_pair(WebContext<W>& cx, qovi_ui::accordion::css_only::AccordionCSSOnlyMode mode, std::string_view name,
                      const CssItem (&pair)[2]) {
  auto items = [&](WebContext<W>& c) -> RenderResult {
    for (const CssItem& item : pair)
      QOVI_TRY((qovi_ui::accordion::css_only::AccordionCSSOnlyItem<>{
          .value = item.value, .title = item.title, .content = item.content, .open = item.open, .mode = mode, .name = name}
                    .render(c)));
    return {};
  };
  return qovi_ui::accordion::css_only::AccordionCSSOnly<decltype(items)>{.mode = mode, .name = name, .children = items}
      .render(cx);
}

}  // namespace detail

// Two checkbox items that open without script, any number at a time; the first open.
template <class W>
RenderResult css_multiple(WebContext<W>& cx) {
  static constexpr detail::CssItem kItems[2] = {{"cat-css-multi-1", "Zero JavaScript", "Works even if JS is disabled.",
                                                 true},
                                                {"cat-css-multi-2", "Open multiple items",
                                                 "Uses checkboxes - open as many as you want.", false}};
  return detail::css_pair(cx, qovi_ui::accordion::css_only::AccordionCSSOnlyMode::Multiple, "cat-css-multi", kItems);
}

// Two radio items that open without script, one at a time; the first open.
template <class W>
RenderResult css_single(WebContext<W>& cx) {
  static constexpr detail::CssItem kItems[2] = {{"cat-css-single-1", "Radio input trick",
                                                 "Click another item to close this one.", true},
                                                {"cat-css-single-2", "Click to close first", "Pure CSS magic!", false}};
  return detail::css_pair(cx, qovi_ui::accordion::css_only::AccordionCSSOnlyMode::Single, "cat-css-single", kItems);
}

QOVI_UI_SAMPLES(single, collapsible, closed, value_list, multiple, multiple_open, multiple_disabled, css_only, faq,
                css_multiple, css_single);

}  // namespace qovi_ui::samples::accordion
