// The Radio Group page body, in document order.
#include "qovi_catalog/src/pages/radio_group.hpp"

#include <optional>
#include <span>
#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_core/src/error.hpp"
#include "qovi_ui/src/components/label/label.hpp"
#include "qovi_ui/src/components/radio_group/radio_group.hpp"

namespace qovi_catalog::pages::radio_group {

namespace {

using live_example::show;
using qovi_core::RenderResult;
using qovi_core::web::WebContext;
using qovi_ui::radio_group::RadioGroupItemSize;
using qovi_ui::radio_group::RadioGroupOrientation;

// One option row: a radio and its label, tied by the radio's id.
struct Option {
  // Written on the radio and in its label's html_for, which is what ties them. It has to be unique
  // in the whole page, hence the prefixes per group such as "sm1" and "lg1".
  std::string_view id{};
  // Needs to be distinct only within its group: "option1" appears in all three size groups, which
  // have different names.
  std::string_view value{};
  std::string_view label{};
  bool checked = false;
  bool disabled = false;
  std::optional<RadioGroupItemSize> size{};  // unset: the item's default size
  // An override replaces this default entirely, so tables that set their own class repeat
  // "font-normal" in it.
  std::string_view label_class = "font-normal";
};

// A group's option rows. Every radio carries the group's name itself: the group does not
// hand it down.
struct OptionRows {
  // Name and options are views; the text and the table must outlive the rendering.
  std::string_view name{};
  std::span<const Option> options{};

