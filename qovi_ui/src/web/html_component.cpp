#include "qovi_ui/src/web/html_component.hpp"

#include <string>

#include "qovi_ui/src/web/html_builder.hpp"

namespace qovi_ui::web::html_component {

namespace {

// A key that can stand in an attribute name: not empty, and no byte that would end the
// name or the tag (white space, controls, quotes, "/", "=", "<", ">").
bool is_attr_name_safe(std::string_view key) {
  if (key.empty()) return false;
  for (unsigned char c : key) {
    if (c <= 0x20 || c == 0x7F) return false;
    switch (c) {
      case '"':
      case '\'':
      case '/':
      case '=':
      case '<':
      case '>': return false;
      default: break;
    }
  }
  return true;
}

// "true"/"false", the number's shortest decimal text, the string itself, or the compact
// JSON of null, an array or an object.
std::string param_text(const nlohmann::json& v) {
  if (v.is_string()) return v.get<std::string>();
  return v.dump();
}

void write_action(const Action& action, Context& cx) {
  cx.chunk(R"( data-action=")");
  cx.attr(action.name);
  cx.chunk("\"");
  if (!action.params.is_object()) return;
  for (const auto& [key, value] : action.params.items()) {
    // A key that would break out of the attribute name is left out.
    if (!is_attr_name_safe(key)) continue;
    cx.chunk(" data-param-");
    cx.raw(key);
    cx.chunk(R"(=")");
    cx.attr(param_text(value));
    cx.chunk("\"");
  }
}

}  // namespace

qovi_core::RenderResult HtmlComponent::render(Context& cx) && {
  cx.chunk("<");
  cx.raw(tag);
  html_builder::detail::write_classes(classes, extra_class, cx);
  for (const auto& [name, value] : attributes) html_builder::detail::write_attr(name, value, cx);
  for (const auto& [name, flag] : bool_attributes) {
    if (!flag) continue;
    cx.chunk(" ");
    cx.raw(name);
  }
  if (action) write_action(*action, cx);
  cx.chunk(">");
  for (auto& child : children) std::move(child)(cx);
  html_builder::close_tag(tag, cx);
  return {};
}

}  // namespace qovi_ui::web::html_component
