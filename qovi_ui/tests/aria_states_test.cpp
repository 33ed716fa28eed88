// Every component's ARIA output, rendered with its flags set: no ARIA attribute is written
// without a value (a bare or empty ARIA state reads as false).
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/components/chart/chart.hpp"
#include "qovi_ui/src/components/dropdown_menu/dropdown_menu.hpp"
#include "qovi_ui/src/components/field/field.hpp"
#include "qovi_ui/src/components/input/input.hpp"
#include "qovi_ui/src/components/input_otp/input_otp.hpp"
#include "qovi_ui/src/components/label/label.hpp"
#include "qovi_ui/src/components/menubar/menubar.hpp"
#include "qovi_ui/src/components/radio_group/radio_group.hpp"
#include "qovi_ui/src/components/select/select.hpp"
#include "qovi_ui/src/components/textarea/textarea.hpp"
#include "qovi_ui/tests/support_action_samples.hpp"

namespace aria_states_test {

using namespace qovi_test::names;
using qovi_ir::form_handle::FieldRegistration;
using qovi_ir::reactive::Binding;
using qovi_ir::reactive::ReactiveAttr;

// One attribute as it stood in the markup. `has_value` separates a bare name from one written with
// an empty value: `aria-x` gives false, `aria-x=""` gives true with an empty `value`. The check
// below rejects both.
struct SeenAttr {
  std::string name;
  bool has_value = false;
  std::string value;
};

// The attributes of every start tag, as a browser tokenizes them (values may hold ">").
std::vector<SeenAttr> attributes(std::string_view s) {
  // Collects attributes from all tags into one flat list in document order, repeated names
  // included; which element an attribute came from is not kept.
  std::vector<SeenAttr> out;
  // The five characters HTML treats as white space inside a tag. `std::isspace` would also accept
  // a vertical tab and depends on the locale.
  const auto is_space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; };
  std::size_t i = 0;
  // `i` is the single cursor for all the loops below. After a tag it rests on the ">" or the end
  // of the text, and the search goes on from there, passing over the text between tags.
  while ((i = s.find('<', i)) != std::string_view::npos) {
    ++i;
    // Only "<" followed by a letter opens a start tag, so end tags, comments and a doctype are
    // passed over. The cast matters because `std::isalpha` is undefined for negative values, which
    // a plain `char` above 0x7F can have.
    if (i >= s.size() || !std::isalpha(static_cast<unsigned char>(s[i]))) continue;
    while (i < s.size() && !is_space(s[i]) && s[i] != '>' && s[i] != '/') ++i;  // the tag name
    // One attribute per pass. For `<input class="a" aria-x>` the first pass yields `class` with
    // the value "a", the second yields `aria-x` without one, and the third stops at ">".
    while (i < s.size()) {
      while (i < s.size() && (is_space(s[i]) || s[i] == '/')) ++i;
      // Leaves the cursor on ">", ending this tag only; the outer loop then looks for the next
      // "<".
      if (i >= s.size() || s[i] == '>') break;
      SeenAttr a;
      while (i < s.size() && !is_space(s[i]) && s[i] != '=' && s[i] != '>' && s[i] != '/') a.name += s[i++];
      if (i < s.size() && s[i] == '=') {
        a.has_value = true;
        // The value is taken to be quoted, with the quote directly after "=". Whichever quote
        // character stands there is the one searched for, so ">", white space or the other kind of
        // quote inside the value does not end it.
        const char quote = s[++i];
        const std::size_t end = s.find(quote, i + 1);
        // The text strictly between the quotes: with the opening quote at 10 and the closing one
        // at 13, two bytes are taken from 11. Character references are kept as written, which is
        // enough for a test of emptiness.
        a.value = std::string(s.substr(i + 1, end - i - 1));
        i = end + 1;
      }
      out.push_back(std::move(a));
    }
  }
  return out;
}

