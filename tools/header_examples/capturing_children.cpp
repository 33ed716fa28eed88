// Every component part that takes children of any type, given a closure that captures the
// text it writes, as a reader writes it: `Part{.children = [&text](Cx& c) { ... }}`, with no
// other help to the compiler; and given a function that writes the text, by its address
// and by its name. Each part is written so in a plain function and in a render template,
// alone and inside the parts and roots that hold it (a root holds its trigger and content as
// parts it may go without, cleared here both ways), and must write the bytes it writes given
// the same text as its children. Prints the fragment; tools/header_examples/run.sh builds
// this with each compiler, compares their bytes and checks that the list below names every
// such part.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/accordion/accordion.hpp"
#include "qovi_ui/src/components/accordion/css_only.hpp"
#include "qovi_ui/src/components/alert/alert.hpp"
#include "qovi_ui/src/components/alert_dialog/alert_dialog.hpp"
#include "qovi_ui/src/components/badge/badge.hpp"
#include "qovi_ui/src/components/breadcrumb/breadcrumb.hpp"
#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/components/button_group/button_group.hpp"
#include "qovi_ui/src/components/card/card.hpp"
#include "qovi_ui/src/components/carousel/carousel.hpp"
#include "qovi_ui/src/components/chat/chat.hpp"
#include "qovi_ui/src/components/children_render.hpp"
#include "qovi_ui/src/components/collapsible/collapsible.hpp"
#include "qovi_ui/src/components/data_table/data_table.hpp"
#include "qovi_ui/src/components/dialog/dialog.hpp"
#include "qovi_ui/src/components/drawer/drawer.hpp"
#include "qovi_ui/src/components/dropdown_menu/dropdown_menu.hpp"
#include "qovi_ui/src/components/field/field.hpp"
#include "qovi_ui/src/components/input_otp/input_otp.hpp"
#include "qovi_ui/src/components/kbd/kbd.hpp"
#include "qovi_ui/src/components/menubar/menubar.hpp"
#include "qovi_ui/src/components/popover/popover.hpp"
#include "qovi_ui/src/components/radio_group/radio_group.hpp"
#include "qovi_ui/src/components/resizable/resizable.hpp"
#include "qovi_ui/src/components/scroll_area/scroll_area.hpp"
#include "qovi_ui/src/components/sheet/sheet.hpp"
#include "qovi_ui/src/components/sidebar/sidebar.hpp"
#include "qovi_ui/src/components/table/table.hpp"
#include "qovi_ui/src/components/tabs/tabs.hpp"
#include "qovi_ui/src/components/toggle/toggle.hpp"
#include "qovi_ui/src/components/tooltip/tooltip.hpp"
#include "qovi_ui/src/email/components/body.hpp"
#include "qovi_ui/src/email/components/column.hpp"
#include "qovi_ui/src/email/components/container.hpp"
#include "qovi_ui/src/email/components/heading.hpp"
#include "qovi_ui/src/email/components/link.hpp"
#include "qovi_ui/src/email/components/row.hpp"
#include "qovi_ui/src/email/components/section.hpp"
#include "qovi_ui/src/email/components/text.hpp"

