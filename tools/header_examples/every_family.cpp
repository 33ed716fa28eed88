// Every component family written as a reader's program writes it: props by designated
// initialisers and the types deduced from them, against the installed package, linking
// Qovi::ui only. Prints the fragment; tools/header_examples/run.sh parses it.
#include <cstdio>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/accordion/accordion.hpp"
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
#include "qovi_ui/src/components/children_render.hpp"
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
#include "qovi_ui/src/components/icon/icon_sets.hpp"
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
using qovi_ui::Seq;
// The children callables take this type rather than `auto&`: inside a template, a generic
// lambda's body included, clang 19 deduces a part whose children are a string literal given
// by designator (`Badge{.children = "New"}`) wrongly (README).
using Cx = qovi_core::web::WebContext<qovi_core::shared::ByteBuf>;

// Buttons, toggles, keys and marks.
RenderResult actions(Cx& cx) {
  using namespace qovi_ui::button;
  using namespace qovi_ui::button_group;
  using namespace qovi_ui::kbd;
  // Seq packs children of different component types into one value, which a lone child doesn't
  // need. The angle brackets in "3 <selected>" belong to the text, so the fragment parses as
  // intended only if the renderer escapes them. The inner parentheses matter too: braces don't
  // shield commas from the preprocessor, so without them the macro argument would be split at the
  // commas between props.
  QOVI_TRY((ButtonGroup{.children = Seq{Button{.variant = ButtonVariant::Outline, .children = "Archive"},
                                        ButtonGroupSeparator{}, ButtonGroupText{.children = "3 <selected>"}}}
                .render(cx)));
  QOVI_TRY((qovi_ui::toggle::Toggle{.pressed = true, .children = "B"}.render(cx)));
  // The namespace carries a trailing underscore because switch is a C++ keyword. With no text
  // child here, the control's name comes from aria_label.
  QOVI_TRY((qovi_ui::switch_::Switch{.checked = true, .aria_label = "Wi-Fi"}.render(cx)));
  // With one designator there is no comma for the preprocessor to split on, so this call can do
  // without the extra parentheses.
  QOVI_TRY(qovi_ui::checkbox::Checkbox{.state = qovi_ui::checkbox::CheckboxState::Checked}.render(cx));
  QOVI_TRY((KbdGroup{.children = Seq{Kbd{.children = "Ctrl"}, Kbd{.children = "K"}}}.render(cx)));
  QOVI_TRY(qovi_ui::badge::Badge{.children = "New"}.render(cx));
  QOVI_TRY(qovi_ui::spinner::Spinner{}.render(cx));
  QOVI_TRY(qovi_ui::separator::Separator{}.render(cx));
  // The last component's result is returned as it is, so its success or failure becomes the result
  // of the whole function.
  return qovi_ui::skeleton::Skeleton{.class_ = "h-4 w-24"}.render(cx);
}

