// The alert dialog: a whole confirmation against its markup, both root hooks, the fixed
// panel without a close button, the two footer buttons and escaping.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_core/src/error.hpp"
#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/components/alert_dialog/alert_dialog.hpp"
#include "qovi_ui/tests/overlay_class_texts.hpp"
#include "qovi_ui/tests/overlay_test_support.hpp"

namespace alert_dialog_test {

using namespace qovi_ui::alert_dialog;
using qovi_ui::dialog::DialogTrigger;
using namespace qovi_test::names;
namespace texts = overlay_class_texts;
using overlay_test::cls;
using overlay_test::kDialogPortal;
using overlay_test::kHostile;
using overlay_test::kHostileAttr;
using overlay_test::kHostileText;

// Renders one complete confirmation and compares every byte, so the order of parts, the attributes
// and the nesting are all pinned together. The children are lambdas that write their parts into
// the context they are handed, which lets parts of different types sit in one panel.
TEST(AlertDialog, WholeConfirmation) {
  // The lambdas take auto& because the context's type is chosen by whoever renders. Each returns a
  // RenderResult, and QOVI_TRY leaves early when a part fails, so the later parts are not written.
  auto body = [](auto& cx) -> RenderResult {
    auto heading = [](auto& c) -> RenderResult {
      QOVI_TRY(AlertDialogTitle<>{.children = "Are you absolutely sure?"}.render(c));
      return AlertDialogDescription<>{.children = "This action cannot be undone."}.render(c);
    };
    // The cancel is written before the action, and the expected markup depends on that order.
    auto buttons = [](auto& c) -> RenderResult {
      QOVI_TRY(AlertDialogCancel<>{.children = "Cancel"}.render(c));
      return AlertDialogAction<>{.children = "Continue"}.render(c);
    };
    // A lambda's type has no name, so decltype supplies it as the template argument of the header,
    // the footer and the content.
    QOVI_TRY(AlertDialogHeader<decltype(heading)>{.children = heading}.render(cx));
    return AlertDialogFooter<decltype(buttons)>{.children = buttons}.render(cx);
  };
  using Content = AlertDialogContent<decltype(body)>;
  // The dialog is const, so it is rendered without being moved from. The stored lambda can still
  // be called, since its call operator is const by default.
  const AlertDialog<DialogTrigger<>, Content> alert{.trigger = {.children = "Show Dialog"},
                                                    .content = {.children = body},
                                                    .id = "confirm"};
  // Both footer buttons carry data-dialog-close and differ only in class and text. The last three
  // closing tags belong to the panel and the portal, written by AlertDialogContent, and to the
  // root, written by AlertDialog.
  EXPECT_EQ(html(alert),
            R"(<div data-alert-dialog-root="" data-dialog-root="" data-state="closed" data-dialog-id="confirm">)"
            R"(<button type="button" data-dialog-trigger="" aria-haspopup="dialog")" +
                cls(texts::kTrigger) + ">Show Dialog</button>" + kDialogPortal + R"(<div data-dialog-content="")" +
                cls(texts::kDialogPanel, "max-w-lg") + R"( role="alertdialog" aria-modal="true" tabindex="-1">)" +
                R"(<div class=")" + std::string(texts::kDialogHeader) + R"(">)" + R"(<h2 data-dialog-title="")" +
                cls(texts::kDialogTitle) + ">Are you absolutely sure?</h2>" + R"(<p data-dialog-description="")" +
                cls(texts::kDialogDescription) + ">This action cannot be undone.</p></div>" + R"(<div class=")" +
                std::string(texts::kDialogFooter) + R"(">)" + R"(<button type="button" data-dialog-close="")" +
                cls(texts::kAlertCancel) + ">Cancel</button>" + R"(<button type="button" data-dialog-close="")" +
                cls(texts::kAlertAction) + ">Continue</button></div>" + "</div></div></div>");
}

// Trigger and content are left at their defaults, yet both are still written: a button without
// text and a panel without children. The id is an attribute value, so it is compared with
// kHostileAttr, not with the element-text form kHostileText used for the title below.
TEST(AlertDialog, RootEscapesTheIdAndPanelHasNoCloseButton) {
  EXPECT_EQ(html(AlertDialog<DialogTrigger<>, AlertDialogContent<>>{.id = kHostile}),
            R"(<div data-alert-dialog-root="" data-dialog-root="" data-state="closed" data-dialog-id=")" +
                std::string(kHostileAttr) + R"(">)" +
                R"(<button type="button" data-dialog-trigger="" aria-haspopup="dialog")" + cls(texts::kTrigger) +
                "></button>" + kDialogPortal + R"(<div data-dialog-content="")" + cls(texts::kDialogPanel, "max-w-lg") +
                R"( role="alertdialog" aria-modal="true" tabindex="-1"></div></div></div>)");
  // The class sr-only, Tailwind's for text meant only for screen readers, is taken here as the
  // sign of a corner close button.
  EXPECT_THAT(html(AlertDialogContent<>{.children = "x"}), Not(HasSubstr("sr-only")));
}

// Checks single parts outside a dialog, since each one renders alone. An extra class follows the
// part's own classes, an empty one adds nothing, and text is escaped: "a < b & c" comes out as "a
// &lt; b &amp; c".
TEST(AlertDialog, ButtonsAndTextsClassesAndEscaping) {
  // got and want own their strings, so the rendered results outlive the expressions that built
  // them.
  struct Case {
    const char* what;
    std::string got;
    std::string want;
  };
  // The cancel and the action open with the same tag and hook, so only the class text that follows
  // tells them apart.
  const std::string close_button = R"(<button type="button" data-dialog-close="")";
  const Case cases[] = {
      {"action with class", html(AlertDialogAction<>{.class_ = "w-full", .children = "Delete"}),
       close_button + cls(texts::kAlertAction, "w-full") + ">Delete</button>"},
      {"action with empty class", html(AlertDialogAction<>{.class_ = ""}),
       close_button + cls(texts::kAlertAction) + "></button>"},
      {"cancel without text", html(AlertDialogCancel<>{}), close_button + cls(texts::kAlertCancel) + "></button>"},
      {"cancel with markup", html(AlertDialogCancel<>{.children = "a < b & c"}),
       close_button + cls(texts::kAlertCancel) + ">a &lt; b &amp; c</button>"},
      {"hostile title", html(AlertDialogTitle<>{.class_ = "mt-1", .children = kHostile}),
       R"(<h2 data-dialog-title="")" + cls(texts::kDialogTitle, "mt-1") + ">" + std::string(kHostileText) + "</h2>"},
      {"description", html(AlertDialogDescription<>{.children = "d"}),
       R"(<p data-dialog-description="")" + cls(texts::kDialogDescription) + ">d</p>"},
  };
  // EXPECT lets the loop go on after a mismatch, so one run reports every failing case, each named
  // by its what.
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

}  // namespace alert_dialog_test
