// The Dialog page body: five closed dialogs, the profile form and the corner close buttons.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/dialog.hpp"
#include "qovi_catalog/tests/component_page_markup.hpp"
#include "qovi_catalog/tests/overlay_page_markup.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"
#include "qovi_ui/src/components/dialog/dialog.hpp"

namespace dialog_page_test {

using namespace qovi_catalog_test::page_test;

// Renders only the page's content function, through a generic lambda that takes whatever context
// type the html helper passes in. The escape context is a parameter because one test below hands
// this function itself to a helper that varies the context. The other tests call it with no
// argument and get Text.
std::string page(EscapeContext escape = EscapeContext::Text) {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::dialog::content(cx); }, escape);
}

using qovi_ui::dialog::DialogSize;

// The corner close button, as an empty panel writes it.
std::string corner_close() { return overlay_page::close_button(html(qovi_ui::dialog::DialogContent<>{})); }

// A footer button that closes the dialog: the button in the close wrapper.
std::string closing(const std::string& button) {
  // The button arrives as finished HTML, so it goes in as Markup rather than as plain text. The
  // result is the wrapper span with the button inside it, the shape counted further down.
  return html(qovi_ui::dialog::DialogClose<overlay_page::Markup>{.children = overlay_page::Markup{button}});
}

// One row of expectations, filled by position in the test below, so the order of the fields
// matters. Several neighbours share a type: swapping id with trigger, or title with description,
// would still compile. The string_view fields point at string literals, while body and footer own
// text that is put together at run time.
struct Expected {
  std::string_view id, trigger;
  DialogSize size;
  bool show_close;
  std::string_view title, description;
  std::string body, footer;
};

// The root, trigger, portal and panel as the components write them, around the page's
// header texts, body and footer buttons.
std::string dialog(const Expected& e) {
  using namespace qovi_ui::dialog;
  using overlay_page::Markup;
  // Title and description are rendered first and joined, then handed to the header as one child.
  // Building from the inside out lets the real components supply their own tags and classes.
  const std::string header =
      html(DialogHeader<Markup>{.children = Markup{html(DialogTitle<>{.children = e.title}) +
                                                   html(DialogDescription<>{.children = e.description})}});
  // An empty body adds nothing, so the header is then followed directly by the footer. Four of the
  // five dialogs use that form; only the profile dialog passes a body.
  const std::string panel = header + e.body + html(DialogFooter<Markup>{.children = Markup{e.footer}});
  return html(Dialog<DialogTrigger<>, DialogContent<Markup>>{.trigger = DialogTrigger<>{.children = e.trigger},
                                                             .content = DialogContent<Markup>{.size = e.size,
                                                                                              .show_close = e.show_close,
                                                                                              .children = Markup{panel}},
                                                             .id = e.id});
}

// Assembles the whole page from component output and literal text, then compares it in a single
// step. A change to a component's own markup moves both sides together, while a change to the
// page's texts, order or nesting shows up as a difference.
TEST(DialogPage, WritesTheFiveClosedDialogsInFull) {
  // This div is left open on purpose. The closing tags after each dialog end it together with its
  // section, so a new card needs its own closing pair.
  const std::string card = R"(<div class="bg-card border border-border rounded-lg p-6">)";
  const std::string close = closing(overlay_page::outline("Close"));
  const std::string cancel = closing(overlay_page::outline("Cancel"));
  // The form is spelled out by hand because the page writes these elements itself. It has two rows
  // of label and input, and the inputs end in a plain angle bracket, which the count of
  // self-closing tags in the next test relies on.
  const std::string form =
      R"(<div class="grid gap-4 py-4"><div class="grid grid-cols-4 items-center gap-4"><label class="text-right text-sm font-medium text-foreground">Name</label><input type="text" class="col-span-3 h-9 px-3 py-1 border border-input rounded-md bg-background text-foreground" placeholder="Maria Lopez"></div><div class="grid grid-cols-4 items-center gap-4"><label class="text-right text-sm font-medium text-foreground">Username</label><input type="text" class="col-span-3 h-9 px-3 py-1 border border-input rounded-md bg-background text-foreground" placeholder="@marialopez"></div></div>)";
  // Pieces follow page order: heading, then three sections. The Sizes section has a second wrapper
  // div inside its card, so it ends with one more closing div than the other two. The very last
  // closing div ends the element opened by body_start.
  const std::string expected =
      component_page::body_start(
          "Dialog",
          "A modal overlay that requires user interaction, commonly used for confirmations, forms, and focused tasks.") +
      component_page::section_start(
          "Basic Dialog",
          "A dialog with a trigger button, header with title and description, and a footer with cancel and save buttons.") +
      card +
      dialog({"basic-dialog", "Edit Profile", DialogSize::Md, true, "Edit Profile",
              "Make changes to your profile here. Click save when you're done.", form,
              cancel + overlay_page::solid("Save Changes")}) +
      "</div></section>" +
      component_page::section_start("Sizes", "Dialogs support multiple size variants to fit different content needs.") +
      card + R"(<div class="flex flex-wrap gap-4">)" +
      dialog({"size-sm-dialog", "Small", DialogSize::Sm, true, "Small Dialog",
              "This dialog uses the Sm size variant (max-w-sm).", "", close}) +
      dialog({"size-md-dialog", "Medium (default)", DialogSize::Md, true, "Medium Dialog",
              "This dialog uses the Md size variant (max-w-lg). This is the default size.", "", close}) +
      dialog({"size-lg-dialog", "Large", DialogSize::Lg, true, "Large Dialog",
              "This dialog uses the Lg size variant (max-w-2xl). Use this for dialogs with more content.", "", close}) +
      "</div></div></section>" +
      component_page::section_start(
          "Without Close Button",
          "Dialogs can hide the default close (X) button by setting show_close to false. Users must use the provided action buttons to dismiss.") +
      card +
      dialog({"no-close-dialog", "Open Dialog", DialogSize::Md, false, "Confirm Action",
              "This dialog has no close button in the top-right corner. Use the buttons below to dismiss it.", "",
              cancel + closing(overlay_page::solid("Confirm"))}) +
      "</div></section></div>";
  EXPECT_EQ(page(), expected);
}

