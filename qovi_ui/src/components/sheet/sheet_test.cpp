// The sheet: a whole sheet against its markup, each side's data-side and classes, the
// caller's class, the close button, the parts and escaping.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_core/src/error.hpp"
#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/components/sheet/sheet.hpp"
#include "qovi_ui/tests/overlay_class_texts.hpp"
#include "qovi_ui/tests/overlay_test_support.hpp"

namespace sheet_test {

using namespace qovi_ui::sheet;
using namespace qovi_test::names;
namespace texts = overlay_class_texts;
using overlay_test::cls;
using overlay_test::kCloseRest;
using overlay_test::kDialogPortal;
using overlay_test::kHostile;
using overlay_test::kHostileAttr;
using overlay_test::kHostileText;
using overlay_test::kModalAttrs;

// The corner button as the sheet writes it after its children. cls supplies the whole class
// attribute with its leading space, and kCloseRest carries on from there to finish the button.
const std::string kCloseButton =
    R"(<button type="button" data-dialog-close="")" + cls(texts::kSheetClose) + std::string(kCloseRest);

// Builds the panel's opening tag only. Callers append the children, the close button if expected,
// and then the closing tags: "</div></div>" ends the panel and the portal, and a third "</div>"
// ends the root when a whole sheet is compared. The user class goes last, after the side's
// classes.
std::string panel(std::string_view side, std::string_view side_class, std::string_view user = {}) {
  return R"(<div data-sheet-content="" data-side=")" + std::string(side) + R"(")" +
         cls(texts::kSheetPanel, side_class, user) + std::string(kModalAttrs);
}

// Neither side nor show_close is set here, so the expected markup also pins their defaults: the
// right edge and a corner close button.
TEST(Sheet, WholeSheetWithHeaderFooterAndCloseButton) {
  auto body = [](auto& cx) -> RenderResult {
    // Children can be a callable that writes into the context it receives. A closure type has no
    // name, hence the decltype in each part's template argument.
    auto heading = [](auto& c) -> RenderResult {
      QOVI_TRY(SheetTitle<>{.children = "Edit profile"}.render(c));
      return SheetDescription<>{.children = "Save when you're done."}.render(c);
    };
    QOVI_TRY(SheetHeader<decltype(heading)>{.children = heading}.render(cx));
    using Close = SheetClose<qovi_ui::button::Button<>>;
    return SheetFooter<Close>{.children = Close{.children = qovi_ui::button::Button<>{.children = "Save"}}}.render(cx);
  };
  using Content = SheetContent<decltype(body)>;
  const Sheet<SheetTrigger<>, Content> sheet{.trigger = SheetTrigger<>{.children = "Open"},
                                             .content = Content{.children = body},
                                             .id = "profile"};
  // The footer's button is rendered through html instead of being spelled out, so a change to the
  // button's own classes does not break this test; only its place inside the closing span is
  // checked.
  EXPECT_EQ(html(sheet), R"(<div data-dialog-root="" data-state="closed" data-dialog-id="profile">)"
                         R"(<button type="button" data-dialog-trigger="" aria-haspopup="dialog")" +
                             cls(texts::kTrigger) + ">Open</button>" + kDialogPortal +
                             panel("right", texts::kSheetRight) + R"(<div data-slot="sheet-header")" +
                             cls(texts::kSheetHeader) + ">" + R"(<h2 data-slot="sheet-title")" +
                             cls(texts::kSheetTitle) + ">Edit profile</h2>" + R"(<p data-slot="sheet-description")" +
                             cls(texts::kSheetDescription) + ">Save when you're done.</p></div>" +
                             R"(<div data-slot="sheet-footer")" + cls(texts::kSheetFooter) +
                             R"(><span data-dialog-close="">)" + html(qovi_ui::button::Button<>{.children = "Save"}) +
                             "</span></div>" + kCloseButton + "</div></div></div>");
}

// Without a trigger or content only the root is written, with no empty button or portal. An absent
// id drops data-dialog-id, but an empty one still writes it as "".
TEST(Sheet, RootWritesOnlyWhatIsGiven) {
  EXPECT_EQ(html(Sheet<>{}), R"(<div data-dialog-root="" data-state="closed"></div>)");
  EXPECT_EQ(html(Sheet<>{.id = ""}), R"(<div data-dialog-root="" data-state="closed" data-dialog-id=""></div>)");
  EXPECT_EQ(html(Sheet<>{.id = kHostile}), R"(<div data-dialog-root="" data-state="closed" data-dialog-id=")" +
                                               std::string(kHostileAttr) + R"("></div>)");
}

