// The button group family: orientations, the text box, the separator, nesting, and the
// recipe's axis.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_core/tests/support/html.hpp"
#include "qovi_ui/tests/support_recipe.hpp"
#include "qovi_ui/src/components/button_group/button_group.hpp"

namespace button_group_test {

using namespace qovi_ui::button_group;
using qovi_ui::button_group::recipe::ButtonGroupRecipe;
using qovi_test::html;

// Renders button groups, text boxes and separators to strings and compares whole elements, so
// attribute order, class order and every space count. The class texts are written out here instead
// of being read from the recipe, so a changed class fails until this copy is changed too. Adjacent
// literals join without a separator, so each piece but the last must keep its closing space or two
// class names run together.
const std::string kBase =
    "flex w-fit items-stretch [&>*]:focus-visible:z-10 [&>*]:focus-visible:relative "
    "[&>[data-slot=select-trigger]:not([class*='w-'])]:w-fit [&>input]:flex-1 "
    "has-[select[aria-hidden=true]:last-child]:[&>[data-slot=select-trigger]:last-of-type]:rounded-r-md "
    "has-[>[data-slot=button-group]]:gap-2";
const std::string kHorizontal =
    "[&>*:not(:first-child)]:rounded-l-none [&>*:not(:first-child)]:border-l-0 [&>*:not(:last-child)]:rounded-r-none";
const std::string kVertical =
    "flex-col [&>*:not(:first-child)]:rounded-t-none [&>*:not(:first-child)]:border-t-0 [&>*:not(:last-child)]:rounded-b-none";
const std::string kText =
    "bg-muted text-muted-foreground flex items-center gap-2 rounded-md border border-input px-3 text-sm font-medium "
    "[&_svg]:pointer-events-none [&_svg:not([class*='size-'])]:size-4";
const std::string kSeparator =
    "bg-input relative !m-0 self-stretch w-px data-[orientation=horizontal]:w-auto data-[orientation=horizontal]:h-px";

// Classes come in a fixed order: base, orientation, then the caller's class. An id that is not
// given writes no attribute.
TEST(ButtonGroup, BothOrientationsWhole) {
  EXPECT_EQ(html(ButtonGroup{}), R"(<div role="group" data-slot="button-group" data-orientation="horizontal" class=")" +
                                     kBase + " " + kHorizontal + R"("></div>)");
  EXPECT_EQ(html(ButtonGroup{.orientation = ButtonGroupOrientation::Vertical, .class_ = "mt-2", .id = "g"}),
            R"(<div role="group" data-slot="button-group" data-orientation="vertical" class=")" + kBase + " " +
                kVertical + R"( mt-2" id="g"></div>)");
  // Empty is not the same as absent for the id: it still writes `id=""`. An empty class adds
  // nothing, not even a space before the closing quote.
  EXPECT_EQ(html(ButtonGroup{.class_ = "", .id = ""}),
            R"(<div role="group" data-slot="button-group" data-orientation="horizontal" class=")" + kBase + " " +
                kHorizontal + R"(" id=""></div>)");
}

// The child's type is a template argument of the outer group. Each group writes its own
// orientation: the inner vertical one does not change the outer default, nor take it over.
TEST(ButtonGroup, GroupsNest) {
  const ButtonGroup<ButtonGroup<>> outer{.children = ButtonGroup<>{.orientation = ButtonGroupOrientation::Vertical}};
  EXPECT_EQ(html(outer), R"(<div role="group" data-slot="button-group" data-orientation="horizontal" class=")" + kBase +
                             " " + kHorizontal +
                             R"("><div role="group" data-slot="button-group" data-orientation="vertical" class=")" +
                             kBase + " " + kVertical + R"("></div></div>)");
}

TEST(ButtonGroupText, EscapedTextBox) {
  EXPECT_EQ(html(ButtonGroupText{.children = "https://<x>"}), R"(<div class=")" + kText + R"(">https://&lt;x&gt;</div>)");
  EXPECT_EQ(html(ButtonGroupText{.class_ = "w-20", .id = "t"}), R"(<div class=")" + kText + R"( w-20" id="t"></div>)");
}

// The default is the opposite of the group's, since a horizontal row is divided by vertical lines.
// The class text is the same for both orientations; the `data-[orientation=horizontal]` classes
// react to the attribute instead.
TEST(ButtonGroupSeparator, DefaultsToVertical) {
  EXPECT_EQ(html(ButtonGroupSeparator{}),
            R"(<div data-slot="button-group-separator" data-orientation="vertical" role="separator" class=")" +
                kSeparator + R"("></div>)");
  EXPECT_EQ(html(ButtonGroupSeparator{.orientation = ButtonGroupOrientation::Horizontal, .class_ = "x", .id = "s"}),
            R"(<div data-slot="button-group-separator" data-orientation="horizontal" role="separator" class=")" +
                kSeparator + R"( x" id="s"></div>)");
}

TEST(ButtonGroupRecipe, ReportsTheOrientationAxis) {
  const auto d = ButtonGroupRecipe{}.variant_metadata();
  // Must stop the test on failure, because the next lines index `d[0]`.
  ASSERT_EQ(d.size(), 1u);
  recipe_test::expect_axis(d[0], {"orientation", "ButtonGroupOrientation", "Horizontal", "horizontal", true});
  ASSERT_EQ(d[0].options.size(), 2u);
  EXPECT_EQ(d[0].options[1].label, "Vertical");
  EXPECT_EQ(d[0].options[1].value, "vertical");
  // An option lists just the classes its own value adds, without the base text.
  EXPECT_EQ(d[0].options[1].classes, kVertical);
  EXPECT_FALSE(ButtonGroupRecipe{.orientation = ButtonGroupOrientation::Vertical}.variant_metadata()[0].uses_default);
}

}  // namespace button_group_test
