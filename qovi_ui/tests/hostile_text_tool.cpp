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
#include "qovi_platform/src/binary_stdio.hpp"

namespace {

using qovi_core::RenderResult;
using qovi_core::shared::ByteBuf;
using Cx = qovi_core::web::WebContext<ByteBuf>;
using Sv = std::string_view;

// The texts of one rendering: `t` for every text property, `url` for URL properties.
struct Texts {
  // A view, not a copy: the string behind it must live until the render call returns. Using one
  // text for all properties of a component puts it in attribute values and in element content
  // within the same case.
  Sv t;
  // The same text behind the scheme. It goes to the breadcrumb link, the sidebar sub-button, the
  // avatar image and the image; the other cases use only the plain text.
  Sv url;
};

using Render = RenderResult (*)(const Texts&, Cx&);

// One row of the table: a label and the code that renders it. To add a component, add a row; main
// picks it up without further changes.
struct Case {
  // Goes into the JSON entry and into the error message when the case fails to render.
  const char* name;
  // A plain function pointer, so the lambdas in the table can't capture anything; the texts and
  // the context must reach them as parameters. Lambdas nested inside them are free to capture.
  Render render;
};

// clang-format off
const Case kCases[] = {
    // Action and toggle components.
    {"badge", [](const Texts& x, Cx& cx) { return qovi_ui::badge::Badge<>{.class_ = x.t, .children = x.t}.render(cx); }},
    {"spinner", [](const Texts& x, Cx& cx) { return qovi_ui::spinner::Spinner{.class_ = x.t, .id = x.t}.render(cx); }},
    {"separator", [](const Texts& x, Cx& cx) { return qovi_ui::separator::Separator{.class_ = x.t}.render(cx); }},
    {"skeleton", [](const Texts& x, Cx& cx) { return qovi_ui::skeleton::Skeleton{.class_ = x.t, .id = x.t}.render(cx); }},
    {"kbd", [](const Texts& x, Cx& cx) { return qovi_ui::kbd::Kbd<>{.class_ = x.t, .children = x.t}.render(cx); }},
    {"kbd group", [](const Texts& x, Cx& cx) { return qovi_ui::kbd::KbdGroup<>{.children = x.t}.render(cx); }},
    {"button", [](const Texts& x, Cx& cx) {
       // The text also goes into the three handler properties, and loading is fixed to true so
       // that the loading form of the button is the one rendered.
       return qovi_ui::button::Button<>{.class_ = x.t, .id = x.t, .loading = qovi_ir::reactive::ReactiveAttr<bool>::fixed(true), .on_click = x.t, .on_blur = x.t,
                            .on_focus = x.t, .children = x.t}.render(cx); }},
    {"button group", [](const Texts& x, Cx& cx) { return qovi_ui::button_group::ButtonGroup<>{.class_ = x.t, .id = x.t, .children = x.t}.render(cx); }},
    {"button group text", [](const Texts& x, Cx& cx) { return qovi_ui::button_group::ButtonGroupText<>{.class_ = x.t, .id = x.t, .children = x.t}.render(cx); }},
    {"button group separator", [](const Texts& x, Cx& cx) { return qovi_ui::button_group::ButtonGroupSeparator{.class_ = x.t, .id = x.t}.render(cx); }},
    {"toggle", [](const Texts& x, Cx& cx) { return qovi_ui::toggle::Toggle<>{.aria_label = x.t, .class_ = x.t, .children = x.t}.render(cx); }},
    {"switch", [](const Texts& x, Cx& cx) { return qovi_ui::switch_::Switch{.id = x.t, .name = x.t, .aria_label = x.t, .class_ = x.t}.render(cx); }},
    {"checkbox", [](const Texts& x, Cx& cx) {
       // Designated initializers must follow the order in which the members are declared, which is
       // why class_ comes last here and first in other components. Moving one to match its
       // neighbours can break the build.
       return qovi_ui::checkbox::Checkbox{.id = x.t, .name = x.t, .value = x.t, .aria_label = x.t, .aria_describedby = x.t,
                           .class_ = x.t}.render(cx); }},

    // Form inputs.
    {"input", [](const Texts& x, Cx& cx) {
       // Limits, lengths and step are text properties as well, so they receive the same text
       // although a page would normally put numbers there.
       return qovi_ui::input::Input{.class_ = x.t, .id = x.t, .name = x.t, .value = x.t, .placeholder = x.t, .autocomplete = x.t,
                        .min = x.t, .max = x.t, .minlength = x.t, .maxlength = x.t, .pattern = x.t, .step = x.t,
                        .aria_label = x.t, .aria_describedby = x.t}.render(cx); }},
    {"textarea", [](const Texts& x, Cx& cx) {
       // Here the value is set along with rows and cols, which are text properties too and take
       // the same string.
       return qovi_ui::textarea::Textarea{.value = x.t, .placeholder = x.t, .name = x.t, .id = x.t, .class_ = x.t, .rows = x.t,
                           .cols = x.t, .minlength = x.t, .maxlength = x.t, .aria_label = x.t,
                           .aria_describedby = x.t}.render(cx); }},
    {"label", [](const Texts& x, Cx& cx) { return qovi_ui::label::Label{.text = x.t, .html_for = x.t, .id = x.t, .class_ = x.t}.render(cx); }},
    {"select", [](const Texts& x, Cx& cx) {
       // The first option's value equals the select's value, so an option matches in both
       // renderings. The second keeps the fixed value "b", which stays different from the first
       // unless the text passed in is itself "b".
       return qovi_ui::select::Select{.options = {{x.t, x.t}, {"b", x.t}}, .value = x.t, .placeholder = x.t, .id = x.t,
                          .name = x.t, .class_ = x.t, .aria_label = x.t}.render(cx); }},
    {"radio group", [](const Texts& x, Cx& cx) {
       // With the default template argument, children can be the text itself. Cases that need real
       // child components name a lambda's type instead.
       return qovi_ui::radio_group::RadioGroup<>{.name = x.t, .value = x.t, .aria_label = x.t, .class_ = x.t, .children = x.t}.render(cx); }},
    {"radio group item", [](const Texts& x, Cx& cx) {
       return qovi_ui::radio_group::RadioGroupItem{.value = x.t, .name = x.t, .id = x.t, .aria_label = x.t, .aria_describedby = x.t,
                                 .class_ = x.t}.render(cx); }},
    {"one-time code", [](const Texts& x, Cx& cx) {
       // Only text is placed inside the root here; the group, slot and separator have rows of
       // their own below.
       return qovi_ui::input_otp::InputOTP<>{.id = x.t, .name = x.t, .value = x.t, .aria_label = x.t, .class_ = x.t, .children = x.t}.render(cx); }},
    {"one-time code group", [](const Texts& x, Cx& cx) { return qovi_ui::input_otp::InputOTPGroup<>{.class_ = x.t, .children = x.t}.render(cx); }},
    {"one-time code slot", [](const Texts& x, Cx& cx) { return qovi_ui::input_otp::InputOTPSlot{.class_ = x.t}.render(cx); }},
    {"one-time code separator", [](const Texts& x, Cx& cx) { return qovi_ui::input_otp::InputOTPSeparator{.children = x.t, .class_ = x.t}.render(cx); }},
    {"field", [](const Texts& x, Cx& cx) { return qovi_ui::field::Field<>{.class_ = x.t, .children = x.t}.render(cx); }},
    {"field label", [](const Texts& x, Cx& cx) { return qovi_ui::field::FieldLabel{.html_for = x.t, .class_ = x.t, .children = x.t}.render(cx); }},
    {"field description", [](const Texts& x, Cx& cx) { return qovi_ui::field::FieldDescription{.class_ = x.t, .children = x.t}.render(cx); }},
    {"field separator", [](const Texts& x, Cx& cx) { return qovi_ui::field::FieldSeparator{.class_ = x.t, .children = x.t}.render(cx); }},
    {"field group", [](const Texts& x, Cx& cx) { return qovi_ui::field::FieldGroup<>{.class_ = x.t, .children = x.t}.render(cx); }},
    {"field set", [](const Texts& x, Cx& cx) { return qovi_ui::field::FieldSet<>{.class_ = x.t, .children = x.t}.render(cx); }},
    {"field legend", [](const Texts& x, Cx& cx) { return qovi_ui::field::FieldLegend<>{.class_ = x.t, .children = x.t}.render(cx); }},
    {"field content", [](const Texts& x, Cx& cx) { return qovi_ui::field::FieldContent<>{.class_ = x.t, .children = x.t}.render(cx); }},
    {"field title", [](const Texts& x, Cx& cx) { return qovi_ui::field::FieldTitle<>{.class_ = x.t, .children = x.t}.render(cx); }},
    {"field error", [](const Texts& x, Cx& cx) { return qovi_ui::field::FieldError<>{.class_ = x.t, .children = x.t}.render(cx); }},

    // Overlays.
    {"dialog", [](const Texts& x, Cx& cx) {
       // Trigger and content are members of the dialog, so one render call covers all three. The
       // title, header and other inner parts are in the next case.
       return qovi_ui::dialog::Dialog<>{.trigger = qovi_ui::dialog::DialogTrigger<>{.class_ = x.t, .children = x.t},
                            .content = qovi_ui::dialog::DialogContent<>{.class_ = x.t, .children = x.t},
                            .id = x.t}.render(cx); }},
    {"dialog parts", [](const Texts& x, Cx& cx) {
       // The parts are written one after another into the same buffer, outside any dialog, so the
       // case yields a run of sibling elements. Each takes doubled parentheses because of the
       // commas in its initializer.
       QOVI_TRY((qovi_ui::dialog::DialogTitle<>{.class_ = x.t, .children = x.t}.render(cx)));
       QOVI_TRY((qovi_ui::dialog::DialogDescription<>{.class_ = x.t, .children = x.t}.render(cx)));
       QOVI_TRY((qovi_ui::dialog::DialogHeader<>{.children = x.t}.render(cx)));
       QOVI_TRY((qovi_ui::dialog::DialogFooter<>{.children = x.t}.render(cx)));
       return qovi_ui::dialog::DialogClose<>{.class_ = x.t, .children = x.t}.render(cx); }},
    {"alert dialog", [](const Texts& x, Cx& cx) {
       // The trigger type comes from the plain dialog; only the content has a type of the alert
       // dialog's own.
       return qovi_ui::alert_dialog::AlertDialog<>{.trigger = qovi_ui::dialog::DialogTrigger<>{.class_ = x.t, .children = x.t},
                                .content = qovi_ui::alert_dialog::AlertDialogContent<>{.children = x.t}, .id = x.t}.render(cx); }},
    {"alert dialog parts", [](const Texts& x, Cx& cx) {
       // Covers the parts that the case above leaves out, including the cancel and action buttons.
       QOVI_TRY((qovi_ui::alert_dialog::AlertDialogTitle<>{.class_ = x.t, .children = x.t}.render(cx)));
       QOVI_TRY((qovi_ui::alert_dialog::AlertDialogDescription<>{.class_ = x.t, .children = x.t}.render(cx)));
       QOVI_TRY((qovi_ui::alert_dialog::AlertDialogCancel<>{.class_ = x.t, .children = x.t}.render(cx)));
       QOVI_TRY((qovi_ui::alert_dialog::AlertDialogAction<>{.class_ = x.t, .children = x.t}.render(cx)));
       QOVI_TRY((qovi_ui::alert_dialog::AlertDialogHeader<>{.children = x.t}.render(cx)));
       return qovi_ui::alert_dialog::AlertDialogFooter<>{.children = x.t}.render(cx); }},
    {"sheet", [](const Texts& x, Cx& cx) {
       // Follows the dialog case: trigger, content and an id, each carrying the text.
       return qovi_ui::sheet::Sheet<>{.trigger = qovi_ui::sheet::SheetTrigger<>{.class_ = x.t, .children = x.t},
                          .content = qovi_ui::sheet::SheetContent<>{.class_ = x.t, .children = x.t},
                          .id = x.t}.render(cx); }},
    {"sheet parts", [](const Texts& x, Cx& cx) {
       QOVI_TRY((qovi_ui::sheet::SheetTitle<>{.class_ = x.t, .children = x.t}.render(cx)));
       QOVI_TRY((qovi_ui::sheet::SheetDescription<>{.class_ = x.t, .children = x.t}.render(cx)));
       QOVI_TRY((qovi_ui::sheet::SheetHeader<>{.children = x.t}.render(cx)));
       QOVI_TRY((qovi_ui::sheet::SheetFooter<>{.children = x.t}.render(cx)));
       return qovi_ui::sheet::SheetClose<>{.class_ = x.t, .children = x.t}.render(cx); }},
    {"drawer", [](const Texts& x, Cx& cx) {
       // show_close is switched on, so the content is rendered with that option, which the dialog
       // and sheet cases leave at its default.
       return qovi_ui::drawer::Drawer<>{.trigger = qovi_ui::drawer::DrawerTrigger<>{.class_ = x.t, .children = x.t},
                           .content = qovi_ui::drawer::DrawerContent<>{.class_ = x.t, .show_close = true, .children = x.t}, .id = x.t}.render(cx); }},
    {"drawer parts", [](const Texts& x, Cx& cx) {
       QOVI_TRY((qovi_ui::drawer::DrawerTitle<>{.class_ = x.t, .children = x.t}.render(cx)));
       QOVI_TRY((qovi_ui::drawer::DrawerDescription<>{.class_ = x.t, .children = x.t}.render(cx)));
       QOVI_TRY((qovi_ui::drawer::DrawerHeader<>{.children = x.t}.render(cx)));
       QOVI_TRY((qovi_ui::drawer::DrawerFooter<>{.children = x.t}.render(cx)));
       return qovi_ui::drawer::DrawerClose<>{.class_ = x.t, .children = x.t}.render(cx); }},
    {"popover", [](const Texts& x, Cx& cx) {
       // Unlike the dialog, sheet and drawer cases, no id is given, so the popover is rendered
       // with whatever its default id handling produces.
       return qovi_ui::popover::Popover<>{.trigger = qovi_ui::popover::PopoverTrigger<>{.class_ = x.t, .children = x.t},
                            .content = qovi_ui::popover::PopoverContent<>{.class_ = x.t, .children = x.t}}.render(cx); }},
    {"popover close", [](const Texts& x, Cx& cx) { return qovi_ui::popover::PopoverClose<>{.class_ = x.t, .children = x.t}.render(cx); }},
    {"tooltip", [](const Texts& x, Cx& cx) {
       return qovi_ui::tooltip::Tooltip<>{.trigger = qovi_ui::tooltip::TooltipTrigger<>{.class_ = x.t, .children = x.t},
                            .content = qovi_ui::tooltip::TooltipContent<>{.class_ = x.t, .children = x.t}}.render(cx); }},
    {"toaster", [](const Texts& x, Cx& cx) { return qovi_ui::sonner::Toaster{.class_ = x.t}.render(cx); }},

    // Menus.
    {"dropdown menu", [](const Texts& x, Cx& cx) {
       // Trigger and content take their members in different orders, children first in one and
       // class_ first in the other, following their declarations.
       return qovi_ui::dropdown_menu::DropdownMenu<>{.trigger = qovi_ui::dropdown_menu::DropdownMenuTrigger<>{.children = x.t, .class_ = x.t},
                                 .content = qovi_ui::dropdown_menu::DropdownMenuContent<>{.class_ = x.t, .children = x.t}}.render(cx); }},
    {"dropdown menu rows", [](const Texts& x, Cx& cx) {
       // The rows are rendered on their own, not inside a menu, so each kind of row needs only one
       // line here.
       QOVI_TRY((qovi_ui::dropdown_menu::DropdownMenuItem<>{.children = x.t, .class_ = x.t}.render(cx)));
       QOVI_TRY((qovi_ui::dropdown_menu::DropdownMenuLabel<>{.children = x.t, .class_ = x.t}.render(cx)));
       QOVI_TRY((qovi_ui::dropdown_menu::DropdownMenuShortcut<>{.children = x.t, .class_ = x.t}.render(cx)));
       // Rendered as checked; the radio item further down is left at its default state.
       QOVI_TRY((qovi_ui::dropdown_menu::DropdownMenuCheckboxItem<>{.class_ = x.t, .children = x.t, .checked = true}.render(cx)));
       QOVI_TRY((qovi_ui::dropdown_menu::DropdownMenuRadioGroup<>{.value = x.t, .children = x.t}.render(cx)));
       QOVI_TRY((qovi_ui::dropdown_menu::DropdownMenuRadioItem<>{.value = x.t, .class_ = x.t, .children = x.t}.render(cx)));
       QOVI_TRY((qovi_ui::dropdown_menu::DropdownMenuGroup<>{.children = x.t}.render(cx)));
       // The inner braces need no type names, because the submenu's own members fix the types of
       // trigger and content.
       return qovi_ui::dropdown_menu::DropdownMenuSub<>{.trigger = {.children = x.t, .class_ = x.t},
                                    .content = {.class_ = x.t, .children = x.t}}.render(cx); }},
    {"menubar", [](const Texts& x, Cx& cx) {
       // A component with several children takes a callable. It writes to the context it is
       // handed, and it names RenderResult as its return type because it can leave early from
       // QOVI_TRY as well as at the end.
       auto menu = [&](Cx& m) -> RenderResult {
         QOVI_TRY((qovi_ui::menubar::MenubarTrigger<>{.children = x.t, .class_ = x.t}.render(m)));
         return qovi_ui::menubar::MenubarContent<>{.class_ = x.t, .children = x.t}.render(m);
       };
       // Each wrapper must come after the lambda it wraps, since decltype needs that name. Read
       // the code upwards to get the nesting of the output: menubar, menu, then trigger and
       // content.
       auto menus = [&](Cx& m) { return qovi_ui::menubar::MenubarMenu<decltype(menu)>{.children = menu}.render(m); };
       return qovi_ui::menubar::Menubar<decltype(menus)>{.class_ = x.t, .children = menus}.render(cx); }},
    {"menubar rows", [](const Texts& x, Cx& cx) {
       // Inset is turned on for this row, so the optional variant is the one written.
       QOVI_TRY((qovi_ui::menubar::MenubarItem<>{.children = x.t, .class_ = x.t, .inset = true}.render(cx)));
       QOVI_TRY((qovi_ui::menubar::MenubarLabel<>{.children = x.t, .class_ = x.t}.render(cx)));
       QOVI_TRY((qovi_ui::menubar::MenubarShortcut<>{.children = x.t, .class_ = x.t}.render(cx)));
       QOVI_TRY((qovi_ui::menubar::MenubarCheckboxItem<>{.class_ = x.t, .children = x.t}.render(cx)));
       QOVI_TRY((qovi_ui::menubar::MenubarRadioGroup<>{.value = x.t, .children = x.t}.render(cx)));
       // The value is the same as the group's above, but the item isn't nested in that group, so
       // checked is set directly.
       QOVI_TRY((qovi_ui::menubar::MenubarRadioItem<>{.value = x.t, .checked = true, .class_ = x.t, .children = x.t}.render(cx)));
       QOVI_TRY((qovi_ui::menubar::MenubarGroup<>{.children = x.t}.render(cx)));
       // Trigger and content of a submenu are separate children here, where the dropdown's submenu
       // has them as members.
       auto sub = [&](Cx& m) -> RenderResult {
         QOVI_TRY((qovi_ui::menubar::MenubarSubTrigger<>{.children = x.t, .class_ = x.t}.render(m)));
         return qovi_ui::menubar::MenubarSubContent<>{.class_ = x.t, .children = x.t}.render(m);
       };
       return qovi_ui::menubar::MenubarSub<decltype(sub)>{.children = sub}.render(cx); }},

    // Disclosure and navigation.
    {"accordion", [](const Texts& x, Cx& cx) {
       // The trigger must come before the content, as the lambda's order is the order in the page.
       auto parts = [&](Cx& p) -> RenderResult {
         QOVI_TRY((qovi_ui::accordion::AccordionTrigger<>{.class_ = x.t, .children = x.t}.render(p)));
         return qovi_ui::accordion::AccordionContent<>{.class_ = x.t, .children = x.t}.render(p);
       };
       // The item's value and the accordion's value are the same text, so the accordion names this
       // item in both the plain and the hostile rendering.
       auto items = [&](Cx& p) { return qovi_ui::accordion::AccordionItem<decltype(parts)>{.value = x.t, .children = parts}.render(p); };
       return qovi_ui::accordion::Accordion<decltype(items)>{.value = x.t, .class_ = x.t, .children = items}.render(cx); }},
    {"css-only accordion", [](const Texts& x, Cx& cx) {
       // The item takes its title and content as properties, so no nested trigger or content is
       // needed. It shares its name with the accordion around it.
       auto items = [&](Cx& p) {
         return qovi_ui::accordion::css_only::AccordionCSSOnlyItem<>{.value = x.t, .title = x.t, .content = x.t, .name = x.t, .class_ = x.t}.render(p);
       };
       return qovi_ui::accordion::css_only::AccordionCSSOnly<decltype(items)>{.name = x.t, .children = items}.render(cx); }},
    {"tabs", [](const Texts& x, Cx& cx) {
       // Trigger, content and the tabs root are given the same value, so they refer to one another
       // whichever text is used. With different values the selected state could not match.
       auto body = [&](Cx& p) -> RenderResult {
         auto triggers = [&](Cx& q) { return qovi_ui::tabs::TabsTrigger<>{.value = x.t, .class_ = x.t, .children = x.t}.render(q); };
         QOVI_TRY((qovi_ui::tabs::TabsList<decltype(triggers)>{.children = triggers}.render(p)));
         return qovi_ui::tabs::TabsContent<>{.value = x.t, .children = x.t}.render(p);
       };
       return qovi_ui::tabs::Tabs<decltype(body)>{.value = x.t, .class_ = x.t, .children = body}.render(cx); }},
    {"collapsible", [](const Texts& x, Cx& cx) {
       // The text is also the id of the root, next to the classes of the root, trigger and
       // content.
       auto parts = [&](Cx& p) -> RenderResult {
         QOVI_TRY((qovi_ui::collapsible::CollapsibleTrigger<>{.class_ = x.t, .children = x.t}.render(p)));
         return qovi_ui::collapsible::CollapsibleContent<>{.class_ = x.t, .children = x.t}.render(p);
       };
       return qovi_ui::collapsible::Collapsible<decltype(parts)>{.id = x.t, .class_ = x.t, .children = parts}.render(cx); }},
    {"breadcrumb", [](const Texts& x, Cx& cx) {
       auto entries = [&](Cx& p) -> RenderResult {
         // The only place in this case that uses the URL text; the link's own content and class
         // get the plain one.
         auto link = [&](Cx& q) { return qovi_ui::breadcrumb::BreadcrumbLink<>{.class_ = x.t, .href = x.url, .children = x.t}.render(q); };
         QOVI_TRY((qovi_ui::breadcrumb::BreadcrumbItem<decltype(link)>{.class_ = x.t, .children = link}.render(p)));
         QOVI_TRY((qovi_ui::breadcrumb::BreadcrumbSeparator<>{.class_ = x.t, .children = x.t}.render(p)));
         // A second separator without children, so the default content is rendered as well as the
         // text given in the line before.
         QOVI_TRY((qovi_ui::breadcrumb::BreadcrumbSeparator<>{.class_ = x.t}.render(p)));
         QOVI_TRY((qovi_ui::breadcrumb::BreadcrumbEllipsis{.class_ = x.t}.render(p)));
         return qovi_ui::breadcrumb::BreadcrumbPage<>{.class_ = x.t, .children = x.t}.render(p);
       };
       // The list and the outer breadcrumb add only wrappers; the lambda above supplies all the
       // entries.
       auto list = [&](Cx& p) { return qovi_ui::breadcrumb::BreadcrumbList<decltype(entries)>{.class_ = x.t, .children = entries}.render(p); };
       return qovi_ui::breadcrumb::Breadcrumb<decltype(list)>{.children = list}.render(cx); }},
    {"sidebar", [](const Texts& x, Cx& cx) {
       // The innermost level of the deepest case. From here each lambda wraps the one before,
       // through the sub-item, submenu, menu item, menu, group, content, panel and frame up to the
       // provider.
       auto sub = [&](Cx& p) {
         return qovi_ui::sidebar::SidebarMenuSubButton<>{.href = x.url, .class_ = x.t, .children = x.t}.render(p);
       };
       // The button, badge, action and skeleton are siblings inside one menu item, followed by the
       // submenu.
       auto item = [&](Cx& p) -> RenderResult {
         QOVI_TRY((qovi_ui::sidebar::SidebarMenuButton<>{.class_ = x.t, .children = x.t}.render(p)));
         QOVI_TRY((qovi_ui::sidebar::SidebarMenuBadge<>{.class_ = x.t, .children = x.t}.render(p)));
         QOVI_TRY((qovi_ui::sidebar::SidebarMenuAction<>{.class_ = x.t, .children = x.t}.render(p)));
         QOVI_TRY((qovi_ui::sidebar::SidebarMenuSkeleton{.class_ = x.t}.render(p)));
         // Declared here, not beside the other lambdas, because only the submenu below uses it. It
         // stays alive until that render call has returned.
         auto subs = [&](Cx& q) { return qovi_ui::sidebar::SidebarMenuSubItem<decltype(sub)>{.class_ = x.t, .children = sub}.render(q); };
         return qovi_ui::sidebar::SidebarMenuSub<decltype(subs)>{.class_ = x.t, .children = subs}.render(p);
       };
       auto menu = [&](Cx& p) { return qovi_ui::sidebar::SidebarMenuItem<decltype(item)>{.class_ = x.t, .children = item}.render(p); };
       // The label and action come first, then the menu inside the group content, so the group has
       // both plain text parts and nested ones.
       auto group = [&](Cx& p) -> RenderResult {
         QOVI_TRY((qovi_ui::sidebar::SidebarGroupLabel<>{.class_ = x.t, .children = x.t}.render(p)));
         QOVI_TRY((qovi_ui::sidebar::SidebarGroupAction<>{.class_ = x.t, .children = x.t}.render(p)));
         auto box = [&](Cx& q) { return qovi_ui::sidebar::SidebarMenu<decltype(menu)>{.class_ = x.t, .children = menu}.render(q); };
         return qovi_ui::sidebar::SidebarGroupContent<decltype(box)>{.class_ = x.t, .children = box}.render(p);
       };
       // Header, content, footer and rail in page order; only the content holds nested groups.
       auto panel = [&](Cx& p) -> RenderResult {
         QOVI_TRY((qovi_ui::sidebar::SidebarHeader<>{.class_ = x.t, .children = x.t}.render(p)));
         auto groups = [&](Cx& q) { return qovi_ui::sidebar::SidebarGroup<decltype(group)>{.class_ = x.t, .children = group}.render(q); };
         QOVI_TRY((qovi_ui::sidebar::SidebarContent<decltype(groups)>{.class_ = x.t, .children = groups}.render(p)));
         QOVI_TRY((qovi_ui::sidebar::SidebarFooter<>{.class_ = x.t, .children = x.t}.render(p)));
         return qovi_ui::sidebar::SidebarRail{.class_ = x.t}.render(p);
       };
       auto frame = [&](Cx& p) -> RenderResult {
         QOVI_TRY((qovi_ui::sidebar::Sidebar<decltype(panel)>{.class_ = x.t, .children = panel}.render(p)));
         // A second sidebar with collapsing set to None and plain text inside, so that mode is
         // rendered next to the default one above.
         QOVI_TRY((qovi_ui::sidebar::Sidebar<>{.collapsible = qovi_ui::sidebar::SidebarCollapsible::None, .class_ = x.t, .children = x.t}.render(p)));
         auto main_area = [&](Cx& q) { return qovi_ui::sidebar::SidebarTrigger<>{.class_ = x.t}.render(q); };
         return qovi_ui::sidebar::SidebarInset<decltype(main_area)>{.class_ = x.t, .children = main_area}.render(p);
       };
       return qovi_ui::sidebar::SidebarProvider<decltype(frame)>{.class_ = x.t, .children = frame}.render(cx); }},
    {"carousel", [](const Texts& x, Cx& cx) {
       // The previous and next buttons have no text of their own to set, so only their class
       // carries the text.
       auto parts = [&](Cx& p) -> RenderResult {
         auto slides = [&](Cx& q) { return qovi_ui::carousel::CarouselItem<>{.class_ = x.t, .children = x.t}.render(q); };
         QOVI_TRY((qovi_ui::carousel::CarouselContent<decltype(slides)>{.class_ = x.t, .children = slides}.render(p)));
         QOVI_TRY((qovi_ui::carousel::CarouselPrevious{.class_ = x.t}.render(p)));
         return qovi_ui::carousel::CarouselNext{.class_ = x.t}.render(p);
       };
       // The options are a text property as well, and they get the same text as the class.
       return qovi_ui::carousel::Carousel<decltype(parts)>{.opts = x.t, .class_ = x.t, .children = parts}.render(cx); }},
    {"resizable", [](const Texts& x, Cx& cx) {
       // The handle stands between two panels, and with_handle is set so that the optional part of
       // it is rendered too.
       auto panels = [&](Cx& p) -> RenderResult {
         QOVI_TRY((qovi_ui::resizable::ResizablePanel<>{.class_ = x.t, .children = x.t}.render(p)));
         QOVI_TRY((qovi_ui::resizable::ResizableHandle{.class_ = x.t, .id = x.t, .with_handle = true}.render(p)));
         return qovi_ui::resizable::ResizablePanel<>{.class_ = x.t, .children = x.t}.render(p);
       };
       return qovi_ui::resizable::ResizablePanelGroup<decltype(panels)>{.class_ = x.t, .children = panels}.render(cx); }},
    {"scroll area", [](const Texts& x, Cx& cx) {
       // The scroll area is rendered with its defaults, then a scroll bar by itself, which gives
       // the bar's class a direct test.
       QOVI_TRY((qovi_ui::scroll_area::ScrollArea<>{.class_ = x.t, .children = x.t}.render(cx)));
       return qovi_ui::scroll_area::ScrollBar{.class_ = x.t}.render(cx); }},

    // Data display.
    {"calendar", [](const Texts& x, Cx& cx) {
       // Year and month are fixed, so the two renderings show the same month whenever the tool
       // runs. The first calendar has a selected day, the second has dropdowns.
       QOVI_TRY((qovi_ui::calendar::Calendar{.class_ = x.t, .year = 2026, .month = 3, .selected = 4}.render(cx)));
       return qovi_ui::calendar::Calendar{.class_ = x.t, .year = 2026, .month = 3, .show_dropdowns = true}.render(cx); }},
    {"line chart", [](const Texts& x, Cx& cx) {
       // Two points with equal labels but the values 1 and 2, so the line has a slope. The array
       // is local and lives until the chart has been rendered.
       const qovi_ui::chart::ChartPoint data[] = {{x.t, 1}, {x.t, 2}};
       return qovi_ui::chart::LineChart{.data = data, .color = x.t, .class_ = x.t, .show_dots = true}.render(cx); }},
    {"area chart", [](const Texts& x, Cx& cx) {
       const qovi_ui::chart::ChartPoint data[] = {{x.t, 1}, {x.t, 2}};
       return qovi_ui::chart::AreaChart{.data = data, .color = x.t, .class_ = x.t}.render(cx); }},
    {"bar chart", [](const Texts& x, Cx& cx) {
       const qovi_ui::chart::ChartPoint data[] = {{x.t, 1}, {x.t, 2}};
       return qovi_ui::chart::BarChart{.data = data, .color = x.t, .class_ = x.t}.render(cx); }},
    {"donut chart", [](const Texts& x, Cx& cx) {
       // Each segment takes the text in both of its string members, and the values 1 and 2 give
       // unequal shares.
       const qovi_ui::chart::DonutSegment data[] = {{x.t, x.t, 1}, {x.t, x.t, 2}};
       return qovi_ui::chart::DonutChart{.data = data, .class_ = x.t}.render(cx); }},
    {"table", [](const Texts& x, Cx& cx) {
       // The children are written in table order: caption, header, body, footer. This matters
       // because an HTML parser moves or drops table content found in the wrong place, which would
       // disturb the tree being compared.
       auto parts = [&](Cx& p) -> RenderResult {
         QOVI_TRY((qovi_ui::table::TableCaption<>{.children = x.t}.render(p)));
         auto head_row = [&](Cx& q) { return qovi_ui::table::TableHead<>{.class_ = x.t, .children = x.t}.render(q); };
         auto head = [&](Cx& q) { return qovi_ui::table::TableRow<decltype(head_row)>{.children = head_row}.render(q); };
         QOVI_TRY((qovi_ui::table::TableHeader<decltype(head)>{.children = head}.render(p)));
         auto cells = [&](Cx& q) { return qovi_ui::table::TableCell<>{.class_ = x.t, .children = x.t}.render(q); };
         // One lambda serves both body and footer; it keeps no state, so it writes the same row
         // each time it is called.
         auto rows = [&](Cx& q) { return qovi_ui::table::TableRow<decltype(cells)>{.children = cells}.render(q); };
         QOVI_TRY((qovi_ui::table::TableBody<decltype(rows)>{.children = rows}.render(p)));
         return qovi_ui::table::TableFooter<decltype(rows)>{.children = rows}.render(p);
       };
       return qovi_ui::table::Table<decltype(parts)>{.children = parts}.render(cx); }},
    {"data table", [](const Texts& x, Cx& cx) {
       // The header takes the text as column, title and class, with sorting on. The pagination has
       // no text set and is rendered with its defaults.
       auto parts = [&](Cx& p) -> RenderResult {
         QOVI_TRY((qovi_ui::data_table::DataTableColumnHeader{.column = x.t, .class_ = x.t, .title = x.t, .sortable = true}.render(p)));
         return qovi_ui::data_table::DataTablePagination{}.render(p);
       };
       return qovi_ui::data_table::DataTable{.class_ = x.t, .id = x.t, .children = parts}.render(cx); }},

    // Content.
    {"card", [](const Texts& x, Cx& cx) {
       auto parts = [&](Cx& p) -> RenderResult {
         // Nested a level deeper than the rest, because the title and description belong inside
         // the header, while the content and footer take text directly.
         auto heading = [&](Cx& q) -> RenderResult {
           QOVI_TRY((qovi_ui::card::CardTitle{.class_ = x.t, .children = x.t}.render(q)));
           return qovi_ui::card::CardDescription{.class_ = x.t, .children = x.t}.render(q);
         };
         QOVI_TRY((qovi_ui::card::CardHeader<decltype(heading)>{.class_ = x.t, .children = heading}.render(p)));
         QOVI_TRY((qovi_ui::card::CardContent<>{.class_ = x.t, .children = x.t}.render(p)));
         return qovi_ui::card::CardFooter<>{.class_ = x.t, .children = x.t}.render(p);
       };
       return qovi_ui::card::Card<decltype(parts)>{.class_ = x.t, .children = parts}.render(cx); }},
    {"alert", [](const Texts& x, Cx& cx) {
       // Only the root needs the lambda's type; the title and description take the text as a plain
       // member.
       auto parts = [&](Cx& p) -> RenderResult {
         QOVI_TRY((qovi_ui::alert::AlertTitle{.class_ = x.t, .children = x.t}.render(p)));
         return qovi_ui::alert::AlertDescription{.class_ = x.t, .children = x.t}.render(p);
       };
       return qovi_ui::alert::Alert<decltype(parts)>{.class_ = x.t, .children = parts}.render(cx); }},
    {"avatar", [](const Texts& x, Cx& cx) {
       // Image and fallback are both given, so the source address, the alternative text and the
       // fallback's content are covered in one call.
       return qovi_ui::avatar::Avatar<>{.class_ = x.t, .image = qovi_ui::avatar::AvatarImage{.src = x.url, .alt = x.t, .class_ = x.t},
                           .fallback = qovi_ui::avatar::AvatarFallback{.class_ = x.t, .children = x.t}}.render(cx); }},
    {"image", [](const Texts& x, Cx& cx) {
       // A placeholder that cannot stand in a CSS url() is left out, wrapper and all (the
       // image tests show it), so this one is fixed.
       return qovi_ui::image::Image{.src = x.url, .alt = x.t, .srcset = x.t, .sizes = x.t, .class_ = x.t, .placeholder = "/blur.jpg"}
           .render(cx); }},
    {"chat", [](const Texts& x, Cx& cx) {
       auto parts = [&](Cx& p) -> RenderResult {
         // An ordinary bubble with avatar, name and time, followed by one in the System role that
         // sets neither avatar nor name, so two forms of the bubble are rendered.
         QOVI_TRY((qovi_ui::chat::ChatBubble{.avatar = x.t, .name = x.t, .time = x.t, .class_ = x.t, .content = x.t}.render(p)));
         QOVI_TRY((qovi_ui::chat::ChatBubble{.time = x.t, .class_ = x.t, .content = x.t, .role = qovi_ui::chat::ChatRole::System}.render(p)));
         QOVI_TRY((qovi_ui::chat::ChatTypingIndicator{.class_ = x.t}.render(p)));
         return qovi_ui::chat::ChatInput{.placeholder = x.t, .class_ = x.t}.render(p);
       };
       return qovi_ui::chat::ChatContainer<decltype(parts)>{.class_ = x.t, .children = parts}.render(cx); }},
    {"icon", [](const Texts& x, Cx& cx) {
       // Even the sizes and stroke settings are text, so they all get it. The icon keeps a pointer
       // to this local, which therefore has to exist until render returns.
       const qovi_ui::icon::IconData data{.view_box = x.t, .fill = x.t, .stroke = x.t, .stroke_width = x.t,
                                    .stroke_linecap = x.t, .stroke_linejoin = x.t, .width = x.t, .height = x.t};
       return qovi_ui::icon::Icon{.icon = &data, .class_ = x.t}.render(cx); }},
    {"color picker", [](const Texts& x, Cx& cx) {
       // Two swatches so that both kinds of value can be the current one: the first holds the
       // given text, the second the fixed color "#ef4444".
       const qovi_ui::color_palette::Swatch swatches[] = {{x.t, x.t}, {"#ef4444", x.t}};
       // The value equals the first swatch's text here; the second picker selects "#ef4444"
       // instead and leaves the class unset.
       QOVI_TRY((qovi_ui::color_palette::ColorPicker{.swatches = swatches, .name = x.t, .placeholder = x.t, .value = x.t, .class_ = x.t}.render(cx)));
       return qovi_ui::color_palette::ColorPicker{.swatches = swatches, .name = x.t, .placeholder = x.t, .value = "#ef4444"}.render(cx); }},
    {"emoji picker", [](const Texts& x, Cx& cx) {
       // The category refers to the entries and the picker to the categories, so both arrays are
       // locals that outlive the call. The picker's value equals the entry's text, so an entry
       // matches.
       const qovi_ui::emoji_picker::EmojiEntry entries[] = {{x.t, x.t}};
       const qovi_ui::emoji_picker::EmojiCategory categories[] = {{x.t, entries}};
       return qovi_ui::emoji_picker::EmojiPicker{.categories = categories, .name = x.t, .placeholder = x.t, .value = x.t, .class_ = x.t,
                                 .searchable = true}.render(cx); }},
    {"code block", [](const Texts& x, Cx& cx) { return qovi_ui::code_block::CodeBlock{.code = x.t, .class_ = x.t}.render(cx); }},
    {"markdown", [](const Texts& x, Cx& cx) {
       // Markdown content drops raw HTML; inside a code span the text stands as it is.
       const std::string content = "`" + std::string(x.t) + "`";
       // The content is a named string because the component is handed a view of it. A backtick in
       // either text would end the code span early, so the texts passed to the tool should have
       // none.
       return qovi_ui::markdown::Markdown{.content = content, .class_ = x.t}.render(cx); }},
};
// clang-format on

std::string rendered(const Case& c, const Texts& texts) {
  // A new buffer and context for each call, so nothing written or counted in one rendering can
  // carry over into the next and make the two trees differ.
  ByteBuf out;
  Cx cx(out);
  // A failed case ends the tool at once, after naming the component on stderr. Stdout is still
  // empty then, since the JSON is written only at the very end.
  if (!c.render(texts, cx).ok()) {
    std::fprintf(stderr, "%s: render failed\n", c.name);
    std::exit(1);
  }
  // Returns an owned string, because the buffer is gone when the function ends.
  return out.str();
}

}  // namespace