// Every part template whose children may be of any type, by family; then the e-mail parts.
// clang-format off
#define EVERY_PART(X) \
  X(accordion::Accordion) \
  X(accordion::AccordionItem) \
  X(accordion::AccordionTrigger) \
  X(accordion::AccordionContent) \
  X(accordion::css_only::AccordionCSSOnly) \
  X(alert::Alert) \
  X(alert_dialog::AlertDialogTitle) \
  X(alert_dialog::AlertDialogDescription) \
  X(alert_dialog::AlertDialogCancel) \
  X(alert_dialog::AlertDialogAction) \
  X(alert_dialog::AlertDialogHeader) \
  X(alert_dialog::AlertDialogFooter) \
  X(alert_dialog::AlertDialogContent) \
  X(badge::Badge) \
  X(breadcrumb::Breadcrumb) \
  X(breadcrumb::BreadcrumbList) \
  X(breadcrumb::BreadcrumbItem) \
  X(breadcrumb::BreadcrumbLink) \
  X(breadcrumb::BreadcrumbPage) \
  X(breadcrumb::BreadcrumbSeparator) \
  X(button::Button) \
  X(button_group::ButtonGroup) \
  X(button_group::ButtonGroupText) \
  X(card::Card) \
  X(card::CardHeader) \
  X(card::CardContent) \
  X(card::CardFooter) \
  X(carousel::Carousel) \
  X(carousel::CarouselContent) \
  X(carousel::CarouselItem) \
  X(chat::ChatContainer) \
  X(collapsible::Collapsible) \
  X(collapsible::CollapsibleTrigger) \
  X(collapsible::CollapsibleContent) \
  X(data_table::DataTable) \
  X(dialog::DialogTrigger) \
  X(dialog::DialogTitle) \
  X(dialog::DialogDescription) \
  X(dialog::DialogHeader) \
  X(dialog::DialogFooter) \
  X(dialog::DialogClose) \
  X(dialog::DialogContent) \
  X(drawer::DrawerTrigger) \
  X(drawer::DrawerTitle) \
  X(drawer::DrawerDescription) \
  X(drawer::DrawerHeader) \
  X(drawer::DrawerFooter) \
  X(drawer::DrawerClose) \
  X(drawer::DrawerContent) \
  X(dropdown_menu::DropdownMenuTrigger) \
  X(dropdown_menu::DropdownMenuContent) \
  X(dropdown_menu::DropdownMenuSubTrigger) \
  X(dropdown_menu::DropdownMenuSubContent) \
  X(dropdown_menu::DropdownMenuGroup) \
  X(dropdown_menu::DropdownMenuItem) \
  X(dropdown_menu::DropdownMenuLabel) \
  X(dropdown_menu::DropdownMenuShortcut) \
  X(dropdown_menu::DropdownMenuCheckboxItem) \
  X(dropdown_menu::DropdownMenuRadioGroup) \
  X(dropdown_menu::DropdownMenuRadioItem) \
  X(field::FieldGroup) \
  X(field::FieldSet) \
  X(field::FieldLegend) \
  X(field::FieldContent) \
  X(field::FieldTitle) \
  X(field::FieldError) \
  X(field::Field) \
  X(input_otp::InputOTP) \
  X(input_otp::InputOTPGroup) \
  X(kbd::Kbd) \
  X(kbd::KbdGroup) \
  X(menubar::Menubar) \
  X(menubar::MenubarMenu) \
  X(menubar::MenubarTrigger) \
  X(menubar::MenubarContent) \
  X(menubar::MenubarSub) \
  X(menubar::MenubarSubTrigger) \
  X(menubar::MenubarSubContent) \
  X(menubar::MenubarGroup) \
  X(menubar::MenubarItem) \
  X(menubar::MenubarLabel) \
  X(menubar::MenubarShortcut) \
  X(menubar::MenubarCheckboxItem) \
  X(menubar::MenubarRadioGroup) \
  X(menubar::MenubarRadioItem) \
  X(popover::PopoverTrigger) \
  X(popover::PopoverContent) \
  X(popover::PopoverClose) \
  X(radio_group::RadioGroup) \
  X(resizable::ResizablePanelGroup) \
  X(resizable::ResizablePanel) \
  X(scroll_area::ScrollArea) \
  X(sheet::SheetTrigger) \
  X(sheet::SheetTitle) \
  X(sheet::SheetDescription) \
  X(sheet::SheetHeader) \
  X(sheet::SheetFooter) \
  X(sheet::SheetClose) \
  X(sheet::SheetContent) \
  X(sidebar::SidebarProvider) \
  X(sidebar::Sidebar) \
  X(sidebar::SidebarInset) \
  X(sidebar::SidebarTrigger) \
  X(sidebar::SidebarMenuButton) \
  X(sidebar::SidebarHeader) \
  X(sidebar::SidebarFooter) \
  X(sidebar::SidebarContent) \
  X(sidebar::SidebarGroup) \
  X(sidebar::SidebarGroupContent) \
  X(sidebar::SidebarGroupAction) \
  X(sidebar::SidebarMenu) \
  X(sidebar::SidebarMenuAction) \
  X(sidebar::SidebarMenuBadge) \
  X(sidebar::SidebarMenuSub) \
  X(sidebar::SidebarMenuSubItem) \
  X(sidebar::SidebarMenuItem) \
  X(sidebar::SidebarMenuSubButton) \
  X(table::Table) \
  X(table::TableHeader) \
  X(table::TableBody) \
  X(table::TableFooter) \
  X(table::TableRow) \
  X(table::TableCaption) \
  X(table::TableHead) \
  X(table::TableCell) \
  X(tabs::Tabs) \
  X(tabs::TabsList) \
  X(tabs::TabsTrigger) \
  X(tabs::TabsContent) \
  X(toggle::Toggle) \
  X(tooltip::TooltipTrigger) \
  X(tooltip::TooltipContent) \
  X(email::components::body::EmailBody) \
  X(email::components::column::EmailColumn) \
  X(email::components::container::EmailContainer) \
  X(email::components::heading::EmailHeading) \
  X(email::components::link::EmailLink) \
  X(email::components::row::EmailRow) \
  X(email::components::section::EmailSection) \
  X(email::components::text::EmailText)
