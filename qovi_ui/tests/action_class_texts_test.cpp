// Every class text and icon style of the action and toggle components, with its byte
// count: a dropped or doubled character shows here first.
#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

#include "qovi_ui/src/components/badge/badge.hpp"
#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/components/button_group/button_group.hpp"
#include "qovi_ui/src/components/checkbox/checkbox.hpp"
#include "qovi_ui/src/components/kbd/kbd.hpp"
#include "qovi_ui/src/components/separator/separator.hpp"
#include "qovi_ui/src/components/skeleton/skeleton.hpp"
#include "qovi_ui/src/components/spinner/spinner.hpp"
#include "qovi_ui/src/components/switch/switch.hpp"
#include "qovi_ui/src/components/toggle/toggle.hpp"

namespace action_class_texts_test {

// One row of the table below: a text taken from a component header next to the length it must
// have. The two sides are independent, since the length is a number typed here and not computed
// from the text.
struct Sized {
  // Printed when the row fails; the loop has no other way to say which text is off.
  const char* what;
  std::string_view text;
  // Compared with `string_view::size()`, which counts bytes and not characters or class names, and
  // includes the single spaces between classes. An empty text is a valid row with 0.
  std::size_t bytes;
};

// Rows reach into the components' arrays by position, so they also tie a position to a name:
// `badge::kVariants[3]` has to stay Outline with 49 bytes. In `kColorVariantClasses` the first
// index is the colour and the second the variant, so [1][2] is Secondary Ghost with 84 bytes. Only
// lengths are compared, so exchanging two spinner sizes, 6 bytes each, leaves the rows satisfied.
// A deliberate edit of a class text needs its number changed here too, and a new array entry is
// covered only once it has a row.
const Sized kTexts[] = {
    {"badge base", qovi_ui::badge::kBaseClass, 155},
    {"spinner base", qovi_ui::spinner::kBaseClass, 49},
    {"separator base", qovi_ui::separator::kBaseClass, 18},
    {"skeleton base", qovi_ui::skeleton::kBaseClass, 33},
    {"key cap base", qovi_ui::kbd::kBaseClass, 172},
    {"key group", qovi_ui::kbd::kGroupClass, 30},
    {"button base", qovi_ui::button::kBaseClass, 447},
    {"button group base", qovi_ui::button_group::kBaseClass, 288},
    {"button group text", qovi_ui::button_group::kTextClass, 175},
    {"button group separator", qovi_ui::button_group::kSeparatorClass, 112},
    {"toggle base", qovi_ui::toggle::kBaseClass, 374},
    {"switch base", qovi_ui::switch_::kBaseClass, 371},
    {"switch thumb base", qovi_ui::switch_::kThumbBaseClass, 127},
    {"checkbox base", qovi_ui::checkbox::kBaseClass, 410},
    {"badge Default", qovi_ui::badge::kVariants[0].classes, 61},
    {"badge Secondary", qovi_ui::badge::kVariants[1].classes, 60},
    {"badge Destructive", qovi_ui::badge::kVariants[2].classes, 73},
    {"badge Outline", qovi_ui::badge::kVariants[3].classes, 49},
    {"badge Success", qovi_ui::badge::kVariants[4].classes, 52},
    {"badge Warning", qovi_ui::badge::kVariants[5].classes, 54},
    {"spinner Sm", qovi_ui::spinner::kSizes[0].classes, 6},
    {"spinner Default", qovi_ui::spinner::kSizes[1].classes, 6},
    {"spinner Md", qovi_ui::spinner::kSizes[2].classes, 6},
    {"spinner Lg", qovi_ui::spinner::kSizes[3].classes, 6},
    {"spinner Xl", qovi_ui::spinner::kSizes[4].classes, 6},
    {"separator Horizontal", qovi_ui::separator::kOrientations[0].classes, 11},
    {"separator Vertical", qovi_ui::separator::kOrientations[1].classes, 11},
    {"button size Sm", qovi_ui::button::kSizes[0].classes, 34},
    {"button size Md", qovi_ui::button::kSizes[1].classes, 29},
    {"button size Lg", qovi_ui::button::kSizes[2].classes, 25},
    {"button size Icon", qovi_ui::button::kSizes[3].classes, 6},
    {"button size IconSm", qovi_ui::button::kSizes[4].classes, 6},
    {"button size IconLg", qovi_ui::button::kSizes[5].classes, 7},
    {"button radius None", qovi_ui::button::kRadii[0].classes, 12},
    {"button radius Sm", qovi_ui::button::kRadii[1].classes, 10},
    {"button radius Md", qovi_ui::button::kRadii[2].classes, 10},
    {"button radius Lg", qovi_ui::button::kRadii[3].classes, 10},
    {"button radius Full", qovi_ui::button::kRadii[4].classes, 12},
    {"button group Horizontal", qovi_ui::button_group::kOrientations[0].classes, 111},
    {"button group Vertical", qovi_ui::button_group::kOrientations[1].classes, 120},
    {"toggle variant Default", qovi_ui::toggle::kVariants[0].classes, 14},
    {"toggle variant Outline", qovi_ui::toggle::kVariants[1].classes, 89},
    {"toggle size Sm", qovi_ui::toggle::kSizes[0].classes, 18},
    {"toggle size Default", qovi_ui::toggle::kSizes[1].classes, 16},
    {"toggle size Lg", qovi_ui::toggle::kSizes[2].classes, 20},
    {"switch size Sm", qovi_ui::switch_::kSizes[0].classes, 7},
    {"switch size Default", qovi_ui::switch_::kSizes[1].classes, 7},
    {"checkbox size Sm", qovi_ui::checkbox::kSizes[0].classes, 8},
    {"checkbox size Default", qovi_ui::checkbox::kSizes[1].classes, 6},
    {"checkbox size Lg", qovi_ui::checkbox::kSizes[2].classes, 6},
    {"checkbox colour Primary", qovi_ui::checkbox::kColors[0].classes, 41},
    {"checkbox colour Destructive", qovi_ui::checkbox::kColors[1].classes, 49},
    {"checkbox colour Success", qovi_ui::checkbox::kColors[2].classes, 45},
    {"switch thumb Sm", qovi_ui::switch_::kThumbSizeClasses[0], 41},
    {"switch thumb Default", qovi_ui::switch_::kThumbSizeClasses[1], 41},
    {"button Primary Solid", qovi_ui::button::kColorVariantClasses[0][0], 54},
    {"button Primary Outline", qovi_ui::button::kColorVariantClasses[0][1], 123},
    {"button Primary Ghost", qovi_ui::button::kColorVariantClasses[0][2], 76},
    {"button Primary Link", qovi_ui::button::kColorVariantClasses[0][3], 47},
    {"button Secondary Solid", qovi_ui::button::kColorVariantClasses[1][0], 60},
    {"button Secondary Outline", qovi_ui::button::kColorVariantClasses[1][1], 162},
    {"button Secondary Ghost", qovi_ui::button::kColorVariantClasses[1][2], 84},
    {"button Secondary Link", qovi_ui::button::kColorVariantClasses[1][3], 50},
    {"button Destructive Solid", qovi_ui::button::kColorVariantClasses[2][0], 132},
    {"button Destructive Outline", qovi_ui::button::kColorVariantClasses[2][1], 139},
    {"button Destructive Ghost", qovi_ui::button::kColorVariantClasses[2][2], 92},
    {"button Destructive Link", qovi_ui::button::kColorVariantClasses[2][3], 51},
    {"checkbox icon start", qovi_ui::checkbox::kIconStyleStart, 57},
    {"svg namespace", qovi_ui::checkbox::kSvgNamespace, 26},
    {"checkbox icon Check", qovi_ui::checkbox::kIconStyles[0], 0},
    {"checkbox icon Cross", qovi_ui::checkbox::kIconStyles[1], 296},
    {"checkbox icon Minus", qovi_ui::checkbox::kIconStyles[2], 264},
    {"checkbox icon Dot", qovi_ui::checkbox::kIconStyles[3], 189},
};

// Walks the whole table with a non-fatal expectation, so one run lists each row that differs and
// not just the first. The reported pair is actual size, then expected size: a doubled space in the
// 49-byte spinner base would show as 50 against 49.
TEST(ActionClassTexts, EveryTextHasItsByteCount) {
  for (const Sized& t : kTexts) EXPECT_EQ(t.text.size(), t.bytes) << t.what;
}

// Complements the byte counts by checking content at both ends of the icon styles, where a change
// that keeps the length would otherwise go unnoticed.
TEST(ActionClassTexts, IconStylesShareTheirStart) {
  // Starts at 1 because entry 0, Check, is the empty text with 0 bytes in the table and can have
  // neither the prefix nor the suffix. The bound 4 matches the four icon rows there, so an added
  // icon needs both places extended.
  for (std::size_t i = 1; i < 4; ++i) {
    // The expected start is 110 bytes long: 57 up to and including the quote that opens the
    // namespace, 26 for the namespace itself, and 27 for the closing quote and the view box. The
    // first two lengths are those of the "checkbox icon start" and "svg namespace" rows. Inside
    // the image, quotes and angle brackets are percent-encoded (%27, %3C, %3E), because a plain
    // single quote would end the CSS `url('...')` string. So `%270 0 24 24%27` reads as '0 0 24
    // 24' in quotes.
    EXPECT_TRUE(qovi_ui::checkbox::kIconStyles[i].starts_with(
        "--checkbox-icon: url('data:image/svg+xml,%3Csvg xmlns=%27http://www.w3.org/2000/svg%27 viewBox=%270 0 24 24%27"));
    // The style has to end with the encoded closing svg tag, then the plain quote and parenthesis
    // that close `url('`. No semicolon follows, so code that appends another declaration has to
    // supply one.
    EXPECT_TRUE(qovi_ui::checkbox::kIconStyles[i].ends_with("%3C/svg%3E')"));
  }
}

}  // namespace action_class_texts_test
