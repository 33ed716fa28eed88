// The Input OTP page body, in document order.
#include "qovi_catalog/src/pages/input_otp.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_core/src/error.hpp"
#include "qovi_ui/src/components/input_otp/input_otp.hpp"

namespace qovi_catalog::pages::input_otp {

namespace {

namespace ui = qovi_ui::components::input_otp::input_otp;
using live_example::show;
using qovi_core::RenderResult;
using qovi_core::web::WebContext;
using ui::InputOTPSize;

// The slots of one input: groups of slots with a separator between each two. The
// default is the page's usual layout, two groups of three. Slot indexes run on across
// the groups (0, 1, 2, then 3, 4, 5): they are positions in the whole code.
struct SlotLayout {
  std::uint32_t groups = 2;
  std::uint32_t slots_per_group = 3;
  std::optional<InputOTPSize> slot_size{};      // unset: the slots' default size
  std::optional<std::string_view> separator{};  // unset: the separator's own dash

  std::uint32_t slot_count() const { return groups * slots_per_group; }

  template <class W>
  RenderResult render(WebContext<W>& cx) const {
    for (std::uint32_t g = 0; g < groups; ++g) {
      if (g > 0) QOVI_TRY(ui::InputOTPSeparator{.children = separator}.render(cx));
      auto slots = [&](auto& cx) -> RenderResult {
        for (std::uint32_t i = 0; i < slots_per_group; ++i)
          QOVI_TRY((ui::InputOTPSlot{.index = g * slots_per_group + i, .size = slot_size}.render(cx)));
        return {};
      };
      QOVI_TRY((ui::InputOTPGroup<decltype(slots)>{.children = slots}.render(cx)));
    }
    return {};
  }
};

using InputOTP = ui::InputOTP<SlotLayout>;

// A digits input as long as its slots.
InputOTP code_input(SlotLayout slots, InputOTPSize size = InputOTPSize::Default) {
  return {.max_length = slots.slot_count(), .size = size, .children = slots};
}

}  // namespace

template <class W>
void content(WebContext<W>& cx) {
  demo_frame::header(cx, "Input OTP", "An accessible one-time password input with copy-paste support.");

  demo_frame::section(cx, "Default", "A 6-digit OTP input split into two groups of three with a separator.",
                      demo_frame::Card::Centred);
  show(cx, code_input({}));
  demo_frame::section_end(cx);

  // The input's size names the size; each slot is sized on its own.
  demo_frame::section_head(cx, "Sizes", "OTP slots come in three sizes: small, default, and large.");
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg p-6 space-y-6">)");
  cx.chunk(R"(<div><p class="text-sm text-muted-foreground mb-2">Small</p><div class="flex items-center justify-center">)");
  show(cx, code_input({.slot_size = InputOTPSize::Sm}, InputOTPSize::Sm));
  cx.chunk(R"(</div></div><div><p class="text-sm text-muted-foreground mb-2">Default</p><div class="flex items-center justify-center">)");
  show(cx, code_input({}, InputOTPSize::Default));
  cx.chunk(R"(</div></div><div><p class="text-sm text-muted-foreground mb-2">Large</p><div class="flex items-center justify-center">)");
  show(cx, code_input({.slot_size = InputOTPSize::Lg}, InputOTPSize::Lg));
  cx.chunk(R"(</div></div></div></section>)");

  demo_frame::section_head(cx, "Custom Separator",
                           "Separators can display custom content instead of the default dash.");
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg p-6 space-y-6">)");
  cx.chunk(R"(<div><p class="text-sm text-muted-foreground mb-2">Dot separator</p><div class="flex items-center justify-center">)");
  show(cx, code_input({.separator = "\u00b7"}));  // a middle dot
  cx.chunk(R"(</div></div><div><p class="text-sm text-muted-foreground mb-2">Slash separator</p><div class="flex items-center justify-center">)");
  show(cx, code_input({.separator = "/"}));
  cx.chunk(R"(</div></div></div></section>)");

  demo_frame::section_head(cx, "Grouping Layouts",
                           "Slots can be grouped in different configurations using multiple groups and separators.");
  cx.chunk(R"(<div class="bg-card border border-border rounded-lg p-6 space-y-6">)");
  cx.chunk(R"(<div><p class="text-sm text-muted-foreground mb-2">4 digits, single group</p><div class="flex items-center justify-center">)");
  show(cx, code_input({.groups = 1, .slots_per_group = 4}));
  cx.chunk(R"(</div></div><div><p class="text-sm text-muted-foreground mb-2">4 digits, two groups of two</p><div class="flex items-center justify-center">)");
  show(cx, code_input({.groups = 2, .slots_per_group = 2}));
  cx.chunk(R"(</div></div><div><p class="text-sm text-muted-foreground mb-2">8 digits, four groups of two</p><div class="flex items-center justify-center">)");
  show(cx, code_input({.groups = 4, .slots_per_group = 2}));
  cx.chunk(R"(</div></div></div></section>)");

  demo_frame::section(cx, "Disabled", "The input can be disabled to prevent interaction.", demo_frame::Card::Centred);
  InputOTP disabled = code_input({});
  disabled.disabled = true;
  show(cx, disabled);
  demo_frame::section_end(cx);

  demo_frame::section(cx, "In Form Context", "OTP input used within a form with a label and helper text.",
                      "max-w-sm mx-auto space-y-4");
  cx.chunk(R"(<div class="text-center space-y-2"><h3 class="text-base font-medium text-foreground">Verification Code</h3><p class="text-sm text-muted-foreground">Enter the 6-digit code sent to your email.</p></div><div class="flex justify-center">)");
  InputOTP in_form = code_input({});
  in_form.name = "otp_code";
  in_form.aria_label = "Verification code";
  show(cx, in_form);
  cx.chunk(R"(</div><p class="text-xs text-muted-foreground text-center">Didn't receive a code? <a href="#" class="text-primary underline">Resend</a></p></div></div></section></div>)");
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Input OTP", "input_otp", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(WebContext<qovi_core::shared::ByteBuf>&);
template void content(WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::input_otp
