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

namespace {

namespace badge = qovi_ui::badge;
namespace button = qovi_ui::button;
namespace button_group = qovi_ui::button_group;
namespace checkbox = qovi_ui::checkbox;
namespace kbd = qovi_ui::kbd;
namespace separator = qovi_ui::separator;
namespace skeleton = qovi_ui::skeleton;
namespace spinner = qovi_ui::spinner;
namespace switch_ = qovi_ui::switch_;
namespace toggle = qovi_ui::toggle;

struct Sized {
  const char* what;
  std::string_view text;
  std::size_t bytes;
};

const Sized kTexts[] = {
    {"badge base", badge::kBaseClass, 155},
    {"spinner base", spinner::kBaseClass, 49},
    {"separator base", separator::kBaseClass, 18},
    {"skeleton base", skeleton::kBaseClass, 33},
    {"key cap base", kbd::kBaseClass, 172},
    {"key group", kbd::kGroupClass, 30},
    {"button base", button::kBaseClass, 447},
    {"button group base", button_group::kBaseClass, 288},
    {"button group text", button_group::kTextClass, 175},
    {"button group separator", button_group::kSeparatorClass, 112},
    {"toggle base", toggle::kBaseClass, 374},
    {"switch base", switch_::kBaseClass, 371},
    {"switch thumb base", switch_::kThumbBaseClass, 127},
    {"checkbox base", checkbox::kBaseClass, 410},
    {"badge Default", badge::kVariants[0].classes, 61},
    {"badge Secondary", badge::kVariants[1].classes, 60},
    {"badge Destructive", badge::kVariants[2].classes, 73},
    {"badge Outline", badge::kVariants[3].classes, 49},
    {"badge Success", badge::kVariants[4].classes, 52},
    {"badge Warning", badge::kVariants[5].classes, 54},
    {"spinner Sm", spinner::kSizes[0].classes, 6},
    {"spinner Default", spinner::kSizes[1].classes, 6},
    {"spinner Md", spinner::kSizes[2].classes, 6},
    {"spinner Lg", spinner::kSizes[3].classes, 6},
    {"spinner Xl", spinner::kSizes[4].classes, 6},
    {"separator Horizontal", separator::kOrientations[0].classes, 11},
    {"separator Vertical", separator::kOrientations[1].classes, 11},
    {"button size Sm", button::kSizes[0].classes, 34},
    {"button size Md", button::kSizes[1].classes, 29},
    {"button size Lg", button::kSizes[2].classes, 25},
    {"button size Icon", button::kSizes[3].classes, 6},
    {"button size IconSm", button::kSizes[4].classes, 6},
    {"button size IconLg", button::kSizes[5].classes, 7},
    {"button radius None", button::kRadii[0].classes, 12},
    {"button radius Sm", button::kRadii[1].classes, 10},
    {"button radius Md", button::kRadii[2].classes, 10},
    {"button radius Lg", button::kRadii[3].classes, 10},
    {"button radius Full", button::kRadii[4].classes, 12},
    {"button group Horizontal", button_group::kOrientations[0].classes, 111},
    {"button group Vertical", button_group::kOrientations[1].classes, 120},
    {"toggle variant Default", toggle::kVariants[0].classes, 14},
    {"toggle variant Outline", toggle::kVariants[1].classes, 89},
    {"toggle size Sm", toggle::kSizes[0].classes, 18},
    {"toggle size Default", toggle::kSizes[1].classes, 16},
    {"toggle size Lg", toggle::kSizes[2].classes, 20},
    {"switch size Sm", switch_::kSizes[0].classes, 7},
    {"switch size Default", switch_::kSizes[1].classes, 7},
    {"checkbox size Sm", checkbox::kSizes[0].classes, 8},
    {"checkbox size Default", checkbox::kSizes[1].classes, 6},
    {"checkbox size Lg", checkbox::kSizes[2].classes, 6},
    {"checkbox colour Primary", checkbox::kColors[0].classes, 41},
    {"checkbox colour Destructive", checkbox::kColors[1].classes, 49},
    {"checkbox colour Success", checkbox::kColors[2].classes, 45},
    {"switch thumb Sm", switch_::kThumbSizeClasses[0], 41},
    {"switch thumb Default", switch_::kThumbSizeClasses[1], 41},
    {"button Primary Solid", button::kColorVariantClasses[0][0], 54},
    {"button Primary Outline", button::kColorVariantClasses[0][1], 123},
    {"button Primary Ghost", button::kColorVariantClasses[0][2], 76},
    {"button Primary Link", button::kColorVariantClasses[0][3], 47},
    {"button Secondary Solid", button::kColorVariantClasses[1][0], 60},
    {"button Secondary Outline", button::kColorVariantClasses[1][1], 162},
    {"button Secondary Ghost", button::kColorVariantClasses[1][2], 84},
    {"button Secondary Link", button::kColorVariantClasses[1][3], 50},
    {"button Destructive Solid", button::kColorVariantClasses[2][0], 132},
    {"button Destructive Outline", button::kColorVariantClasses[2][1], 139},
    {"button Destructive Ghost", button::kColorVariantClasses[2][2], 92},
    {"button Destructive Link", button::kColorVariantClasses[2][3], 51},
    {"checkbox icon start", checkbox::kIconStyleStart, 57},
    {"svg namespace", checkbox::kSvgNamespace, 26},
    {"checkbox icon Check", checkbox::kIconStyles[0], 0},
    {"checkbox icon Cross", checkbox::kIconStyles[1], 296},
    {"checkbox icon Minus", checkbox::kIconStyles[2], 264},
    {"checkbox icon Dot", checkbox::kIconStyles[3], 189},
};

TEST(ActionClassTexts, EveryTextHasItsByteCount) {
  for (const Sized& t : kTexts) EXPECT_EQ(t.text.size(), t.bytes) << t.what;
}

TEST(ActionClassTexts, IconStylesShareTheirStart) {
  for (std::size_t i = 1; i < 4; ++i) {
    EXPECT_TRUE(checkbox::kIconStyles[i].starts_with(
        "--checkbox-icon: url('data:image/svg+xml,%3Csvg xmlns=%27http://www.w3.org/2000/svg%27 viewBox=%270 0 24 24%27"));
    EXPECT_TRUE(checkbox::kIconStyles[i].ends_with("%3C/svg%3E')"));
  }
}

}  // namespace
