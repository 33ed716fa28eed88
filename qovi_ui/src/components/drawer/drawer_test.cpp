// The drawer: a whole drawer against its markup, the direction x size matrix (handle place
// and class, width class only on the left and right), the root's markers, the parts, the
// close wrapper, escaping and the size recipe.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_core/src/error.hpp"
#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/components/drawer/drawer.hpp"
#include "qovi_ui/src/components/drawer/recipe.hpp"
#include "qovi_ui/tests/overlay_class_texts.hpp"
#include "qovi_ui/tests/overlay_test_support.hpp"

namespace drawer_test {

using namespace qovi_ui::drawer;
using namespace qovi_test::names;
namespace texts = overlay_class_texts;
using overlay_test::cls;
using overlay_test::kCloseRest;
using overlay_test::kHostile;
using overlay_test::kHostileAttr;
using overlay_test::kHostileText;
using overlay_test::kModalAttrs;

// Both this overlay and the portal's opening tag are written closed and hidden, and the portal's
// own div stays open here. An expectation that starts with this text therefore has to end with one
// closing div for the panel and one more for the portal.
const std::string kPortal =
    R"(<div data-drawer-portal="" data-state="closed" style="display: none;"><div data-drawer-overlay="")" +
    cls(texts::kDrawerOverlay) + R"( aria-hidden="true"></div>)";
// The first part stops inside the opening tag, cls adds the whole class attribute from two pieces,
// and the shared rest finishes the tag and the button. The result is a complete element that can
// be appended as it is.
const std::string kCloseButton = R"(<button type="button" data-drawer-close="")" +
                                 cls(texts::kDrawerCloseFirst, texts::kDrawerCloseSecond) + std::string(kCloseRest);

// Builds only the panel's opening tag, so the caller appends the children and the closing div. The
// class pieces go in as direction, then width, then the caller's class; the comparison is on exact
// text, so that order matters.
std::string panel(std::string_view direction, std::string_view a, std::string_view b = {}, std::string_view c = {}) {
  return R"(<div data-drawer-content="" data-direction=")" + std::string(direction) + R"(")" +
         cls(texts::kDrawerPanel, a, b, c) + std::string(kModalAttrs);
}

// Unlike panel, this returns a closed element, so a test can put it before or after the children.
// The class text is the whole attribute value, with no base class added.
std::string handle(std::string_view cls_text) {
  return R"(<div data-drawer-handle="" class=")" + std::string(cls_text) + R"("></div>)";
}

// Neither the drawer nor its content names a direction, size or handle flag, so this also pins the
// defaults: bottom on both root and panel, no width class, and a handle. Inside the panel the
// order is handle, header, footer, corner close button.
TEST(Drawer, WholeDrawerWithHeaderFooterAndClose) {
  auto body = [](auto& cx) -> RenderResult {
    auto heading = [](auto& c) -> RenderResult {
      QOVI_TRY(DrawerTitle<>{.children = "Move goal"}.render(c));
      return DrawerDescription<>{.children = "Set your daily activity goal."}.render(c);
    };
    // Each part writes straight into the shared context, so the order of these calls is the order
    // of the markup: the header has to be rendered before the footer.
    QOVI_TRY(DrawerHeader<decltype(heading)>{.children = heading}.render(cx));
    using Close = DrawerClose<qovi_ui::button::Button<>>;
    return DrawerFooter<Close>{.children = Close{.children = qovi_ui::button::Button<>{.children = "Cancel"}}}.render(cx);
  };
  using Content = DrawerContent<decltype(body)>;
  // The content type is spelled out through decltype because the body is a lambda, whose type has
  // no name to write.
  const Drawer<DrawerTrigger<>, Content> drawer{.trigger = DrawerTrigger<>{.children = "Open Drawer"},
                                                .content = Content{.show_close = true, .children = body},
                                                .id = "goal"};
  // The Cancel button's expected text comes from rendering the same button alone, so a change to
  // the button's own markup does not break this test. The three closing divs at the end belong to
  // the panel, the portal and the root.
  EXPECT_EQ(html(drawer),
            R"(<div data-drawer-root="" data-state="closed" data-drawer-id="goal" data-direction="bottom">)"
            R"(<button type="button" data-drawer-trigger="" aria-haspopup="dialog")" +
                cls(texts::kTrigger) + ">Open Drawer</button>" + kPortal + panel("bottom", texts::kDrawerBottom) +
                handle(texts::kDrawerHandleOther) + R"(<div class=")" + std::string(texts::kDrawerHeader) + R"(">)" +
                R"(<h2 data-drawer-title="")" + cls(texts::kDrawerTitle) + ">Move goal</h2>" +
                R"(<p data-drawer-description="")" + cls(texts::kDrawerDescription) +
                ">Set your daily activity goal.</p></div>" + R"(<div class=")" + std::string(texts::kDrawerFooter) +
                R"("><span data-drawer-close="">)" + html(qovi_ui::button::Button<>{.children = "Cancel"}) +
                "</span></div>" + kCloseButton + "</div></div></div>");
}

