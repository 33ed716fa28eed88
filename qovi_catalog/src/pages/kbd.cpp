// The Kbd page body, in document order. Shortcuts are key groups with a "+" between keys.
#include "qovi_catalog/src/pages/kbd.hpp"

#include <initializer_list>
#include <optional>
#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/kbd/kbd.hpp"

namespace qovi_catalog::pages::kbd {

namespace {

using live_example::show;

// The "+" between the keys of a shortcut: small in a row of shortcuts, smaller in a sentence.
constexpr std::string_view kRowPlus = R"(<span class="text-muted-foreground text-sm">+</span>)";
constexpr std::string_view kInlinePlus = R"(<span class="text-muted-foreground text-xs">+</span>)";

// With class_ left at nullopt the key keeps its standard look. The text is handed to the component
// as its child.
template <class W>
void key(qovi_core::web::WebContext<W>& cx, std::string_view text, std::optional<std::string_view> class_ = std::nullopt) {
  show(cx, qovi_ui::kbd::Kbd<>{.class_ = class_, .children = text});
}

// Writes loose keys with no group and no plus, so each one is a separate item of the section's
// flex row and is spaced by its gap.
template <class W>
void keys(qovi_core::web::WebContext<W>& cx, std::initializer_list<std::string_view> texts) {
  for (std::string_view text : texts) key(cx, text);
}

// One shortcut: its keys in one group, `plus` between each two.
template <class W>
void shortcut(qovi_core::web::WebContext<W>& cx, std::initializer_list<std::string_view> texts, std::string_view plus) {
  // The children member is a callable that the group runs with its own context, so the keys are
  // written through group_cx and not cx. It captures texts and plus by reference, which relies on
  // show rendering the group before this function returns.
  show(cx, qovi_ui::kbd::KbdGroup{.children = [&](auto& group_cx) {
         bool first = true;
         for (std::string_view text : texts) {
           // The separator goes before each key but the first. For Cmd, Shift, P that gives Cmd +
           // Shift + P with two pluses; a single key gets none, and an empty list writes an empty
           // group.
           if (!first) group_cx.chunk(plus);
           first = false;
           key(group_cx, text);
         }
       }});
}

// The notes are markup: the tag name is spelled with entities so that it shows as text instead of
// creating an element.
constexpr std::string_view kNotes[] = {
    "Uses semantic &lt;kbd&gt; element for keyboard input",
    "pointer-events-none prevents accidental interaction",
    "select-none prevents text selection",
    "Consistent sizing ensures readability",
};

}  // namespace

// Sections here pass a layout class string, and each is closed with layout_section_end, the
// counterpart of that form. A section without such a string would need section_end instead.
template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Kbd", "Displays keyboard input or keyboard shortcuts.");

  demo_frame::section(cx, "Basic", "A single keyboard key.", "flex items-center gap-4");
  keys(cx, {"K", "Ctrl", "Esc", "Enter"});
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "Keyboard Shortcut", "Use KbdGroup to display keyboard shortcuts.", "flex items-center gap-6");
  shortcut(cx, {"Ctrl", "K"}, kRowPlus);
  shortcut(cx, {"Cmd", "Shift", "P"}, kRowPlus);
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "Mac Symbols", "Keyboard keys with Mac-style symbols.", "flex items-center gap-4");
  // The symbols are multi-byte characters, which works because keys passes each one on as a whole
  // string and does not split it.
  keys(cx, {"⌘", "⇧", "⌥", "⌃", "↩"});
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "In Context", "Keyboard shortcuts displayed inline with text.",
                      "space-y-3 text-sm text-foreground");
  // The paragraph is a flex row, so the text and the key group become separate items and gap-2,
  // not the trailing space, sets the distance between them.
  cx.chunk(R"(<p class="flex items-center gap-2">Press )");
  shortcut(cx, {"Ctrl", "C"}, kInlinePlus);
  cx.chunk(R"( to copy</p><p class="flex items-center gap-2">Press )");
  shortcut(cx, {"Ctrl", "V"}, kInlinePlus);
  cx.chunk(R"( to paste</p><p class="flex items-center gap-2">Press )");
  // A lone key needs no group, so it is written directly into the paragraph.
  key(cx, "Esc");
  cx.chunk(R"( to close</p>)");
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "Custom Styling", "Kbd can be customized with additional classes.", "flex items-center gap-4");
  key(cx, "Enter", "bg-primary text-primary-foreground");
  key(cx, "Delete", "bg-destructive text-destructive-foreground");
  demo_frame::layout_section_end(cx);

  demo_frame::notes(cx, "Accessibility", kNotes);
  demo_frame::page_end(cx);
}

qovi_core::shared::ByteBuf render() {
  // render_page supplies the context, and the generic lambda accepts whichever writer it uses.
  return render_page({"Kbd", "kbd", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// Both writer types must be instantiated here because the definition is local to this source file.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::kbd
