// The field layout family: every member's whole output, states, classes, children and
// escaping.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/components/field/field.hpp"
#include "qovi_ui/tests/form_class_texts.hpp"
#include "qovi_ui/tests/form_test_support.hpp"

namespace {

using namespace qovi_ui::field;
using namespace qovi_test::names;
namespace texts = form_class_texts;
using form_test::kHostile;
using form_test::kHostileAttr;
using form_test::kHostileText;

// Builds the whole class attribute with its leading space, so it can be appended straight after
// another attribute. `cls("a", "b")` gives ` class="a b"`, and `cls("a")` gives ` class="a"` with
// no trailing space.
std::string cls(std::string_view base, std::string_view user = {}) {
  std::string out = R"( class=")" + std::string(base);
  if (!user.empty()) out += " " + std::string(user);
  return out + R"(")";
}

// Compares complete strings, so the element name, the order of the attributes, the escaping and
// the closing tag are all fixed at once. A change to any member's markup has to be repeated in its
// row.
TEST(FieldLayout, EveryMemberWithTextChildren) {
  // `got` holds text that is already rendered: all members are drawn while the table is built,
  // before the first comparison.
  struct Case {
    const char* what;
    std::string got;
    std::string want;
  };
  // The rows share one attribute order: slot, then role, then state, then class. The set and the
  // legend have no role attribute, and a field without children still gets its closing tag, as the
  // invalid row shows.
  const Case cases[] = {
      {"field", html(Field{.children = "<x>"}),
       R"(<div data-slot="field" role="group")" + cls(texts::kFieldVertical) + ">&lt;x&gt;</div>"},
      {"horizontal field", html(Field{.orientation = FieldOrientation::Horizontal, .children = "x"}),
       R"(<div data-slot="field" role="group")" + cls(texts::kFieldHorizontal) + ">x</div>"},
      {"invalid field", html(Field{.invalid = true, .class_ = "mt-2"}),
       R"(<div data-slot="field" role="group" data-invalid="true")" + cls(texts::kFieldVertical, "mt-2") + "></div>"},
      {"group", html(FieldGroup{.children = "x"}),
       R"(<div data-slot="field-group" role="group")" + cls(texts::kFieldGroup) + ">x</div>"},
      {"set", html(FieldSet{.children = "x"}),
       R"(<fieldset data-slot="fieldset")" + cls(texts::kFieldSet) + ">x</fieldset>"},
      {"legend", html(FieldLegend{.children = "Address & contact"}),
       R"(<legend data-slot="field-legend")" + cls(texts::kFieldLegend) + ">Address &amp; contact</legend>"},
      {"content", html(FieldContent{.children = "x"}),
       R"(<div data-slot="field-content")" + cls(texts::kFieldContent) + ">x</div>"},
      {"title", html(FieldTitle{.children = "x"}),
       R"(<span data-slot="field-title")" + cls(texts::kFieldTitle) + ">x</span>"},
      {"label", html(FieldLabel{.children = "a < b & c"}),
       R"(<label data-slot="label")" + cls(texts::kFieldLabel) + ">a &lt; b &amp; c</label>"},
      {"description", html(FieldDescription{.children = "Help"}),
       R"(<p data-slot="field-description")" + cls(texts::kFieldDescription) + ">Help</p>"},
      {"error", html(FieldError{.children = "Too short"}),
       R"(<div data-slot="field-error" role="alert")" + cls(texts::kFieldError) + ">Too short</div>"},
      {"separator", html(FieldSeparator{.children = "Or"}),
       R"(<div data-slot="field-separator")" + cls(texts::kFieldSeparator) +
           R"(><hr class="border-t border-border"><div class="absolute inset-0 flex items-center justify-center">)"
           R"(<span class="bg-background px-2 text-muted-foreground">Or</span></div></div>)"},
  };
  // A failed expectation does not stop the loop, so one wrong member does not hide the others;
  // `what` tells which row failed.
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(FieldLayout, UserClassComesLastAndEmptyAddsNothing) {
  // A class that is present but empty must give the same bytes as an absent one, without a stray
  // space before the closing quote.
  EXPECT_EQ(html(FieldDescription{.class_ = ""}), html(FieldDescription{}));
  EXPECT_EQ(html(FieldDescription{.class_ = "mt-2"}),
            R"(<p data-slot="field-description")" + cls(texts::kFieldDescription, "mt-2") + "></p>");
  // Including the `>` and the closing tag also shows that the class is the last attribute and that
  // no children were written. The shorter checks below look at the class attribute alone, since
  // the table above compares the full markup.
  EXPECT_THAT(html(FieldGroup{.class_ = "gap-4"}), HasSubstr(cls(texts::kFieldGroup, "gap-4") + "></div>"));
  EXPECT_THAT(html(FieldSet{.class_ = "p-2"}), HasSubstr(cls(texts::kFieldSet, "p-2") + "></fieldset>"));
  EXPECT_THAT(html(FieldLegend{.class_ = "p-2"}), HasSubstr(cls(texts::kFieldLegend, "p-2")));
  EXPECT_THAT(html(FieldContent{.class_ = "p-2"}), HasSubstr(cls(texts::kFieldContent, "p-2")));
  EXPECT_THAT(html(FieldTitle{.class_ = "p-2"}), HasSubstr(cls(texts::kFieldTitle, "p-2")));
  EXPECT_THAT(html(FieldError{.class_ = "block"}), HasSubstr(cls(texts::kFieldError, "block")));
  EXPECT_THAT(html(FieldLabel{.class_ = "p-2"}), HasSubstr(cls(texts::kFieldLabel, "p-2")));
  EXPECT_THAT(html(FieldSeparator{.class_ = "my-4"}), HasSubstr(cls(texts::kFieldSeparator, "my-4")));
}

TEST(FieldLabel, StatesBeforeTheClass) {
  // Pins the order for, disabled, checked, class when all are set.
  EXPECT_EQ(html(FieldLabel{.html_for = "terms", .disabled = true, .checked = true}),
            R"(<label data-slot="label" for="terms" data-disabled="true" data-checked="true")" +
                cls(texts::kFieldLabel) + "></label>");
  // An empty target is still a present one, so `for=""` is written. This differs from the class,
  // where empty counts as absent.
  EXPECT_EQ(html(FieldLabel{.html_for = ""}),
            R"(<label data-slot="label" for="")" + cls(texts::kFieldLabel) + "></label>");
  // The same input goes to two places and is compared with two constants, one for the attribute
  // value and one for the element's text.
  EXPECT_EQ(html(FieldLabel{.html_for = kHostile, .children = kHostile}),
            R"(<label data-slot="label" for=")" + std::string(kHostileAttr) + R"(")" + cls(texts::kFieldLabel) + ">" +
                std::string(kHostileText) + "</label>");
}

TEST(FieldSeparator, WithoutCaptionKeepsTheWholeStructure) {
  // Without a caption the span is left empty, but the rule and the centring box stay.
  EXPECT_EQ(html(FieldSeparator{}),
            R"(<div data-slot="field-separator")" + cls(texts::kFieldSeparator) +
                R"(><hr class="border-t border-border"><div class="absolute inset-0 flex items-center justify-center">)"
                R"(<span class="bg-background px-2 text-muted-foreground"></span></div></div>)");
  // The `>` before and `</span>` after pin the caption as the span's entire content.
  EXPECT_THAT(html(FieldSeparator{.children = kHostile}), HasSubstr(">" + std::string(kHostileText) + "</span>"));
}

TEST(FieldLayout, ClosureChildrenComposeAndKeepTheEscapeMode) {
  // The generic parameter lets the closure accept whichever context type the test helper renders
  // with.
  auto inner = [](auto& cx) -> RenderResult {
    QOVI_TRY((FieldLabel{.html_for = "email", .children = "Email"}.render(cx)));
    return FieldError<>{.children = "a</script>"}.render(cx);
  };
  // The mode is given once, for the outer field, and has to reach the error two levels down
  // through the context the closure receives.
  const std::string out = html(Field<decltype(inner)>{.invalid = true, .children = inner}, EscapeContext::Script);
  // In script mode the text `a</script>` comes out as `a<\/script>`, not with entities. The
  // slashes of the members' own closing tags stay as they are, because the escaping applies to the
  // caller's text.
  EXPECT_EQ(out, R"(<div data-slot="field" role="group" data-invalid="true")" + cls(texts::kFieldVertical) +
                     R"(><label data-slot="label" for="email")" + cls(texts::kFieldLabel) + ">Email</label>" +
                     R"(<div data-slot="field-error" role="alert")" + cls(texts::kFieldError) +
                     R"(>a<\/script></div></div>)");
}

}  // namespace