// Without a trigger or content the root is written as an empty element, which leaves only its
// attributes to compare.
TEST(Drawer, RootMarkers) {
  EXPECT_EQ(html(Drawer<>{}), R"(<div data-drawer-root="" data-state="closed" data-direction="bottom"></div>)");
  // An id that is set but empty still writes its attribute, while the unset id above writes none.
  EXPECT_EQ(html(Drawer<>{.id = "", .direction = DrawerDirection::Left}),
            R"(<div data-drawer-root="" data-state="closed" data-drawer-id="" data-direction="left"></div>)");
  // The id goes through attribute escaping, and the scaling marker is a bare attribute without a
  // value that appears only when the flag is on.
  EXPECT_EQ(html(Drawer<>{.id = kHostile, .direction = DrawerDirection::Top, .should_scale_background = true}),
            R"(<div data-drawer-root="" data-state="closed" data-drawer-id=")" + std::string(kHostileAttr) +
                R"(" data-direction="top" data-should-scale-background></div>)");
  EXPECT_EQ(html(Drawer<>{.direction = DrawerDirection::Right}),
            R"(<div data-drawer-root="" data-state="closed" data-direction="right"></div>)");
}

// Runs 4 directions by 6 size settings by 3 caller classes, 72 drawers in all, each compared as a
// whole string.
TEST(Drawer, DirectionBySizeMatrix) {
  struct Direction {
    DrawerDirection value;
    std::string_view word, classes, handle_class;
    // handle_after marks a direction whose handle follows the children, which holds for top alone;
    // sized marks one whose panel carries a width class.
    bool handle_after, sized;
  };
  const Direction directions[] = {
      {DrawerDirection::Top, "top", texts::kDrawerTop, texts::kDrawerHandleTop, true, false},
      {DrawerDirection::Bottom, "bottom", texts::kDrawerBottom, texts::kDrawerHandleOther, false, false},
      {DrawerDirection::Left, "left", texts::kDrawerLeft, texts::kDrawerHandleOther, false, true},
      {DrawerDirection::Right, "right", texts::kDrawerRight, texts::kDrawerHandleOther, false, true},
  };
  struct Size {
    std::optional<DrawerSize> value;
    std::string_view width;
  };
  // The first row leaves the size unset and expects the same width class as Md, which makes Md the
  // default for left and right drawers.
  const Size sizes[] = {{std::nullopt, texts::kDrawerMd},   {DrawerSize::Sm, texts::kDrawerSm},
                        {DrawerSize::Md, texts::kDrawerMd}, {DrawerSize::Lg, texts::kDrawerLg},
                        {DrawerSize::Xl, texts::kDrawerXl}, {DrawerSize::Full, texts::kDrawerFull}};
  for (const Direction& d : directions) {
    for (const Size& s : sizes) {
      // The caller's class is tried absent, empty and filled. The first two share one expectation,
      // so an empty class must leave the panel's class attribute just as an absent one does.
      for (std::optional<std::string_view> user : {std::optional<std::string_view>{}, std::optional<std::string_view>{""},
                                                   std::optional<std::string_view>{"p-2"}}) {
        // A top or bottom drawer expects no width class even when a size is passed: Top with Lg
        // gives an empty width here, Left with Lg gives the Lg class.
        const std::string_view width = d.sized ? s.width : "";
        const std::string_view want_user = user.value_or("");
        // With p-2 as the caller's class, Left and Lg expect the left classes, the Lg width, then
        // p-2, while Top and Lg expect the top classes followed directly by p-2.
        const std::string head =
            kPortal + (d.sized ? panel(d.word, d.classes, width, want_user) : panel(d.word, d.classes, want_user));
        const std::string h = handle(d.handle_class);
        const std::string body = "body";
        // For top this gives the body and then the handle, for the other directions the handle and
        // then the body. The two closing divs end the panel and the portal.
        const std::string want = head + (d.handle_after ? body + h : h + body) + "</div></div>";
        // The label shows the expected width class, not the enumerator, so an unset size and Md
        // read the same in a failure, as do an absent and an empty caller class.
        EXPECT_EQ(html(DrawerContent<>{.direction = d.value, .size = s.value, .class_ = user, .children = body}), want)
            << d.word << " / " << width << " / " << want_user;
      }
    }
  }
}

