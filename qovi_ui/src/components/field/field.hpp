// The field layout family: a field holds a label, a control, a description and an error;
// a group stacks fields; a field set frames a group under a legend; a content column and
// a title serve fields whose control stands beside its text; a separator divides two
// sections of a form. The members carry no behaviour: their classes address each other
// through their data-slot values and the field's data-invalid state.
//
// Example:
//   #include "qovi_ui/src/components/input/input.hpp"
//   auto parts = [](decltype(cx) c) -> qovi_core::RenderResult {
//     QOVI_TRY((FieldLabel{.html_for = "email", .children = "Email"}.render(c)));
//     QOVI_TRY((qovi_ui::input::Input{.input_type = qovi_ui::input::InputType::Email, .id = "email"}.render(c)));
//     return FieldError{.children = "Enter a valid e-mail address."}.render(c);
//   };
//   return Field{.invalid = true, .children = parts}.render(cx);
//
// Container members take anything a render accepts as children (text is escaped,
// components and callables render in place); the label, description and separator take
// an optional text.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/children_render.hpp"
#include "qovi_ui/src/variant_rows.hpp"

namespace qovi_ui::field {

enum class FieldOrientation : std::uint8_t { Vertical, Horizontal };

// The whole class of a field for each orientation.
inline constexpr variant_rows::VariantRows<FieldOrientation, 2> kOrientations{{
    {FieldOrientation::Vertical, "Vertical", "vertical",
     "group/field flex gap-2 flex-col w-full data-[invalid=true]:[&_[data-slot=field-error]]:block"},
    {FieldOrientation::Horizontal, "Horizontal", "horizontal",
     "group/field flex gap-2 flex-row items-start [&>[data-slot=label]]:flex-1 [&>[data-slot=label]]:pt-2 "
     "data-[invalid=true]:[&_[data-slot=field-error]]:block"},
}};
static_assert(variant_rows::in_member_order(kOrientations));

// The base class of each member.
inline constexpr std::string_view kFieldGroupClass =
    "@container/field-group flex flex-col gap-3 has-[[data-slot=checkbox]]:gap-3 has-[[data-slot=radio]]:gap-3";
inline constexpr std::string_view kFieldSetClass = "flex flex-col gap-6 has-[[data-slot=field-group]]:gap-4";
inline constexpr std::string_view kFieldLegendClass = "text-foreground text-base font-medium";
inline constexpr std::string_view kFieldContentClass = "flex flex-col gap-2 leading-5 @md/field-group:leading-normal";
inline constexpr std::string_view kFieldTitleClass =
    "text-sm font-medium leading-none text-foreground group-data-[disabled=true]/field:opacity-50";
// Hidden unless inside a field marked invalid.
inline constexpr std::string_view kFieldErrorClass =
    "hidden text-sm font-medium text-destructive [&_ul]:list-disc [&_ul]:list-inside";
inline constexpr std::string_view kFieldDescriptionClass =
    "text-sm text-muted-foreground [&_a]:underline [&_a]:underline-offset-4 [&_a]:hover:text-foreground "
    "@md/field-group:text-balance";
inline constexpr std::string_view kFieldSeparatorClass = "relative text-center text-sm";
inline constexpr std::string_view kFieldLabelClass =
    R"(flex items-center gap-2 text-sm leading-none font-medium text-foreground select-none data-[disabled=true]:pointer-events-none data-[disabled=true]:opacity-50 data-[checked=true]:rounded-md data-[checked=true]:bg-accent data-[checked=true]:border data-[checked=true]:border-accent)";

namespace detail {

// The opening chunk, the class attribute (base, then the caller's class when present and
// not empty), ">", the children and the closing chunk. `attrs` is written between the
// opening chunk and the class.
template <class W, class C>
qovi_core::RenderResult write_member(qovi_core::web::WebContext<W>& cx, std::string_view open, std::string_view attrs,
                                     std::string_view base, std::optional<std::string_view> class_, C&& children,
                                     std::string_view close) {
  qovi_core::shared::ClassParts<2> classes;
  classes.add(base).add_user(class_);
  cx.chunk(open);
  if (!attrs.empty()) cx.chunk(attrs);
  cx.classes(classes);
  cx.chunk(">");
  QOVI_TRY(qovi_core::render::render_child(cx, std::forward<C>(children)));
  cx.chunk(close);
  return {};
}

}  // namespace detail

// Declares a container member: a class and children.
#define QOVI_FIELD_CONTAINER(Name, open, base, close) \
  template <class Children = std::string_view> \
  struct Name { \
    std::optional<std::string_view> class_{}; \
    Children children{}; \
    QOVI_UI_CHILDREN_RENDER \
\
   private: \
    template <class Self, class W> \
    static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx) { \
      return detail::write_member(cx, open, "", base, self.class_, std::forward<Self>(self).children, close); \
    } \
  }

