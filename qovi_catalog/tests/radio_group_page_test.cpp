// The Radio Group page body: eight radio groups, their radios and labels, the option
// cards and the form.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/radio_group.hpp"
#include "qovi_catalog/tests/component_page_markup.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"
#include "qovi_ui/src/components/label/label.hpp"
#include "qovi_ui/src/components/radio_group/radio_group.hpp"

namespace radio_group_page_test {

using namespace qovi_catalog_test::page_test;

// Checks how the Radio Group page puts its groups together. The expected radios, labels and
// ordinary groups are rendered by the library's own components and wrapped in hand-written page
// markup, so these tests pin the values, order and nesting the page chooses; a change inside a
// component alters both sides of the comparison. Row tables go through group(), which calls
// radio() for each entry. The last test counts attributes over the whole body to catch what the
// section matches do not look at.
std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::radio_group::content(cx); });
}

using qovi_ui::radio_group::RadioGroupItemSize;
constexpr std::string_view kRow = R"(<div class="flex items-center space-x-2">)";

// One option in a group. Tests fill it by position, so reordering the fields would silently change
// their meaning or break the tables. The text members are views and own nothing, so the strings
// behind them must live until the group has been rendered. The defaults describe an ordinary
// option: unchecked, enabled, default size and normal font weight.
struct Row {
  std::string_view id, value, label;
  bool checked = false;
  bool disabled = false;
  RadioGroupItemSize size = RadioGroupItemSize::Default;
  std::string_view label_class = "font-normal";
};

// A radio as the component writes it.
std::string radio(std::string_view name, std::string_view id, std::string_view value, bool checked, bool disabled,
                  RadioGroupItemSize size, std::optional<std::string_view> class_ = std::nullopt) {
  // Every property is passed on explicitly, including false flags and the default size. A class is
  // passed only when the caller gives one; among the tests here that is the description cards,
  // which add mt-1.
  return qovi_test::html(
      qovi_ui::radio_group::RadioGroupItem{.value = value,
                                           .name = name,
                                           .id = id,
                                           .checked = checked,
                                           .disabled = qovi_ui::radio_group::ReactiveAttr<bool>::fixed(disabled),
                                           .size = size,
                                           .class_ = class_});
}

// A group of option rows, each a radio carrying the group's name and its label.
std::string group(std::string_view name, const std::vector<Row>& rows, bool horizontal = false) {
  // The rows are rendered to text first and then placed in the group as its children.
  std::string inner;
  // The group's name is repeated on each radio, which is what makes the browser treat them as one
  // choice. The row's id goes to both the radio and the label's html_for, tying the two together.
  for (const Row& r : rows)
    inner += std::string(kRow) + radio(name, r.id, r.value, r.checked, r.disabled, r.size) +
             qovi_test::html(qovi_ui::label::Label{.text = r.label, .html_for = r.id, .class_ = r.label_class}) +
             "</div>";
  // Writes the finished markup with raw so that it is not escaped a second time. The lambda
  // captures inner by reference, which holds because rendering is over before this function
  // returns. It needs a name because RadioGroup takes its type as a template argument.
  auto children = [&inner](auto& cx) { cx.raw(inner); };
  return qovi_test::html(qovi_ui::radio_group::RadioGroup<decltype(children)>{
      .name = name,
      .orientation = horizontal ? qovi_ui::radio_group::RadioGroupOrientation::Horizontal
                                : qovi_ui::radio_group::RadioGroupOrientation::Vertical,
      .children = children});
}

constexpr std::string_view kCard = R"(<div class="bg-card border border-border rounded-lg p-6">)";

// Compares three sections from heading to closing tag. As </section> must follow the group
// directly, an extra or missing option fails the match as surely as a wrong one. The first section
// is also anchored to the start of the page.
TEST(RadioGroupPage, DefaultHorizontalAndDisabledGroupsWhole) {
  const std::string body = page();
  EXPECT_THAT(body,
              StartsWith(component_page::body_start("Radio Group",
                                                    "A set of checkable buttons where only one can be checked at a time.") +
                         component_page::section_start("Default", "A basic radio group with three options.") +
                         std::string(kCard) +
                         group("default-example", {{"r1", "default", "Default", true},
                                                   {"r2", "comfortable", "Comfortable"},
                                                   {"r3", "compact", "Compact"}}) +
                         "</div></section>"));
  EXPECT_THAT(body,
              HasSubstr(component_page::section_start("Horizontal Layout", "Radio group can be displayed horizontally.") +
                        std::string(kCard) +
                        group("horizontal-example",
                              {{"h1", "left", "Left", true}, {"h2", "center", "Center"}, {"h3", "right", "Right"}}, true) +
                        "</div></section>"));
  // Only d2 is disabled, and it is the only row with a muted label class. To reach that last field
  // the table has to spell out checked, disabled and size before it.
  EXPECT_THAT(body,
              HasSubstr(component_page::section_start("Disabled",
                                                      "Radio buttons can be disabled individually or as a group.") +
                        std::string(kCard) +
                        group("disabled-example", {{"d1", "enabled", "Enabled option", true},
                                                   {"d2", "disabled", "Disabled option", false, true,
                                                    RadioGroupItemSize::Default, "font-normal text-muted-foreground"},
                                                   {"d3", "another", "Another enabled option"}}) +
                        "</div></section>"));
}

