// The one-time-code input: one real text input laid transparently over a row of boxes.
// The server writes the root with the settings the client runtime reads, the full-size
// input that carries the form value, and the caller's groups of slots and separators;
// the runtime copies typed characters into the slots.
//
// Example:
//   #include "qovi_ui/src/components/children_render.hpp"
//   auto slots = [](decltype(cx) c) -> qovi_core::RenderResult {
//     QOVI_TRY((InputOTPGroup{.children = qovi_ui::Seq{InputOTPSlot{.index = 0}, InputOTPSlot{.index = 1}}}.render(c)));
//     QOVI_TRY(InputOTPSeparator{}.render(c));
//     return InputOTPGroup{.children = qovi_ui::Seq{InputOTPSlot{.index = 2}, InputOTPSlot{.index = 3}}}.render(c);
//   };
//   return InputOTP{.max_length = 4, .children = slots}.render(cx);
//
// Slots are numbered 0, 1, 2 ... across all groups in document order: the runtime moves
// the caret to a clicked slot's index.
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

namespace qovi_ui::input_otp {

enum class InputOTPPattern : std::uint8_t { Digits, Alphanumeric, Any };

struct PatternRow {
  std::string_view data_pattern;  // what the runtime accepts
  std::string_view inputmode;     // the on-screen keyboard the browser offers
};
// One row per pattern, in enumeration order.
inline constexpr PatternRow kPatterns[] = {
    {R"(^\d*$)", "numeric"},
    {"^[a-zA-Z0-9]*$", "text"},
    {"^.*$", "text"},
};

enum class InputOTPSize : std::uint8_t { Sm, Default, Lg };

// Each size's text is the root's data-size; its classes are a slot's size class.
inline constexpr auto kSizes =
    variant_rows::three_sizes<InputOTPSize>("h-9 w-9 text-sm", "h-10 w-10 text-base", "h-12 w-12 text-lg");

inline constexpr std::string_view kRootClass = "relative flex items-center gap-2";
inline constexpr std::string_view kGroupClass = "flex items-center";
inline constexpr std::string_view kSeparatorClass = "text-muted-foreground";
inline constexpr std::string_view kSlotBaseClass =
    R"(relative flex items-center justify-center border-y border-r border-input first:rounded-l-md first:border-l last:rounded-r-md transition-all text-foreground font-medium data-[active=true]:z-10 data-[active=true]:ring-2 data-[active=true]:ring-ring aria-disabled:opacity-50 aria-disabled:cursor-not-allowed)";

// The root with its input. The id goes on the root; the name, value and label go on the
// input, so the code travels with a form under the name.
template <class Children = std::string_view>
struct InputOTP {
  std::uint32_t max_length = 6;  // the number of characters
  InputOTPPattern pattern = InputOTPPattern::Digits;
  InputOTPSize size = InputOTPSize::Default;  // the root's data-size; slots take their own
  std::optional<std::string_view> id{};
  std::optional<std::string_view> name{};
  std::optional<std::string_view> value{};  // the initial code
  std::optional<std::string_view> aria_label{};
  bool disabled = false;
  std::optional<std::string_view> class_{};
  Children children{};  // the groups, slots and separators; absent writes nothing

  QOVI_UI_CHILDREN_RENDER

 private:
  template <class Self, class W>
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx) {
    const PatternRow& pattern = kPatterns[static_cast<std::uint8_t>(self.pattern)];
    qovi_core::shared::ClassParts<2> classes;
    classes.add(kRootClass).add_user(self.class_);

    cx.chunk("<div");
    cx.classes(classes);
    cx.attr_if("id", self.id);
    cx.chunk(R"( data-slot="input-otp" data-max-length=")");
    cx.num(self.max_length);
    cx.chunk(R"(" data-pattern=")");
    cx.attr(pattern.data_pattern);
    cx.chunk(R"(" data-size=")");
    cx.chunk(variant_rows::row(kSizes, self.size).text);
    cx.chunk(R"(")");
    // With a value: browsers and the aria-disabled: style variants read a bare one as false.
    if (self.disabled) cx.chunk(R"( aria-disabled="true")");
    cx.chunk(R"(><input type="text" inputmode=")");
    cx.chunk(pattern.inputmode);
    cx.chunk(R"(" autocomplete="one-time-code")");
    cx.attr_if("name", self.name);
    cx.chunk(R"( maxlength=")");
    cx.num(self.max_length);
    cx.chunk(R"(")");
    cx.attr_if("value", self.value);
    cx.flag("disabled", self.disabled);
    cx.attr_if("aria-label", self.aria_label);
    cx.chunk(R"( class="absolute inset-0 w-full h-full opacity-0 z-10 cursor-text" data-otp-input="true">)");
    QOVI_TRY(qovi_core::render::render_child(cx, std::forward<Self>(self).children));
    cx.chunk("</div>");
    return {};
  }
};

// A row of adjacent boxes.
template <class Children = std::string_view>
struct InputOTPGroup {
  std::optional<std::string_view> class_{};
  Children children{};  // the slots of the group

  QOVI_UI_CHILDREN_RENDER

 private:
  template <class Self, class W>
  static qovi_core::RenderResult write(Self&& self, qovi_core::web::WebContext<W>& cx) {
    qovi_core::shared::ClassParts<2> classes;
    classes.add(kGroupClass).add_user(self.class_);
    cx.chunk("<div");
    cx.classes(classes);
    cx.chunk(R"( data-slot="input-otp-group">)");
    QOVI_TRY(qovi_core::render::render_child(cx, std::forward<Self>(self).children));
    cx.chunk("</div>");
    return {};
  }
};

// One box, always written empty: the runtime fills it.
struct InputOTPSlot {
  std::uint32_t index = 0;             // the box's position in the whole code, from 0
  std::optional<InputOTPSize> size{};  // absent is Default, whatever the root's size
  std::optional<std::string_view> class_{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    qovi_core::shared::ClassParts<3> classes;
    classes.add(kSlotBaseClass).add(variant_rows::row(kSizes, size.value_or(InputOTPSize::Default)).classes).add_user(class_);
    cx.chunk("<div");
    cx.classes(classes);
    cx.chunk(R"( data-slot="input-otp-slot" data-index=")");
    cx.num(index);  // the caret position the runtime moves to on a click
    cx.chunk(R"("></div>)");
    return {};
  }
};

// The mark between two groups.
struct InputOTPSeparator {
  std::optional<std::string_view> children{};  // the mark; absent writes "-"
  std::optional<std::string_view> class_{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    qovi_core::shared::ClassParts<2> classes;
    classes.add(kSeparatorClass).add_user(class_);
    cx.chunk("<div");
    cx.classes(classes);
    cx.chunk(R"( data-slot="input-otp-separator" role="separator">)");
    cx.text(children.value_or("-"));
    cx.chunk("</div>");
    return {};
  }
};

}  // namespace qovi_ui::input_otp