QOVI_FIELD_CONTAINER(FieldGroup, R"(<div data-slot="field-group" role="group")", kFieldGroupClass, "</div>");
QOVI_FIELD_CONTAINER(FieldSet, R"(<fieldset data-slot="fieldset")", kFieldSetClass, "</fieldset>");
QOVI_FIELD_CONTAINER(FieldLegend, R"(<legend data-slot="field-legend")", kFieldLegendClass, "</legend>");
QOVI_FIELD_CONTAINER(FieldContent, R"(<div data-slot="field-content")", kFieldContentClass, "</div>");
QOVI_FIELD_CONTAINER(FieldTitle, R"(<span data-slot="field-title")", kFieldTitleClass, "</span>");
QOVI_FIELD_CONTAINER(FieldError, R"(<div data-slot="field-error" role="alert")", kFieldErrorClass, "</div>");

#undef QOVI_FIELD_CONTAINER

// A field: label, control, description and error. Its orientation acts only through its
// class; an invalid field shows the errors inside it.
template <class Children = std::string_view>
struct Field {
  FieldOrientation orientation = FieldOrientation::Vertical;
  bool invalid = false;
  std::optional<std::string_view> class_{};
  Children children{};

  QOVI_UI_CHILDREN_RENDER

 private:
  template <class Self, class W>
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx) {
    return detail::write_member(cx, R"(<div data-slot="field" role="group")",
                                self.invalid ? R"( data-invalid="true")" : "",
                                variant_rows::row(kOrientations, self.orientation).classes, self.class_,
                                std::forward<Self>(self).children, "</div>");
  }
};

// A field's label. It writes the data-slot value of the plain label, so both kinds line
// up in a horizontal field; its class styles data-disabled and data-checked set to "true".
struct FieldLabel {
  std::optional<std::string_view> html_for{};  // written as `for`
  bool disabled = false;
  bool checked = false;
  std::optional<std::string_view> class_{};
  std::optional<std::string_view> children{};  // the label's text

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    qovi_core::shared::ClassParts<2> classes;
    classes.add(kFieldLabelClass).add_user(class_);
    cx.chunk(R"(<label data-slot="label")");
    cx.attr_if("for", html_for);
    if (disabled) cx.chunk(R"( data-disabled="true")");
    if (checked) cx.chunk(R"( data-checked="true")");
    cx.classes(classes);
    cx.chunk(">");
    if (children) cx.text(*children);
    cx.chunk("</label>");
    return {};
  }
};

// A field's help text.
struct FieldDescription {
  std::optional<std::string_view> class_{};
  std::optional<std::string_view> children{};  // the text

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    return detail::write_member(cx, R"(<p data-slot="field-description")", "", kFieldDescriptionClass, class_,
                                children.value_or(""), "</p>");
  }
};

// A horizontal rule with an optional caption centred on it; the rule, the centring box and
// the caption's span are written with or without a caption.
struct FieldSeparator {
  std::optional<std::string_view> class_{};
  std::optional<std::string_view> children{};  // the caption

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    qovi_core::shared::ClassParts<2> classes;
    classes.add(kFieldSeparatorClass).add_user(class_);
    cx.chunk(R"(<div data-slot="field-separator")");
    cx.classes(classes);
    cx.chunk(R"(><hr class="border-t border-border"><div class="absolute inset-0 flex items-center justify-center">)"
             R"(<span class="bg-background px-2 text-muted-foreground">)");
    if (children) cx.text(*children);
    cx.chunk("</span></div></div>");
    return {};
  }
};

}  // namespace qovi_ui::field
