// The card family: each part whole, extra classes, escaping, composition, and the
// Markdown form's heading levels and block ends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "qovi_core/src/md/context.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/components/card/card.hpp"

using namespace qovi_ui::card;
using qovi_test::html;

namespace {

// The `open` texts in the card header stop right after the base class, so the whole-string matches
// also pin the closing quote and bracket written after them. The container parts take their child
// type from the literal, here `const char*`, while the title and the description hold a
// `std::string_view`.
TEST(Card, EachPartWritesItsHookBeforeItsBaseClass) {
  EXPECT_EQ(html(Card{.children = "x"}),
            R"(<div data-card="" class="rounded-xl border bg-card text-card-foreground shadow-sm">x</div>)");
  EXPECT_EQ(html(CardHeader{.children = "x"}), R"(<div data-card-header="" class="flex flex-col gap-1.5 p-6">x</div>)");
  EXPECT_EQ(html(CardTitle{.children = "x"}),
            R"(<h3 data-card-title="" class="leading-none font-semibold tracking-tight">x</h3>)");
  EXPECT_EQ(html(CardDescription{.children = "x"}),
            R"(<p data-card-description="" class="text-sm text-muted-foreground">x</p>)");
  EXPECT_EQ(html(CardContent{.children = "x"}), R"(<div data-card-content="" class="p-6 pt-0">x</div>)");
  EXPECT_EQ(html(CardFooter{.children = "x"}), R"(<div data-card-footer="" class="flex items-center p-6 pt-0">x</div>)");
}

TEST(Card, ExtraClassFollowsAfterOneSpaceEscapedAndEmptyCountsAsAbsent) {
  // No children are given, so `Children` falls back to its default, an empty `std::string_view`,
  // and the element is still written with nothing inside.
  EXPECT_EQ(html(CardFooter{.class_ = "flex justify-between"}),
            R"(<div data-card-footer="" class="flex items-center p-6 pt-0 flex justify-between"></div>)");
  EXPECT_EQ(html(CardTitle{.class_ = "a&b"}),
            R"(<h3 data-card-title="" class="leading-none font-semibold tracking-tight a&amp;b"></h3>)");
  // An engaged optional holding an empty view must render like a disengaged one; a separator
  // written merely because the optional has a value would leave a space before the closing quote.
  EXPECT_EQ(html(Card{.class_ = ""}), html(Card{}));
  EXPECT_EQ(html(CardTitle{.class_ = ""}),
            R"(<h3 data-card-title="" class="leading-none font-semibold tracking-tight"></h3>)");
  EXPECT_EQ(html(CardDescription{.class_ = "", .children = "d"}), html(CardDescription{.children = "d"}));
}

TEST(Card, TextsAreEscapedForTheContextQuotesStay) {
  EXPECT_EQ(html(CardTitle{.children = R"(Tom & "Jerry's" <b>)"}),
            R"(<h3 data-card-title="" class="leading-none font-semibold tracking-tight">Tom &amp; "Jerry's" &lt;b&gt;</h3>)");
  // Character references are not decoded inside a script element, so this context keeps the angle
  // brackets and breaks up `</` with a backslash instead, which stops the text from ending the
  // script.
  EXPECT_EQ(html(CardDescription{.children = "</script>"}, qovi_core::web::EscapeContext::Script),
            R"(<p data-card-description="" class="text-sm text-muted-foreground"><\/script></p>)");
  EXPECT_EQ(html(CardContent{.children = "<i>"}), R"(<div data-card-content="" class="p-6 pt-0">&lt;i&gt;</div>)");
}

// A part whose children capture what they show (a callable that cannot be built empty)
// sits inside a Seq like any other child, and renders as a copy and when moved.
TEST(Card, CapturingCallableChildInsideASeq) {
  const std::string unread = "3 <unread>";
  // The lambda captures `unread` by reference, so the string has to outlive both renders below.
  // Its text goes through `c.text`, which is where the escaping in the expected markup comes from.
  auto body = [&](auto& c) {
    c.text(unread);
    return qovi_core::RenderResult{};
  };
  auto card = Card{.children = Seq{CardTitle{.children = "T"}, CardContent{.children = body}}};
  const std::string expected = R"(<div data-card="" class="rounded-xl border bg-card text-card-foreground shadow-sm">)"
                               R"(<h3 data-card-title="" class="leading-none font-semibold tracking-tight">T</h3>)"
                               R"(<div data-card-content="" class="p-6 pt-0">3 &lt;unread&gt;</div></div>)";
  // This render has to come before the move below: it needs the captured children intact, and
  // `card` is not used again once it has been moved from.
  EXPECT_EQ(html(card), expected);
  qovi_core::shared::ByteBuf out;
  qovi_core::web::WebContext cx(out);
  // The rvalue picks the `&&` overload of `render`, which hands the children on as an rvalue. A
  // failed render ends the test here, before partial output is compared.
  ASSERT_TRUE(std::move(card).render(cx).ok());
  EXPECT_EQ(out.view(), expected);
}

// The header, content and footer come out in the order they stand in the `Seq`, and the footer's
// two strings become `ab`, since a `Seq` puts no separator between its children.
TEST(Card, NestedPartsComposeInOrder) {
  const auto card = Card{.children = Seq{CardHeader{.children = Seq{CardTitle{.children = "Notifications"},
                                                                    CardDescription{.children = "3 unread"}}},
                                         CardContent{.children = "Body"},
                                         CardFooter{.children = Seq{std::string_view("a"), std::string_view("b")}}}};
  EXPECT_EQ(html(card), R"(<div data-card="" class="rounded-xl border bg-card text-card-foreground shadow-sm">)"
                        R"(<div data-card-header="" class="flex flex-col gap-1.5 p-6">)"
                        R"(<h3 data-card-title="" class="leading-none font-semibold tracking-tight">Notifications</h3>)"
                        R"(<p data-card-description="" class="text-sm text-muted-foreground">3 unread</p></div>)"
                        R"(<div data-card-content="" class="p-6 pt-0">Body</div>)"
                        R"(<div data-card-footer="" class="flex items-center p-6 pt-0">ab</div></div>)");
}

// Renders one part as Markdown from a chosen starting level. The level check runs on every call,
// so each Markdown test also covers the restore in `Card_md`; being an `EXPECT`, it reports a
// failure and still returns the text.
template <class T>
std::string markdown(const T& part, std::uint8_t base = 0) {
  qovi_core::shared::ByteBuf out;
  qovi_core::md::MdContext md(out);
  md.base_level = base;
  part.render_md(md);
  EXPECT_EQ(md.base_level, base) << "the base level is restored";
  return out.str();
}

TEST(CardMarkdown, TitleLevelFollowsTheNestingOfCards) {
  struct Case {
    std::uint8_t base;
    std::string marks;
  };
  // (max(base, 1) + base) marks, at most six, modulo 256.
  const Case cases[] = {{0, "#"}, {1, "##"}, {2, "####"}, {3, "######"}, {127, "######"}, {128, " "}, {200, "######"}};
  for (const Case& c : cases) {
    // The row without marks is written as a single space, the one that precedes the heading text,
    // so it must not get a second one.
    const std::string expected = c.marks == " " ? " a\\_b\n\n" : c.marks + " a\\_b\n\n";
    // The cast makes the failure message show a number, because a `std::uint8_t` streams as a
    // character.
    EXPECT_EQ(markdown(CardTitle{.children = "a_b"}, c.base), expected) << int(c.base);
  }
}

TEST(CardMarkdown, CardsRaiseTheBaseLevelAndRestoreIt) {
  // The card raises the base from 0 to 1 and the title adds 1 to it, hence two marks; the two
  // nested cards below reach 2, hence 2 + 2 = 4.
  EXPECT_EQ(markdown(Card{.children = CardTitle{.children = "T_1"}}), "## T\\_1\n\n");
  EXPECT_EQ(markdown(Card<Card<CardTitle>>{.children = Card<CardTitle>{.children = CardTitle{.children = "Inner"}}}),
            "#### Inner\n\n");
  // Raising saturates at 255: the title there is at (255 + 255) mod 256 = 254, six marks.
  EXPECT_EQ(markdown(Card{.children = CardTitle{.children = "x"}}, 255), "###### x\n\n");
}

// An empty title keeps its marks, the space and the block end, unlike an empty description or
// body, which adds no output.
TEST(CardMarkdown, AnEmptyTitleStillWritesItsMarks) {
  EXPECT_EQ(markdown(Card{.children = CardTitle{}}), "## \n\n");
  EXPECT_EQ(markdown(CardTitle{.children = ""}), "# \n\n");
}

TEST(CardMarkdown, DescriptionsAndBodiesAreParagraphsFooterLabelsRunTogether) {
  using qovi_ui::button::Button;
  const auto card =
      Card{.children =
               Seq{CardHeader{.children = Seq{CardTitle{.children = "Plan"}, CardDescription{.children = "*Pro* plan"}}},
                   CardContent{.children = "Body"},
                   CardFooter{.children = Seq{Button<std::string_view>{.children = "Cancel"},
                                              Button<std::string_view>{.children = "Save"}}}}};
  // The footer ends its block once, after all its children, so the two labels share a paragraph.
  // The header ends none itself and relies on the title and the description to end theirs.
  EXPECT_EQ(markdown(card), "## Plan\n\n\\*Pro\\* plan\n\nBody\n\nCancelSave\n\n");
  // An empty description or body adds nothing after the heading.
  EXPECT_EQ(markdown(Card{.children = Seq{CardTitle{.children = "T"}, CardDescription{}, CardContent{}}}), "## T\n\n");
}

// The two parts escape by different calls, the title through `escape_md<true>` into a buffer and
// the description through `text_no_html`, so both are checked for angle brackets and ampersands.
TEST(CardMarkdown, TitleAndDescriptionTextsNeverReadAsHtml) {
  EXPECT_EQ(markdown(CardTitle{.children = "<b>Q&A</b>"}), "# \\<b\\>Q\\&A\\</b\\>\n\n");
  EXPECT_EQ(markdown(CardDescription{.children = "a < b && c > d_"}), "a \\< b \\&\\& c \\> d\\_\n\n");
}

}  // namespace
