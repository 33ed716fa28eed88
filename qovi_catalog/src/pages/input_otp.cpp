// The Input OTP page body, in document order.
#include "qovi_catalog/src/pages/input_otp.hpp"

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/input_otp/input_otp_samples.hpp"

namespace qovi_catalog::pages::input_otp {

namespace samples = qovi_ui::samples::input_otp;
using qovi_core::web::WebContext;

// The OTP inputs themselves come from the shared samples, and this function writes only the frames
// around them. Some sections are opened and closed by demo_frame, while others call section_head
// and then write their own card, which they must also close by hand.
template <class W>
void content(WebContext<W>& cx) {
  demo_frame::header(cx, "Input OTP", "An accessible one-time password input with copy-paste support.");

  // The Centred card suits a single sample; sections with several captioned samples build their
  // own card instead.
  demo_frame::section(cx, "Default", "A 6-digit OTP input split into two groups of three with a separator.",
                      demo_frame::Card::Centred);
  (void)samples::six(cx);
  demo_frame::section_end(cx);

  // The input's size names the size; each slot is sized on its own.
  demo_frame::section_head(cx, "Sizes", "OTP slots come in three sizes: small, default, and large.");
  // From here to the closing chunk the markup is balanced by hand, because section_head is not
  // paired with section_end on this page.
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg p-6 space-y-6">)");
  // The chunk ends inside the centring div, so the sample that follows lands in it. The next chunk
  // starts by closing that div and the captioned block before opening the next pair.
  cx.chunk(
      R"(<div><p class="text-sm text-muted-foreground mb-2">Small</p><div class="flex items-center justify-center">)");
  (void)samples::six_sm(cx);
  cx.chunk(
      R"(</div></div><div><p class="text-sm text-muted-foreground mb-2">Default</p><div class="flex items-center justify-center">)");
  (void)samples::six(cx);
  cx.chunk(
      R"(</div></div><div><p class="text-sm text-muted-foreground mb-2">Large</p><div class="flex items-center justify-center">)");
  (void)samples::six_lg(cx);
  // Closes, from the inside out, the centring div, the last captioned block, the card and the
  // section. Adding a block before this leaves the count unchanged, as long as it closes its
  // predecessor's two divs.
  cx.chunk(R"(</div></div></div></section>)");

  demo_frame::section_head(cx, "Custom Separator", "Separators can display custom content instead of the default dash.");
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg p-6 space-y-6">)");
  cx.chunk(
      R"(<div><p class="text-sm text-muted-foreground mb-2">Dot separator</p><div class="flex items-center justify-center">)");
  (void)samples::dot_separator(cx);
  cx.chunk(
      R"(</div></div><div><p class="text-sm text-muted-foreground mb-2">Slash separator</p><div class="flex items-center justify-center">)");
  (void)samples::slash_separator(cx);
  // Same closing sequence as in the Sizes section: two divs for the last block, one for the card,
  // then the section.
  cx.chunk(R"(</div></div></div></section>)");

  demo_frame::section_head(cx, "Grouping Layouts",
                           "Slots can be grouped in different configurations using multiple groups and separators.");
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg p-6 space-y-6">)");
  // The captions state the digit count and grouping in plain text, so they must be kept in step
  // with the sample called after each.
  cx.chunk(
      R"(<div><p class="text-sm text-muted-foreground mb-2">4 digits, single group</p><div class="flex items-center justify-center">)");
  (void)samples::four_one_group(cx);
  cx.chunk(
      R"(</div></div><div><p class="text-sm text-muted-foreground mb-2">4 digits, two groups of two</p><div class="flex items-center justify-center">)");
  (void)samples::four_two_groups(cx);
  cx.chunk(
      R"(</div></div><div><p class="text-sm text-muted-foreground mb-2">8 digits, four groups of two</p><div class="flex items-center justify-center">)");
  (void)samples::eight_four_groups(cx);
  cx.chunk(R"(</div></div></div></section>)");

  demo_frame::section(cx, "Disabled", "The input can be disabled to prevent interaction.", demo_frame::Card::Centred);
  (void)samples::six_disabled(cx);
  demo_frame::section_end(cx);

  // A class string in place of a Card value lays out the card's content, here as a narrow centred
  // column.
  demo_frame::section(cx, "In Form Context", "OTP input used within a form with a label and helper text.",
                      "max-w-sm mx-auto space-y-4");
  cx.chunk(
      R"(<div class="text-center space-y-2"><h3 class="text-base font-medium text-foreground">Verification Code</h3><p class="text-sm text-muted-foreground">Enter the 6-digit code sent to your email.</p></div><div class="flex justify-center">)");
  (void)samples::in_form(cx);
  // The first div closed is the centring one around the sample. The tail then closes two more
  // divs, the section and one outer div, standing in for section_end and page_end, which are not
  // called here. If the elements opened by demo_frame change, this literal must change too.
  cx.chunk(
      R"(</div><p class="text-xs text-muted-foreground text-center">Didn't receive a code? <a href="#" class="text-primary underline">Resend</a></p></div></div></section></div>)");
}

qovi_core::shared::ByteBuf render() {
  // The body is passed as a generic lambda so that render_page can choose the writer.
  return render_page({"Input OTP", "input_otp", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// Keeps the template usable from other source files for these two writers.
template void content(WebContext<qovi_core::shared::ByteBuf>&);
template void content(WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::input_otp
