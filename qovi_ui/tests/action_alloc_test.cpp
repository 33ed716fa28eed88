// The simple components render without touching the heap: counted both in the writer's
// block allocator and in every operator new of this program.
#include <gtest/gtest.h>

#include <string_view>

#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_core/tests/counting_alloc.hpp"
#include "qovi_core/tests/support/counting_new.hpp"
#include "qovi_ui/src/components/badge/badge.hpp"
#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/components/checkbox/checkbox.hpp"
#include "qovi_ui/src/components/kbd/kbd.hpp"
#include "qovi_ui/src/components/separator/separator.hpp"
#include "qovi_ui/src/components/skeleton/skeleton.hpp"
#include "qovi_ui/src/components/spinner/spinner.hpp"
#include "qovi_ui/src/components/switch/switch.hpp"
#include "qovi_ui/src/components/toggle/toggle.hpp"

namespace {

using namespace qovi_ui;
using qovi_ir::reactive::ReactiveAttr;
using Writer = qovi_core::shared::ChainedBumpWriter<65536, CountingBytes>;

// Renders `component` into a writer whose block already exists; returns the heap
// allocations the render made.
template <class C>
std::size_t allocations_of(const C& component) {
  // A fresh writer for each measurement, so no component benefits from, or is charged for, blocks
  // that an earlier one left behind.
  Writer w;
  w.push('#');  // the first block
  qovi_core::web::WebContext<Writer> cx(w);
  // Both counters are cleared only after the first block and the context exist, so setup costs
  // stay out of the result. Moving this above the push would charge that block to the component.
  CountingBytes::allocations = 0;
  counting_new::count = 0;
  // Counting through operator new is switched on for the render alone. The outcome is reduced to a
  // bool first, so the expectations below run with the switch off and cannot add their own
  // allocations.
  counting_new::on = true;
  const bool ok = component.render(cx).ok();
  counting_new::on = false;
  EXPECT_TRUE(ok);
  // The pushed "#" is one byte, so a size above 1 proves that the component wrote something.
  // Without this, a render that produced nothing would pass as free of allocations.
  EXPECT_GT(w.to_vec().size(), 1u);
  return CountingBytes::allocations + counting_new::count;
}

// Each component is built as an argument, before the helper resets its counters, so only rendering
// is measured and not the cost of filling in the members.
TEST(ActionComponentsAllocation, SimpleComponentsAllocateNothing) {
  EXPECT_EQ(allocations_of(badge::Badge{.variant = badge::BadgeVariant::Outline, .class_ = "x", .children = "New"}), 0u);
  EXPECT_EQ(allocations_of(spinner::Spinner{.class_ = "x", .id = "s"}), 0u);
  EXPECT_EQ(allocations_of(separator::Separator{.decorative = false, .class_ = "x"}), 0u);
  EXPECT_EQ(allocations_of(skeleton::Skeleton{.class_ = "h-4", .id = "k"}), 0u);
  EXPECT_EQ(allocations_of(kbd::Kbd{.class_ = "x", .children = "Ctrl"}), 0u);
  // The nested key cap is rendered as the group's child, so one count covers both levels.
  EXPECT_EQ(allocations_of(kbd::KbdGroup{.children = kbd::Kbd{.children = "K"}}), 0u);
  EXPECT_EQ(allocations_of(toggle::Toggle{.pressed = true, .disabled = true, .aria_label = "b", .children = "B"}), 0u);
  EXPECT_EQ(allocations_of(switch_::Switch{.checked = true, .id = "a", .name = "n", .aria_label = "l"}), 0u);
}

// The reactive members here are given through `fixed`, without any binding; the tests' names limit
// the promise to this static form.
TEST(ActionComponentsAllocation, StaticButtonsAndCheckboxesAllocateNothing) {
  EXPECT_EQ(allocations_of(
                button::Button{.loading = ReactiveAttr<bool>::fixed(true), .on_click = "go()", .children = "Save"}),
            0u);
  EXPECT_EQ(allocations_of(checkbox::Checkbox{.state = checkbox::CheckboxState::Checked,
                                              .disabled = ReactiveAttr<bool>::fixed(true),
                                              .icon = checkbox::CheckboxIcon::Dot,
                                              .id = "c"}),
            0u);
}

}  // namespace
