// The Switch page body, in document order.
#include "qovi_catalog/src/pages/switch_.hpp"

#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/switch/switch.hpp"

namespace qovi_catalog::pages::switch_ {

namespace {

using live_example::show;
using qovi_ui::switch_::Switch;
using qovi_ui::switch_::SwitchSize;

// A switch followed by a muted word.
template <class W>
void worded(qovi_core::web::WebContext<W>& cx, const Switch& control, std::string_view word) {
  // The word is a plain span with no link to the switch, so each caller also passes an aria_label,
  // such as "Small switch" beside "Small".
  cx.chunk(R"(<div class="flex items-center gap-2">)");
  show(cx, control);
  cx.chunk(R"(<span class="text-sm text-muted-foreground">)");
  // The same call carries tags, so nothing is escaped on this path: word has to be valid HTML text
  // already. The four words passed below hold no character that needs escaping.
  cx.chunk(word);
  cx.chunk("</span></div>");
}

// A settings row: title and hint on the left, the switch on the right.
template <class W>
void setting(qovi_core::web::WebContext<W>& cx, std::string_view title, std::string_view hint, const Switch& control) {
  // The inner div keeps title and hint together as one flex item. Without it justify-between would
  // spread three items over the row. The title is a paragraph, not a label, which is why callers
  // repeat it as aria_label.
  cx.chunk(R"(<div class="flex items-center justify-between"><div><p class="text-sm font-medium text-foreground">)");
  cx.chunk(title);
  cx.chunk(R"(</p><p class="text-xs text-muted-foreground">)");
  cx.chunk(hint);
  cx.chunk("</p></div>");
  show(cx, control);
  cx.chunk("</div>");
}

constexpr std::string_view kNotes[] = {
    R"(Uses role="switch" for proper semantics)",
    "aria-checked reflects the current state",
    "Supports Enter and Space key to toggle",
    "Disabled state prevents interaction",
    "Use aria-label when the switch has no visible label",
};

}  // namespace

// Markup goes out in call order, so each section must be closed by section_end before the next one
// opens. The notes list needs no closing call, and page_end comes last.
template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  using namespace demo_frame;
  header(cx, "Switch", "A toggle control that switches between checked and unchecked states.");

  section(cx, "Default", "A basic switch in its unchecked state.");
  // No layout class is passed to section here, so the example opens its own flex row and has to
  // close it before section_end.
  cx.chunk(R"(<div class="flex items-center gap-4">)");
  show(cx, Switch{.aria_label = "Toggle feature"});
  cx.chunk("</div>");
  section_end(cx);

  section(cx, "Checked", "A switch rendered in its checked (on) state.");
  cx.chunk(R"(<div class="flex items-center gap-4">)");
  show(cx, Switch{.checked = true, .aria_label = "Enabled feature"});
  cx.chunk("</div>");
  section_end(cx);

  section(cx, "Sizes", "Switch comes in two sizes: default and sm.");
  cx.chunk(R"(<div class="flex items-center gap-6">)");
  worded(cx, Switch{.size = SwitchSize::Sm, .aria_label = "Small switch"}, "Small");
  // No size is given, so this switch shows whatever size the component uses by default.
  worded(cx, Switch{.aria_label = "Default switch"}, "Default");
  cx.chunk("</div>");
  section_end(cx);

  section(cx, "Disabled", "Disabled switches cannot be interacted with.");
  cx.chunk(R"(<div class="flex items-center gap-6">)");
  worded(cx, Switch{.disabled = true, .aria_label = "Disabled unchecked"}, "Disabled (off)");
  worded(cx, Switch{.checked = true, .disabled = true, .aria_label = "Disabled checked"}, "Disabled (on)");
  cx.chunk("</div>");
  section_end(cx);

  section(cx, "With Label", "Switches paired with labels for common settings patterns.");
  cx.chunk(R"(<div class="space-y-4">)");
  setting(cx, "Airplane Mode", "Disable all wireless connections",
          Switch{.id = "airplane-mode", .aria_label = "Airplane Mode"});
  // Designated initialisers must follow the order in which the struct declares its fields, so
  // checked stands before id and aria_label in each of these rows. The ids have to stay unique
  // within the page.
  setting(cx, "Wi-Fi", "Connect to wireless networks", Switch{.checked = true, .id = "wifi", .aria_label = "Wi-Fi"});
  setting(cx, "Bluetooth", "Connect to Bluetooth devices",
          Switch{.checked = true, .id = "bluetooth", .aria_label = "Bluetooth"});
  cx.chunk("</div>");
  section_end(cx);

  notes(cx, "Accessibility", kNotes);
  page_end(cx);
}

// The namespace ends in an underscore because switch is a C++ keyword; the string passed here
// needs none.
qovi_core::shared::ByteBuf render() {
  return render_page({"Switch", "switch", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// Both writers are instantiated here because the definition of content is not visible to callers
// in other source files.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::switch_
