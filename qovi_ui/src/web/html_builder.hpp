// Elements whose tag and attributes are only known at run time: `ElementBuilder` writes an
// opening tag, `close_tag` the end tag.
//
//   ElementBuilder{.tag = "a", .classes = kLinkClasses}.attr("href", url).open(cx);
//   ...
//   close_tag("a", cx);
//
// Tag and attribute names are the caller's constants and are written as they stand; class
// texts are trusted like every component's; attribute values are attribute-escaped.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "qovi_core/src/web/context.hpp"

namespace qovi_ui::web::html_builder {

namespace detail {

// ` class="a b extra"`: the classes joined by single spaces, then one space and the extra
// class when present (no space when there are no classes). Nothing without either.
template <class W>
void write_classes(std::span<const std::string_view> classes, std::optional<std::string_view> extra,
                   qovi_core::web::WebContext<W>& cx) {
  if (classes.empty() && !extra) return;
  cx.chunk(R"( class=")");
  for (std::size_t i = 0; i < classes.size(); ++i) {
    if (i) cx.chunk(" ");
    cx.raw(classes[i]);
  }
  if (extra) {
    if (!classes.empty()) cx.chunk(" ");
    cx.raw(*extra);
  }
  cx.chunk("\"");
}

// ` name="value"` with the value attribute-escaped.
template <class W>
void write_attr(std::string_view name, std::string_view value, qovi_core::web::WebContext<W>& cx) {
  cx.chunk(" ");
  cx.raw(name);
  cx.chunk(R"(=")");
  cx.attr(value);
  cx.chunk("\"");
}

}  // namespace detail

struct ElementBuilder {
  std::string_view tag;
  std::span<const std::string_view> classes{};  // borrowed, possibly empty
  std::optional<std::string_view> extra_class{};
  std::vector<std::pair<std::string_view, std::string_view>> attributes{};  // in insertion order
  std::vector<std::string_view> bool_attributes{};                          // in insertion order

  ElementBuilder attr(std::string_view name, std::string_view value) && {
    attributes.emplace_back(name, value);
    return std::move(*this);
  }

  // Appends the name only when `present`.
  ElementBuilder bool_attr(std::string_view name, bool present) && {
    if (present) bool_attributes.push_back(name);
    return std::move(*this);
  }

  // "<tag", the class attribute, the attributes, the boolean attributes and ">".
  template <class W>
  void open(qovi_core::web::WebContext<W>& cx) && {
    cx.chunk("<");
    cx.raw(tag);
    detail::write_classes(classes, extra_class, cx);
    for (const auto& [name, value] : attributes) detail::write_attr(name, value, cx);
    for (std::string_view name : bool_attributes) {
      cx.chunk(" ");
      cx.raw(name);
    }
    cx.chunk(">");
  }

  // The same bytes as `open`: a void element's tag ends with ">" too, without a slash.
  template <class W>
  void self_close(qovi_core::web::WebContext<W>& cx) && {
    std::move(*this).open(cx);
  }
};

// "</tag>".
template <class W>
void close_tag(std::string_view tag, qovi_core::web::WebContext<W>& cx) {
  cx.chunk("</");
  cx.raw(tag);
  cx.chunk(">");
}

}  // namespace qovi_ui::web::html_builder