// The two flags are independent, and the close button comes last whichever side of the children
// the handle is on.
TEST(Drawer, HandleAndCloseFlags) {
  const std::string bottom = kPortal + panel("bottom", texts::kDrawerBottom);
  const std::string top = kPortal + panel("top", texts::kDrawerTop);
  EXPECT_EQ(html(DrawerContent<>{.show_handle = false}), bottom + "</div></div>");
  EXPECT_EQ(html(DrawerContent<>{.show_handle = false, .children = "x"}), bottom + "x</div></div>");
  EXPECT_EQ(html(DrawerContent<>{.show_close = true, .children = "x"}),
            bottom + handle(texts::kDrawerHandleOther) + "x" + kCloseButton + "</div></div>");
  // Top moves the handle behind the children but still ahead of the close button.
  EXPECT_EQ(html(DrawerContent<>{.direction = DrawerDirection::Top, .show_close = true, .children = "x"}),
            top + "x" + handle(texts::kDrawerHandleTop) + kCloseButton + "</div></div>");
  EXPECT_EQ(html(DrawerContent<>{.direction = DrawerDirection::Top, .show_handle = false, .show_close = true}),
            top + kCloseButton + "</div></div>");
  // A handle rendered on its own without a direction takes the class used for bottom, left and
  // right.
  EXPECT_EQ(html(DrawerHandle{}), handle(texts::kDrawerHandleOther));
  EXPECT_EQ(html(DrawerHandle{.direction = DrawerDirection::Top}), handle(texts::kDrawerHandleTop));
}

