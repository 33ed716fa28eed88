// The one-time-code input: root and input, groups, slots with their decimal indexes,
// separators, patterns and sizes, and escaping.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/components/input_otp/input_otp.hpp"
#include "qovi_ui/tests/form_class_texts.hpp"
#include "qovi_ui/tests/form_test_support.hpp"

namespace {

using namespace qovi_ui::input_otp;
using namespace qovi_test::names;
namespace texts = form_class_texts;
using form_test::kHostile;
using form_test::kHostileAttr;

// The tail of the input's tag, from the space before class to the closing bracket. Every
// whole-output test appends it straight after the input's last varying attribute, so class and
// data-otp-input have to stay last in the tag, after maxlength, value, disabled and aria-label.
constexpr std::string_view kInputClass =
    R"( class="absolute inset-0 w-full h-full opacity-0 z-10 cursor-text" data-otp-input="true">)";

// Base classes, one space, then the size's classes, with no closing quote, so a caller can go on
// with a user class or end the attribute.
std::string slot_class(std::string_view size) { return std::string(texts::kOtpSlotBase) + " " + std::string(size); }

// With only max_length set, the pattern is digits with a numeric inputmode and the size is
// default. The 6 is written twice: as data-max-length on the root and as maxlength on the input.
TEST(InputOTP, RootAndInputWithoutChildren) {
  EXPECT_EQ(html(InputOTP{.max_length = 6}),
            R"(<div class="relative flex items-center gap-2" data-slot="input-otp" data-max-length="6")"
            R"( data-pattern="^\d*$" data-size="default"><input type="text" inputmode="numeric")"
            R"( autocomplete="one-time-code" maxlength="6")" +
                std::string(kInputClass) + "</div>");
}

// The props split over two elements: id and the user class go to the root, while name, value and
// aria_label go to the input. The one disabled flag reaches both, as aria-disabled="true" on the
// root and a bare disabled on the input. In the input, name comes before maxlength and value after
// it.
TEST(InputOTP, EveryPropInItsFixedOrder) {
  EXPECT_EQ(html(InputOTP{.max_length = 12,
                          .pattern = InputOTPPattern::Alphanumeric,
                          .size = InputOTPSize::Lg,
                          .id = "otp",
                          .name = "code",
                          .value = "12ab",
                          .aria_label = "One-time code",
                          .disabled = true,
                          .class_ = "justify-center"}),
            R"(<div class="relative flex items-center gap-2 justify-center" id="otp" data-slot="input-otp")"
            R"( data-max-length="12" data-pattern="^[a-zA-Z0-9]*$" data-size="lg" aria-disabled="true">)"
            R"(<input type="text" inputmode="text" autocomplete="one-time-code" name="code" maxlength="12")"
            R"( value="12ab" disabled aria-label="One-time code")" +
                std::string(kInputClass) + "</div>");
}

TEST(InputOTP, PatternsAndSizes) {
  // The substring runs from the root's pattern into the input's tag, because the pattern also
  // picks the inputmode: Any gives text, where the default digits give numeric.
  EXPECT_THAT(html(InputOTP{.pattern = InputOTPPattern::Any}),
              HasSubstr(R"( data-pattern="^.*$" data-size="default"><input type="text" inputmode="text")"));
  EXPECT_THAT(html(InputOTP{.size = InputOTPSize::Sm}), HasSubstr(R"( data-size="sm">)"));
  // An empty user class equals none, so no stray space is left after the root's own classes.
  EXPECT_EQ(html(InputOTP{.class_ = ""}), html(InputOTP{}));
}

TEST(InputOTP, GroupsSlotsAndSeparatorsInPlace) {
  // The child callbacks take the context as auto&, so they do not have to name the type that
  // html() renders with.
  auto first = [](auto& cx) -> RenderResult {
    for (std::uint32_t i = 0; i < 2; ++i) QOVI_TRY((InputOTPSlot{.index = i}.render(cx)));
    return {};
  };
  auto children = [&](auto& cx) -> RenderResult {
    QOVI_TRY((InputOTPGroup<decltype(first)>{.children = first}.render(cx)));
    QOVI_TRY(InputOTPSeparator{}.render(cx));
    // A group without children still writes its element, open and closed, with the user class
    // after its own classes.
    return InputOTPGroup{.class_ = "gap-1"}.render(cx);
  };
  // Stops before data-index, the slot's last attribute, so the same prefix serves slots 0 and 1
  // below.
  const std::string slot = R"(<div class=")" + slot_class(texts::kOtpSlotDefault) + R"(" data-slot="input-otp-slot")";
  // The children follow the input inside the root in the order the callback writes them: the group
  // with slots 0 and 1, the separator with its default "-", then the empty group.
  EXPECT_EQ(html(InputOTP<decltype(children)>{.max_length = 2, .children = children}),
            R"(<div class="relative flex items-center gap-2" data-slot="input-otp" data-max-length="2")"
            R"( data-pattern="^\d*$" data-size="default"><input type="text" inputmode="numeric")"
            R"( autocomplete="one-time-code" maxlength="2")" +
                std::string(kInputClass) + R"(<div class="flex items-center" data-slot="input-otp-group">)" + slot +
                R"( data-index="0"></div>)" + slot + R"( data-index="1"></div></div>)" +
                R"(<div class="text-muted-foreground" data-slot="input-otp-separator" role="separator">-</div>)" +
                R"(<div class="flex items-center gap-1" data-slot="input-otp-group"></div></div>)");
}

TEST(InputOTPSlot, IndexesAreDecimal) {
  // 0 to 11 covers zero and the step from one digit to two at 10.
  for (std::uint32_t i = 0; i <= 11; ++i)
    EXPECT_EQ(html(InputOTPSlot{.index = i}), R"(<div class=")" + slot_class(texts::kOtpSlotDefault) +
                                                  R"(" data-slot="input-otp-slot" data-index=")" + std::to_string(i) +
                                                  R"("></div>)");
  // 4294967295 is the largest 32-bit unsigned value. All ten digits must appear; a signed
  // conversion would give -1.
  EXPECT_THAT(html(InputOTPSlot{.index = 4294967295u}), HasSubstr(R"( data-index="4294967295")"));
}

