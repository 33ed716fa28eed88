// The dialog family: a whole dialog against its markup, the panel's sizes and classes, the
// parts, the close wrapper around a button, escaping and the size recipe.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/html_node.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/components/dialog/dialog.hpp"
#include "qovi_ui/src/components/dialog/recipe.hpp"
#include "qovi_ui/tests/overlay_class_texts.hpp"
#include "qovi_ui/tests/overlay_test_support.hpp"

namespace dialog_test {

using namespace qovi_ui::dialog;
using namespace qovi_test::names;
namespace texts = overlay_class_texts;
using overlay_test::cls;
using overlay_test::kCloseRest;
using overlay_test::kDialogPortal;
using overlay_test::kHostile;
using overlay_test::kHostileAttr;
using overlay_test::kHostileText;
using overlay_test::kModalAttrs;

// Expected markup of the corner close button, complete with its own end tag. It follows the
// children inside the panel, so the expectations put the closing tags of the panel and the portal
// after it.
const std::string kCloseButton = R"(<button type="button" data-dialog-close="")" +
                                 cls(texts::kDialogCloseFirst, texts::kDialogCloseSecond) + std::string(kCloseRest);

// Builds only the opening of the panel and leaves its element open, so each caller appends the
// closing tags: two for a `DialogContent` alone (panel, portal) and a third when a root surrounds
// it. The class order is fixed as base, size, caller: for `Md` with "p-8" the pieces are
// `kDialogPanel`, `kDialogMd`, "p-8". An empty `user` stands for no caller class.
std::string panel(std::string_view size_class, std::string_view user = {}) {
  return R"(<div data-dialog-content="")" + cls(texts::kDialogPanel, size_class, user) + std::string(kModalAttrs);
}

// Neither an id nor a size is given here, so the expected root carries no data-dialog-id and the
// panel has the `Md` width class.
TEST(Dialog, WholeDialogWithTriggerHeaderAndCloseButton) {
  // Children can be callables that write into the context they are handed. The `auto&` parameter
  // lets the lambda accept whichever context type `html` renders with.
  auto body = [](auto& cx) -> RenderResult {
    auto heading = [](auto& c) -> RenderResult {
      QOVI_TRY(DialogTitle<>{.children = "Edit profile"}.render(c));
      return DialogDescription<>{.children = "Make changes to your profile here."}.render(c);
    };
    // Each lambda has its own unnamed type, so the template argument has to be taken with
    // `decltype`. The same holds for `Content` below.
    return DialogHeader<decltype(heading)>{.children = heading}.render(cx);
  };
  using Content = DialogContent<decltype(body)>;
  const Dialog<DialogTrigger<>, Content> dialog{.trigger = DialogTrigger<>{.children = "Edit Profile"},
                                                .content = Content{.children = body}};
  // Adjacent literals are joined before any `+` is applied, and each `+` needs a `std::string` on
  // one side. That is why `kDialogHeader` is wrapped in `std::string`. The three closing tags at
  // the end belong to the panel, the portal and the root.
  EXPECT_EQ(html(dialog), R"(<div data-dialog-root="" data-state="closed">)"
                          R"(<button type="button" data-dialog-trigger="" aria-haspopup="dialog")" +
                              cls(texts::kTrigger) + ">Edit Profile</button>" + kDialogPortal +
                              panel(texts::kDialogMd) + R"(<div class=")" + std::string(texts::kDialogHeader) +
                              R"(">)" + R"(<h2 data-dialog-title="")" + cls(texts::kDialogTitle) + ">Edit profile</h2>" +
                              R"(<p data-dialog-description="")" + cls(texts::kDialogDescription) +
                              ">Make changes to your profile here.</p></div>" + kCloseButton + "</div></div></div>");
}

