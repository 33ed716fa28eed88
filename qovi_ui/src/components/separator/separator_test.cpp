// The separator: both orientations, decorative or not, and the user class.
#include <gtest/gtest.h>

#include "qovi_core/tests/support/html.hpp"
#include "qovi_ui/src/components/separator/separator.hpp"

namespace separator_test {

using namespace qovi_ui::separator;
using qovi_test::html;

// Each expectation compares the whole element, so attribute order and class order are pinned along
// with the values. The first case relies on the defaults (horizontal, role "none"); the next two
// change one field each, which shows that orientation and role do not affect each other.
TEST(Separator, OrientationAndRoleWhole) {
  EXPECT_EQ(html(Separator{}),
            R"(<div data-separator="" data-orientation="horizontal" role="none" class="shrink-0 bg-border h-px w-full"></div>)");
  EXPECT_EQ(html(Separator{.orientation = SeparatorOrientation::Vertical}),
            R"(<div data-separator="" data-orientation="vertical" role="none" class="shrink-0 bg-border h-full w-px"></div>)");
  EXPECT_EQ(html(Separator{.decorative = false}),
            R"(<div data-separator="" data-orientation="horizontal" role="separator" class="shrink-0 bg-border h-px w-full"></div>)");
}

// An engaged but empty class_ must give the same markup as an absent one, with no trailing space
// after "w-full".
TEST(Separator, UserClassOnlyWhenNotEmpty) {
  EXPECT_EQ(html(Separator{.orientation = SeparatorOrientation::Vertical, .class_ = "mx-2"}),
            R"(<div data-separator="" data-orientation="vertical" role="none" class="shrink-0 bg-border h-full w-px mx-2"></div>)");
  EXPECT_EQ(html(Separator{.class_ = ""}), html(Separator{}));
}

}  // namespace separator_test
