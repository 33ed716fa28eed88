// The textarea: one multi-line text field with its native attributes and size class,
// the validation hooks of an optional field registration, the reactive hooks of its
// disabled and invalid states, and its value as the element's text.
//
// Example:
//   return Textarea{.placeholder = "Type your message here.", .class_ = "resize-none"}.render(cx);
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ir/src/form_handle.hpp"
#include "qovi_ir/src/reactive.hpp"
#include "qovi_ui/src/form_hooks.hpp"
#include "qovi_ui/src/variant_rows.hpp"

namespace qovi_ui::textarea {

using qovi_ir::form_handle::FieldRegistration;
using qovi_ir::reactive::binding_to_js;
using qovi_ir::reactive::ReactiveAttr;

enum class TextareaSize : std::uint8_t { Sm, Default, Lg };
inline constexpr auto kSizes =
    variant_rows::three_sizes<TextareaSize>("min-h-16 px-2.5 py-1.5 text-xs", "min-h-20 px-3 py-2",
                                            "min-h-32 px-4 py-3 text-base");

enum class TextareaWrap : std::uint8_t { Soft, Hard, Off };
// The whole `wrap` attribute of each wrap, in enumeration order.
inline constexpr std::string_view kWrapAttrs[] = {R"( wrap="soft")", R"( wrap="hard")", R"( wrap="off")"};

inline constexpr std::string_view kBaseClass =
    R"(flex w-full min-h-16 field-sizing-content text-base md:text-sm bg-transparent text-foreground placeholder:text-muted-foreground border border-input rounded-md shadow-xs px-3 py-2 focus-visible:outline-none focus-visible:border-ring focus-visible:ring-ring/50 focus-visible:ring-[3px] disabled:cursor-not-allowed disabled:opacity-50 selection:bg-primary selection:text-primary-foreground aria-invalid:border-destructive aria-invalid:ring-destructive/20 dark:aria-invalid:ring-destructive/40)";

struct Textarea {
  std::optional<std::string_view> value{};  // the element's text
  std::optional<std::string_view> placeholder{};
  std::optional<std::string_view> name{};  // written only when no registration is set
  std::optional<std::string_view> id{};
  std::optional<std::string_view> class_{};
  // Numeric attributes are texts, written as given.
  std::optional<std::string_view> rows{};
  std::optional<std::string_view> cols{};
  std::optional<std::string_view> minlength{};
  std::optional<std::string_view> maxlength{};
  std::optional<std::string_view> aria_label{};
  std::optional<std::string_view> aria_describedby{};
  bool required = false;
  bool readonly = false;
  bool autofocus = false;
  std::optional<TextareaSize> size{};  // absent writes the Default size
  std::optional<TextareaWrap> wrap{};  // absent writes no wrap
  ReactiveAttr<bool> disabled{};
  ReactiveAttr<bool> aria_invalid{};
  std::optional<FieldRegistration> registration{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    qovi_core::shared::ClassParts<3> classes;
    classes.add(kBaseClass).add(variant_rows::row(kSizes, size.value_or(TextareaSize::Default)).classes).add_user(class_);
    const form_hooks::ControlHooks hooks(registration, name, disabled, aria_invalid);

    cx.chunk("<textarea");
    cx.classes(classes);
    cx.attr_if("id", id);
    cx.attr_if("name", hooks.name());
    cx.attr_if("placeholder", placeholder);
    cx.flag("disabled", disabled.initial);
    cx.flag("required", required);
    cx.flag("readonly", readonly);
    cx.flag("autofocus", autofocus);
    cx.attr_if("rows", rows);
    cx.attr_if("cols", cols);
    cx.attr_if("minlength", minlength);
    cx.attr_if("maxlength", maxlength);
    if (wrap) cx.chunk(kWrapAttrs[static_cast<std::uint8_t>(*wrap)]);
    cx.attr_if("aria-label", aria_label);
    cx.attr_if("aria-describedby", aria_describedby);
    // With a value: browsers and the aria-invalid: style variants read a bare one as false.
    if (aria_invalid.initial) cx.chunk(R"( aria-invalid="true")");
    cx.chunk(R"( data-slot="textarea")");
    hooks.write(cx);
    cx.chunk(">");
    if (value) cx.text(*value);
    cx.chunk("</textarea>");
    return {};
  }
};

}  // namespace qovi_ui::textarea
