// The button: the default button whole, every size, radius and colour-and-variant class,
// the user class and id, loading and disabled states, client hooks and their escaping,
// and the Markdown rendition.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_core/src/md/context.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_ui/src/components/button/button.hpp"

namespace button_test {

using namespace qovi_ui::button;
using qovi_ir::reactive::Binding;
using qovi_ir::reactive::ReactiveAttr;
using qovi_test::html;
using testing::HasSubstr;
using testing::Not;

// Spelled out in full instead of read from kBaseClass, so an edit to the component's class list
// fails these tests until the same edit is made here.
const std::string kBase =
    "inline-flex items-center justify-center gap-2 whitespace-nowrap text-sm font-medium transition-all cursor-pointer "
    "disabled:pointer-events-none disabled:opacity-50 [&_svg]:pointer-events-none [&_svg:not([class*='size-'])]:size-4 "
    "shrink-0 [&_svg]:shrink-0 outline-none focus-visible:border-ring focus-visible:ring-ring/50 focus-visible:ring-[3px] "
    "aria-invalid:ring-destructive/20 dark:aria-invalid:ring-destructive/40 aria-invalid:border-destructive";
const std::string kMd = "h-9 px-4 py-2 has-[>svg]:px-3";
const std::string kPrimarySolid = "bg-primary text-primary-foreground hover:bg-primary/90";
// Built at start-up from the strings above. Namespace-scope variables in one source file are
// initialised in order of definition, so this must stay below kBase, kMd and kPrimarySolid. The
// order of the pieces is the order the render writes: base, size, radius, then colour and variant.
const std::string kDefaultClass = kBase + " " + kMd + " rounded-md " + kPrimarySolid;
// The exact markup expected from the spinner component at its small size, so a change to the
// spinner's output or its small class also has to be made here.
const std::string kSmallSpinner =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24" fill="none" )"
    R"(stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round" )"
    R"(class="lucide lucide-loader-circle animate-spin shrink-0 size-3" role="status" aria-label="Loading">)"
    R"(<path d="M21 12a9 9 0 1 1-6.219-8.56"></svg>)";

// Stops after the quote that closes the class attribute, leaving the tag open so that each test
// can append further attributes before the ">". The type is fixed to "button", which is why the
// submit and reset cases write their own opening tag.
std::string open_with(const std::string& classes) { return R"(<button type="button" class=")" + classes + R"(")"; }

TEST(Button, DefaultSaveButtonWhole) {
  // With no axis set, the render falls back to Md, Primary, Solid and Md, which is what
  // kDefaultClass spells out.
  EXPECT_EQ(html(Button{.children = "Save"}), open_with(kDefaultClass) + ">Save</button>");
}

TEST(Button, TypesSizesAndRadiiInClassOrder) {
  // No children are given, so Children takes its default, an empty string_view, and nothing stands
  // between the tags.
  EXPECT_EQ(html(Button{.button_type = ButtonType::Submit}),
            R"(<button type="submit" class=")" + kDefaultClass + R"("></button>)");
  EXPECT_EQ(html(Button{.button_type = ButtonType::Reset}),
            R"(<button type="reset" class=")" + kDefaultClass + R"("></button>)");
  // Lists all six sizes. The radius is left unset, so rounded-md must follow each of them.
  const std::pair<ButtonSize, std::string> sizes[] = {{ButtonSize::Sm, "h-8 gap-1.5 px-3 has-[>svg]:px-2.5"},
                                                      {ButtonSize::Md, kMd},
                                                      {ButtonSize::Lg, "h-10 px-6 has-[>svg]:px-4"},
                                                      {ButtonSize::Icon, "size-9"},
                                                      {ButtonSize::IconSm, "size-8"},
                                                      {ButtonSize::IconLg, "size-10"}};
  // The whole element is compared, so a misplaced space or a class in the wrong position fails
  // too. The streamed class tells which row failed.
  for (const auto& [size, cls] : sizes)
    EXPECT_EQ(html(Button{.size = size}), open_with(kBase + " " + cls + " rounded-md " + kPrimarySolid) + "></button>")
        << cls;
  // The same check along the other axis: the size stays at its default while the radius class,
  // third in the order, changes.
  const std::pair<ButtonRadius, std::string> radii[] = {{ButtonRadius::None, "rounded-none"},
                                                        {ButtonRadius::Sm, "rounded-sm"},
                                                        {ButtonRadius::Md, "rounded-md"},
                                                        {ButtonRadius::Lg, "rounded-lg"},
                                                        {ButtonRadius::Full, "rounded-full"}};
  for (const auto& [radius, cls] : radii)
    EXPECT_EQ(html(Button{.radius = radius}), open_with(kBase + " " + kMd + " " + cls + " " + kPrimarySolid) + "></button>")
        << cls;
}

