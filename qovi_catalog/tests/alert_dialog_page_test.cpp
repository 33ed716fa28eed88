// The Alert Dialog page body: two closed confirmation dialogs, written in full.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "qovi_catalog/src/pages/alert_dialog.hpp"
#include "qovi_catalog/tests/component_page_markup.hpp"
#include "qovi_catalog/tests/overlay_page_markup.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"
#include "qovi_ui/src/components/alert_dialog/alert_dialog.hpp"
#include "qovi_ui/src/components/dialog/dialog.hpp"

namespace alert_dialog_page_test {

using namespace qovi_catalog_test::page_test;

// The escape context is a parameter so that the function itself can be handed to the check that
// compares contexts; the default serves plain calls.
std::string page(EscapeContext escape = EscapeContext::Text) {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::alert_dialog::content(cx); }, escape);
}

// The test fills these seven fields by position. They share one type, so swapping two strings
// still compiles and shows up only as a failed comparison.
struct Section {
  std::string_view heading, text, id, trigger, title, description, confirm;
};

// One section: its heading and text, the card and row, the whole alert dialog as the
// components write it, the closings.
std::string section(const Section& s) {
  using namespace qovi_ui::alert_dialog;
  using overlay_page::Markup;
  // The expected dialog is built from the inside out: title and description are rendered to
  // strings, joined, and wrapped in Markup so that the header takes them as finished HTML and not
  // as text to escape.
  const std::string header =
      html(AlertDialogHeader<Markup>{.children = Markup{html(AlertDialogTitle<>{.children = s.title}) +
                                                        html(AlertDialogDescription<>{.children = s.description})}});
  // Cancel comes before the action, and its label is the same in both dialogs, so only the confirm
  // text is a field of Section.
  const std::string footer =
      html(AlertDialogFooter<Markup>{.children = Markup{html(AlertDialogCancel<>{.children = "Cancel"}) +
                                                        html(AlertDialogAction<>{.children = s.confirm})}});
  // Both sides of the comparison use the same components. The equality therefore checks texts,
  // order, ids and framing, but would not notice a change in a component's own markup.
  const std::string dialog = html(AlertDialog<qovi_ui::dialog::DialogTrigger<>, AlertDialogContent<Markup>>{
      .trigger = {.children = s.trigger}, .content = {.children = Markup{header + footer}}, .id = s.id});
  return component_page::section_start(s.heading, s.text) +
         R"(<div class="bg-card border border-border rounded-lg p-6"><div class="flex items-center gap-4">)" + dialog +
         "</div></div></section>";
}

TEST(AlertDialogPage, WritesTheTwoClosedConfirmationDialogsInFull) {
  // The closing div at the end matches the outer one that body_start leaves open.
  const std::string expected =
      component_page::body_start("Alert Dialog",
                                 "A modal dialog that interrupts the user with important content and expects a response.") +
      section(
          {"Basic", "A simple alert dialog for confirming an action.", "basic-alert", "Show Dialog",
           "Are you absolutely sure?",
           "This action cannot be undone. This will permanently delete your account and remove your data from our servers.",
           "Continue"}) +
      section(
          {"Destructive", "An alert dialog for confirming a destructive action like deleting data.",
           "destructive-alert", "Delete Account", "Delete Account",
           "Are you sure you want to delete your account? All of your data will be permanently removed. This action cannot be undone.",
           "Yes, delete account"}) +
      "</div>";
  const std::string body = page();
  EXPECT_EQ(body, expected);
  // These counts do not depend on the components, so they would fail if dialogs began to be
  // written open, which the equality above could not show. Each dialog has two closed states,
  // giving 2 x 2 = 4.
  EXPECT_EQ(count(body, "data-alert-dialog-root=\"\""), 2u);
  EXPECT_EQ(count(body, R"(data-state="closed")"), 4u);  // every root and portal, nothing open
}

// Hands over the function and not a rendered string, so the helper can render again for each
// context it compares.
TEST(AlertDialogPage, SameBytesInEveryEscapeContextAndEveryRender) {
  overlay_page::expect_same_bytes_in_every_escape_mode(page);
}

TEST(AlertDialogPage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("alert_dialog", &qovi_catalog::pages::alert_dialog::render);
}

}  // namespace alert_dialog_page_test