  // Writes one row per option in table order. An empty span writes nothing and succeeds.
  template <class W>
  RenderResult render(WebContext<W>& cx) const {
    for (const Option& option : options) {
      cx.chunk(R"(<div class="flex items-center space-x-2">)");
      // The extra parentheses keep the commas between the braces from being read as separate macro
      // arguments.
      QOVI_TRY((qovi_ui::radio_group::RadioGroupItem{.value = option.value,
                                                     .name = name,
                                                     .id = option.id,
                                                     .checked = option.checked,
                                                     .disabled =
                                                         qovi_ui::radio_group::ReactiveAttr<bool>::fixed(option.disabled),
                                                     .size = option.size}
                    .render(cx)));
      // Uses the same id as the radio above, so a click on the label text selects that radio.
      QOVI_TRY(
          (qovi_ui::label::Label{.text = option.label, .html_for = option.id, .class_ = option.label_class}.render(cx)));
      cx.chunk("</div>");
    }
    return {};
  }
};

// The name goes in twice, once for the group and once for the rows, so that the radios get the
// same name as their group. The options are only viewed, so callers pass tables with static
// storage, not temporaries.
qovi_ui::radio_group::RadioGroup<OptionRows> group(std::string_view name, std::span<const Option> options,
                                                   RadioGroupOrientation orientation = RadioGroupOrientation::Vertical) {
  return {.name = name, .orientation = orientation, .children = {name, options}};
}

// One option is marked checked. Browsers keep a single radio selected per name, so a second mark
// in a group would not show as a second selection.
constexpr Option kDefaultOptions[] = {
    {.id = "r1", .value = "default", .label = "Default", .checked = true},
    {.id = "r2", .value = "comfortable", .label = "Comfortable"},
    {.id = "r3", .value = "compact", .label = "Compact"},
};

// The labels shrink along with the radios through text-sm; the large group leaves its labels at
// the default class.
constexpr Option kSmallOptions[] = {
    {.id = "sm1",
     .value = "option1",
     .label = "Option 1",
     .checked = true,
     .size = RadioGroupItemSize::Sm,
     .label_class = "font-normal text-sm"},
    {.id = "sm2", .value = "option2", .label = "Option 2", .size = RadioGroupItemSize::Sm, .label_class = "font-normal text-sm"},
};
constexpr Option kDefaultSizeOptions[] = {
    {.id = "def1", .value = "option1", .label = "Option 1", .checked = true, .size = RadioGroupItemSize::Default},
    {.id = "def2", .value = "option2", .label = "Option 2", .size = RadioGroupItemSize::Default},
};
constexpr Option kLargeOptions[] = {
    {.id = "lg1", .value = "option1", .label = "Option 1", .checked = true, .size = RadioGroupItemSize::Lg},
    {.id = "lg2", .value = "option2", .label = "Option 2", .size = RadioGroupItemSize::Lg},
};

constexpr Option kHorizontalOptions[] = {
    {.id = "h1", .value = "left", .label = "Left", .checked = true},
    {.id = "h2", .value = "center", .label = "Center"},
    {.id = "h3", .value = "right", .label = "Right"},
};

// Only the middle option is disabled; its label is dimmed by its own class.
constexpr Option kDisabledOptions[] = {
    {.id = "d1", .value = "enabled", .label = "Enabled option", .checked = true},
    {.id = "d2",
     .value = "disabled",
     .label = "Disabled option",
     .disabled = true,
     .label_class = "font-normal text-muted-foreground"},
    {.id = "d3", .value = "another", .label = "Another enabled option"},
};

// The ids here are the bare values without a group prefix, so no other element on the page may be
// called "all", "mentions" or "none".
constexpr Option kNotificationOptions[] = {
    {.id = "all", .value = "all", .label = "All new messages", .checked = true},
    {.id = "mentions", .value = "mentions", .label = "Direct messages and mentions"},
    {.id = "none", .value = "none", .label = "Nothing"},
};

// An option card: the whole card is the radio's label, so a click anywhere selects it.
struct Plan {
  // Used twice by plan_cards: in the card's for attribute and as the radio's id.
  std::string_view id{};
  std::string_view value{};
  std::string_view title{};
  std::string_view description{};
  // Last and defaulted, so the positional rows of the table can leave it out when the plan is not
  // selected.
  bool checked = false;
};

constexpr Plan kPlans[] = {
    {"plan-free", "free", "Free", "Get started with basic features at no cost.", true},
    {"plan-pro", "pro", "Pro", "Unlock all features for $9/month."},
    {"plan-enterprise", "enterprise", "Enterprise", "Custom solutions for large teams."},
};

// Shared by the group and each card's radio, so the two cannot drift apart.
constexpr std::string_view kPlanName = "plan-example";

// Returns nothing and takes only the context, so that its address can serve as the group's
// children. The cards are therefore written with show instead of passing a render result upwards.
template <class W>
void plan_cards(WebContext<W>& cx) {
  for (const Plan& plan : kPlans) {
    cx.chunk(R"(<label for=")");
    // Attribute values go through attr and element text through text, as each place needs its own
    // escaping.
    cx.attr(plan.id);
    cx.chunk(
        R"(" class="flex items-start space-x-3 rounded-lg border border-border p-4 hover:bg-accent/50 transition-colors cursor-pointer">)");
    show(cx, qovi_ui::radio_group::RadioGroupItem{.value = plan.value,
                                                  .name = kPlanName,
                                                  .id = plan.id,
                                                  .checked = plan.checked,
                                                  .class_ = "mt-1"});
    // Spans are used because a label may contain only phrasing content in HTML, which rules out p
    // and div; the block class still puts the description on a line of its own.
    cx.chunk(R"(<span class="space-y-1"><span class="font-medium text-foreground">)");
    cx.text(plan.title);
    cx.chunk(R"(</span><span class="block text-sm text-muted-foreground">)");
    cx.text(plan.description);
    cx.chunk(R"(</span></span></label>)");
  }
}

}  // namespace

template <class W>
void content(WebContext<W>& cx) {
  demo_frame::header(cx, "Radio Group", "A set of checkable buttons where only one can be checked at a time.");

  demo_frame::section(cx, "Default", "A basic radio group with three options.");
  show(cx, group("default-example", kDefaultOptions));
  demo_frame::section_end(cx);

  // The Default column sets the default size outright: its radios repeat size-4.
  demo_frame::section(cx, "Sizes", "Radio buttons come in three sizes.", "flex items-start gap-12");
  // Each size gets a column of its own. The column's div is closed by the literal that opens the
  // next one.
  cx.chunk(R"(<div><p class="text-sm font-medium text-foreground mb-3">Small</p>)");
  show(cx, group("size-sm", kSmallOptions));
  cx.chunk(R"(</div><div><p class="text-sm font-medium text-foreground mb-3">Default</p>)");
  show(cx, group("size-default", kDefaultSizeOptions));
  cx.chunk(R"(</div><div><p class="text-sm font-medium text-foreground mb-3">Large</p>)");
  show(cx, group("size-lg", kLargeOptions));
  // Closed by hand: the first tag ends the Large column, and the rest end the layout row, the
  // panel and the section.
  cx.chunk(R"(</div></div></div></section>)");

  demo_frame::section(cx, "Horizontal Layout", "Radio group can be displayed horizontally.");
  show(cx, group("horizontal-example", kHorizontalOptions, RadioGroupOrientation::Horizontal));
  demo_frame::section_end(cx);

  demo_frame::section(cx, "Disabled", "Radio buttons can be disabled individually or as a group.");
  // Only single options are disabled here, through the table; the group itself gets no disabled
  // setting.
  show(cx, group("disabled-example", kDisabledOptions));
  demo_frame::section_end(cx);

  demo_frame::section(cx, "With Description",
                      "Radio options with additional description text. Click anywhere on the card to select.");
  // The children are a function pointer, so the group's type is spelled out with the signature for
  // this W; the group helper builds only OptionRows groups.
  show(cx, qovi_ui::radio_group::RadioGroup<void (*)(WebContext<W>&)>{
               .name = kPlanName, .class_ = "gap-4", .children = &plan_cards<W>});  // gap-4 follows the group's gap-3
  demo_frame::section_end(cx);

  demo_frame::section(cx, "Form Example", "A typical form with a radio group for selecting notification preferences.");
  cx.chunk(
      R"(<form class="space-y-6 max-w-md"><div class="space-y-2"><p class="text-sm font-medium text-foreground">Notify me about...</p>)");
  show(cx, group("notifications", kNotificationOptions));
  // Closes the inner block and the form, then the panel, the section and the page's own div. That
  // last tag takes the place of page_end, so a section added after this one would need the literal
  // split.
  cx.chunk(R"(</div></form></div></section></div>)");
}

// The slug has an underscore, unlike the title, and selects this page's navigation entry.
qovi_core::shared::ByteBuf render() {
  return render_page({"Radio Group", "radio_group", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// Instantiates the body for the two writers that other files may use; the definition stays in this
// file.
template void content(WebContext<qovi_core::shared::ByteBuf>&);
template void content(WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::radio_group
