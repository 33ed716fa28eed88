// The fields of each component record with their JSON names, in their JSON order. The
// JSON writer and reader walk this one list, so the two cannot disagree.
#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>
#include <variant>

#include "qovi_ui/src/mobile/components.hpp"

namespace qovi_ui::mobile::components {

// The position of record R among the alternatives of a node (its ComponentKind).
template <class R, class Node = MobileComponent::Node>
struct record_index;
template <class R, class... Records>
struct record_index<R, std::variant<Records...>> {
  static constexpr std::size_t value = [] {
    std::size_t i = 0;
    (void)((std::is_same_v<R, Records> ? false : (++i, true)) && ...);
    return i;
  }();
};

// The kind of record R as its "type" member names it: "VStack" for VStackComponent.
template <class R>
inline constexpr std::string_view kRecordKind = kKindNames[record_index<std::remove_const_t<R>>::value];

// Calls `f(name, member)` for each field of the record `r` (const or not) in order and
// stops at the first call that returns false; returns whether every call returned true.
template <class R, class F>
bool for_each_field(R& r, F&& f) {
  using T = std::remove_const_t<R>;
  if constexpr (std::is_same_v<T, VStackComponent> || std::is_same_v<T, HStackComponent>) {
    return f("spacing", r.spacing) && f("alignment", r.alignment) && f("children", r.children);
  } else if constexpr (std::is_same_v<T, ZStackComponent>) {
    return f("alignment", r.alignment) && f("children", r.children);
  } else if constexpr (std::is_same_v<T, ScrollViewComponent>) {
    return f("axis", r.axis) && f("shows_indicators", r.shows_indicators) && f("children", r.children);
  } else if constexpr (std::is_same_v<T, TextComponent>) {
    return f("content", r.content) && f("font_size", r.font_size) && f("font_weight", r.font_weight) &&
           f("color", r.color) && f("alignment", r.alignment);
  } else if constexpr (std::is_same_v<T, ImageComponent>) {
    return f("name", r.name) && f("content_mode", r.content_mode);
  } else if constexpr (std::is_same_v<T, AsyncImageComponent>) {
    return f("url", r.url) && f("placeholder", r.placeholder) && f("content_mode", r.content_mode);
  } else if constexpr (std::is_same_v<T, ButtonComponent>) {
    return f("label", r.label) && f("action", r.action) && f("variant", r.variant);
  } else if constexpr (std::is_same_v<T, TextFieldComponent>) {
    return f("placeholder", r.placeholder) && f("binding", r.binding);
  } else if constexpr (std::is_same_v<T, ToggleComponent>) {
    return f("label", r.label) && f("binding", r.binding);
  } else if constexpr (std::is_same_v<T, SpacerComponent>) {
    return f("min_length", r.min_length);
  } else if constexpr (std::is_same_v<T, DividerComponent>) {
    return true;
  } else if constexpr (std::is_same_v<T, NavigationStackComponent> || std::is_same_v<T, ListComponent>) {
    return f("children", r.children);
  } else if constexpr (std::is_same_v<T, NavigationLinkComponent>) {
    return f("destination", r.destination) && f("label", r.label);
  } else {
    static_assert(std::is_same_v<T, SectionComponent>, "every record lists its fields");
    return f("header", r.header) && f("footer", r.footer) && f("children", r.children);
  }
}

}  // namespace qovi_ui::mobile::components