// Counts markers across the rendered page instead of comparing it whole, so a failure here points
// to the rule that broke: which dialogs have a corner button, and which footer buttons close.
TEST(DialogPage, FourCornerCloseButtonsAndOnlyTheSaveButtonLeavesItOpen) {
  const std::string body = page();
  const std::string close = corner_close();
  // Five dialogs, less the one with show_close false, give 4. This line counts the complete button
  // and the next counts just its opening, so equal totals mean that no corner button differs from
  // the one an empty panel writes.
  EXPECT_EQ(count(body, close), 4u);
  EXPECT_EQ(count(body, R"(<button type="button" data-dialog-close="")"), 4u);
  // The closing buttons are wrapped; "Save Changes" is the only footer button outside a wrapper.
  EXPECT_EQ(count(body, R"(<span data-dialog-close=""><button type="button")"), 6u);
  // Six wrapped buttons were counted above: Cancel in the profile dialog, Close in the three size
  // dialogs, then Cancel and Confirm in the last. Save Changes follows Cancel's closing span with
  // no span of its own, which is the sequence looked for here.
  EXPECT_THAT(body, HasSubstr(R"(</span><button type="button" class=")"));
  // Collects the ids in document order, so the comparison covers their order as well as their
  // values, and a repeated id would fail it too.
  const std::vector<std::string> ids = qovi_test::values_between(body, R"(data-dialog-id=")", R"(")");
  EXPECT_EQ(ids, (std::vector<std::string>{"basic-dialog", "size-sm-dialog", "size-md-dialog", "size-lg-dialog",
                                           "no-close-dialog"}));
  // The no-close dialog ends with its footer, straight into the box, portal and root closings.
  const std::size_t last = body.rfind(R"(data-dialog-id="no-close-dialog")");
  // Has to stop the test on failure. A search starting at npos finds nothing, so the next check
  // would pass without having looked at the dialog.
  ASSERT_NE(last, std::string::npos);
  // The no-close dialog is the last on the page, so searching from its id to the end covers its
  // panel and no other. If a dialog with a corner button were added after it, this check would
  // fail.
  EXPECT_EQ(body.find(close, last), std::string::npos);
  // The profile form's inputs have no end tag and no closing slash.
  EXPECT_EQ(count(body, "</input>"), 0u);
  // Four corner buttons with two self-closing lines each make 8. The inputs of the profile form
  // would raise the total if they were written with a slash.
  EXPECT_EQ(count(body, "/>"), 4u * 2u);  // only the X icons' two lines
}

TEST(DialogPage, SameBytesInEveryEscapeContextAndEveryRender) {
  // Passes the function, not its result, because the helper has to render the page again for each
  // context. That is why page takes the escape context as its parameter.
  overlay_page::expect_same_bytes_in_every_escape_mode(page);
}

TEST(DialogPage, GenericChecks) {
  // Hands over the page's render function, whereas the tests above go through content and see just
  // the body.
  qovi_catalog_test::expect_generic_page_checks("dialog", &qovi_catalog::pages::dialog::render);
}

}  // namespace dialog_page_test
