// The text input: one void `input` element with its type, native attributes and size
// class, the validation hooks of an optional field registration and the reactive hooks
// of its disabled and invalid states.
//
// Example:
//   return Input{.input_type = InputType::Email, .id = "email", .placeholder = "m@example.com"}.render(cx);
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ir/src/form_handle.hpp"
#include "qovi_ir/src/reactive.hpp"
#include "qovi_ui/src/components/input/recipe.hpp"
#include "qovi_ui/src/form_hooks.hpp"

namespace qovi_ui::input {

using qovi_ir::form_handle::FieldRegistration;
using qovi_ir::reactive::binding_to_js;
using qovi_ir::reactive::ReactiveAttr;
using recipe::InputSize;

enum class InputType : std::uint8_t {
  Text,
  Email,
  Password,
  Number,
  Tel,
  Url,
  Search,
  Date,
  Time,
  DatetimeLocal,
  File,
  Hidden
};

// The `type` word of each InputType, in enumeration order.
inline constexpr std::string_view kTypeWords[] = {"text",   "email", "password", "number",         "tel",  "url",
                                                  "search", "date",  "time",     "datetime-local", "file", "hidden"};

inline constexpr std::string_view kBaseClass =
    R"(flex w-full text-base md:text-sm bg-transparent text-foreground placeholder:text-muted-foreground border border-input rounded-md shadow-xs focus-visible:outline-none focus-visible:border-ring focus-visible:ring-ring/50 focus-visible:ring-[3px] disabled:cursor-not-allowed disabled:opacity-50 file:border-0 file:bg-transparent file:text-sm file:font-medium file:text-foreground selection:bg-primary selection:text-primary-foreground aria-invalid:border-destructive aria-invalid:ring-destructive/20 dark:aria-invalid:ring-destructive/40)";

struct Input {
  InputType input_type = InputType::Text;
  std::optional<InputSize> size{};  // absent writes the Default size
  std::optional<std::string_view> class_{};
  std::optional<std::string_view> id{};
  std::optional<std::string_view> name{};  // written only when no registration is set
  std::optional<std::string_view> value{};
  std::optional<std::string_view> placeholder{};
  bool required = false;
  bool readonly = false;
  bool autofocus = false;
  // Numeric attributes are texts, written as given.
  std::optional<std::string_view> autocomplete{};
  std::optional<std::string_view> min{};
  std::optional<std::string_view> max{};
  std::optional<std::string_view> minlength{};
  std::optional<std::string_view> maxlength{};
  std::optional<std::string_view> pattern{};
  std::optional<std::string_view> step{};
  std::optional<std::string_view> aria_label{};
  std::optional<std::string_view> aria_describedby{};
  ReactiveAttr<bool> disabled{};
  ReactiveAttr<bool> aria_invalid{};
  std::optional<FieldRegistration> registration{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    qovi_core::shared::ClassParts<3> classes;
    classes.add(kBaseClass).add(recipe::InputRecipe::size_class(size)).add_user(class_);
    const form_hooks::ControlHooks hooks(registration, name, disabled, aria_invalid);

    cx.chunk(R"(<input type=")");
    cx.chunk(kTypeWords[static_cast<std::uint8_t>(input_type)]);
    cx.chunk(R"(")");
    cx.classes(classes);
    cx.attr_if("id", id);
    cx.attr_if("name", hooks.name());
    cx.attr_if("value", value);
    cx.attr_if("placeholder", placeholder);
    cx.flag("disabled", disabled.initial);
    cx.flag("required", required);
    cx.flag("readonly", readonly);
    cx.flag("autofocus", autofocus);
    cx.attr_if("autocomplete", autocomplete);
    cx.attr_if("min", min);
    cx.attr_if("max", max);
    cx.attr_if("minlength", minlength);
    cx.attr_if("maxlength", maxlength);
    cx.attr_if("pattern", pattern);
    cx.attr_if("step", step);
    cx.attr_if("aria-label", aria_label);
    cx.attr_if("aria-describedby", aria_describedby);
    // With a value: browsers and the aria-invalid: style variants read a bare one as false.
    if (aria_invalid.initial) cx.chunk(R"( aria-invalid="true")");
    cx.chunk(R"( data-slot="input")");
    hooks.write(cx);
    cx.chunk(">");
    return {};
  }
};

}  // namespace qovi_ui::input
