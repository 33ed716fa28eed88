// Renders real components for the hydration runtime's browser tests: the first argument
// names the component, the rest set its props. Writes the HTML fragment to stdout.
//
//   calendar YEAR MONTH [range] [sunday] [dropdowns] [selected=D]
//   data-table ROWS PAGE_SIZE     (PAGE_SIZE 0: no pagination block)
//   dropdown [top|bottom|left|right] [start|center|end]
//   menubar
//   otp ID MAX_LENGTH [digits|alphanumeric|any] [disabled]
//   dialog [sm|md|lg|xl|full]
//   alert-dialog
//   sheet [top|right|bottom|left]
//   color-picker                  (two pickers)
//   emoji-picker                  (two searchable pickers)
//   drawer [top|bottom|left|right]
//   popover [open]
//   tooltip [none|short|normal|long]
//   toaster [rich] [no-close] [top]
//   accordion | tabs | collapsible | sidebar | resizable   (the disclosure samples)
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/calendar/calendar.hpp"
#include "qovi_ui/src/components/color_palette/color_palette.hpp"
#include "qovi_ui/src/components/data_table/data_table.hpp"
#include "qovi_ui/src/components/emoji_picker/emoji_picker.hpp"
#include "qovi_ui/src/components/input_otp/input_otp.hpp"
#include "qovi_ui/src/components/table/table.hpp"
#include "qovi_ui/tests/support/disclosure_sample.hpp"
#include "qovi_ui/tests/support/menu_sample.hpp"
#include "qovi_ui/tests/support/overlay_sample.hpp"

using qovi_core::RenderResult;
using qovi_core::shared::ByteBuf;
using qovi_core::web::WebContext;

