// Renders every component type twice, with the same texts in every text property (the class
// included): once a plain marker, once a hostile text; URL properties get the text behind a
// javascript: scheme. Writes a JSON array of {name, plain, hostile} for the browser-parse
// test, which compares the two trees.
//
//   hostile_text_tool MARKER HOSTILE
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/accordion/accordion.hpp"
#include "qovi_ui/src/components/accordion/css_only.hpp"
#include "qovi_ui/src/components/alert/alert.hpp"
#include "qovi_ui/src/components/alert_dialog/alert_dialog.hpp"
#include "qovi_ui/src/components/avatar/avatar.hpp"
#include "qovi_ui/src/components/badge/badge.hpp"
#include "qovi_ui/src/components/breadcrumb/breadcrumb.hpp"
#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/components/button_group/button_group.hpp"
#include "qovi_ui/src/components/calendar/calendar.hpp"
#include "qovi_ui/src/components/card/card.hpp"
#include "qovi_ui/src/components/carousel/carousel.hpp"
#include "qovi_ui/src/components/chart/chart.hpp"
#include "qovi_ui/src/components/chat/chat.hpp"
#include "qovi_ui/src/components/checkbox/checkbox.hpp"
#include "qovi_ui/src/components/code_block/code_block.hpp"
#include "qovi_ui/src/components/collapsible/collapsible.hpp"
#include "qovi_ui/src/components/color_palette/color_palette.hpp"
#include "qovi_ui/src/components/data_table/data_table.hpp"
#include "qovi_ui/src/components/dialog/dialog.hpp"
#include "qovi_ui/src/components/drawer/drawer.hpp"
#include "qovi_ui/src/components/dropdown_menu/dropdown_menu.hpp"
#include "qovi_ui/src/components/emoji_picker/emoji_picker.hpp"
#include "qovi_ui/src/components/field/field.hpp"
#include "qovi_ui/src/components/icon/icon.hpp"
#include "qovi_ui/src/components/image/image.hpp"
#include "qovi_ui/src/components/input/input.hpp"
#include "qovi_ui/src/components/input_otp/input_otp.hpp"
#include "qovi_ui/src/components/kbd/kbd.hpp"
#include "qovi_ui/src/components/label/label.hpp"
#include "qovi_ui/src/components/markdown/markdown.hpp"
#include "qovi_ui/src/components/menubar/menubar.hpp"
#include "qovi_ui/src/components/popover/popover.hpp"
#include "qovi_ui/src/components/radio_group/radio_group.hpp"
#include "qovi_ui/src/components/resizable/resizable.hpp"
#include "qovi_ui/src/components/scroll_area/scroll_area.hpp"
#include "qovi_ui/src/components/select/select.hpp"
#include "qovi_ui/src/components/separator/separator.hpp"
#include "qovi_ui/src/components/sheet/sheet.hpp"
#include "qovi_ui/src/components/sidebar/sidebar.hpp"
#include "qovi_ui/src/components/skeleton/skeleton.hpp"
#include "qovi_ui/src/components/sonner/sonner.hpp"
#include "qovi_ui/src/components/spinner/spinner.hpp"
#include "qovi_ui/src/components/switch/switch.hpp"
#include "qovi_ui/src/components/table/table.hpp"
#include "qovi_ui/src/components/tabs/tabs.hpp"
#include "qovi_ui/src/components/textarea/textarea.hpp"
#include "qovi_ui/src/components/toggle/toggle.hpp"
#include "qovi_ui/src/components/tooltip/tooltip.hpp"