TEST(Sheet, EachSideAndTheCallerClass) {
  struct Case {
    SheetSide side;
    std::optional<std::string_view> user;
    // want_user is kept apart from user because the two can differ: the Bottom case passes an
    // engaged empty class and expects nothing to be added.
    std::string_view word, side_class, want_user;
  };
  const Case cases[] = {
      {SheetSide::Top, std::nullopt, "top", texts::kSheetTop, ""},
      {SheetSide::Right, "sm:max-w-lg", "right", texts::kSheetRight, "sm:max-w-lg"},
      {SheetSide::Bottom, "", "bottom", texts::kSheetBottom, ""},
      {SheetSide::Left, std::nullopt, "left", texts::kSheetLeft, ""},
  };
  for (const Case& c : cases) {
    // Turning the close button off leaves the panel empty, so the closing tags follow the opening
    // tag directly and a mismatch can only come from the portal, the side or the classes.
    EXPECT_EQ(html(SheetContent<>{.side = c.side, .class_ = c.user, .show_close = false}),
              kDialogPortal + panel(c.word, c.side_class, c.want_user) + "</div></div>")
        << c.word;
  }
}

// The button comes after the children and does not depend on them: the first case has no children
// but keeps it, the second has text and drops it. Plain string children are escaped, so "a & b"
// becomes "a &amp; b".
TEST(Sheet, ChildrenThenCloseButton) {
  EXPECT_EQ(html(SheetContent<>{}), kDialogPortal + panel("right", texts::kSheetRight) + kCloseButton + "</div></div>");
  EXPECT_EQ(html(SheetContent<>{.show_close = false, .children = "a & b"}),
            kDialogPortal + panel("right", texts::kSheetRight) + "a &amp; b</div></div>");
}

// The close wrapper treats its class differently from the panel: an empty class still writes
// class="", and only an absent one leaves the attribute out. The trigger instead appends the
// caller's class to its own.
TEST(Sheet, PartsClassesAndEscaping) {
  struct Case {
    const char* what;
    std::string got;
    std::string want;
  };
  // Every got is rendered while this array is being built, before the first comparison runs.
  const Case cases[] = {
      {"title without text", html(SheetTitle<>{}), R"(<h2 data-slot="sheet-title")" + cls(texts::kSheetTitle) + "></h2>"},
      {"title with markup", html(SheetTitle<>{.children = "A < B & C"}),
       R"(<h2 data-slot="sheet-title")" + cls(texts::kSheetTitle) + ">A &lt; B &amp; C</h2>"},
      {"hostile description", html(SheetDescription<>{.children = kHostile}),
       R"(<p data-slot="sheet-description")" + cls(texts::kSheetDescription) + ">" + std::string(kHostileText) + "</p>"},
      {"trigger with class", html(SheetTrigger<>{.class_ = "w-full"}),
       R"(<button type="button" data-dialog-trigger="" aria-haspopup="dialog")" + cls(texts::kTrigger, "w-full") +
           "></button>"},
      {"close without class", html(SheetClose<>{.children = "x"}), R"(<span data-dialog-close="">x</span>)"},
      {"close with empty class", html(SheetClose<>{.class_ = ""}), R"(<span data-dialog-close="" class=""></span>)"},
      {"close with hostile class", html(SheetClose<>{.class_ = kHostile}),
       R"(<span data-dialog-close="" class=")" + std::string(kHostileAttr) + R"("></span>)"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// A sheet and its parts deduce their types from their designated initialisers and write what
// the same sheet with the types named writes.
TEST(SheetDeduction, EveryPartDeducesFromItsInitialisers) {
  using qovi_ui::Seq;
  // No template argument is written here. Sheet, SheetTrigger and the other text parts are alias
  // templates, so deduction has to work through the aliases as well as for SheetContent itself.
  const auto sheet =
      Sheet{.trigger = SheetTrigger{.children = "Open"},
            .content = SheetContent{.side = SheetSide::Left,
                                    .children = Seq{SheetHeader{.children = SheetTitle{.children = "T"}},
                                                    SheetClose{.children = SheetDescription{.children = "D"}}}}};
  using Body = Seq<SheetHeader<SheetTitle<const char*>>, SheetClose<SheetDescription<const char*>>>;
  using Named = Sheet<SheetTrigger<const char*>, SheetContent<Body>>;
  // String literals deduce const char*, not the std::string_view that the parts default to. The
  // const is needed because decltype of a const variable keeps it.
  static_assert(std::is_same_v<decltype(sheet), const Named>);
  const Named named{.trigger = SheetTrigger<const char*>{.children = "Open"},
                    .content =
                        SheetContent<Body>{.side = SheetSide::Left,
                                           .children =
                                               Body{SheetHeader<SheetTitle<const char*>>{.children = {.children = "T"}},
                                                    SheetClose<SheetDescription<const char*>>{
                                                        .children = SheetDescription<const char*>{.children = "D"}}}}};
  // Equal types alone would not show that each value reached its place, so the markup is compared
  // too.
  EXPECT_EQ(html(sheet), html(named));
  // The left side holds a default std::string_view and the right a deduced const char* to "", so
  // both kinds of empty text must write the same panel.
  EXPECT_EQ(html(SheetContent<>{.show_close = false}), html(SheetContent{.show_close = false, .children = ""}));
}

}  // namespace sheet_test