// The ARIA attributes of `markup`; fails for each one written without a value.
std::set<std::string> aria_names(const std::string& markup) {
  // A set, so an attribute written by several elements appears once. Finding a name here means at
  // least one element wrote it; the value check below still runs for each occurrence.
  std::set<std::string> names;
  for (const SeenAttr& a : attributes(markup)) {
    // Tests the parsed name and not the raw markup, so a utility class such as
    // `aria-invalid:border` inside a class value is not mistaken for a state.
    if (!a.name.starts_with("aria-")) continue;
    names.insert(a.name);
    // Non-fatal, so one call reports each bad attribute and still returns the names. The fatal
    // form cannot be used in a function that returns a value.
    EXPECT_TRUE(a.has_value && !a.value.empty()) << a.name << " has no value";
  }
  return names;
}

// Menu rows shared by the dropdown and the menubar tests: `F` picks the family, so both are
// checked with the same mix of checked, unchecked and disabled rows.
template <class F>
struct MenuRows {
  template <class W>
  RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // commas between the members would split the macro's argument.
    QOVI_TRY((qovi_ui::menu::rows::Item<F>{.children = "Disabled", .disabled = true}.render(cx)));
    QOVI_TRY((qovi_ui::menu::rows::CheckboxItem<F>{.children = "Bar", .checked = true, .disabled = true}.render(cx)));
    // Left unchecked on purpose of coverage: the false state must carry a value just like the true
    // one above it.
    QOVI_TRY((qovi_ui::menu::rows::CheckboxItem<F>{.children = "Panel"}.render(cx)));
    QOVI_TRY(
        (qovi_ui::menu::rows::RadioItem<F>{.value = "a", .checked = true, .disabled = true, .children = "A"}.render(cx)));
    QOVI_TRY((qovi_ui::menu::rows::RadioItem<F>{.value = "b", .children = "B"}.render(cx)));
    return qovi_ui::menu::rows::SubTrigger<F>{.children = "More", .inset = true}.render(cx);
  }
};

// The scan reports any state without a value; the list of expected names guards against the
// opposite case, where the samples write no ARIA at all and the scan has nothing to reject.
TEST(AriaStates, TheActionAndToggleComponentsWriteEveryStateWithAValue) {
  const std::set<std::string> names = aria_names(html([](auto& cx) { return action_samples::write_all(cx); }));
  for (const char* expected : {"aria-label", "aria-pressed", "aria-checked", "aria-invalid", "aria-describedby"})
    EXPECT_TRUE(names.contains(expected)) << expected;
}

TEST(AriaStates, MenusWriteEveryStateWithAValue) {
  using Trigger = qovi_ui::dropdown_menu::DropdownMenuTrigger<>;
  using Content = qovi_ui::dropdown_menu::DropdownMenuContent<MenuRows<qovi_ui::dropdown_menu::DropdownFamily>>;
  const std::set<std::string> dropdown = aria_names(html(qovi_ui::dropdown_menu::DropdownMenu<Trigger, Content>{
      .trigger = Trigger{.children = "Open"},
      .content = Content{.children = MenuRows<qovi_ui::dropdown_menu::DropdownFamily>{}}}));
  EXPECT_TRUE(dropdown.contains("aria-checked"));
  EXPECT_TRUE(dropdown.contains("aria-expanded"));
  // A generic lambda, so it renders trigger and content into whatever context type it is given.
  // The menubar's type below has to name it through `decltype`, as a lambda's type has no name of
  // its own.
  auto menu = [](auto& c) -> RenderResult {
    QOVI_TRY(qovi_ui::menubar::MenubarTrigger<>{.children = "File"}.render(c));
    return qovi_ui::menubar::MenubarContent<MenuRows<qovi_ui::menubar::MenubarFamily>>{
        .children = MenuRows<qovi_ui::menubar::MenubarFamily>{}}
        .render(c);
  };
  const std::set<std::string> menubar = aria_names(
      html(qovi_ui::menubar::Menubar<qovi_ui::menubar::MenubarMenu<decltype(menu)>>{.children = {.children = menu}}));
  EXPECT_TRUE(menubar.contains("aria-haspopup"));
}