TEST(Button, EveryColourAndVariantSelectsOneCompoundClass) {
  // Rows follow the members of ButtonColor and columns those of ButtonVariant, so table[1][2] is
  // Secondary with Ghost. Reordering either enum means reordering this table.
  const std::string table[3][4] = {
      {kPrimarySolid,
       "border border-primary bg-background text-primary shadow-xs hover:bg-primary/10 dark:bg-transparent dark:hover:bg-primary/20",
       "text-primary hover:bg-primary/10 hover:text-primary dark:hover:bg-primary/20",
       "text-primary underline-offset-4 hover:underline"},
      {"bg-secondary text-secondary-foreground hover:bg-secondary/80",
       "border border-input bg-background text-foreground shadow-xs hover:bg-accent hover:text-accent-foreground "
       "dark:bg-input/30 dark:border-input dark:hover:bg-input/50",
       "text-foreground hover:bg-accent hover:text-accent-foreground dark:hover:bg-accent/50",
       "text-foreground underline-offset-4 hover:underline"},
      {"bg-destructive text-white shadow-xs hover:bg-destructive/80 focus-visible:ring-destructive/20 "
       "dark:focus-visible:ring-destructive/40",
       "border border-destructive bg-background text-destructive shadow-xs hover:bg-destructive/10 dark:bg-transparent "
       "dark:hover:bg-destructive/20",
       "text-destructive hover:bg-destructive/10 hover:text-destructive dark:hover:bg-destructive/20",
       "text-destructive underline-offset-4 hover:underline"},
  };
  // Casts the loop counters to the enums, which works because their members count up from 0. All
  // 12 pairs are rendered, and a failure prints the pair, such as "1,2".
  for (int c = 0; c < 3; ++c)
    for (int v = 0; v < 4; ++v)
      EXPECT_EQ(html(Button{.color = ButtonColor(c), .variant = ButtonVariant(v)}),
                open_with(kBase + " " + kMd + " rounded-md " + table[c][v]) + "></button>")
          << c << "," << v;
}

TEST(Button, IconFullSecondaryGhost) {
  // All four axes leave their defaults at once. Icon is 3 and Full is 4, so the render reads the
  // size-and-radius entry 3 * 5 + 4 = 19, while Secondary and Ghost select row 1, column 2 of the
  // colour table.
  EXPECT_EQ(html(Button{.size = ButtonSize::Icon,
                        .color = ButtonColor::Secondary,
                        .variant = ButtonVariant::Ghost,
                        .radius = ButtonRadius::Full}),
            open_with(kBase + " size-9 rounded-full text-foreground hover:bg-accent hover:text-accent-foreground "
                              "dark:hover:bg-accent/50") +
                "></button>");
}

TEST(Button, UserClassAndId) {
  // The user class comes last in the attribute, after the colour-and-variant class.
  EXPECT_EQ(html(Button{.class_ = "w-full", .children = "Go"}), open_with(kDefaultClass + " w-full") + ">Go</button>");
  // The two empty values differ: an empty class adds nothing, not even a space, but an empty id is
  // still written, because the optional holds a value.
  EXPECT_EQ(html(Button{.class_ = "", .id = ""}), open_with(kDefaultClass) + R"( id=""></button>)");
  EXPECT_EQ(html(Button{.id = "save"}), open_with(kDefaultClass) + R"( id="save"></button>)");
}