namespace {

using Args = std::vector<std::string_view>;

// Compares whole arguments at any position, so flags may come in any order and unknown ones are
// ignored.
bool has(const Args& args, std::string_view flag) {
  for (auto a : args)
    if (a == flag) return true;
  return false;
}

RenderResult render_calendar(WebContext<ByteBuf>& cx, const Args& args) {
  // Too few arguments give the same empty result that the render lambdas return on success, so
  // main writes an empty fragment and exits with 0.
  if (args.size() < 2) return {};
  // atoi needs a terminated string. The views qualify because main builds each one from a whole
  // argv entry. Text that is not a number reads as 0.
  qovi_ui::calendar::Calendar cal{.year = static_cast<std::uint16_t>(std::atoi(args[0].data())),
                         .month = static_cast<std::uint8_t>(std::atoi(args[1].data()))};
  if (has(args, "range")) cal.mode = qovi_ui::calendar::CalendarMode::Range;
  if (has(args, "sunday")) cal.week_start = qovi_ui::calendar::CalendarWeekStart::Sunday;
  cal.show_dropdowns = has(args, "dropdowns");
  // The offset 9 is the length of "selected=", so "selected=14" gives 14. If the argument is
  // repeated, the last one wins.
  for (auto a : args)
    if (a.starts_with("selected=")) cal.selected = static_cast<std::uint8_t>(std::atoi(a.data() + 9));
  return cal.render(cx);
}

// Invoice-like rows: status, e-mail and amount.
struct Order {
  std::string_view status, email, amount;
};
// Twelve rows, which is the most the data table can show whatever row count is asked for.
constexpr Order kOrders[] = {
    {"Success", "ken99@example.com", "$316.00"},     {"Success", "abe45@example.com", "$242.00"},
    {"Processing", "monserrat44@example.com", "$837.00"}, {"Failed", "carmella@example.com", "$99.00"},
    {"Pending", "jason78@example.com", "$1,450.00"}, {"Success", "sarah23@example.com", "$450.00"},
    {"Processing", "mike56@example.com", "$125.00"}, {"Failed", "lisa89@example.com", "$675.00"},
    {"Success", "david12@example.com", "$920.00"},   {"Pending", "emma34@example.com", "$380.00"},
    {"Success", "noah77@example.com", "$55.50"},     {"Processing", "olivia@example.com", "$710.00"},
};

// Both counts fall back to 0 when missing: no body rows, and no pagination block.
RenderResult render_data_table(WebContext<ByteBuf>& cx, const Args& args) {
  const std::size_t rows = args.empty() ? 0 : static_cast<std::size_t>(std::atoi(args[0].data()));
  const std::uint32_t page_size = args.size() < 2 ? 0 : static_cast<std::uint32_t>(std::atoi(args[1].data()));
  // The table is composed from callables: head and body write the rows, children places them in
  // the table, and DataTable wraps the result. They run only when the outermost render is called
  // at the end.
  const auto head = [](WebContext<ByteBuf>& cx) -> RenderResult {
    // Only the first element spells out std::pair. It fixes the list's element type, and the other
    // braces convert to it.
    for (auto [column, title] : {std::pair{"status", "Status"}, {"email", "Email"}, {"amount", "Amount"}}) {
      // The extra parentheses keep the commas between the braces from splitting the macro's
      // argument. The string_view makes the comparison go by text, since column is a plain char
      // pointer.
      QOVI_TRY((qovi_ui::table::TableHead{.children = qovi_ui::data_table::DataTableColumnHeader{
                                     .column = column, .title = title, .sortable = column != std::string_view("email")}}
                    .render(cx)));
    }
    return {};
  };
  const auto body = [rows](WebContext<ByteBuf>& cx) -> RenderResult {
    // Bounded by the table as well as by the request: 20 rows asked for gives 12.
    for (std::size_t i = 0; i < rows && i < std::size(kOrders); ++i) {
      const Order& o = kOrders[i];
      // The row's lambda holds o by reference, which works because the row is rendered within the
      // same loop step.
      QOVI_TRY(qovi_ui::table::TableRow{.children = [&](WebContext<ByteBuf>& cx) -> RenderResult {
                 QOVI_TRY(qovi_ui::table::TableCell{.children = o.status}.render(cx));
                 QOVI_TRY(qovi_ui::table::TableCell{.children = o.email}.render(cx));
                 return qovi_ui::table::TableCell{.children = o.amount}.render(cx);
               }}
                   .render(cx));
    }
    return {};
  };
  // Captures head, body and page_size by reference, so it must be rendered before this function
  // returns, as the last line does.
  const auto children = [&](WebContext<ByteBuf>& cx) -> RenderResult {
    QOVI_TRY(qovi_ui::table::Table{.children = [&](WebContext<ByteBuf>& cx) -> RenderResult {
               QOVI_TRY(qovi_ui::table::TableHeader{.children = qovi_ui::table::TableRow{.children = head}}.render(cx));
               return qovi_ui::table::TableBody{.children = body}.render(cx);
             }}
                 .render(cx));
    if (page_size == 0) return {};
    return qovi_ui::data_table::DataTablePagination{.page_size = page_size}.render(cx);
  };
  return qovi_ui::data_table::DataTable{.children = children}.render(cx);
}

// Two groups of slots around a separator, numbered across both.
RenderResult render_otp(WebContext<ByteBuf>& cx, const Args& args) {
  // Both the id and the length are required; the flags may follow in any order.
  if (args.size() < 2) return {};
  const auto max_length = static_cast<std::uint32_t>(std::atoi(args[1].data()));
  qovi_ui::input_otp::InputOTPPattern pattern = qovi_ui::input_otp::InputOTPPattern::Digits;
  // The pattern starts as digits, and when both flags are given, any overrides alphanumeric.
  if (has(args, "alphanumeric")) pattern = qovi_ui::input_otp::InputOTPPattern::Alphanumeric;
  if (has(args, "any")) pattern = qovi_ui::input_otp::InputOTPPattern::Any;
  // The inner lambda copies from and to because the returned group outlives this call. Captured by
  // reference, they would dangle by the time the group renders.
  const auto group = [](std::uint32_t from, std::uint32_t to) {
    return qovi_ui::input_otp::InputOTPGroup{.children = [=](WebContext<ByteBuf>& cx) -> RenderResult {
      for (std::uint32_t i = from; i < to; ++i) QOVI_TRY(qovi_ui::input_otp::InputOTPSlot{.index = i}.render(cx));
      return {};
    }};
  };
  const auto slots = [&](WebContext<ByteBuf>& cx) -> RenderResult {
    // The two half-open ranges meet at max_length / 2, so each index appears once. A length of 6
    // gives 0 to 2 and 3 to 5; an odd length of 5 gives 0 to 1 and 2 to 4, the extra slot going to
    // the second group.
    QOVI_TRY(group(0, max_length / 2).render(cx));
    QOVI_TRY(qovi_ui::input_otp::InputOTPSeparator{}.render(cx));
    return group(max_length / 2, max_length).render(cx);
  };
  // The whole length is passed here too, and must match the number of slots written by the groups.
  return qovi_ui::input_otp::InputOTP{.max_length = max_length,
                       .pattern = pattern,
                       .id = args[0],
                       .disabled = has(args, "disabled"),
                       .children = slots}
      .render(cx);
}

// Two color pickers: the first unset, with a swatch whose name holds a quote, an ampersand
// and angle brackets; the second set to its first swatch.
RenderResult render_color_pickers(WebContext<ByteBuf>& cx) {
  static constexpr qovi_ui::color_palette::Swatch kSwatches[] = {
      {"#ef4444", "Red"}, {"#22c55e", R"(Green "leaf" & <moss>)"}, {"#3b82f6", "Blue"}};
  QOVI_TRY((qovi_ui::color_palette::ColorPicker{.swatches = kSwatches, .name = "first", .placeholder = "Pick"}.render(cx)));
  // The value repeats the color of the first swatch exactly, so the picker starts with a choice
  // already made.
  return qovi_ui::color_palette::ColorPicker{.swatches = kSwatches, .name = "second", .placeholder = "Pick", .value = "#ef4444"}.render(cx);
}

// Two searchable emoji pickers over three categories, the last with one entry only.
RenderResult render_emoji_pickers(WebContext<ByteBuf>& cx) {
  static constexpr qovi_ui::emoji_picker::EmojiEntry kSmileys[] = {{"\xF0\x9F\x98\x80", "Grinning"}, {"\xE2\x9D\xA4\xEF\xB8\x8F", "Red heart"}};
  // The same bytes as the second smiley under another name, so one emoji occurs in two categories.
  static constexpr qovi_ui::emoji_picker::EmojiEntry kLove[] = {{"\xE2\x9D\xA4\xEF\xB8\x8F", "Heart again"}};
  static constexpr qovi_ui::emoji_picker::EmojiEntry kFood[] = {{"\xF0\x9F\x8D\x8E", "Apple"}};
  static constexpr qovi_ui::emoji_picker::EmojiCategory kCategories[] = {{"Smileys", kSmileys}, {"Love", kLove}, {"Food", kFood}};
  // The two pickers share their categories and differ only in name, which lets a test tell them
  // apart on one page.
  QOVI_TRY((qovi_ui::emoji_picker::EmojiPicker{.categories = kCategories, .name = "first", .placeholder = "Pick", .searchable = true}
                .render(cx)));
  return qovi_ui::emoji_picker::EmojiPicker{.categories = kCategories, .name = "second", .placeholder = "Pick", .searchable = true}
      .render(cx);
}

// Looks up each argument in turn in the table's texts and returns the value of the first that
// matches, else the fallback. Arguments that fit no row are skipped, so "end top" still finds top
// in a table of sides.
template <class E, std::size_t N>
E pick(const std::array<qovi_ui::dropdown_menu::EnumText<E>, N>& table, const Args& args, E fallback) {
  for (auto a : args)
    for (const auto& row : table)
      if (row.text == a) return row.value;
  return fallback;
}

// The disclosure and navigation samples, by name.
constexpr std::pair<std::string_view, RenderResult (*)(WebContext<ByteBuf>&)> kDisclosure[] = {
    {"accordion", disclosure_sample::accordion}, {"tabs", disclosure_sample::tabs},
    {"collapsible", disclosure_sample::collapsible}, {"sidebar", disclosure_sample::sidebar},
    {"resizable", disclosure_sample::resizable},
};

// Expects a name that known() has accepted, because the last line takes whatever is left as the
// menubar. The disclosure samples are tried first and take no arguments.
RenderResult render(WebContext<ByteBuf>& cx, std::string_view name, const Args& args) {
  for (auto [sample, write] : kDisclosure)
    if (name == sample) return write(cx);
  if (name == "calendar") return render_calendar(cx, args);
  if (name == "data-table") return render_data_table(cx, args);
  if (name == "otp") return render_otp(cx, args);
  if (name == "color-picker") return render_color_pickers(cx);
  if (name == "emoji-picker") return render_emoji_pickers(cx);
  // Where a sample takes a size, side or delay, the first argument is passed on as text, with a
  // default when there is none.
  if (name == "dialog") return overlay_sample::dialog(cx, args.empty() ? "md" : args[0]);
  if (name == "alert-dialog") return overlay_sample::alert_dialog(cx);
  if (name == "sheet") return overlay_sample::sheet(cx, args.empty() ? "right" : args[0]);
  if (name == "drawer") return overlay_sample::drawer(cx, args.empty() ? "bottom" : args[0]);
  if (name == "popover") return overlay_sample::popover(cx, has(args, "open"));
  if (name == "tooltip") return overlay_sample::tooltip(cx, args.empty() ? "normal" : args[0]);
  if (name == "toaster") return overlay_sample::toaster(cx, has(args, "rich"), has(args, "no-close"), has(args, "top"));
  // Side and alignment are searched for separately in the same arguments, so either may be left
  // out or come first.
  if (name == "dropdown")
    return menu_sample::dropdown(cx, pick(qovi_ui::dropdown_menu::kSides, args, qovi_ui::dropdown_menu::DropdownMenuSide::Bottom),
                                 pick(qovi_ui::dropdown_menu::kAligns, args, qovi_ui::dropdown_menu::DropdownMenuAlign::Start));
  return menu_sample::menubar(cx);
}

// Has to list the same names as render(). A name missing here is refused by main, and one added
// only here would render the menubar.
bool known(std::string_view name) {
  for (auto [sample, write] : kDisclosure)
    if (name == sample) return true;
  return name == "calendar" || name == "data-table" || name == "dropdown" || name == "menubar" || name == "otp" || name == "color-picker" || name == "emoji-picker" ||
         name == "dialog" || name == "alert-dialog" || name == "sheet" || name == "drawer" || name == "popover" ||
         name == "tooltip" || name == "toaster";
}

}  // namespace

// Exits with 2 for a missing or unknown name, 1 for a failed render or an incomplete write, and 0
// otherwise.
int main(int argc, char** argv) {
  if (argc < 2 || !known(argv[1])) {
    std::fputs("usage: runtime_fixture_tool NAME [ARGS...]\n", stderr);
    return 2;
  }
  // argc is at least 2 here, so the range is valid and is empty when no props follow the name. The
  // views point into argv.
  const Args args(argv + 2, argv + argc);
  ByteBuf out;
  // The context writes into out, which therefore has to be declared first and outlive it.
  WebContext<ByteBuf> cx(out);
  // The fragment is collected in memory, so a render that fails halfway leaves nothing on stdout.
  if (!render(cx, argv[1], args).ok()) {
    std::fprintf(stderr, "runtime_fixture_tool: cannot render %s\n", argv[1]);
    return 1;
  }
  // An empty fragment counts as written: fwrite returns 0, which equals the size.
  return std::fwrite(out.data(), 1, out.size(), stdout) == out.size() ? 0 : 1;
}
