// The select: a native drop-down, one `select` element with an optional placeholder
// option and one option per entry; the entries whose value equals the select's value are
// marked selected. Like the text input it carries the validation hooks of an optional
// field registration and the reactive hooks of its disabled and invalid states.
//
// Example:
//   return Select{.options = {{"en", "English"}, {"fr", "French"}}, .value = "fr", .name = "lang"}.render(cx);
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ir/src/form_handle.hpp"
#include "qovi_ir/src/reactive.hpp"
#include "qovi_ui/src/components/select/recipe.hpp"
#include "qovi_ui/src/form_hooks.hpp"

namespace qovi_ui::select {

using qovi_core::shared::joined;
using qovi_ir::form_handle::FieldRegistration;
using qovi_ir::reactive::binding_to_js;
using qovi_ir::reactive::ReactiveAttr;
using recipe::SelectSize;

// The base class draws its own chevron (the browser's arrow is hidden): a background
// image holding an SVG data URL, percent-encoded, whose namespace stands in the middle.
inline constexpr std::string_view kBaseClass = joined<
    R"(flex w-full items-center justify-between text-base md:text-sm bg-transparent text-foreground border border-input rounded-md shadow-xs focus-visible:outline-none focus-visible:border-ring focus-visible:ring-ring/50 focus-visible:ring-[3px] disabled:cursor-not-allowed disabled:opacity-50 cursor-pointer selection:bg-primary selection:text-primary-foreground aria-invalid:border-destructive aria-invalid:ring-destructive/20 dark:aria-invalid:ring-destructive/40 appearance-none bg-no-repeat bg-[length:16px_16px] bg-[position:right_0.5rem_center] [background-image:url('data:image/svg+xml,%3Csvg%20xmlns%3D%22)",
    "http%3A%2F%2Fwww.w3.org%2F2000%2Fsvg",
    R"(%22%20width%3D%2224%22%20height%3D%2224%22%20viewBox%3D%220%200%2024%2024%22%20fill%3D%22none%22%20stroke%3D%22%236b7280%22%20stroke-width%3D%222%22%20stroke-linecap%3D%22round%22%20stroke-linejoin%3D%22round%22%3E%3Cpath%20d%3D%22m6%209%206%206%206-6%22%2F%3E%3C%2Fsvg%3E')] pr-8)">;

struct SelectOption {
  std::string_view value{};
  std::string_view label{};  // the visible text
  bool disabled = false;
};

struct Select {
  std::vector<SelectOption> options{};
  std::optional<std::string_view> value{};        // marks the options with this value selected
  std::optional<std::string_view> placeholder{};  // a first, disabled option with an empty value
  std::optional<std::string_view> id{};
  std::optional<std::string_view> name{};  // written only when no registration is set
  std::optional<std::string_view> class_{};
  std::optional<std::string_view> aria_label{};
  std::optional<SelectSize> size{};  // absent writes the Default size
  bool required = false;
  ReactiveAttr<bool> disabled{};
  ReactiveAttr<bool> invalid{};  // aria-invalid
  std::optional<FieldRegistration> registration{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    qovi_core::shared::ClassParts<3> classes;
    classes.add(kBaseClass).add(recipe::SelectRecipe::size_class(size)).add_user(class_);
    const form_hooks::ControlHooks hooks(registration, name, disabled, invalid);

    cx.chunk("<select");
    cx.classes(classes);
    cx.attr_if("id", id);
    cx.attr_if("name", hooks.name());
    cx.flag("disabled", disabled.initial);
    cx.flag("required", required);
    cx.attr_if("aria-label", aria_label);
    if (invalid.initial) cx.chunk(R"( aria-invalid="true")");
    cx.chunk(R"( data-slot="select")");
    hooks.write(cx);
    cx.chunk(">");
    if (placeholder) {
      // The placeholder shows as the choice while no entry is: a disabled selected option
      // is never submitted, so a required select still asks for a choice.
      cx.chunk(has_selected_entry() ? R"(<option value="" disabled>)" : R"(<option value="" disabled selected>)");
      cx.text(*placeholder);
      cx.chunk("</option>");
    }
    for (const SelectOption& option : options) {
      cx.chunk(R"(<option value=")");
      cx.attr(option.value);
      cx.chunk(R"(")");
      cx.flag("disabled", option.disabled);
      cx.flag("selected", is_selected(option));
      cx.chunk(">");
      cx.text(option.label);
      cx.chunk("</option>");
    }
    cx.chunk("</select>");
    return {};
  }

 private:
  bool is_selected(const SelectOption& option) const noexcept { return value && *value == option.value; }
  bool has_selected_entry() const noexcept {
    for (const SelectOption& option : options)
      if (is_selected(option)) return true;
    return false;
  }
};

}  // namespace qovi_ui::select
