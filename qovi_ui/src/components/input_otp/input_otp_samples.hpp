// The one-time-code input's samples: codes of six and four characters in two groups
// around a separator, of each pattern, a disabled one, hostile texts in every value, and
// the catalog page's inputs.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "qovi_ui/src/components/input_otp/input_otp.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::input_otp {

using namespace qovi_ui::input_otp;

namespace detail {

// Slots `from` to `to` (excluded) in one group.
template <class W>
RenderResult group(WebContext<W>& cx, std::uint32_t from, std::uint32_t to) {
  return InputOTPGroup{.children = [=](WebContext<W>& c) -> RenderResult {
           for (std::uint32_t i = from; i < to; ++i) QOVI_TRY(InputOTPSlot{.index = i}.render(c));
           return {};
         }}
      .render(cx);
}

// A code of `length` characters in two groups around a separator, numbered across both.
template <class W>
RenderResult split(WebContext<W>& cx, std::string_view id, std::uint32_t length, InputOTPPattern pattern, bool disabled) {
  const auto slots = [&](WebContext<W>& c) -> RenderResult {
    QOVI_TRY(group(c, 0, length / 2));
    QOVI_TRY(InputOTPSeparator{}.render(c));
    return group(c, length / 2, length);
  };
  return InputOTP{.max_length = length, .pattern = pattern, .id = id, .disabled = disabled, .children = slots}.render(cx);
}

}  // namespace detail

// Six digits (id "o").
template <class W>
RenderResult digits_6(WebContext<W>& cx) {
  return detail::split(cx, "o", 6, InputOTPPattern::Digits, false);
}

// Four digits (id "o4").
template <class W>
RenderResult digits_4(WebContext<W>& cx) {
  return detail::split(cx, "o4", 4, InputOTPPattern::Digits, false);
}

// Four letters or digits (id "alnum").
template <class W>
RenderResult alphanumeric_4(WebContext<W>& cx) {
  return detail::split(cx, "alnum", 4, InputOTPPattern::Alphanumeric, false);
}

// Four characters of any kind (id "any").
template <class W>
RenderResult any_4(WebContext<W>& cx) {
  return detail::split(cx, "any", 4, InputOTPPattern::Any, false);
}

// Six digits, disabled (id "off").
template <class W>
RenderResult disabled_6(WebContext<W>& cx) {
  return detail::split(cx, "off", 6, InputOTPPattern::Digits, true);
}

// Ten slots in one group with a hostile separator, and hostile texts as the name, the
// code and the label.
template <class W>
RenderResult hostile(WebContext<W>& cx) {
  auto slots = [](WebContext<W>& c) -> RenderResult {
    for (std::uint32_t i = 0; i < 10; ++i) {
      if (i == 5) QOVI_TRY((InputOTPSeparator{.children = kHostile}.render(c)));
      QOVI_TRY((InputOTPSlot{.index = i}.render(c)));
    }
    return {};
  };
  auto code = [&](WebContext<W>& c) -> RenderResult {
    return InputOTPGroup<decltype(slots)>{.children = slots}.render(c);
  };
  return InputOTP<decltype(code)>{.max_length = 10,
                                  .id = "otp",
                                  .name = kHostile,
                                  .value = kHostile,
                                  .aria_label = kHostile,
                                  .disabled = true,
                                  .children = code}
      .render(cx);
}

namespace detail {

// The slots of one input: groups of slots with a separator between each two; by default
// two groups of three. Slot indexes run on across the groups (0, 1, 2, then 3, 4, 5):
// they are positions in the whole code.
struct SlotLayout {
  std::uint32_t groups = 2;
  std::uint32_t slots_per_group = 3;
  std::optional<InputOTPSize> slot_size{};      // unset: the slots' default size
  std::optional<std::string_view> separator{};  // unset: the separator's own dash

  std::uint32_t slot_count() const { return groups * slots_per_group; }

  template <class W>
  RenderResult render(WebContext<W>& cx) const {
    for (std::uint32_t g = 0; g < groups; ++g) {
      if (g > 0) QOVI_TRY(InputOTPSeparator{.children = separator}.render(cx));
      auto slots = [&](auto& c) -> RenderResult {
        for (std::uint32_t i = 0; i < slots_per_group; ++i)
          QOVI_TRY((InputOTPSlot{.index = g * slots_per_group + i, .size = slot_size}.render(c)));
        return {};
      };
      QOVI_TRY((InputOTPGroup<decltype(slots)>{.children = slots}.render(cx)));
    }
    return {};
  }
};

// A digits input as long as its slots.
inline InputOTP<SlotLayout> code_input(SlotLayout slots, InputOTPSize size = InputOTPSize::Default) {
  return {.max_length = slots.slot_count(), .size = size, .children = slots};
}

}  // namespace detail

// The catalog page's inputs: six digits in two groups of three at each size, with other
// separators, in other groupings, disabled, and named in a form.
template <class W>
RenderResult six(WebContext<W>& cx) {
  return detail::code_input({}).render(cx);
}

template <class W>
RenderResult six_sm(WebContext<W>& cx) {
  return detail::code_input({.slot_size = InputOTPSize::Sm}, InputOTPSize::Sm).render(cx);
}

template <class W>
RenderResult six_lg(WebContext<W>& cx) {
  return detail::code_input({.slot_size = InputOTPSize::Lg}, InputOTPSize::Lg).render(cx);
}

template <class W>
RenderResult dot_separator(WebContext<W>& cx) {
  return detail::code_input({.separator = "\u00b7"}).render(cx);  // a middle dot
}

template <class W>
RenderResult slash_separator(WebContext<W>& cx) {
  return detail::code_input({.separator = "/"}).render(cx);
}

template <class W>
RenderResult four_one_group(WebContext<W>& cx) {
  return detail::code_input({.groups = 1, .slots_per_group = 4}).render(cx);
}

template <class W>
RenderResult four_two_groups(WebContext<W>& cx) {
  return detail::code_input({.groups = 2, .slots_per_group = 2}).render(cx);
}

template <class W>
RenderResult eight_four_groups(WebContext<W>& cx) {
  return detail::code_input({.groups = 4, .slots_per_group = 2}).render(cx);
}

template <class W>
RenderResult six_disabled(WebContext<W>& cx) {
  auto input = detail::code_input({});
  input.disabled = true;
  return input.render(cx);
}

template <class W>
RenderResult in_form(WebContext<W>& cx) {
  auto input = detail::code_input({});
  input.name = "otp_code";
  input.aria_label = "Verification code";
  return input.render(cx);
}

QOVI_UI_SAMPLES(digits_6, digits_4, alphanumeric_4, any_4, disabled_6, hostile, six, six_sm, six_lg, dot_separator,
                slash_separator, four_one_group, four_two_groups, eight_four_groups, six_disabled, in_form);

}  // namespace qovi_ui::samples::input_otp
