// The one-time-code input's samples: codes of six and four characters in two groups
// around a separator, of each pattern, a disabled one, and hostile texts in every value.
#pragma once

#include <cstdint>
#include <string_view>

#include "qovi_ui/src/components/input_otp/input_otp.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::input_otp {

using namespace qovi_ui::components::input_otp::input_otp;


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
RenderResult split(WebContext<W>& cx, std::string_view id, std::uint32_t length, InputOTPPattern pattern,
                   bool disabled) {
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
  auto code = [&](WebContext<W>& c) -> RenderResult { return InputOTPGroup<decltype(slots)>{.children = slots}.render(c); };
  return InputOTP<decltype(code)>{.max_length = 10, .id = "otp", .name = kHostile, .value = kHostile,
                                  .aria_label = kHostile, .disabled = true, .children = code}
      .render(cx);
}

template <class W>
inline constexpr Sample<W> kSamples[] = {
    {"digits-6", digits_6<W>},
    {"digits-4", digits_4<W>},
    {"alphanumeric-4", alphanumeric_4<W>},
    {"any-4", any_4<W>},
    {"disabled-6", disabled_6<W>},
    {"hostile", hostile<W>},
};

}  // namespace qovi_ui::samples::input_otp