// Exit code 2 means wrong arguments, 1 a failed render or an incomplete write, and 0 that the
// whole array was written.
int main(int argc, char** argv) {
  qovi_platform::use_binary_stdio();  // the page's bytes, on every system
  // The program name counts as the first argument, so two texts make three.
  if (argc != 3) {
    std::fputs("usage: hostile_text_tool MARKER HOSTILE\n", stderr);
    return 2;
  }
  // These strings own the bytes that the views in Texts point at, so they must stay in scope,
  // unchanged, for the whole loop below.
  const std::string marker = argv[1], hostile = argv[2];
  // A marker "abc" gives "javascript:abc". Both renderings carry the scheme, so any treatment of
  // it applies to both and the trees differ only through the text itself.
  const std::string marker_url = "javascript:" + marker, hostile_url = "javascript:" + hostile;
  // Started as an array explicitly; a default JSON value is null and would be dumped as null if
  // the table were empty.
  nlohmann::json cases = nlohmann::json::array();
  // Three pairs that each begin with a string are read by the library as one object, not as nested
  // arrays. Every case is rendered twice, plain first, with only the texts changed.
  for (const Case& c : kCases)
    cases.push_back({{"name", c.name},
                     {"plain", rendered(c, {marker, marker_url})},
                     {"hostile", rendered(c, {hostile, hostile_url})}});
  // dump throws when a string isn't valid UTF-8, so both arguments must be valid UTF-8. Quotes and
  // control characters are escaped here, and the reader gets the exact page back after parsing.
  const std::string text = cases.dump();
  // A short write, for example to a full disk, is reported as exit code 1, so the caller can tell
  // a cut-off array from a complete one.
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
}
