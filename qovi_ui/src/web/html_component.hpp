// An element value built at run time and consumed by rendering: tag, classes, attributes,
// boolean attributes, an optional action and child render functions.
//
//   HtmlComponent{.tag = "button"}.class_("btn").attr("title", title).render(cx);
//
// An action is written as `data-action` and one `data-param-<key>` per member of its
// parameters object. Attribute values and parameter values are attribute-escaped; class
// texts are trusted; tag and attribute names are the caller's constants.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_ui::web::html_component {

struct Action {
  std::string_view name;
  nlohmann::json params;  // only an object's members become data-param-* attributes
};

using Context = qovi_core::web::WebContext<qovi_core::shared::ByteBuf>;

struct HtmlComponent {
  std::string_view tag;
  std::vector<std::string_view> classes{};
  std::optional<std::string_view> extra_class{};
  std::vector<std::pair<std::string_view, std::string_view>> attributes{};
  std::vector<std::pair<std::string_view, bool>> bool_attributes{};  // written when the flag is set
  const Action* action = nullptr;                                    // borrowed; none when null
  std::vector<std::function<void(Context&)>> children{};             // each called once, in order

  HtmlComponent attr(std::string_view name, std::string_view value) && {
    attributes.emplace_back(name, value);
    return std::move(*this);
  }
  HtmlComponent class_(std::string_view c) && {
    classes.push_back(c);
    return std::move(*this);
  }
  HtmlComponent with_classes(std::span<const std::string_view> list) && {
    classes.insert(classes.end(), list.begin(), list.end());
    return std::move(*this);
  }
  // Kept even when `flag` is false; only set flags are written.
  HtmlComponent bool_attr(std::string_view name, bool flag) && {
    bool_attributes.emplace_back(name, flag);
    return std::move(*this);
  }

  // The opening tag, the children, then "</tag>" (also for a void element name).
  qovi_core::RenderResult render(Context& cx) &&;
};

}  // namespace qovi_ui::web::html_component
