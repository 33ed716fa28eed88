/*
 * Writes a page body that shows a login card with the form in one column and a placeholder panel
 * in the other. Fixed markup opens the frame, the card and the form, then components are rendered
 * between hand-written field tags, and a final run closes what is still open. Since tags are
 * opened and closed in separate writes, the calls must keep their order. The social buttons are a
 * constant joined at compile time, and the render function hands the body to the page frame.
 */
#include "qovi_catalog/src/pages/blocks/login_split.hpp"

#include "qovi_catalog/src/pages/blocks/login_parts.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/components/field/field.hpp"
#include "qovi_ui/src/components/input/input.hpp"

namespace qovi_catalog::pages::blocks::login_split {

namespace detail {

using login_parts::kSocialButtonOpen;
using qovi_core::shared::joined;
using qovi_core::shared::piece;

// The start tag of a form field, written by the block itself (vertical orientation).
inline constexpr std::string_view kFieldOpen =
    R"(<div data-slot="field" role="group" class="group/field flex gap-2 flex-col w-full data-[invalid=true]:[&_[data-slot=field-error]]:block">)";

// Three icon-only outline buttons with single-colour logos and hidden labels, one run.
inline constexpr std::string_view kSocialRow =
    joined<R"(<div data-field class="group/field flex gap-2 grid grid-cols-3 gap-4">)", piece<kSocialButtonOpen>,
           R"("><svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 24 24" fill="currentColor">)"
           R"(<path d="M16.4 1.5c.1 1.2-.3 2.3-1 3.1-.7.9-1.8 1.5-2.9 1.4-.1-1.1.4-2.3 1-3 .8-.9 2-1.4 2.9-1.5zM20.5 17.2c-.5 1.2-.8 1.7-1.5 2.8-1 1.5-2.3 3.3-4 3.3-1.5 0-1.9-1-3.9-1s-2.5 1-4 1c-1.7 0-2.9-1.7-3.9-3.2C.5 15.9.2 10.9 1.9 8.3 3.1 6.4 5 5.3 6.8 5.3c1.8 0 3 1 4.5 1 1.5 0 2.4-1 4.5-1 1.6 0 3.3.9 4.5 2.4-4 2.2-3.3 7.9.2 9.5z"/>)"
           R"(</svg><span class="sr-only">Login with Apple</span></button>)",
           piece<kSocialButtonOpen>,
           R"("><svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 24 24" fill="currentColor">)"
           R"(<path d="M12.2 10.2v3.9h5.5c-.2 1.3-1.6 3.9-5.5 3.9-3.3 0-6-2.7-6-6.1s2.7-6.1 6-6.1c1.9 0 3.1.8 3.8 1.5l2.6-2.5C17 3.3 14.8 2.3 12.2 2.3 6.8 2.3 2.5 6.6 2.5 12s4.3 9.7 9.7 9.7c5.6 0 9.3-3.9 9.3-9.5 0-.6-.1-1.1-.2-1.6l-9.1-.4z"/>)"
           R"(</svg><span class="sr-only">Login with Google</span></button>)",
           piece<kSocialButtonOpen>,
           R"("><svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 24 24" fill="currentColor">)"
           R"(<path d="M6.9 5C4 5 1.5 9.2 1.5 13.3c0 2.5 1.2 4.2 3.3 4.2 1.9 0 3.3-1.3 5.2-4.6l1.2-2.1.4.7 1.4 2.4c1.8 3 3.2 3.6 4.9 3.6 2.2 0 3.6-1.8 3.6-4.4C21.5 8.7 19.1 5 16.3 5c-1.6 0-3 1-4.4 3C10.3 6 8.8 5 6.9 5zm.2 2.4c1.2 0 2.3.9 3.6 2.8l-1 1.6c-1.6 2.6-2.4 3.4-3.4 3.4-.9 0-1.4-.7-1.4-1.9 0-2.9 1.4-5.9 2.2-5.9zm9 0c1.3 0 2.6 2.3 2.6 5.5 0 1.3-.4 2.1-1.3 2.1s-1.5-.6-3-3.1l-1-1.7c1.1-1.8 1.9-2.8 2.7-2.8z"/>)"
           R"(</svg><span class="sr-only">Login with Meta</span></button></div>)">;

}  // namespace detail

// The first run leaves six divs and the form open: the page column, the muted frame, the width
// limit, the card, the grid and the field group. The width limit grows at the md breakpoint, the
// same one at which the grid gets its second column, so the card widens just when there are two
// halves to hold.
template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  using namespace qovi_ui;
  using field::FieldLabel;
  using input::Input;
  using input::InputType;
  // Component values are built from constants; writing into the buffer does not fail.
  cx.chunk(
      R"(<div class="flex flex-col gap-6"><div class="flex flex-col gap-2"><h1 class="text-3xl font-semibold tracking-tight text-foreground">Login Split</h1><p class="text-muted-foreground text-base">A two-column login with form on the left and image on the right.</p></div>)"
      R"(<div class="flex min-h-[80vh] flex-col items-center justify-center bg-muted rounded-lg p-6 md:p-10"><div class="w-full max-w-sm md:max-w-4xl">)"
      R"(<div data-card="" class="rounded-xl border bg-card text-card-foreground shadow-sm overflow-hidden p-0">)"
      // The card content holds only the two-column grid class, not the usual padding.
      R"(<div data-card-content="" class="grid md:grid-cols-2"><form class="p-6 md:p-8">)"
      R"(<div data-slot="field-group" role="group" class="@container/field-group flex flex-col gap-3 has-[[data-slot=checkbox]]:gap-3 has-[[data-slot=radio]]:gap-3">)"
      R"(<div class="flex flex-col items-center gap-2 text-center"><h1 class="text-2xl font-bold">Welcome back</h1><p class="text-balance text-muted-foreground">Login to your Acme Inc account</p></div>)");
  // The constant holds only a start tag, so each of its three uses here needs a closing div of its
  // own.
  cx.chunk(detail::kFieldOpen);
  (void)FieldLabel{.html_for = "email", .children = "Email"}.render(cx);
  (void)Input{.input_type = InputType::Email, .id = "email", .placeholder = login_parts::kSampleEmail, .required = true}
      .render(cx);
  // Ends the e-mail field; without it the password field would be nested inside.
  cx.chunk("</div>");
  cx.chunk(detail::kFieldOpen);
  // An inner row puts the label and the link on one line, with ml-auto pushing the link to the far
  // end.
  cx.chunk(R"(<div class="flex items-center">)");
  (void)FieldLabel{.html_for = "password", .children = "Password"}.render(cx);
  // The closing div ends the inner row only; the password field itself stays open for its input.
  cx.chunk(R"(<a href="##" class="ml-auto text-sm underline-offset-2 hover:underline">Forgot your password?</a></div>)");
  (void)Input{.input_type = InputType::Password, .id = "password", .required = true}.render(cx);
  cx.chunk("</div>");
  // The button sits in a field like the inputs, so the group spaces it in the same way. It is a
  // submit button, and a browser checks the required inputs when the form is submitted.
  cx.chunk(detail::kFieldOpen);
  (void)button::Button<>{.button_type = button::ButtonType::Submit, .class_ = "w-full", .children = "Login"}.render(cx);
  // Ends the button's field, so the separator stands directly in the group. Its class gives the
  // words the card's background, which matches the surface around them.
  cx.chunk("</div>");
  (void)field::FieldSeparator{.class_ = "*:data-[slot=field-separator-content]:bg-card", .children = "Or continue with"}
      .render(cx);
  // Each start tag ends inside its class value; here the quote is closed at once, where the
  // one-column block adds a width first. The buttons show only a logo, so the sr-only text is what
  // gives them a name in a screen reader.
  cx.chunk(detail::kSocialRow);
  // The sign-up line must stay inside the field group, because its @md/field-group class asks for
  // the width of that named container. After the group and the form are closed comes the panel,
  // hidden below the md breakpoint, where the grid has just one column. The five divs after the
  // placeholder text end the panel's three layers, the grid and the card, so the terms stand below
  // the card but within its width. The last three end the width limit, the frame and the page
  // column.
  cx.chunk(
      R"(<p data-slot="field-description" class="text-sm text-muted-foreground [&_a]:underline [&_a]:underline-offset-4 [&_a]:hover:text-foreground @md/field-group:text-balance text-center">)"
      R"(Don’t have an account? <a href="##" class="underline underline-offset-4 hover:text-foreground">Sign up</a></p>)"
      R"(</div></form><div class="relative hidden bg-muted md:block"><div class="absolute inset-0 flex items-center justify-center text-muted-foreground"><div class="flex flex-col items-center gap-2">)"
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="1" stroke-linecap="round" stroke-linejoin="round" class="opacity-50">)"
      R"(<rect width="18" height="18" x="3" y="3" rx="2" ry="2"/><circle cx="9" cy="9" r="2"/><path d="m21 15-3.086-3.086a2 2 0 0 0-2.828 0L6 21"/></svg>)"
      R"(<span class="text-sm">Image placeholder</span></div></div></div></div></div>)"
      // The class holds its ampersands as entities; the browser reads them back as "&".
      R"(<div class="text-balance text-center text-xs text-muted-foreground mt-4 [&amp;_a]:underline [&amp;_a]:underline-offset-4 [&amp;_a]:hover:text-foreground">By clicking continue, you agree to our <a href="##">Terms of Service</a> and <a href="##">Privacy Policy</a>.</div>)"
      R"(</div></div></div>)");
}

qovi_core::shared::ByteBuf render() {
  // The heading in the body is "Login Split"; the longer title is given to the page frame.
  return render_page({"Login Split Block", "blocks/login_split", SectionKind::Blocks}, [](auto& cx) { content(cx); });
}

// Both writers named in the header's extern declarations get their code here.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::blocks::login_split