// clang-format on

// The roots and wrappers that hold a part, each part given the children CHILD: the root's
// parts are held as parts it may go without, a close wrapper's control as a control it may
// go without.
#define EVERY_HOLDER(X) \
  X(dialog, (dialog::Dialog{.trigger = dialog::DialogTrigger{.children = CHILD}, \
                            .content = dialog::DialogContent{.children = CHILD}})) \
  X(sheet, (sheet::Sheet{.trigger = sheet::SheetTrigger{.children = CHILD}, \
                         .content = sheet::SheetContent{.children = CHILD}})) \
  X(drawer, (drawer::Drawer{.trigger = drawer::DrawerTrigger{.children = CHILD}, \
                            .content = drawer::DrawerContent{.children = CHILD}})) \
  X(tooltip, (tooltip::Tooltip{.trigger = tooltip::TooltipTrigger{.children = CHILD}, \
                               .content = tooltip::TooltipContent{.children = CHILD}})) \
  X(dropdown_menu, (dropdown_menu::DropdownMenu{.trigger = dropdown_menu::DropdownMenuTrigger{.children = CHILD}, \
                                                .content = dropdown_menu::DropdownMenuContent{.children = CHILD}})) \
  X(popover, (popover::Popover{.trigger = popover::PopoverTrigger{.children = CHILD}, \
                               .content = popover::PopoverContent{.children = CHILD}})) \
  X(alert_dialog, (alert_dialog::AlertDialog{.trigger = dialog::DialogTrigger{.children = CHILD}, \
                                             .content = alert_dialog::AlertDialogContent{.children = CHILD}})) \
  X(dialog_close, (dialog::DialogClose{.children = button::Button{.children = CHILD}})) \
  X(sheet_close, (sheet::SheetClose{.children = button::Button{.children = CHILD}})) \
  X(drawer_close, (drawer::DrawerClose{.children = button::Button{.children = CHILD}})) \
  X(breadcrumb_separator, (breadcrumb::BreadcrumbSeparator{.children = badge::Badge{.children = CHILD}})) \
  X(nested, \
    (dialog::Dialog{.trigger = dialog::DialogTrigger{.children = badge::Badge{.children = CHILD}}, \
                    .content = dialog::DialogContent{ \
                        .children = qovi_ui::Seq{dialog::DialogHeader{.children = CHILD}, \
                                                 dialog::DialogClose{.children = button::Button{.children = CHILD}}}}}))

// The close wrappers and the separator, which hold their children as children they may go
// without.
#define EVERY_WRAPPER(X) \
  X(dialog::DialogClose) \
  X(sheet::SheetClose) \
  X(drawer::DrawerClose) \
  X(breadcrumb::BreadcrumbSeparator)

namespace {

using qovi_core::RenderResult;
using qovi_core::shared::ByteBuf;
using Cx = qovi_core::web::WebContext<ByteBuf>;

template <class T>
constexpr bool kOptional = false;
template <class T>
constexpr bool kOptional<qovi_ui::OptionalPart<T>> = true;

// A root's trigger and content, or a wrapper's children.
template <class Holder>
constexpr bool holds_optional_parts() {
  if constexpr (requires(const Holder& h) { h.trigger; })
    return kOptional<decltype(Holder::trigger)> && kOptional<decltype(Holder::content)>;
  else
    return kOptional<decltype(Holder::children)>;
}

// What one form of the parts wrote, part by part.
struct Written {
  std::vector<std::pair<std::string, std::string>> parts;
  bool failed = false;

  template <class Part>
  void add(const std::string& name, Part&& part) {
    ByteBuf out;
    Cx cx(out);
    if (!std::forward<Part>(part).render(cx)) failed = true;
    parts.emplace_back(name, std::string(out.view()));
  }

  // A holder, then, where it holds its parts as parts it may go without, the holder with
  // them cleared, each part once by `= std::nullopt` and once by `reset()`: cleared, it must
  // write what it writes built without them.
  template <class Holder>
  void add_holder(const std::string& name, const Holder& holder) {
    add(name, holder);
    constexpr bool root = requires { holder.trigger; };
    if constexpr (holds_optional_parts<Holder>()) {
      ByteBuf bare;
      Cx bare_cx(bare);
      if (!Holder{}.render(bare_cx)) failed = true;
      for (const bool first_by_reset : {false, true}) {
        Holder cleared = holder;
        if constexpr (root) {
          clear(cleared.trigger, first_by_reset);
          clear(cleared.content, !first_by_reset);
        } else {
          clear(cleared.children, first_by_reset);
        }
        add(name + (first_by_reset ? " cleared by reset()" : " cleared by = std::nullopt"), cleared);
        if (parts.back().second != bare.view()) {
          std::fprintf(stderr, "%s: writes other bytes than built without its parts\n", parts.back().first.c_str());
          failed = true;
        }
      }
    }
  }