TEST(Drawer, PartsClassesAndEscaping) {
  struct Case {
    const char* what;
    std::string got;
    std::string want;
  };
  // The rows are rendered while the table is built, before the first comparison. The close wrapper
  // has no base class, so an absent class writes no attribute and an empty one writes an empty
  // attribute. Hostile input has separate expected texts for element content and for attribute
  // values.
  const Case cases[] = {
      {"title without text", html(DrawerTitle<>{}), R"(<h2 data-drawer-title="")" + cls(texts::kDrawerTitle) + "></h2>"},
      {"title with markup", html(DrawerTitle<>{.children = "A < B & C"}),
       R"(<h2 data-drawer-title="")" + cls(texts::kDrawerTitle) + ">A &lt; B &amp; C</h2>"},
      {"hostile description", html(DrawerDescription<>{.children = kHostile}),
       R"(<p data-drawer-description="")" + cls(texts::kDrawerDescription) + ">" + std::string(kHostileText) + "</p>"},
      {"trigger with class", html(DrawerTrigger<>{.class_ = "w-full", .children = "Open"}),
       R"(<button type="button" data-drawer-trigger="" aria-haspopup="dialog")" + cls(texts::kTrigger, "w-full") +
           ">Open</button>"},
      {"close without class or child", html(DrawerClose<>{}), R"(<span data-drawer-close=""></span>)"},
      {"close with empty class", html(DrawerClose<>{.class_ = "", .children = "x"}),
       R"(<span data-drawer-close="" class="">x</span>)"},
      {"close with hostile class", html(DrawerClose<>{.class_ = kHostile}),
       R"(<span data-drawer-close="" class=")" + std::string(kHostileAttr) + R"("></span>)"},
      {"header", html(DrawerHeader<>{.children = "h"}),
       R"(<div class=")" + std::string(texts::kDrawerHeader) + R"(">h</div>)"},
  };
  // EXPECT_EQ lets the loop go on after a mismatch, so one run reports each failing row by its
  // label.
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(Drawer, RecipeReportsTheSizeAxis) {
  using qovi_ui::drawer::recipe::DrawerRecipe;
  // Each row holds the enumerator's name, its lower-case label and its width class, in the order
  // the enumeration declares them.
  const std::array<std::array<std::string_view, 3>, 5> options{{{"Sm", "sm", texts::kDrawerSm},
                                                                {"Md", "md", texts::kDrawerMd},
                                                                {"Lg", "lg", texts::kDrawerLg},
                                                                {"Xl", "xl", texts::kDrawerXl},
                                                                {"Full", "full", texts::kDrawerFull}}};
  const auto unset = DrawerRecipe{}.variant_metadata();
  // ASSERT stops the test here when the axis is missing, since the next line indexes the first
  // element.
  ASSERT_EQ(unset.size(), 1u);
  overlay_test::expect_size_axis(unset[0], "DrawerSize", options, true);
  // The same options are expected once a size is chosen; only the last argument changes, true for
  // the unset recipe and false for this one.
  const auto set = DrawerRecipe{.size = DrawerSize::Full}.variant_metadata();
  ASSERT_EQ(set.size(), 1u);
  overlay_test::expect_size_axis(set[0], "DrawerSize", options, false);
}

// A drawer and its parts deduce their types from their designated initialisers and write
// what the same drawer with the types named writes; the root's other fields are never taken
// for parts.
TEST(DrawerDeduction, EveryPartDeducesFromItsInitialisers) {
  // The direction is given to the root and to the content, as each has a field of its own. The
  // part types come from the nested children, innermost first.
  const auto drawer = Drawer{.trigger = DrawerTrigger{.children = "Open"},
                             .content = DrawerContent{.direction = DrawerDirection::Left,
                                                      .size = DrawerSize::Lg,
                                                      .children = DrawerHeader{.children = DrawerTitle{.children = "T"}}},
                             .id = "d",
                             .direction = DrawerDirection::Left,
                             .should_scale_background = true};
  using Named = Drawer<DrawerTrigger<const char*>, DrawerContent<DrawerHeader<DrawerTitle<const char*>>>>;
  // A string literal deduces as const char*, not as the default string_view, and the const is
  // there because the variable itself is const. A wrong deduction stops the build instead of
  // failing at run time.
  static_assert(std::is_same_v<decltype(drawer), const Named>);
  const Named named{.trigger = DrawerTrigger<const char*>{.children = "Open"},
                    .content =
                        DrawerContent<DrawerHeader<DrawerTitle<const char*>>>{.direction = DrawerDirection::Left,
                                                                              .size = DrawerSize::Lg,
                                                                              .children = {.children = {.children = "T"}}},
                    .id = "d",
                    .direction = DrawerDirection::Left,
                    .should_scale_background = true};
  EXPECT_EQ(html(drawer), html(named));
  // The left side uses the default child type and the right side deduces its type from an empty
  // literal, so the types may differ while the markup has to match.
  EXPECT_EQ(html(DrawerContent<>{.show_handle = false}), html(DrawerContent{.show_handle = false, .children = ""}));
  EXPECT_EQ(html(DrawerDescription<>{.class_ = "c"}), html(DrawerDescription{.class_ = "c", .children = ""}));
}

}  // namespace drawer_test