// Form controls and their layout.
RenderResult forms(Cx& cx) {
  using namespace qovi_ui::field;
  using namespace qovi_ui::input_otp;
  using namespace qovi_ui::radio_group;
  // A callable can stand as children where several siblings are needed: it receives the context
  // and renders them in statement order. The explicit return type keeps its exits, the macro's and
  // the final return, on one type.
  auto email = [](Cx& c) -> RenderResult {
    // html_for has to equal the id given to the input on the next statement; here both are
    // "email". Changing one alone would leave the label pointing at nothing.
    QOVI_TRY((FieldLabel{.html_for = "email", .children = "Email"}.render(c)));
    QOVI_TRY((qovi_ui::input::Input{.input_type = qovi_ui::input::InputType::Email, .id = "email"}.render(c)));
    return FieldDescription{.children = "We never share it."}.render(c);
  };
  // The lambda is passed by name, not called. The children type is deduced as the closure's type,
  // and its rows come out inside Field, which itself sits inside FieldGroup.
  QOVI_TRY((FieldGroup{.children = Field{.children = email}}.render(cx)));
  // This label names its text with a text prop, unlike FieldLabel, which takes children. Its
  // html_for pairs with the id "bio" of the textarea rendered straight after it.
  QOVI_TRY((qovi_ui::label::Label{.text = "Bio", .html_for = "bio"}.render(cx)));
  QOVI_TRY((qovi_ui::textarea::Textarea{.id = "bio"}.render(cx)));
  // The nested braces rely on the options member to supply the element type, so no option type is
  // named. The value "fr" matches the first string of the second pair, not its caption "French".
  QOVI_TRY((qovi_ui::select::Select{.options = {{"en", "English"}, {"fr", "French"}}, .value = "fr"}.render(cx)));
  // Slot indices count from 0, so a max_length of 2 goes with slots 0 and 1. Raising the length
  // means adding slots up to max_length - 1 to keep the two in step.
  QOVI_TRY((InputOTP{.max_length = 2,
                     .children = InputOTPGroup{.children = Seq{InputOTPSlot{.index = 0}, InputOTPSlot{.index = 1}}}}
                .render(cx)));
  // The name is given to the group and again to the item, and the two should stay equal: HTML
  // makes radio inputs exclusive by their shared name.
  return RadioGroup{.name = "plan", .children = RadioGroupItem{.value = "free", .name = "plan"}}.render(cx);
}

// Dialogs, drawers, sheets, popovers, tooltips and the toast region.
RenderResult overlays(Cx& cx) {
  using namespace qovi_ui::dialog;
  using namespace qovi_ui::alert_dialog;
  QOVI_TRY((Dialog{.trigger = DialogTrigger{.children = "Edit"},
                   .content = DialogContent{.children = Seq{DialogTitle{.children = "Edit profile"},
                                                            DialogClose{.children = "Done"}}}}
                .render(cx)));
  // The alert dialog is opened by a DialogTrigger from the plain dialog family, which is why this
  // function needs both using-directives at its top.
  QOVI_TRY((AlertDialog{.trigger = DialogTrigger{.children = "Delete"},
                        .content = AlertDialogContent{.children = AlertDialogAction{.children = "Delete"}},
                        .id = "delete"}
                .render(cx)));
  {
    using namespace qovi_ui::drawer;
    // Each of these blocks limits a using-directive to one family. At function scope the
    // directives would add up, and an unqualified name declared by two of the families would
    // become ambiguous.
    QOVI_TRY(
        (Drawer{.trigger = DrawerTrigger{.children = "Open drawer"}, .content = DrawerContent{.children = "Goal"}}.render(
            cx)));
  }
  {
    using namespace qovi_ui::sheet;
    QOVI_TRY((Sheet{.trigger = SheetTrigger{.children = "Open sheet"}, .content = SheetContent{.children = "Sheet"}}.render(
        cx)));
  }
  {
    using namespace qovi_ui::popover;
    QOVI_TRY(
        (Popover{.trigger = PopoverTrigger{.children = "Open popover"}, .content = PopoverContent{.children = "Panel"}}
             .render(cx)));
  }
  {
    using namespace qovi_ui::tooltip;
    QOVI_TRY((
        Tooltip{.trigger = TooltipTrigger{.children = "Hover"}, .content = TooltipContent{.children = "Tip"}}.render(cx)));
  }
  return qovi_ui::sonner::Toaster{}.render(cx);
}

