/*
 * Writes a page body that shows a one-column login card, by alternating runs of fixed markup with
 * components rendered into the same context. A run often opens elements that a later run closes,
 * so the order of the calls is the structure of the page, and moving one call can change the
 * nesting of what follows. The social buttons are joined into one constant at compile time and go
 * out in a single write. The render function hands the body to the page frame.
 */
#include "qovi_catalog/src/pages/blocks/login.hpp"

#include "qovi_catalog/src/pages/blocks/login_parts.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/components/card/card.hpp"
#include "qovi_ui/src/components/checkbox/checkbox.hpp"
#include "qovi_ui/src/components/input/input.hpp"
#include "qovi_ui/src/components/label/label.hpp"
#include "qovi_ui/src/components/separator/separator.hpp"

namespace qovi_catalog::pages::blocks::login {

namespace detail {

using login_parts::kSocialButtonOpen;
using qovi_core::shared::joined;
using qovi_core::shared::piece;

// Two full-width outline buttons with their logos and visible labels, one run.
inline constexpr std::string_view kSocialRow =
    joined<R"(<div class="grid grid-cols-2 gap-4">)", piece<kSocialButtonOpen>,
           R"( w-full"><svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 24 24" fill="currentColor">)"
           R"(<path d="M12 2a10 10 0 0 0-3.2 19.5c.5.1.7-.2.7-.5v-1.8c-2.8.6-3.4-1.3-3.4-1.3-.4-1.2-1.1-1.5-1.1-1.5-.9-.6.1-.6.1-.6 1 .1 1.5 1 1.5 1 .9 1.5 2.3 1.1 2.9.8.1-.6.3-1.1.6-1.3-2.2-.3-4.5-1.1-4.5-5 0-1.1.4-2 1-2.7-.1-.3-.4-1.3.1-2.6 0 0 .8-.3 2.8 1a9.6 9.6 0 0 1 5 0c1.9-1.3 2.7-1 2.7-1 .6 1.4.2 2.4.1 2.6.6.7 1 1.6 1 2.7 0 3.9-2.3 4.7-4.6 4.9.4.3.7.9.7 1.9v2.8c0 .3.2.6.7.5A10 10 0 0 0 12 2z"/>)"
           R"(</svg>GitHub</button>)",
           piece<kSocialButtonOpen>,
           R"( w-full"><svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 24 24">)"
           R"(<path fill="#4285F4" d="M22 12.2c0-.7-.1-1.4-.2-2.1H12v4h5.6a4.8 4.8 0 0 1-2.1 3.1v2.6h3.4c2-1.8 3.1-4.5 3.1-7.6z"/>)"
           R"(<path fill="#34A853" d="M12 22c2.8 0 5.2-.9 6.9-2.5l-3.4-2.6c-.9.6-2.1 1-3.5 1-2.7 0-5-1.8-5.8-4.3H2.7v2.7A10 10 0 0 0 12 22z"/>)"
           R"(<path fill="#FBBC05" d="M6.2 13.6a6 6 0 0 1 0-3.8V7.1H2.7a10 10 0 0 0 0 9.2l3.5-2.7z"/>)"
           R"(<path fill="#EA4335" d="M12 5.9c1.5 0 2.9.5 4 1.5l3-3A10 10 0 0 0 2.7 7.1l3.5 2.7C7 7.7 9.3 5.9 12 5.9z"/>)"
           R"(</svg>Google</button></div>)">;

}  // namespace detail

// The card, its header, content and footer are hand-written tags, while the title, description,
// fields and main button are components placed between them. Each label's html_for must equal the
// id of its control ("email", "password", "remember"), or a click on the label no longer reaches
// it.
template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  using namespace qovi_ui;
  using input::Input;
  using input::InputType;
  using label::Label;
  // Component values are built from constants; writing into the buffer does not fail.
  cx.chunk(R"(<div class="flex flex-col gap-6"><div class="flex flex-col gap-2"><h1 class="text-3xl font-semibold tracking-tight text-foreground">Login</h1><p class="text-muted-foreground text-base">A login form with email and password, social logins, and remember me.</p></div>)"
           R"(<div class="flex items-center justify-center py-12"><div class="w-full max-w-md">)"
           R"(<div data-card="" class="rounded-xl border bg-card text-card-foreground shadow-sm">)"
           R"(<div data-card-header="" class="flex flex-col gap-1.5 p-6 text-center">)");
  (void)card::CardTitle{.class_ = "text-2xl", .children = "Login"}.render(cx);
  (void)card::CardDescription{.children = "Enter your email below to login to your account"}.render(cx);
  // Ends the card header and opens the content, the form and the e-mail group. The form stays open
  // until the last run.
  cx.chunk(R"(</div><div data-card-content="" class="p-6 pt-0"><form class="space-y-4"><div class="space-y-2">)");
  (void)Label{.text = "Email", .html_for = "email"}.render(cx);
  (void)Input{.input_type = InputType::Email, .id = "email", .placeholder = login_parts::kSampleEmail}.render(cx);
  // Ends the e-mail group and starts the password group with an inner row, which sets the label
  // and the link at opposite ends.
  cx.chunk(R"(</div><div class="space-y-2"><div class="flex items-center justify-between">)");
  (void)Label{.text = "Password", .html_for = "password"}.render(cx);
  // The closing div ends only that inner row, so the password input lands below it but still
  // inside the group.
  cx.chunk(
      R"(<a href="##" class="text-sm text-muted-foreground underline-offset-4 hover:underline hover:text-foreground">Forgot password?</a></div>)");
  (void)Input{.input_type = InputType::Password, .id = "password", .placeholder = "Enter your password"}.render(cx);
  cx.chunk(R"(</div><div class="flex items-center gap-2">)");
  (void)checkbox::Checkbox{.id = "remember"}.render(cx);
  (void)Label{.text = "Remember me", .html_for = "remember", .class_ = "font-normal"}.render(cx);
  // Ends the checkbox row, which makes the button a direct child of the form and gives it the
  // form's own spacing.
  cx.chunk("</div>");
  // A plain button, not a submit: the form leads nowhere.
  (void)button::Button<>{.class_ = "w-full", .children = "Sign in"}.render(cx);
  // The wrapper is "relative" so that the words written after the separator can lie on top of the
  // line.
  cx.chunk(R"(<div class="relative flex items-center justify-center">)");
  (void)separator::Separator{}.render(cx);
  // The card-coloured background hides the line behind the words, so the separator looks broken in
  // the middle.
  cx.chunk(R"(<span class="absolute bg-card px-2 text-xs text-muted-foreground">or continue with</span></div>)");
  // The whole grid with both buttons is opened and closed within this constant, so it leaves the
  // nesting as it was.
  cx.chunk(detail::kSocialRow);
  // Ends the form and the card content before the footer starts. The last five closing divs end
  // the footer, the card, the width limit, the centring frame and the page column, in that order.
  cx.chunk(R"(</form></div><div data-card-footer="" class="flex items-center p-6 pt-0 justify-center">)"
           R"(<p class="text-sm text-muted-foreground">Don’t have an account? <a href="##" class="text-foreground underline-offset-4 hover:underline font-medium">Sign up</a></p>)"
           R"(</div></div></div></div></div>)");
}

qovi_core::shared::ByteBuf render() {
  // The title given here is "Login Block", while the heading inside the body says just "Login".
  return render_page({"Login Block", "blocks/login", SectionKind::Blocks}, [](auto& cx) { content(cx); });
}

// Other units see only the declaration in the header and link against these two.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::blocks::login