TEST(AriaStates, ChartsWriteTheirLabelWithAValue) {
  const std::vector<qovi_ui::chart::ChartPoint> points = {{"Mon", 3}, {"Tue", 5}};
  const std::vector<qovi_ui::chart::DonutSegment> segments = {{"A", "red", 1}, {"B", "blue", 2}};
  // The returned names are dropped here and in the next two lines, because the value check happens
  // inside `aria_names`. Only the donut chart is also required to write a particular attribute.
  aria_names(html(qovi_ui::chart::LineChart{.data = points, .show_dots = true}));
  aria_names(html(qovi_ui::chart::AreaChart{.data = points}));
  aria_names(html(qovi_ui::chart::BarChart{.data = points}));
  EXPECT_TRUE(aria_names(html(qovi_ui::chart::DonutChart{.data = segments})).contains("aria-label"));
}

// A state that is bound to a form field and true at the same time, so the controls below are
// rendered with the flag and the binding together. The field "a" is the one `registered` names.
ReactiveAttr<bool> set_and_bound() { return ReactiveAttr<bool>::bound(Binding::field("a", "invalid"), true); }

TEST(AriaStates, FormInputsWriteEveryStateWithAValue) {
  // Builds a new registration for each control that asks for one, all under the same name and
  // field.
  const auto registered = [] { return FieldRegistration{.rules = {}, .name = "a", .field = "a"}; };
  // Renders all form controls one after another into a single context, so the names gathered below
  // are the union over them, and an expected name may come from any one control.
  const auto controls = [&](auto& cx) -> RenderResult {
    QOVI_TRY((qovi_ui::input::Input{.id = "email",
                                    .required = true,
                                    .aria_label = "Email",
                                    .disabled = set_and_bound(),
                                    .aria_invalid = set_and_bound(),
                                    .registration = registered()}
                  .render(cx)));
    QOVI_TRY((qovi_ui::textarea::Textarea{.id = "msg",
                                          .disabled = set_and_bound(),
                                          .aria_invalid = set_and_bound(),
                                          .registration = registered()}
                  .render(cx)));
    QOVI_TRY((qovi_ui::select::Select{.options = {{"a", "A"}, {"b", "B", true}},
                                      .id = "fruit",
                                      .aria_label = "Fruit",
                                      .required = true,
                                      .disabled = set_and_bound(),
                                      .invalid = set_and_bound(),
                                      .registration = registered()}
                  .render(cx)));
    QOVI_TRY((qovi_ui::radio_group::RadioGroupItem{.value = "r",
                                                   .name = "r",
                                                   .id = "r1",
                                                   .checked = true,
                                                   .disabled = set_and_bound(),
                                                   .aria_invalid = set_and_bound(),
                                                   .aria_label = "R"}
                  .render(cx)));
    QOVI_TRY((qovi_ui::radio_group::RadioGroup<>{
        .name = "r", .value = "r", .required = true, .aria_label = "Group", .registration = registered()}
                  .render(cx)));
    QOVI_TRY((qovi_ui::field::Field<>{.invalid = true}.render(cx)));
    QOVI_TRY(
        (qovi_ui::field::FieldLabel{.html_for = "email", .disabled = true, .checked = true, .children = "Email"}.render(
            cx)));
    QOVI_TRY((qovi_ui::label::Label{.text = "Email", .html_for = "email"}.render(cx)));
    QOVI_TRY((qovi_ui::input_otp::InputOTPSlot{.index = 0}.render(cx)));
    return qovi_ui::input_otp::InputOTP<>{.max_length = 6, .id = "otp", .name = "otp", .aria_label = "Code", .disabled = true}
        .render(cx);
  };
  const std::set<std::string> names = aria_names(html(controls));
  for (const char* expected : {"aria-invalid", "aria-label", "aria-required"})
    EXPECT_TRUE(names.contains(expected)) << expected;
}

// Checks the scanner itself on markup with one bare state and two traps: a class value that begins
// with an ARIA name, and a ">" inside a quoted value. The macro demands exactly one non-fatal
// failure containing the given text, so missing the bare `aria-invalid` fails this test, and so
// does reporting a second attribute.
TEST(AriaStates, TheScanFindsABareState) {
  EXPECT_NONFATAL_FAILURE(aria_names(R"(<input class="aria-invalid:border" aria-invalid data-x="a>b">)"),
                          "aria-invalid has no value");
}

}  // namespace aria_states_test