  template <class Part>
  static void clear(Part& part, bool by_reset) {
    if (by_reset)
      part.reset();
    else
      part = std::nullopt;
  }
};

namespace ui = qovi_ui;

// The text every form writes, and a function that writes it, given by its address
// (`&write_text`) or its name.
constexpr std::string_view kText = R"(Ada <admin> & "friends")";
RenderResult write_text(Cx& c) {
  c.text(kText);
  return {};
}

// Each part and holder given the children CHILD, which each form below names.
#define ADD_PART(Part) out.add(#Part, ui::Part{.children = CHILD});
#define ADD_TEXT_PART(Part) out.add(#Part, ui::Part<std::string_view>{.children = CHILD});
#define ADD_HOLDER(name, ...) out.add_holder(#name, __VA_ARGS__);
#define ADD_ALL \
  EVERY_PART(ADD_PART) \
  EVERY_HOLDER(ADD_HOLDER)

#define CHILD child
// The text itself as the children: the bytes every other form must write.
Written as_text() {
  Written out;
  const std::string_view child = kText;
  using namespace ui;
  // Named, as a part whose default children are not a text (a sidebar trigger's icon) would
  // otherwise keep its default.
  EVERY_PART(ADD_TEXT_PART)
  EVERY_HOLDER(ADD_HOLDER)
  return out;
}

// A closure over the text, in a plain function: it takes the context's own type.
Written closure_in_plain_function(const std::string& text) {
  Written out;
  auto child = [&text](Cx& c) {
    c.text(text);
    return RenderResult{};
  };
  using namespace ui;
  ADD_ALL
  return out;
}

// The same in a render template, the closure generic as a template's usually is.
template <class W>
Written closure_in_template(const std::string& text) {
  Written out;
  auto child = [&text](auto& c) {
    c.text(text);
    return RenderResult{};
  };
  using namespace ui;
  ADD_ALL
  return out;
}

// The function held in a variable first, in a render template.
template <class W>
Written held_function_in_template() {
  Written out;
  const auto child = &write_text;
  using namespace ui;
  ADD_ALL
  return out;
}
#undef CHILD

// The function itself as the children, by its address and by its name: in a plain function,
// and in a render template, where Clang 19 deduces a part given it by designator anew (as it
// does a part given a text literal) and so builds only the close wrappers and the separator.
#define FUNCTION_FORMS(suffix) \
  Written suffix##_in_plain_function() { \
    Written out; \
    using namespace ui; \
    ADD_ALL \
    return out; \
  } \
  template <class W> \
  Written suffix##_in_template() { \
    Written out; \
    using namespace ui; \
    TEMPLATE_PARTS \
    return out; \
  }
#ifdef __clang__
#define TEMPLATE_PARTS EVERY_WRAPPER(ADD_PART)
#else
#define TEMPLATE_PARTS ADD_ALL
#endif
#define CHILD &write_text
FUNCTION_FORMS(address)
#undef CHILD
#define CHILD write_text
FUNCTION_FORMS(name)
#undef CHILD

}  // namespace

int main() {
  const Written expected = as_text();
  const std::pair<const char*, Written> forms[] = {
      {"a capturing closure in a plain function", closure_in_plain_function(std::string(kText))},
      {"a capturing closure in a template", closure_in_template<ByteBuf>(std::string(kText))},
      {"a function held in a variable in a template", held_function_in_template<ByteBuf>()},
      {"a function's address in a plain function", address_in_plain_function()},
      {"a function's address in a template", address_in_template<ByteBuf>()},
      {"a function's name in a plain function", name_in_plain_function()},
      {"a function's name in a template", name_in_template<ByteBuf>()}};
  int failed = expected.failed ? 1 : 0;
  if (expected.failed) std::fprintf(stderr, "a part given its children as text failed to render\n");
  for (const auto& [form, written] : forms) {
    if (written.failed) {
      std::fprintf(stderr, "given %s: a part failed to render\n", form);
      failed = 1;
    }
    for (const auto& [name, bytes] : written.parts) {
      const auto same = [&](const auto& part) { return part.first == name; };
      const auto text = std::find_if(expected.parts.begin(), expected.parts.end(), same);
      if (text == expected.parts.end() || bytes != text->second) {
        std::fprintf(stderr, "%s given %s wrote other bytes than given the text\n", name.c_str(), form);
        failed = 1;
      }
    }
  }
  for (const auto& [name, bytes] : expected.parts) std::printf("<!-- %s -->%s\n", name.c_str(), bytes.c_str());
  return failed;
}