// The two menu families, every row through deduction.
RenderResult menus(Cx& cx) {
  using namespace qovi_ui::dropdown_menu;
  using namespace qovi_ui::menubar;
  // These rows are written as statements in a callable instead of one large Seq, so a failing row
  // can return early through the macro before later rows are rendered.
  auto rows = [](Cx& c) -> RenderResult {
    QOVI_TRY((DropdownMenuLabel{.children = "My account"}.render(c)));
    QOVI_TRY((DropdownMenuSeparator{}.render(c)));
    // Inside Seq there is no named prop to give bare text a type, so "Profile" is wrapped as a
    // std::string_view explicitly. The shortcut then follows it as a second child of the same
    // item.
    QOVI_TRY((DropdownMenuGroup{.children = DropdownMenuItem{.children = Seq{std::string_view("Profile"),
                                                                             DropdownMenuShortcut{.children = "P"}}}}
                  .render(c)));
    // C++20 wants designators in the order the members are declared, so children precedes checked
    // here although Toggle puts its state first. Follow each component's own order when adding
    // props.
    QOVI_TRY((DropdownMenuCheckboxItem{.children = "Status bar", .checked = true}.render(c)));
    // The group's value and the item's value are both "top", which ties the group's current choice
    // to this row.
    QOVI_TRY((DropdownMenuRadioGroup{.value = "top", .children = DropdownMenuRadioItem{.value = "top", .children = "Top"}}
                  .render(c)));
    // A dropdown submenu takes its trigger and content as separate named props; the menubar's
    // submenu further down takes the same pair as ordinary children in a Seq.
    return DropdownMenuSub{.trigger = DropdownMenuSubTrigger{.children = "Invite"},
                           .content = DropdownMenuSubContent{.children = DropdownMenuItem{.children = "Email"}}}
        .render(c);
  };
  // The trigger wraps a whole Button component instead of text. Button is written with its full
  // namespace because this function has no using-directive for it.
  QOVI_TRY((DropdownMenu{.trigger = DropdownMenuTrigger{.children = qovi_ui::button::Button{.children = "Open"}},
                         .content = DropdownMenuContent{.children = rows}}
                .render(cx)));
  // A menubar menu has no trigger and content props here; both are siblings among its children, so
  // this callable emits the trigger first and the content after it.
  auto file = [](Cx& c) -> RenderResult {
    QOVI_TRY((MenubarTrigger{.children = "File"}.render(c)));
    return MenubarContent{
        .children = Seq{MenubarItem{.children = "New tab", .inset = true}, MenubarSeparator{},
                        MenubarSub{.children = Seq{MenubarSubTrigger{.children = "Share"},
                                                   MenubarSubContent{.children = MenubarItem{.children = "Email"}}}}}}
        .render(c);
  };
  return Menubar{.children = MenubarMenu{.children = file}}.render(cx);
}

// Accordions, tabs, breadcrumbs, collapsibles, carousels, resizable panels, scroll areas
// and the sidebar.
RenderResult disclosure(Cx& cx) {
  {
    using namespace qovi_ui::accordion;
    // The accordion's value selects an item by equality: "q" on the outside matches the item's
    // "q".
    QOVI_TRY((Accordion{.value = "q",
                        .children = AccordionItem{.value = "q",
                                                  .children = Seq{AccordionTrigger{.children = "Question"},
                                                                  AccordionContent{.children = "Answer"}}}}
                  .render(cx)));
  }
  {
    using namespace qovi_ui::tabs;
    // Three strings must agree: the value on Tabs, the one on the trigger and the one on the
    // panel. All are "a" here, linking the button to its panel and marking that pair as current.
    QOVI_TRY((Tabs{.value = "a",
                   .children = Seq{TabsList{.children = TabsTrigger{.value = "a", .children = "A"}},
                                   TabsContent{.value = "a", .children = "Panel A"}}}
                  .render(cx)));
  }
  {
    using namespace qovi_ui::breadcrumb;
    QOVI_TRY((Breadcrumb{
        .children =
            BreadcrumbList{.children = Seq{BreadcrumbItem{.children = BreadcrumbLink{.href = "/", .children = "Home"}},
                                           BreadcrumbSeparator{},
                                           BreadcrumbItem{.children = BreadcrumbPage{.children = "Docs"}}}}}
                  .render(cx)));
  }
  {
    using namespace qovi_ui::collapsible;
    QOVI_TRY(
        (Collapsible{.children = Seq{CollapsibleTrigger{.children = "More"}, CollapsibleContent{.children = "Hidden"}}}
             .render(cx)));
  }
  {
    using namespace qovi_ui::carousel;
    QOVI_TRY((Carousel{.children = Seq{CarouselContent{.children = CarouselItem{.children = "Slide"}},
                                       CarouselPrevious{}, CarouselNext{}}}
                  .render(cx)));
  }
  {
    using namespace qovi_ui::resizable;
    QOVI_TRY((ResizablePanelGroup{
        .children = Seq{ResizablePanel{.children = "One"}, ResizableHandle{}, ResizablePanel{.children = "Two"}}}
                  .render(cx)));
  }
  QOVI_TRY((qovi_ui::scroll_area::ScrollArea{.class_ = "h-24", .children = "Tags"}.render(cx)));
  using namespace qovi_ui::sidebar;
  // Building a component writes nothing, since no context is involved yet. The tree is held in a
  // variable and produces output only when the provider below is rendered with it inside.
  auto panel =
      SidebarMenu{.children = SidebarMenuItem{.children = SidebarMenuButton{.active = true, .children = "Inbox"}}};
  return SidebarProvider{.children = Seq{Sidebar{.children = panel},
                                         SidebarInset{.children = SidebarTrigger{.children = SidebarPanelIcon{}}}}}
      .render(cx);
}