TEST(Dialog, RootWritesOnlyWhatIsGiven) {
  EXPECT_EQ(html(Dialog<>{}), R"(<div data-dialog-root="" data-state="closed"></div>)");
  // An id that is set but empty still writes the attribute, as data-dialog-id="", while the unset
  // id above writes nothing. The optional's state decides this, not the text's length.
  EXPECT_EQ(html(Dialog<>{.id = ""}), R"(<div data-dialog-root="" data-state="closed" data-dialog-id=""></div>)");
  EXPECT_EQ(html(Dialog<>{.id = kHostile}), R"(<div data-dialog-root="" data-state="closed" data-dialog-id=")" +
                                                std::string(kHostileAttr) + R"("></div>)");
  // A trigger counts as given even when all its members are defaults: the button is written with
  // no text in it. Leaving out the trigger itself, as above, writes no button.
  EXPECT_EQ(html(Dialog<>{.trigger = DialogTrigger<>{}}),
            R"(<div data-dialog-root="" data-state="closed"><button type="button" data-dialog-trigger="" aria-haspopup="dialog")" +
                cls(texts::kTrigger) + "></button></div>");
  // With the close button off and no children, the panel's opening is followed directly by the
  // three closing tags.
  EXPECT_EQ(html(Dialog<>{.content = DialogContent<>{.show_close = false}}),
            R"(<div data-dialog-root="" data-state="closed">)" + kDialogPortal + panel(texts::kDialogMd) +
                "</div></div></div>");
}

// An unset size must give the same class as `Md`, and an empty caller class the same class list as
// an absent one. `want_user` is therefore "" both for `std::nullopt` and for "".
TEST(Dialog, PanelSizeClassThenCallerClass) {
  struct Case {
    std::optional<DialogSize> size;
    std::optional<std::string_view> user;
    std::string_view size_class;
    std::string_view want_user;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, texts::kDialogMd, ""},         {std::nullopt, "", texts::kDialogMd, ""},
      {DialogSize::Sm, std::nullopt, texts::kDialogSm, ""},       {DialogSize::Md, "p-8", texts::kDialogMd, "p-8"},
      {DialogSize::Lg, std::nullopt, texts::kDialogLg, ""},       {DialogSize::Xl, std::nullopt, texts::kDialogXl, ""},
      {DialogSize::Full, "w-full", texts::kDialogFull, "w-full"},
  };
  for (const Case& c : cases) {
    // The close button is turned off so that the expected text holds only the portal, the panel
    // and two closing tags. The size and caller class are streamed to show which row failed.
    EXPECT_EQ(html(DialogContent<>{.size = c.size, .show_close = false, .class_ = c.user}),
              kDialogPortal + panel(c.size_class, c.want_user) + "</div></div>")
        << c.size_class << " / " << c.want_user;
  }
}

TEST(Dialog, ContentChildrenThenCloseButton) {
  // The close button is on by default and is written even when there are no children.
  EXPECT_EQ(html(DialogContent<>{}), kDialogPortal + panel(texts::kDialogMd) + kCloseButton + "</div></div>");
  // Plain text children are escaped: "Body <1>" comes out as "Body &lt;1&gt;".
  EXPECT_EQ(html(DialogContent<>{.show_close = false, .children = "Body <1>"}),
            kDialogPortal + panel(texts::kDialogMd) + "Body &lt;1&gt;</div></div>");
  // A static markup node renders once, consumed.
  auto node = qovi_core::shared::optimized_html<qovi_core::shared::ByteBuf>(
      [](qovi_core::web::WebContext<qovi_core::shared::ByteBuf>& cx) -> RenderResult {
        // `chunk` writes its text as it stands, so the paragraph tags arrive unescaped, unlike the
        // string child above.
        cx.chunk("<p>node</p>");
        return {};
      });
  qovi_core::shared::ByteBuf out;
  qovi_core::web::WebContext<qovi_core::shared::ByteBuf> cx(out);
  // The node is moved into a temporary `DialogContent`, and calling `render` on that temporary
  // lets the child be consumed. `node` must not be used afterwards. The node's callable accepts
  // only a `ByteBuf` context, hence the local buffer and context. If rendering fails, the
  // assertion ends the test before the output is compared.
  ASSERT_TRUE((DialogContent<decltype(node)>{.children = std::move(node)}.render(cx).ok()));
  EXPECT_EQ(out.to_vec().str(), kDialogPortal + panel(texts::kDialogMd) + "<p>node</p>" + kCloseButton + "</div></div>");
}

