// The Sheet page body, in document order, and the panels of its six sheets.
#include "qovi_catalog/src/pages/sheet.hpp"

#include <optional>
#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/components/input/input.hpp"
#include "qovi_ui/src/components/label/label.hpp"
#include "qovi_ui/src/components/sheet/sheet.hpp"

namespace qovi_catalog::pages::sheet {

namespace {

namespace ui = qovi_ui::components::sheet::sheet;
namespace btn = qovi_ui::components::button::button;
using live_example::show;
using qovi_ui::components::input::input::Input;
using qovi_ui::components::label::Label;
using ui::SheetSide;

// The only class the page gives a trigger; the trigger class already ends with it.
constexpr std::string_view kOutline =
    "border border-input bg-background text-foreground shadow-xs hover:bg-accent hover:text-accent-foreground";

// What one sheet shows: its trigger, its edge and its header; the panel after the header
// is the example's own.
struct Example {
  std::string_view trigger;
  std::optional<std::string_view> trigger_class;
  SheetSide side;
  std::optional<std::string_view> content_class;
  std::string_view title;
  std::string_view description;
};

constexpr Example kProfile{"Open Sheet", std::nullopt, SheetSide::Right, std::nullopt, "Edit Profile",
                           "Make changes to your profile here. Click save when you're done."};
constexpr Example kSides[] = {
    {"Top", kOutline, SheetSide::Top, std::nullopt, "Top Sheet", "This sheet slides down from the top."},
    {"Right", kOutline, SheetSide::Right, std::nullopt, "Right Sheet", "This sheet slides in from the right."},
    {"Bottom", kOutline, SheetSide::Bottom, std::nullopt, "Bottom Sheet", "This sheet slides up from the bottom."},
    {"Left", kOutline, SheetSide::Left, std::nullopt, "Left Sheet", "This sheet slides in from the left."},
};
constexpr Example kWide{"Wide Sheet", std::nullopt, SheetSide::Right, "sm:max-w-lg", "Wide Sheet",
                        "This sheet is wider than the default sm:max-w-sm."};

// The demo person of the profile form.
constexpr std::string_view kDemoName = "Maria";
constexpr std::string_view kDemoHandle = "@maria";

// The profile form after the header: two labelled inputs and a closing save button.
template <class W>
void profile_form(qovi_core::web::WebContext<W>& cx) {
  cx.chunk(R"(<div class="grid gap-4 py-4"><div class="grid grid-cols-4 items-center gap-4">)");
  show(cx, Label{.text = "Name", .html_for = "name", .class_ = "text-right"});
  show(cx, Input{.class_ = "col-span-3", .id = "name", .value = kDemoName});
  cx.chunk(R"(</div><div class="grid grid-cols-4 items-center gap-4">)");
  show(cx, Label{.text = "Username", .html_for = "username", .class_ = "text-right"});
  show(cx, Input{.class_ = "col-span-3", .id = "username", .value = kDemoHandle});
  cx.chunk("</div></div>");
  using Close = ui::SheetClose<btn::Button<>>;
  show(cx, ui::SheetFooter<Close>{.children = Close{.children = btn::Button<>{.children = "Save changes"}}});
}

// The note of the wide sheet, after its header.
template <class W>
void wide_note(qovi_core::web::WebContext<W>& cx) {
  cx.chunk(
      R"(<div class="py-4 text-sm text-muted-foreground">Use the class prop on SheetContent to override the max-width.</div>)");
}

// The root (closed, no id), the trigger and the closed portal whose panel holds the header,
// then `rest`, then the corner close button.
template <class W, class Rest>
void example(qovi_core::web::WebContext<W>& cx, const Example& e, Rest rest) {
  auto header = [&e](auto& cx) {
    show(cx, ui::SheetTitle<>{.children = e.title});
    show(cx, ui::SheetDescription<>{.children = e.description});
  };
  auto panel = [&](auto& cx) {
    show(cx, ui::SheetHeader<decltype(header)>{.children = header});
    rest(cx);
  };
  using Content = ui::SheetContent<decltype(panel)>;
  show(cx, ui::Sheet<ui::SheetTrigger<>, Content>{
               .trigger = ui::SheetTrigger<>{.class_ = e.trigger_class, .children = e.trigger},
               .content = Content{.side = e.side, .class_ = e.content_class, .show_close = true, .children = panel}});
}

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  const auto nothing = [](auto&) {};
  demo_frame::header(cx, "Sheet", "A panel that slides in from the edge of the screen. Built on the Dialog primitive.");
  demo_frame::section(cx, "Default", "Opens from the right side by default.");
  example(cx, kProfile, [](auto& cx) { profile_form(cx); });
  demo_frame::section_end(cx);
  demo_frame::section(cx, "Side Variants", "The sheet can slide in from any edge.", "flex flex-wrap gap-4");
  for (const Example& e : kSides) example(cx, e, nothing);
  demo_frame::layout_section_end(cx);
  demo_frame::section(cx, "Custom Size", "Override the default width with a custom class.");
  example(cx, kWide, [](auto& cx) { wide_note(cx); });
  demo_frame::section_end(cx);
  cx.chunk(R"(</div>)");
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Sheet", "sheet", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::sheet