// The calendar, the charts and the tables.
RenderResult data(Cx& cx) {
  using namespace qovi_ui::chart;
  using namespace qovi_ui::table;
  using namespace qovi_ui::data_table;
  // Static storage keeps the points alive for the whole program, so a chart may hold a view of
  // them without concern for lifetime.
  static constexpr ChartPoint kVisits[] = {{"Jan", 186}, {"Feb", 305}};
  // Segments carry a CSS colour between the caption and the number, which the ChartPoint rows
  // lack. The amounts 60 and 40 add up to 100, so they read directly as percentages.
  static constexpr DonutSegment kShares[] = {{"Chrome", "var(--chart-1)", 60}, {"Firefox", "var(--chart-2)", 40}};
  QOVI_TRY((qovi_ui::calendar::Calendar{.year = 2025, .month = 6, .selected = 12}.render(cx)));
  QOVI_TRY((BarChart{.data = kVisits}.render(cx)));
  QOVI_TRY((LineChart{.data = kVisits}.render(cx)));
  QOVI_TRY((AreaChart{.data = kVisits}.render(cx)));
  QOVI_TRY((DonutChart{.data = kShares}.render(cx)));
  // column is the key "name", while title is the visible "Name"; the two are independent strings.
  // Head and body are kept as variables and placed together in the table's Seq below.
  auto head = TableHeader{
      .children = TableRow{.children = TableHead{.children = DataTableColumnHeader{.column = "name", .title = "Name"}}}};
  auto body = TableBody{.children = TableRow{.children = TableCell{.children = "Ada"}}};
  QOVI_TRY(
      (DataTable{.id = "people", .children = Seq{Table{.children = Seq{head, body}}, DataTablePagination{}}}.render(cx)));
  // Rows that capture their data: a part's children that cannot be built empty, in a Seq.
  const std::string_view person = "Grace";
  // The lambda captures person by reference, so it must be rendered before this function returns.
  // That holds because the table using it is rendered in the return statement.
  auto rows = [&](Cx& c) -> RenderResult {
    return TableBody{.children = TableRow{.children = TableCell{.children = person}}}.render(c);
  };
  // This table's id differs from "people" above because both tables end up in the same fragment,
  // where HTML ids have to be unique.
  return DataTable{.id = "staff", .children = Seq{Table{.children = rows}, DataTablePagination{}}}.render(cx);
}