TEST(Dialog, TextPartsEscapeTextAndAppendCallerClass) {
  struct Case {
    const char* what;
    std::string got;
    std::string want;
  };
  // Every row is rendered while the table is being built, so the loop below only compares finished
  // strings. In the markup row, "A < B & C" must become "A &lt; B &amp; C".
  const Case cases[] = {
      {"title without text", html(DialogTitle<>{}), R"(<h2 data-dialog-title="")" + cls(texts::kDialogTitle) + "></h2>"},
      {"title with empty text", html(DialogTitle<>{.children = ""}),
       R"(<h2 data-dialog-title="")" + cls(texts::kDialogTitle) + "></h2>"},
      {"title with markup", html(DialogTitle<>{.children = "A < B & C"}),
       R"(<h2 data-dialog-title="")" + cls(texts::kDialogTitle) + ">A &lt; B &amp; C</h2>"},
      {"hostile description", html(DialogDescription<>{.children = kHostile}),
       R"(<p data-dialog-description="")" + cls(texts::kDialogDescription) + ">" + std::string(kHostileText) + "</p>"},
      {"trigger with class", html(DialogTrigger<>{.class_ = "w-full", .children = "Open"}),
       R"(<button type="button" data-dialog-trigger="" aria-haspopup="dialog")" + cls(texts::kTrigger, "w-full") +
           ">Open</button>"},
      {"trigger with empty class", html(DialogTrigger<>{.class_ = ""}),
       R"(<button type="button" data-dialog-trigger="" aria-haspopup="dialog")" + cls(texts::kTrigger) + "></button>"},
      {"footer", html(DialogFooter<>{.children = "x"}),
       R"(<div class=")" + std::string(texts::kDialogFooter) + R"(">x</div>)"},
      {"overlay alone", html(DialogOverlay{}),
       R"(<div data-dialog-overlay="")" + cls(texts::kDialogOverlay) + R"( aria-hidden="true"></div>)"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  // In a script context the text is escaped differently: `</script>` becomes `<\/script>`, which
  // cannot end an enclosing script element. The title's own `</h2>` is still written unchanged.
  EXPECT_THAT(html(DialogTitle<>{.children = "</script>"}, EscapeContext::Script), HasSubstr(R"(><\/script></h2>)"));
}

TEST(Dialog, CloseWrapperAroundAButton) {
  const qovi_ui::button::Button<> cancel{.children = "Cancel"};
  // The button is rendered on its own first, so the expectation checks that the wrapper leaves its
  // child unchanged without depending on the button's markup.
  const std::string button_html = html(cancel);
  using Close = DialogClose<qovi_ui::button::Button<>>;
  EXPECT_EQ(html(Close{.children = cancel}), R"(<span data-dialog-close="">)" + button_html + "</span>");
  // The wrapper has no base class, so a set but empty class shows up as class="". With no class
  // set, as above, the attribute is missing altogether.
  EXPECT_EQ(html(Close{.class_ = "", .children = cancel}),
            R"(<span data-dialog-close="" class="">)" + button_html + "</span>");
  // A `Button` child that is left out writes nothing between the span's tags, not an empty button.
  EXPECT_EQ(html(Close{.class_ = kHostile}),
            R"(<span data-dialog-close="" class=")" + std::string(kHostileAttr) + R"("></span>)");
}

TEST(Dialog, RecipeReportsTheSizeAxis) {
  using qovi_ui::dialog::recipe::DialogRecipe;
  // Each row holds the option's name, its lower-case form and its class text, in the enum's order.
  const std::array<std::array<std::string_view, 3>, 5> options{{{"Sm", "sm", texts::kDialogSm},
                                                                {"Md", "md", texts::kDialogMd},
                                                                {"Lg", "lg", texts::kDialogLg},
                                                                {"Xl", "xl", texts::kDialogXl},
                                                                {"Full", "full", texts::kDialogFull}}};
  const auto unset = DialogRecipe{}.variant_metadata();
  // This has to be an assertion that stops the test, because the next line indexes the first
  // element.
  ASSERT_EQ(unset.size(), 1u);
  overlay_test::expect_size_axis(unset[0], "DialogSize", options, true);
  const auto set = DialogRecipe{.size = DialogSize::Md}.variant_metadata();
  ASSERT_EQ(set.size(), 1u);
  // The last argument is false although `Md` is also the recipe's default: an explicitly chosen
  // `Md` is reported differently from an unset size, which passes true above.
  overlay_test::expect_size_axis(set[0], "DialogSize", options, false);
}

// Every part deduces its children's type from its designated initialisers, and the root its
// parts' types, writing what the same dialog with every type named writes.
TEST(DialogDeduction, EveryPartDeducesFromItsInitialisers) {
  using qovi_ui::Seq;
  const auto dialog =
      Dialog{.trigger = DialogTrigger{.children = "Edit"},
             .content =
                 DialogContent{.size = DialogSize::Lg,
                               .children =
                                   Seq{DialogHeader{.children = Seq{DialogTitle{.children = "Title"},
                                                                    DialogDescription{.class_ = "x", .children = "About"}}},
                                       DialogFooter{.children =
                                                        DialogClose{.children = DialogTrigger{.children = "Done"}}}}},
             .id = "profile"};
  using Heading = Seq<DialogTitle<const char*>, DialogDescription<const char*>>;
  using Body = Seq<DialogHeader<Heading>, DialogFooter<DialogClose<DialogTrigger<const char*>>>>;
  using Named = Dialog<DialogTrigger<const char*>, DialogContent<Body>>;
  // String literals deduce as `const char*`, not as the default `std::string_view`. The `const` is
  // needed because `dialog` is declared `const auto`. A change in deduction stops the build here.
  static_assert(std::is_same_v<decltype(dialog), const Named>);

  // The trigger here is `DialogTrigger<>`, which holds a `std::string_view`, while the deduced one
  // holds a `const char*`. Equal output therefore also shows that both text types render alike.
  const Dialog<DialogTrigger<>, DialogContent<Body>> named{
      .trigger = DialogTrigger<>{.children = "Edit"},
      .content =
          DialogContent<Body>{.size = DialogSize::Lg,
                              .children =
                                  Body{DialogHeader<Heading>{
                                           .children = Heading{DialogTitle<const char*>{.children = "Title"},
                                                               DialogDescription<const char*>{.class_ = "x",
                                                                                              .children = "About"}}},
                                       DialogFooter<DialogClose<DialogTrigger<const char*>>>{
                                           .children =
                                               DialogClose<DialogTrigger<const char*>>{
                                                   .children = DialogTrigger<const char*>{.children = "Done"}}}}},
      .id = "profile"};
  EXPECT_EQ(html(dialog), html(named));
  // A text child left out writes what an empty one does, and a root without parts stays bare.
  EXPECT_EQ(html(DialogTitle<>{}), html(DialogTitle{.children = ""}));
  // The left side's child is a default `std::string_view`, the right side's a deduced `const
  // char*` to an empty literal.
  EXPECT_EQ(html(DialogClose<>{.class_ = "c"}), html(DialogClose{.class_ = "c", .children = ""}));
  EXPECT_EQ(html(Dialog<>{.id = "d"}), R"(<div data-dialog-root="" data-state="closed" data-dialog-id="d"></div>)");
}

}  // namespace dialog_test