TEST(InputOTPSlot, SizeIsTheSlotsOwnAndUserClassComesLast) {
  EXPECT_EQ(html(InputOTPSlot{.size = InputOTPSize::Default}), html(InputOTPSlot{}));
  EXPECT_EQ(html(InputOTPSlot{.class_ = ""}), html(InputOTPSlot{}));
  // The quote after the size's classes shows that nothing follows them when no user class is
  // given.
  EXPECT_THAT(html(InputOTPSlot{.size = InputOTPSize::Sm}), HasSubstr(slot_class(texts::kOtpSlotSm) + R"(")"));
  // Lg takes the place of the default size's classes, and the user class comes after both base and
  // size.
  EXPECT_THAT(html(InputOTPSlot{.size = InputOTPSize::Lg, .class_ = "rounded-none"}),
              HasSubstr(slot_class(texts::kOtpSlotLg) + R"( rounded-none")"));
}

TEST(InputOTPSeparator, MarkIsTextEscaped) {
  const std::string open = R"(<div class="text-muted-foreground" data-slot="input-otp-separator" role="separator">)";
  // A given mark replaces the default "-", and a character outside ASCII passes through unchanged.
  EXPECT_EQ(html(InputOTPSeparator{.children = "·"}), open + "·</div>");
  EXPECT_EQ(html(InputOTPSeparator{.children = "<"}), open + "&lt;</div>");
  // An empty mark is not the same as an omitted one: it leaves the separator empty instead of
  // falling back to "-".
  EXPECT_EQ(html(InputOTPSeparator{.children = ""}), open + "</div>");
  // In the Script context the mark keeps its "<" and only "</" is broken up as "<\/", so the text
  // cannot end a surrounding script element.
  EXPECT_EQ(html(InputOTPSeparator{.children = "</script>"}, EscapeContext::Script), open + R"(<\/script></div>)");
  EXPECT_THAT(html(InputOTPSeparator{.class_ = "mx-1"}), HasSubstr(R"(class="text-muted-foreground mx-1")"));
}

// All four texts land in attribute values, one on the root and three on the input, so a single
// escaped form is expected in each place.
TEST(InputOTP, HostileTextsAreEscaped) {
  const std::string a(kHostileAttr);
  EXPECT_EQ(html(InputOTP{.max_length = 4, .id = kHostile, .name = kHostile, .value = kHostile, .aria_label = kHostile}),
            R"(<div class="relative flex items-center gap-2" id=")" + a +
                R"(" data-slot="input-otp" data-max-length="4" data-pattern="^\d*$" data-size="default">)"
                R"(<input type="text" inputmode="numeric" autocomplete="one-time-code" name=")" +
                a + R"(" maxlength="4" value=")" + a + R"(" aria-label=")" + a + R"(")" + std::string(kInputClass) +
                "</div>");
}

}  // namespace