// Cards, alerts, avatars, chat, the pickers, icons, images, Markdown and code.
RenderResult content(Cx& cx) {
  using namespace qovi_ui::card;
  using namespace qovi_ui::alert;
  using namespace qovi_ui::avatar;
  using namespace qovi_ui::chat;
  QOVI_TRY((Card{.children = Seq{CardHeader{.children = Seq{CardTitle{.children = "Plan"},
                                                            CardDescription{.children = "Pro & more"}}},
                                 CardContent{.children = qovi_ui::badge::Badge{.children = "Active"}}}}
                .render(cx)));
  const std::string_view renewal = "Renews monthly";
  // This callable writes text straight to the context instead of rendering a component. The
  // declared return type is required: a bare {} gives the compiler nothing to deduce from, and
  // here it stands for success.
  auto terms = [&](Cx& c) -> RenderResult {
    c.text(renewal);
    return {};
  };
  QOVI_TRY((Card{.children = Seq{CardTitle{.children = "Billing"}, CardContent{.children = terms}}}.render(cx)));
  QOVI_TRY(
      (Alert{.children = Seq{AlertTitle{.children = "Heads up"}, AlertDescription{.children = "Saved."}}}.render(cx)));
  QOVI_TRY(
      (Avatar{.image = AvatarImage{.src = "/u/1.jpg", .alt = "Ada"}, .fallback = AvatarFallback{.children = "AL"}}.render(
          cx)));
  QOVI_TRY((ChatContainer{.children = Seq{ChatBubble{.name = "Ada", .content = "Hi"}, ChatTypingIndicator{}}}.render(cx)));
  QOVI_TRY((ChatInput{.placeholder = "Message"}.render(cx)));
  static constexpr qovi_ui::color_palette::Swatch kSwatches[] = {{"#ef4444", "Red"}};
  QOVI_TRY((qovi_ui::color_palette::ColorPicker{.swatches = kSwatches, .name = "colour"}.render(cx)));
  static constexpr qovi_ui::emoji_picker::EmojiEntry kFaces[] = {{"\U0001F600", "Grinning face"}};
  // The category is a constant built from kFaces, so that array must come first and be constant
  // too. A constexpr object may refer to another object only if that one has static storage, hence
  // static on both.
  static constexpr qovi_ui::emoji_picker::EmojiCategory kCategories[] = {{"Smileys", kFaces}};
  QOVI_TRY((qovi_ui::emoji_picker::EmojiPicker{.categories = kCategories, .name = "mood"}.render(cx)));
  QOVI_TRY((qovi_ui::icon::Icon{.icon = qovi_ui::icon::lucide::find("Mail")}.render(cx)));
  QOVI_TRY((qovi_ui::image::Image{.src = "/p/1.jpg", .alt = "Beach", .width = 800, .height = 600}.render(cx)));
  // The content mixes Markdown emphasis with a literal HTML tag, so one call covers both formatted
  // text and markup that is to appear as characters.
  QOVI_TRY((qovi_ui::markdown::Markdown{.content = "**Bold** <i>shown as text</i>"}.render(cx)));
  return qovi_ui::code_block::CodeBlock{.code = "let x = 1;", .lang = qovi_ui::code_block::CodeLang::Rust}.render(cx);
}

}  // namespace

int main() {
  // The context is constructed over this buffer and the output is read back from it at the end.
  // Declaring the buffer first also means it is destroyed after the context.
  qovi_core::shared::ByteBuf out;
  Cx cx(out);
  // The braced list works because the seven functions share one signature and decay to the same
  // pointer type; a new family must match it. List order is output order, as they all append
  // through one context.
  for (RenderResult (*family)(Cx&) : {actions, forms, overlays, menus, disclosure, data, content}) {
    // A result tests true on success. The first failure ends the run with status 1 before anything
    // reaches stdout, so a partial fragment is never printed.
    if (!family(cx)) {
      std::fputs("a render failed\n", stderr);
      return 1;
    }
  }
  // The length is passed explicitly, so the output doesn't depend on a terminating null. Reaching
  // the end of main returns 0.
  std::fwrite(out.view().data(), 1, out.view().size(), stdout);
}