TEST(Button, LoadingDisablesAndShowsTheSpinnerBeforeTheLabel) {
  // Loading alone is enough to write the disabled flag, since the render joins the two initial
  // values with "or". A fixed value has no binding, so no data-bind-loading appears.
  EXPECT_EQ(html(Button{.loading = ReactiveAttr<bool>::fixed(true), .children = "Saving"}),
            open_with(kDefaultClass) + " disabled>" + kSmallSpinner + "Saving</button>");
  // The reverse does not hold: a disabled button that is not loading gets no spinner.
  EXPECT_EQ(html(Button{.disabled = ReactiveAttr<bool>::fixed(true), .children = "Off"}),
            open_with(kDefaultClass) + " disabled>Off</button>");
}

// The attributes have a fixed order: id, the disabled flag, the three handlers, then the two
// bindings. The expected text uses the raw-string delimiter "~" because it contains a parenthesis
// followed by a quote, which would end a plain raw string early.
TEST(Button, HooksInOrderWithEscapedValues) {
  // Both initial values are false, so neither the disabled flag nor the spinner is written
  // although both bindings are. The "&&" that joins the two conditions is escaped in the
  // attribute, and a browser turns it back when it reads the value.
  EXPECT_EQ(html(Button{.id = "b",
                        .disabled = ReactiveAttr<bool>::bound(Binding::field("email", "invalid"), false),
                        .loading = ReactiveAttr<bool>::bound(Binding::And{Binding::form_state("isSubmitting"),
                                                                          Binding::form_state("isValid")},
                                                             false),
                        .on_click = R"(save("draft"))",
                        .on_blur = "",
                        .on_focus = "track()",
                        .children = "a < b & c"}),
            open_with(kDefaultClass) +
                R"~( id="b" data-onclick="save(&quot;draft&quot;)" data-onblur="" data-onfocus="track()" )~"
                R"~(data-bind-disabled="fields.email.invalid" )~"
                R"~(data-bind-loading="(formState.isSubmitting) &amp;&amp; (formState.isValid)">a &lt; b &amp; c</button>)~");
}

TEST(Button, StaticOrEmptyBindingsWriteNoHook) {
  // Neither prop yields an expression: the first is a fixed value, the second a binding whose
  // template is empty. The fixed value still sets the disabled flag.
  const std::string out = html(Button{.disabled = ReactiveAttr<bool>::fixed(true),
                                      .loading = {.binding = Binding::templated("", Binding::form_state("x"))}});
  EXPECT_THAT(out, Not(HasSubstr("data-bind")));
  EXPECT_EQ(out, open_with(kDefaultClass) + " disabled></button>");
}

// The parameter type fixes Children to string_view, a text type as render_md requires, so the
// callers spell out the template argument.
std::string markdown(const Button<std::string_view>& b) {
  // Receives what the context writes, and is read back once the render is done.
  qovi_core::shared::ByteBuf out;
  qovi_core::md::MdContext cx(out);
  b.render_md(cx);
  return out.str();
}

TEST(Button, MarkdownWritesOnlyTheEscapedLabel) {
  // Unescaped, the asterisks would turn part of the label bold.
  EXPECT_EQ(markdown(Button<std::string_view>{.children = "**Save** now"}), R"(\*\*Save\*\* now)");
  EXPECT_EQ(markdown(Button<std::string_view>{}), "");
  // Nothing in a label can read as inline HTML or an entity.
  EXPECT_EQ(markdown(Button<std::string_view>{.children = R"(<script>"'&amp; a>b)"}), R"(\<script\>"'\&amp; a\>b)");
}

}  // namespace button_test
