// The Input OTP page body, in document order.
#include "qovi_catalog/src/pages/input_otp.hpp"

#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/input_otp/input_otp_samples.hpp"

namespace qovi_catalog::pages::input_otp {

namespace samples = qovi_ui::samples::input_otp;
using qovi_core::web::WebContext;

template <class W>
void content(WebContext<W>& cx) {
  cx.chunk(R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Input OTP</h1><p class="text-lg text-muted-foreground mb-8">An accessible one-time password input with copy-paste support.</p>)");

  cx.chunk(R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Default</h2><p class="text-muted-foreground mb-4">A 6-digit OTP input split into two groups of three with a separator.</p><div class="bg-card border border-border rounded-lg p-6 flex items-center justify-center">)");
  (void)samples::six(cx);
  cx.chunk(R"(</div></section>)");

  // The input's size names the size; each slot is sized on its own.
  cx.chunk(R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Sizes</h2><p class="text-muted-foreground mb-4">OTP slots come in three sizes: small, default, and large.</p><div class="bg-card border border-border rounded-lg p-6 space-y-6">)");
  cx.chunk(R"(<div><p class="text-sm text-muted-foreground mb-2">Small</p><div class="flex items-center justify-center">)");
  (void)samples::six_sm(cx);
  cx.chunk(R"(</div></div><div><p class="text-sm text-muted-foreground mb-2">Default</p><div class="flex items-center justify-center">)");
  (void)samples::six(cx);
  cx.chunk(R"(</div></div><div><p class="text-sm text-muted-foreground mb-2">Large</p><div class="flex items-center justify-center">)");
  (void)samples::six_lg(cx);
  cx.chunk(R"(</div></div></div></section>)");

  cx.chunk(R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Custom Separator</h2><p class="text-muted-foreground mb-4">Separators can display custom content instead of the default dash.</p><div class="bg-card border border-border rounded-lg p-6 space-y-6">)");
  cx.chunk(R"(<div><p class="text-sm text-muted-foreground mb-2">Dot separator</p><div class="flex items-center justify-center">)");
  (void)samples::dot_separator(cx);
  cx.chunk(R"(</div></div><div><p class="text-sm text-muted-foreground mb-2">Slash separator</p><div class="flex items-center justify-center">)");
  (void)samples::slash_separator(cx);
  cx.chunk(R"(</div></div></div></section>)");

  cx.chunk(R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Grouping Layouts</h2><p class="text-muted-foreground mb-4">Slots can be grouped in different configurations using multiple groups and separators.</p><div class="bg-card border border-border rounded-lg p-6 space-y-6">)");
  cx.chunk(R"(<div><p class="text-sm text-muted-foreground mb-2">4 digits, single group</p><div class="flex items-center justify-center">)");
  (void)samples::four_one_group(cx);
  cx.chunk(R"(</div></div><div><p class="text-sm text-muted-foreground mb-2">4 digits, two groups of two</p><div class="flex items-center justify-center">)");
  (void)samples::four_two_groups(cx);
  cx.chunk(R"(</div></div><div><p class="text-sm text-muted-foreground mb-2">8 digits, four groups of two</p><div class="flex items-center justify-center">)");
  (void)samples::eight_four_groups(cx);
  cx.chunk(R"(</div></div></div></section>)");

  cx.chunk(R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Disabled</h2><p class="text-muted-foreground mb-4">The input can be disabled to prevent interaction.</p><div class="bg-card border border-border rounded-lg p-6 flex items-center justify-center">)");
  (void)samples::six_disabled(cx);
  cx.chunk(R"(</div></section>)");

  cx.chunk(R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">In Form Context</h2><p class="text-muted-foreground mb-4">OTP input used within a form with a label and helper text.</p><div class="bg-card border border-border rounded-lg p-6"><div class="max-w-sm mx-auto space-y-4"><div class="text-center space-y-2"><h3 class="text-base font-medium text-foreground">Verification Code</h3><p class="text-sm text-muted-foreground">Enter the 6-digit code sent to your email.</p></div><div class="flex justify-center">)");
  (void)samples::in_form(cx);
  cx.chunk(R"(</div><p class="text-xs text-muted-foreground text-center">Didn't receive a code? <a href="#" class="text-primary underline">Resend</a></p></div></div></section></div>)");
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Input OTP", "input_otp", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(WebContext<qovi_core::shared::ByteBuf>&);
template void content(WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::input_otp
