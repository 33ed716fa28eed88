// The switch: checked and unchecked, both sizes, id, name, label and disabled in their
// places, and the thumb.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_core/tests/support/html.hpp"
#include "qovi_ui/src/components/switch/switch.hpp"

namespace switch_test {

using namespace qovi_ui::switch_;
using qovi_test::html;

// The track's and thumb's classes without their size parts, which each test appends itself. They
// repeat the header's constants in full, so an edit to a class there has to be made here too.
const std::string kTrack =
    "peer inline-flex shrink-0 cursor-pointer items-center rounded-full border-2 border-transparent shadow-xs "
    "transition-colors focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring focus-visible:ring-offset-2 "
    "focus-visible:ring-offset-background disabled:cursor-not-allowed disabled:opacity-50 "
    "data-[state=checked]:bg-primary data-[state=unchecked]:bg-input";
const std::string kThumb =
    "pointer-events-none block rounded-full bg-background shadow-lg ring-0 transition-transform "
    "data-[state=unchecked]:translate-x-0";

TEST(Switch, UncheckedDefaultWithIdAndLabel) {
  // The state appears three times, as aria-checked and as data-state on both track and thumb, and
  // all three must agree. The default size picks h-5 w-9 for the track and, through the separate
  // thumb array, size-4 for the thumb.
  EXPECT_EQ(html(Switch{.id = "airplane", .aria_label = "Airplane mode"}),
            R"(<button type="button" role="switch" aria-checked="false" aria-label="Airplane mode" data-state="unchecked" )"
            R"(data-switch="" id="airplane" class=")" +
                kTrack +
                R"( h-5 w-9"><span data-switch-thumb="" data-state="unchecked" )"
                R"(class=")" +
                kThumb + R"( size-4 data-[state=checked]:translate-x-4"></span></button>)");
}

TEST(Switch, CheckedSmallDisabledWithNameAndClass) {
  // With no label set, data-state follows aria-checked directly. Sm is index 0 in both size
  // tables, giving h-4 w-7 and size-3, and the caller's ml-2 lands on the track only.
  EXPECT_EQ(html(Switch{
                .checked = true, .disabled = true, .size = SwitchSize::Sm, .id = "n", .name = "notify", .class_ = "ml-2"}),
            R"(<button type="button" role="switch" aria-checked="true" data-state="checked" data-switch="" id="n" )"
            R"(name="notify" disabled class=")" +
                kTrack +
                R"( h-4 w-7 ml-2"><span data-switch-thumb="" data-state="checked" )"
                R"(class=")" +
                kThumb + R"( size-3 data-[state=checked]:translate-x-3"></span></button>)");
}

TEST(Switch, WithoutIdOrNameTheHookIsFollowedByTheClass) {
  // Absent optional attributes leave no gap or stray space behind: the hook is followed by exactly
  // one space and then the class.
  EXPECT_THAT(html(Switch{}), testing::HasSubstr(R"( data-switch="" class=")"));
  EXPECT_THAT(html(Switch{.disabled = true}), testing::HasSubstr(R"( data-switch="" disabled class=")"));
  // An empty label is still written, since presence decides and not length.
  EXPECT_THAT(html(Switch{.aria_label = ""}), testing::HasSubstr(R"( aria-checked="false" aria-label="" data-state)"));
  // The id would close both the attribute and the tag if it were written raw. Both kinds of quote
  // are escaped, the single one as &#39;.
  EXPECT_THAT(html(Switch{.id = R"("><x)", .name = "a'b"}),
              testing::HasSubstr(R"( id="&quot;&gt;&lt;x" name="a&#39;b")"));
}

}  // namespace switch_test