namespace {

using qovi_core::RenderResult;
using qovi_core::shared::ByteBuf;
using Cx = qovi_core::web::WebContext<ByteBuf>;
using Sv = std::string_view;

namespace acc = qovi_ui::accordion;
namespace css = qovi_ui::accordion::css_only;
namespace ad = qovi_ui::alert_dialog;
namespace bc = qovi_ui::breadcrumb;
namespace btn = qovi_ui::button;
namespace bg = qovi_ui::button_group;
namespace cal = qovi_ui::calendar;
namespace crd = qovi_ui::card;
namespace car = qovi_ui::carousel;
namespace ch = qovi_ui::chart;
namespace chat = qovi_ui::chat;
namespace cb = qovi_ui::checkbox;
namespace code = qovi_ui::code_block;
namespace co = qovi_ui::collapsible;
namespace color = qovi_ui::color_palette;
namespace dt = qovi_ui::data_table;
namespace dlg = qovi_ui::dialog;
namespace dr = qovi_ui::drawer;
namespace dd = qovi_ui::dropdown_menu;
namespace emoji = qovi_ui::emoji_picker;
namespace fl = qovi_ui::field;
namespace icon = qovi_ui::icon;
namespace img = qovi_ui::image;
namespace in = qovi_ui::input;
namespace otp = qovi_ui::input_otp;
namespace kbd = qovi_ui::kbd;
namespace md = qovi_ui::markdown;
namespace mb = qovi_ui::menubar;
namespace po = qovi_ui::popover;
namespace rg = qovi_ui::radio_group;
namespace rs = qovi_ui::resizable;
namespace sa = qovi_ui::scroll_area;
namespace sel = qovi_ui::select;
namespace sep = qovi_ui::separator;
namespace sh = qovi_ui::sheet;
namespace sb = qovi_ui::sidebar;
namespace sk = qovi_ui::skeleton;
namespace so = qovi_ui::sonner;
namespace sp = qovi_ui::spinner;
namespace sw = qovi_ui::switch_;
namespace tbl = qovi_ui::table;
namespace tabs = qovi_ui::tabs;
namespace ta = qovi_ui::textarea;
namespace tg = qovi_ui::toggle;
namespace tt = qovi_ui::tooltip;

// The texts of one rendering: `t` for every text property, `url` for URL properties.
struct Texts {
  Sv t;
  Sv url;
};

using Render = RenderResult (*)(const Texts&, Cx&);

struct Case {
  const char* name;
  Render render;
};

// clang-format off
const Case kCases[] = {
    // Action and toggle components.
    {"badge", [](const Texts& x, Cx& cx) { return qovi_ui::badge::Badge<>{.class_ = x.t, .children = x.t}.render(cx); }},
    {"spinner", [](const Texts& x, Cx& cx) { return sp::Spinner{.class_ = x.t, .id = x.t}.render(cx); }},
    {"separator", [](const Texts& x, Cx& cx) { return sep::Separator{.class_ = x.t}.render(cx); }},
    {"skeleton", [](const Texts& x, Cx& cx) { return sk::Skeleton{.class_ = x.t, .id = x.t}.render(cx); }},
    {"kbd", [](const Texts& x, Cx& cx) { return kbd::Kbd<>{.class_ = x.t, .children = x.t}.render(cx); }},
    {"kbd group", [](const Texts& x, Cx& cx) { return kbd::KbdGroup<>{.children = x.t}.render(cx); }},
    {"button", [](const Texts& x, Cx& cx) {
       return btn::Button<>{.class_ = x.t, .id = x.t, .loading = qovi_ir::reactive::ReactiveAttr<bool>::fixed(true), .on_click = x.t, .on_blur = x.t,
                            .on_focus = x.t, .children = x.t}.render(cx); }},
    {"button group", [](const Texts& x, Cx& cx) { return bg::ButtonGroup<>{.class_ = x.t, .id = x.t, .children = x.t}.render(cx); }},
    {"button group text", [](const Texts& x, Cx& cx) { return bg::ButtonGroupText<>{.class_ = x.t, .id = x.t, .children = x.t}.render(cx); }},
    {"button group separator", [](const Texts& x, Cx& cx) { return bg::ButtonGroupSeparator{.class_ = x.t, .id = x.t}.render(cx); }},
    {"toggle", [](const Texts& x, Cx& cx) { return tg::Toggle<>{.aria_label = x.t, .class_ = x.t, .children = x.t}.render(cx); }},
    {"switch", [](const Texts& x, Cx& cx) { return sw::Switch{.id = x.t, .name = x.t, .aria_label = x.t, .class_ = x.t}.render(cx); }},
    {"checkbox", [](const Texts& x, Cx& cx) {
       return cb::Checkbox{.id = x.t, .name = x.t, .value = x.t, .aria_label = x.t, .aria_describedby = x.t,
                           .class_ = x.t}.render(cx); }},

    // Form inputs.
    {"input", [](const Texts& x, Cx& cx) {
       return in::Input{.class_ = x.t, .id = x.t, .name = x.t, .value = x.t, .placeholder = x.t, .autocomplete = x.t,
                        .min = x.t, .max = x.t, .minlength = x.t, .maxlength = x.t, .pattern = x.t, .step = x.t,
                        .aria_label = x.t, .aria_describedby = x.t}.render(cx); }},
    {"textarea", [](const Texts& x, Cx& cx) {
       return ta::Textarea{.value = x.t, .placeholder = x.t, .name = x.t, .id = x.t, .class_ = x.t, .rows = x.t,
                           .cols = x.t, .minlength = x.t, .maxlength = x.t, .aria_label = x.t,
                           .aria_describedby = x.t}.render(cx); }},
    {"label", [](const Texts& x, Cx& cx) { return qovi_ui::label::Label{.text = x.t, .html_for = x.t, .id = x.t, .class_ = x.t}.render(cx); }},
    {"select", [](const Texts& x, Cx& cx) {
       return sel::Select{.options = {{x.t, x.t}, {"b", x.t}}, .value = x.t, .placeholder = x.t, .id = x.t,
                          .name = x.t, .class_ = x.t, .aria_label = x.t}.render(cx); }},
    {"radio group", [](const Texts& x, Cx& cx) {
       return rg::RadioGroup<>{.name = x.t, .value = x.t, .aria_label = x.t, .class_ = x.t, .children = x.t}.render(cx); }},
    {"radio group item", [](const Texts& x, Cx& cx) {
       return rg::RadioGroupItem{.value = x.t, .name = x.t, .id = x.t, .aria_label = x.t, .aria_describedby = x.t,
                                 .class_ = x.t}.render(cx); }},
    {"one-time code", [](const Texts& x, Cx& cx) {
       return otp::InputOTP<>{.id = x.t, .name = x.t, .value = x.t, .aria_label = x.t, .class_ = x.t, .children = x.t}.render(cx); }},
    {"one-time code group", [](const Texts& x, Cx& cx) { return otp::InputOTPGroup<>{.class_ = x.t, .children = x.t}.render(cx); }},
    {"one-time code slot", [](const Texts& x, Cx& cx) { return otp::InputOTPSlot{.class_ = x.t}.render(cx); }},
    {"one-time code separator", [](const Texts& x, Cx& cx) { return otp::InputOTPSeparator{.children = x.t, .class_ = x.t}.render(cx); }},
    {"field", [](const Texts& x, Cx& cx) { return fl::Field<>{.class_ = x.t, .children = x.t}.render(cx); }},
    {"field label", [](const Texts& x, Cx& cx) { return fl::FieldLabel{.html_for = x.t, .class_ = x.t, .children = x.t}.render(cx); }},
    {"field description", [](const Texts& x, Cx& cx) { return fl::FieldDescription{.class_ = x.t, .children = x.t}.render(cx); }},
    {"field separator", [](const Texts& x, Cx& cx) { return fl::FieldSeparator{.class_ = x.t, .children = x.t}.render(cx); }},
    {"field group", [](const Texts& x, Cx& cx) { return fl::FieldGroup<>{.class_ = x.t, .children = x.t}.render(cx); }},
    {"field set", [](const Texts& x, Cx& cx) { return fl::FieldSet<>{.class_ = x.t, .children = x.t}.render(cx); }},
    {"field legend", [](const Texts& x, Cx& cx) { return fl::FieldLegend<>{.class_ = x.t, .children = x.t}.render(cx); }},
    {"field content", [](const Texts& x, Cx& cx) { return fl::FieldContent<>{.class_ = x.t, .children = x.t}.render(cx); }},
    {"field title", [](const Texts& x, Cx& cx) { return fl::FieldTitle<>{.class_ = x.t, .children = x.t}.render(cx); }},
    {"field error", [](const Texts& x, Cx& cx) { return fl::FieldError<>{.class_ = x.t, .children = x.t}.render(cx); }},

    // Overlays.
    {"dialog", [](const Texts& x, Cx& cx) {
       return dlg::Dialog<>{.trigger = dlg::DialogTrigger<>{.class_ = x.t, .children = x.t},
                            .content = dlg::DialogContent<>{.class_ = x.t, .children = x.t},
                            .id = x.t}.render(cx); }},
    {"dialog parts", [](const Texts& x, Cx& cx) {
       QOVI_TRY((dlg::DialogTitle<>{.class_ = x.t, .children = x.t}.render(cx)));
       QOVI_TRY((dlg::DialogDescription<>{.class_ = x.t, .children = x.t}.render(cx)));
       QOVI_TRY((dlg::DialogHeader<>{.children = x.t}.render(cx)));
       QOVI_TRY((dlg::DialogFooter<>{.children = x.t}.render(cx)));
       return dlg::DialogClose<>{.class_ = x.t, .children = x.t}.render(cx); }},
    {"alert dialog", [](const Texts& x, Cx& cx) {
       return ad::AlertDialog<>{.trigger = dlg::DialogTrigger<>{.class_ = x.t, .children = x.t},
                                .content = ad::AlertDialogContent<>{.children = x.t}, .id = x.t}.render(cx); }},
    {"alert dialog parts", [](const Texts& x, Cx& cx) {
       QOVI_TRY((ad::AlertDialogTitle<>{.class_ = x.t, .children = x.t}.render(cx)));
       QOVI_TRY((ad::AlertDialogDescription<>{.class_ = x.t, .children = x.t}.render(cx)));
       QOVI_TRY((ad::AlertDialogCancel<>{.class_ = x.t, .children = x.t}.render(cx)));
       QOVI_TRY((ad::AlertDialogAction<>{.class_ = x.t, .children = x.t}.render(cx)));
       QOVI_TRY((ad::AlertDialogHeader<>{.children = x.t}.render(cx)));
       return ad::AlertDialogFooter<>{.children = x.t}.render(cx); }},
    {"sheet", [](const Texts& x, Cx& cx) {
       return sh::Sheet<>{.trigger = sh::SheetTrigger<>{.class_ = x.t, .children = x.t},
                          .content = sh::SheetContent<>{.class_ = x.t, .children = x.t},
                          .id = x.t}.render(cx); }},
    {"sheet parts", [](const Texts& x, Cx& cx) {
       QOVI_TRY((sh::SheetTitle<>{.class_ = x.t, .children = x.t}.render(cx)));
       QOVI_TRY((sh::SheetDescription<>{.class_ = x.t, .children = x.t}.render(cx)));
       QOVI_TRY((sh::SheetHeader<>{.children = x.t}.render(cx)));
       QOVI_TRY((sh::SheetFooter<>{.children = x.t}.render(cx)));
       return sh::SheetClose<>{.class_ = x.t, .children = x.t}.render(cx); }},
    {"drawer", [](const Texts& x, Cx& cx) {
       return dr::Drawer<>{.trigger = dr::DrawerTrigger<>{.class_ = x.t, .children = x.t},
                           .content = dr::DrawerContent<>{.class_ = x.t, .show_close = true, .children = x.t}, .id = x.t}.render(cx); }},
    {"drawer parts", [](const Texts& x, Cx& cx) {
       QOVI_TRY((dr::DrawerTitle<>{.class_ = x.t, .children = x.t}.render(cx)));
       QOVI_TRY((dr::DrawerDescription<>{.class_ = x.t, .children = x.t}.render(cx)));
       QOVI_TRY((dr::DrawerHeader<>{.children = x.t}.render(cx)));
       QOVI_TRY((dr::DrawerFooter<>{.children = x.t}.render(cx)));
       return dr::DrawerClose<>{.class_ = x.t, .children = x.t}.render(cx); }},
    {"popover", [](const Texts& x, Cx& cx) {
       return po::Popover<>{.trigger = po::PopoverTrigger<>{.class_ = x.t, .children = x.t},
                            .content = po::PopoverContent<>{.class_ = x.t, .children = x.t}}.render(cx); }},
    {"popover close", [](const Texts& x, Cx& cx) { return po::PopoverClose<>{.class_ = x.t, .children = x.t}.render(cx); }},
    {"tooltip", [](const Texts& x, Cx& cx) {
       return tt::Tooltip<>{.trigger = tt::TooltipTrigger<>{.class_ = x.t, .children = x.t},
                            .content = tt::TooltipContent<>{.class_ = x.t, .children = x.t}}.render(cx); }},
    {"toaster", [](const Texts& x, Cx& cx) { return so::Toaster{.class_ = x.t}.render(cx); }},

    // Menus.
    {"dropdown menu", [](const Texts& x, Cx& cx) {
       return dd::DropdownMenu<>{.trigger = dd::DropdownMenuTrigger<>{.children = x.t, .class_ = x.t},
                                 .content = dd::DropdownMenuContent<>{.class_ = x.t, .children = x.t}}.render(cx); }},
    {"dropdown menu rows", [](const Texts& x, Cx& cx) {
       QOVI_TRY((dd::DropdownMenuItem<>{.children = x.t, .class_ = x.t}.render(cx)));
       QOVI_TRY((dd::DropdownMenuLabel<>{.children = x.t, .class_ = x.t}.render(cx)));
       QOVI_TRY((dd::DropdownMenuShortcut<>{.children = x.t, .class_ = x.t}.render(cx)));
       QOVI_TRY((dd::DropdownMenuCheckboxItem<>{.class_ = x.t, .children = x.t, .checked = true}.render(cx)));
       QOVI_TRY((dd::DropdownMenuRadioGroup<>{.value = x.t, .children = x.t}.render(cx)));
       QOVI_TRY((dd::DropdownMenuRadioItem<>{.value = x.t, .class_ = x.t, .children = x.t}.render(cx)));
       QOVI_TRY((dd::DropdownMenuGroup<>{.children = x.t}.render(cx)));
       return dd::DropdownMenuSub<>{.trigger = {.children = x.t, .class_ = x.t},
                                    .content = {.class_ = x.t, .children = x.t}}.render(cx); }},
    {"menubar", [](const Texts& x, Cx& cx) {
       auto menu = [&](Cx& m) -> RenderResult {
         QOVI_TRY((mb::MenubarTrigger<>{.children = x.t, .class_ = x.t}.render(m)));
         return mb::MenubarContent<>{.class_ = x.t, .children = x.t}.render(m);
       };
       auto menus = [&](Cx& m) { return mb::MenubarMenu<decltype(menu)>{.children = menu}.render(m); };
       return mb::Menubar<decltype(menus)>{.class_ = x.t, .children = menus}.render(cx); }},
    {"menubar rows", [](const Texts& x, Cx& cx) {
       QOVI_TRY((mb::MenubarItem<>{.children = x.t, .class_ = x.t, .inset = true}.render(cx)));
       QOVI_TRY((mb::MenubarLabel<>{.children = x.t, .class_ = x.t}.render(cx)));
       QOVI_TRY((mb::MenubarShortcut<>{.children = x.t, .class_ = x.t}.render(cx)));
       QOVI_TRY((mb::MenubarCheckboxItem<>{.class_ = x.t, .children = x.t}.render(cx)));
       QOVI_TRY((mb::MenubarRadioGroup<>{.value = x.t, .children = x.t}.render(cx)));
       QOVI_TRY((mb::MenubarRadioItem<>{.value = x.t, .checked = true, .class_ = x.t, .children = x.t}.render(cx)));
       QOVI_TRY((mb::MenubarGroup<>{.children = x.t}.render(cx)));
       auto sub = [&](Cx& m) -> RenderResult {
         QOVI_TRY((mb::MenubarSubTrigger<>{.children = x.t, .class_ = x.t}.render(m)));
         return mb::MenubarSubContent<>{.class_ = x.t, .children = x.t}.render(m);
       };
       return mb::MenubarSub<decltype(sub)>{.children = sub}.render(cx); }},

    // Disclosure and navigation.
    {"accordion", [](const Texts& x, Cx& cx) {
       auto parts = [&](Cx& p) -> RenderResult {
         QOVI_TRY((acc::AccordionTrigger<>{.class_ = x.t, .children = x.t}.render(p)));
         return acc::AccordionContent<>{.class_ = x.t, .children = x.t}.render(p);
       };
       auto items = [&](Cx& p) { return acc::AccordionItem<decltype(parts)>{.value = x.t, .children = parts}.render(p); };
       return acc::Accordion<decltype(items)>{.value = x.t, .class_ = x.t, .children = items}.render(cx); }},
    {"css-only accordion", [](const Texts& x, Cx& cx) {
       auto items = [&](Cx& p) {
         return css::AccordionCSSOnlyItem<>{.value = x.t, .title = x.t, .content = x.t, .name = x.t, .class_ = x.t}.render(p);
       };
       return css::AccordionCSSOnly<decltype(items)>{.name = x.t, .children = items}.render(cx); }},
    {"tabs", [](const Texts& x, Cx& cx) {
       auto body = [&](Cx& p) -> RenderResult {
         auto triggers = [&](Cx& q) { return tabs::TabsTrigger<>{.value = x.t, .class_ = x.t, .children = x.t}.render(q); };
         QOVI_TRY((tabs::TabsList<decltype(triggers)>{.children = triggers}.render(p)));
         return tabs::TabsContent<>{.value = x.t, .children = x.t}.render(p);
       };
       return tabs::Tabs<decltype(body)>{.value = x.t, .class_ = x.t, .children = body}.render(cx); }},
    {"collapsible", [](const Texts& x, Cx& cx) {
       auto parts = [&](Cx& p) -> RenderResult {
         QOVI_TRY((co::CollapsibleTrigger<>{.class_ = x.t, .children = x.t}.render(p)));
         return co::CollapsibleContent<>{.class_ = x.t, .children = x.t}.render(p);
       };
       return co::Collapsible<decltype(parts)>{.id = x.t, .class_ = x.t, .children = parts}.render(cx); }},
    {"breadcrumb", [](const Texts& x, Cx& cx) {
       auto entries = [&](Cx& p) -> RenderResult {
         auto link = [&](Cx& q) { return bc::BreadcrumbLink<>{.class_ = x.t, .href = x.url, .children = x.t}.render(q); };
         QOVI_TRY((bc::BreadcrumbItem<decltype(link)>{.class_ = x.t, .children = link}.render(p)));
         QOVI_TRY((bc::BreadcrumbSeparator<>{.class_ = x.t, .children = x.t}.render(p)));
         QOVI_TRY((bc::BreadcrumbSeparator<>{.class_ = x.t}.render(p)));
         QOVI_TRY((bc::BreadcrumbEllipsis{.class_ = x.t}.render(p)));
         return bc::BreadcrumbPage<>{.class_ = x.t, .children = x.t}.render(p);
       };
       auto list = [&](Cx& p) { return bc::BreadcrumbList<decltype(entries)>{.class_ = x.t, .children = entries}.render(p); };
       return bc::Breadcrumb<decltype(list)>{.children = list}.render(cx); }},
    {"sidebar", [](const Texts& x, Cx& cx) {
       auto sub = [&](Cx& p) {
         return sb::SidebarMenuSubButton<>{.href = x.url, .class_ = x.t, .children = x.t}.render(p);
       };
       auto item = [&](Cx& p) -> RenderResult {
         QOVI_TRY((sb::SidebarMenuButton<>{.class_ = x.t, .children = x.t}.render(p)));
         QOVI_TRY((sb::SidebarMenuBadge<>{.class_ = x.t, .children = x.t}.render(p)));
         QOVI_TRY((sb::SidebarMenuAction<>{.class_ = x.t, .children = x.t}.render(p)));
         QOVI_TRY((sb::SidebarMenuSkeleton{.class_ = x.t}.render(p)));
         auto subs = [&](Cx& q) { return sb::SidebarMenuSubItem<decltype(sub)>{.class_ = x.t, .children = sub}.render(q); };
         return sb::SidebarMenuSub<decltype(subs)>{.class_ = x.t, .children = subs}.render(p);
       };
       auto menu = [&](Cx& p) { return sb::SidebarMenuItem<decltype(item)>{.class_ = x.t, .children = item}.render(p); };
       auto group = [&](Cx& p) -> RenderResult {
         QOVI_TRY((sb::SidebarGroupLabel<>{.class_ = x.t, .children = x.t}.render(p)));
         QOVI_TRY((sb::SidebarGroupAction<>{.class_ = x.t, .children = x.t}.render(p)));
         auto box = [&](Cx& q) { return sb::SidebarMenu<decltype(menu)>{.class_ = x.t, .children = menu}.render(q); };
         return sb::SidebarGroupContent<decltype(box)>{.class_ = x.t, .children = box}.render(p);
       };
       auto panel = [&](Cx& p) -> RenderResult {
         QOVI_TRY((sb::SidebarHeader<>{.class_ = x.t, .children = x.t}.render(p)));
         auto groups = [&](Cx& q) { return sb::SidebarGroup<decltype(group)>{.class_ = x.t, .children = group}.render(q); };
         QOVI_TRY((sb::SidebarContent<decltype(groups)>{.class_ = x.t, .children = groups}.render(p)));
         QOVI_TRY((sb::SidebarFooter<>{.class_ = x.t, .children = x.t}.render(p)));
         return sb::SidebarRail{.class_ = x.t}.render(p);
       };
       auto frame = [&](Cx& p) -> RenderResult {
         QOVI_TRY((sb::Sidebar<decltype(panel)>{.class_ = x.t, .children = panel}.render(p)));
         QOVI_TRY((sb::Sidebar<>{.collapsible = sb::SidebarCollapsible::None, .class_ = x.t, .children = x.t}.render(p)));
         auto main_area = [&](Cx& q) { return sb::SidebarTrigger<>{.class_ = x.t}.render(q); };
         return sb::SidebarInset<decltype(main_area)>{.class_ = x.t, .children = main_area}.render(p);
       };
       return sb::SidebarProvider<decltype(frame)>{.class_ = x.t, .children = frame}.render(cx); }},
    {"carousel", [](const Texts& x, Cx& cx) {
       auto parts = [&](Cx& p) -> RenderResult {
         auto slides = [&](Cx& q) { return car::CarouselItem<>{.class_ = x.t, .children = x.t}.render(q); };
         QOVI_TRY((car::CarouselContent<decltype(slides)>{.class_ = x.t, .children = slides}.render(p)));
         QOVI_TRY((car::CarouselPrevious{.class_ = x.t}.render(p)));
         return car::CarouselNext{.class_ = x.t}.render(p);
       };
       return car::Carousel<decltype(parts)>{.opts = x.t, .class_ = x.t, .children = parts}.render(cx); }},
    {"resizable", [](const Texts& x, Cx& cx) {
       auto panels = [&](Cx& p) -> RenderResult {
         QOVI_TRY((rs::ResizablePanel<>{.class_ = x.t, .children = x.t}.render(p)));
         QOVI_TRY((rs::ResizableHandle{.class_ = x.t, .id = x.t, .with_handle = true}.render(p)));
         return rs::ResizablePanel<>{.class_ = x.t, .children = x.t}.render(p);
       };
       return rs::ResizablePanelGroup<decltype(panels)>{.class_ = x.t, .children = panels}.render(cx); }},
    {"scroll area", [](const Texts& x, Cx& cx) {
       QOVI_TRY((sa::ScrollArea<>{.class_ = x.t, .children = x.t}.render(cx)));
       return sa::ScrollBar{.class_ = x.t}.render(cx); }},

    // Data display.
    {"calendar", [](const Texts& x, Cx& cx) {
       QOVI_TRY((cal::Calendar{.class_ = x.t, .year = 2026, .month = 3, .selected = 4}.render(cx)));
       return cal::Calendar{.class_ = x.t, .year = 2026, .month = 3, .show_dropdowns = true}.render(cx); }},
    {"line chart", [](const Texts& x, Cx& cx) {
       const ch::ChartPoint data[] = {{x.t, 1}, {x.t, 2}};
       return ch::LineChart{.data = data, .color = x.t, .class_ = x.t, .show_dots = true}.render(cx); }},
    {"area chart", [](const Texts& x, Cx& cx) {
       const ch::ChartPoint data[] = {{x.t, 1}, {x.t, 2}};
       return ch::AreaChart{.data = data, .color = x.t, .class_ = x.t}.render(cx); }},
    {"bar chart", [](const Texts& x, Cx& cx) {
       const ch::ChartPoint data[] = {{x.t, 1}, {x.t, 2}};
       return ch::BarChart{.data = data, .color = x.t, .class_ = x.t}.render(cx); }},
    {"donut chart", [](const Texts& x, Cx& cx) {
       const ch::DonutSegment data[] = {{x.t, x.t, 1}, {x.t, x.t, 2}};
       return ch::DonutChart{.data = data, .class_ = x.t}.render(cx); }},
    {"table", [](const Texts& x, Cx& cx) {
       auto parts = [&](Cx& p) -> RenderResult {
         QOVI_TRY((tbl::TableCaption<>{.children = x.t}.render(p)));
         auto head_row = [&](Cx& q) { return tbl::TableHead<>{.class_ = x.t, .children = x.t}.render(q); };
         auto head = [&](Cx& q) { return tbl::TableRow<decltype(head_row)>{.children = head_row}.render(q); };
         QOVI_TRY((tbl::TableHeader<decltype(head)>{.children = head}.render(p)));
         auto cells = [&](Cx& q) { return tbl::TableCell<>{.class_ = x.t, .children = x.t}.render(q); };
         auto rows = [&](Cx& q) { return tbl::TableRow<decltype(cells)>{.children = cells}.render(q); };
         QOVI_TRY((tbl::TableBody<decltype(rows)>{.children = rows}.render(p)));
         return tbl::TableFooter<decltype(rows)>{.children = rows}.render(p);
       };
       return tbl::Table<decltype(parts)>{.children = parts}.render(cx); }},
    {"data table", [](const Texts& x, Cx& cx) {
       auto parts = [&](Cx& p) -> RenderResult {
         QOVI_TRY((dt::DataTableColumnHeader{.column = x.t, .class_ = x.t, .title = x.t, .sortable = true}.render(p)));
         return dt::DataTablePagination{}.render(p);
       };
       return dt::DataTable{.class_ = x.t, .id = x.t, .children = parts}.render(cx); }},

    // Content.
    {"card", [](const Texts& x, Cx& cx) {
       auto parts = [&](Cx& p) -> RenderResult {
         auto heading = [&](Cx& q) -> RenderResult {
           QOVI_TRY((crd::CardTitle{.class_ = x.t, .children = x.t}.render(q)));
           return crd::CardDescription{.class_ = x.t, .children = x.t}.render(q);
         };
         QOVI_TRY((crd::CardHeader<decltype(heading)>{.class_ = x.t, .children = heading}.render(p)));
         QOVI_TRY((crd::CardContent<>{.class_ = x.t, .children = x.t}.render(p)));
         return crd::CardFooter<>{.class_ = x.t, .children = x.t}.render(p);
       };
       return crd::Card<decltype(parts)>{.class_ = x.t, .children = parts}.render(cx); }},
    {"alert", [](const Texts& x, Cx& cx) {
       namespace al = qovi_ui::alert;
       auto parts = [&](Cx& p) -> RenderResult {
         QOVI_TRY((al::AlertTitle{.class_ = x.t, .children = x.t}.render(p)));
         return al::AlertDescription{.class_ = x.t, .children = x.t}.render(p);
       };
       return al::Alert<decltype(parts)>{.class_ = x.t, .children = parts}.render(cx); }},
    {"avatar", [](const Texts& x, Cx& cx) {
       namespace av = qovi_ui::avatar;
       return av::Avatar<>{.class_ = x.t, .image = av::AvatarImage{.src = x.url, .alt = x.t, .class_ = x.t},
                           .fallback = av::AvatarFallback{.class_ = x.t, .children = x.t}}.render(cx); }},
    {"image", [](const Texts& x, Cx& cx) {
       // A placeholder that cannot stand in a CSS url() is left out, wrapper and all (the
       // image tests show it), so this one is fixed.
       return img::Image{.src = x.url, .alt = x.t, .srcset = x.t, .sizes = x.t, .class_ = x.t, .placeholder = "/blur.jpg"}
           .render(cx); }},
    {"chat", [](const Texts& x, Cx& cx) {
       auto parts = [&](Cx& p) -> RenderResult {
         QOVI_TRY((chat::ChatBubble{.avatar = x.t, .name = x.t, .time = x.t, .class_ = x.t, .content = x.t}.render(p)));
         QOVI_TRY((chat::ChatBubble{.time = x.t, .class_ = x.t, .content = x.t, .role = chat::ChatRole::System}.render(p)));
         QOVI_TRY((chat::ChatTypingIndicator{.class_ = x.t}.render(p)));
         return chat::ChatInput{.placeholder = x.t, .class_ = x.t}.render(p);
       };
       return chat::ChatContainer<decltype(parts)>{.class_ = x.t, .children = parts}.render(cx); }},
    {"icon", [](const Texts& x, Cx& cx) {
       const icon::IconData data{.view_box = x.t, .fill = x.t, .stroke = x.t, .stroke_width = x.t,
                                    .stroke_linecap = x.t, .stroke_linejoin = x.t, .width = x.t, .height = x.t};
       return icon::Icon{.icon = &data, .class_ = x.t}.render(cx); }},
    {"color picker", [](const Texts& x, Cx& cx) {
       const color::Swatch swatches[] = {{x.t, x.t}, {"#ef4444", x.t}};
       QOVI_TRY((color::ColorPicker{.swatches = swatches, .name = x.t, .placeholder = x.t, .value = x.t, .class_ = x.t}.render(cx)));
       return color::ColorPicker{.swatches = swatches, .name = x.t, .placeholder = x.t, .value = "#ef4444"}.render(cx); }},
    {"emoji picker", [](const Texts& x, Cx& cx) {
       const emoji::EmojiEntry entries[] = {{x.t, x.t}};
       const emoji::EmojiCategory categories[] = {{x.t, entries}};
       return emoji::EmojiPicker{.categories = categories, .name = x.t, .placeholder = x.t, .value = x.t, .class_ = x.t,
                                 .searchable = true}.render(cx); }},
    {"code block", [](const Texts& x, Cx& cx) { return code::CodeBlock{.code = x.t, .class_ = x.t}.render(cx); }},
    {"markdown", [](const Texts& x, Cx& cx) {
       // Markdown content drops raw HTML; inside a code span the text stands as it is.
       const std::string content = "`" + std::string(x.t) + "`";
       return md::Markdown{.content = content, .class_ = x.t}.render(cx); }},
};
// clang-format on

std::string rendered(const Case& c, const Texts& texts) {
  ByteBuf out;
  Cx cx(out);
  if (!c.render(texts, cx).ok()) {
    std::fprintf(stderr, "%s: render failed\n", c.name);
    std::exit(1);
  }
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: hostile_text_tool MARKER HOSTILE\n", stderr);
    return 2;
  }
  const std::string marker = argv[1], hostile = argv[2];
  const std::string marker_url = "javascript:" + marker, hostile_url = "javascript:" + hostile;
  nlohmann::json cases = nlohmann::json::array();
  for (const Case& c : kCases)
    cases.push_back({{"name", c.name},
                     {"plain", rendered(c, {marker, marker_url})},
                     {"hostile", rendered(c, {hostile, hostile_url})}});
  const std::string text = cases.dump();
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
}