// Three groups side by side in one card, each with its own name, so that a choice in one column
// does not clear the choice in another. The lambda builds one column with its caption and two
// options, the first of them checked.
TEST(RadioGroupPage, SizesColumns) {
  const auto column = [](std::string_view caption, std::string_view name, std::string_view prefix,
                         RadioGroupItemSize size, std::string_view label_class) {
    // The ids are built from the prefix, so "sm" gives sm1 and sm2. They are kept in named strings
    // because Row stores only views of them.
    const std::string id1 = std::string(prefix) + "1", id2 = std::string(prefix) + "2";
    return R"(<div><p class="text-sm font-medium text-foreground mb-3">)" + std::string(caption) + "</p>" +
           group(name, {{id1, "option1", "Option 1", true, false, size, label_class},
                        {id2, "option2", "Option 2", false, false, size, label_class}}) +
           "</div>";
  };
  // Only the small column adds text-sm to its labels; the large one enlarges the radio and keeps
  // the default label class.
  EXPECT_THAT(page(), HasSubstr(component_page::section_start("Sizes", "Radio buttons come in three sizes.") +
                                std::string(kCard) + R"(<div class="flex items-start gap-12">)" +
                                column("Small", "size-sm", "sm", RadioGroupItemSize::Sm, "font-normal text-sm") +
                                column("Default", "size-default", "def", RadioGroupItemSize::Default, "font-normal") +
                                column("Large", "size-lg", "lg", RadioGroupItemSize::Lg, "font-normal") +
                                "</div></div></section>"));
}

// The group tag is written by hand because group() can produce only plain rows and cannot add a
// class to the group. The expected class list keeps gap-3 and gap-4 side by side. The tag has no
// data-orientation, as the group is vertical.
TEST(RadioGroupPage, DescriptionCards) {
  const auto card = [](std::string_view id, std::string_view value, bool checked, std::string_view title,
                       std::string_view description) {
    // The whole card is a label around its radio, so a click on the title or description selects
    // it; for names the same radio explicitly. The inner parts are spans because a label may hold
    // only phrasing content, and the description gets its own line from the block class.
    return R"(<label for=")" + std::string(id) +
           R"(" class="flex items-start space-x-3 rounded-lg border border-border p-4 hover:bg-accent/50 transition-colors cursor-pointer">)" +
           radio("plan-example", id, value, checked, false, RadioGroupItemSize::Default, "mt-1") +
           R"(<span class="space-y-1"><span class="font-medium text-foreground">)" + std::string(title) +
           R"(</span><span class="block text-sm text-muted-foreground">)" + std::string(description) +
           "</span></span></label>";
  };
  EXPECT_THAT(page(),
              HasSubstr(
                  component_page::section_start(
                      "With Description",
                      "Radio options with additional description text. Click anywhere on the card to select.") +
                  std::string(kCard) +
                  R"(<div role="radiogroup" class="grid gap-3 gap-4" data-slot="radio-group" data-name="plan-example">)" +
                  card("plan-free", "free", true, "Free", "Get started with basic features at no cost.") +
                  card("plan-pro", "pro", false, "Pro", "Unlock all features for $9/month.") +
                  card("plan-enterprise", "enterprise", false, "Enterprise", "Custom solutions for large teams.") +
                  "</div></div></section>"));
}

TEST(RadioGroupPage, FormExampleCloses) {
  // Matched at the end of the page, so the form must be the last section. The closing tags after
  // the group end the field block, form, card, section and page.
  EXPECT_THAT(
      page(),
      EndsWith(
          component_page::section_start("Form Example",
                                        "A typical form with a radio group for selecting notification preferences.") +
          R"(<div class="bg-card border border-border rounded-lg p-6"><form class="space-y-6 max-w-md"><div class="space-y-2"><p class="text-sm font-medium text-foreground">Notify me about...</p>)" +
          group("notifications", {{"all", "all", "All new messages", true},
                                  {"mentions", "mentions", "Direct messages and mentions"},
                                  {"none", "none", "Nothing"}}) +
          "</div></form></div></section></div>"));
}

TEST(RadioGroupPage, EightSeparateGroupsEachWithOneChoice) {
  const std::string body = page();
  // The three size columns are separate groups, so six sections yield eight names. The names must
  // differ, since radios that share a name within one form, or outside any form, exclude each
  // other.
  EXPECT_THAT(qovi_test::values_between(body, R"(data-name=")", "\""),
              ElementsAre("default-example", "size-sm", "size-default", "size-lg", "horizontal-example",
                          "disabled-example", "plan-example", "notifications"));
  EXPECT_THAT(component_page::section_titles(body),
              ElementsAre("Default", "Sizes", "Horizontal Layout", "Disabled", "With Description", "Form Example"));
  // One checked radio for each of the eight groups. The needle runs on into data-slot so that it
  // finds the attribute on a radio and not the word elsewhere on the page.
  EXPECT_EQ(count(body, R"( checked data-slot="radio-group-item")"), 8u);
  EXPECT_EQ(count(body, R"( disabled data-slot="radio-group-item")"), 1u);
  // Seven groups of... three sizes with 2 radios each give 6, and the five other groups with 3
  // each give 15, 21 in total.
  EXPECT_EQ(count(body, "<input type=\"radio\""), 21u);
  EXPECT_EQ(count(body, "data-value"), 0u);
  // Only the horizontal group writes its orientation; the seven vertical ones leave the attribute
  // out.
  EXPECT_EQ(count(body, "data-orientation"), 1u);
  EXPECT_EQ(count(body, "aria-required"), 0u);
  EXPECT_EQ(count(body, "data-field"), 0u);
  EXPECT_EQ(count(body, "data-bind"), 0u);
  EXPECT_EQ(count(body, "<form"), 1u);
}

}  // namespace radio_group_page_test
