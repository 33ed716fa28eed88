// The Badge page body, in document order.
#include "qovi_catalog/src/pages/badge.hpp"

#include <optional>
#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/badge/badge.hpp"

namespace qovi_catalog::pages::badge {

namespace {

using live_example::show;
using qovi_ui::badge::Badge;
using qovi_ui::badge::BadgeVariant;

// One badge as a table row. A row with two initialisers leaves class_ as an empty optional, which
// is passed on as "no class" rather than as an empty string. The views point at string literals,
// so the rows own nothing.
struct Shown {
  std::string_view text;
  BadgeVariant variant;
  std::optional<std::string_view> class_{};
};

constexpr Shown kVariants[] = {
    {"Default", BadgeVariant::Default},         {"Secondary", BadgeVariant::Secondary},
    {"Destructive", BadgeVariant::Destructive}, {"Outline", BadgeVariant::Outline},
    {"Success", BadgeVariant::Success},         {"Warning", BadgeVariant::Warning},
};

// The variant carries the meaning of the status by colour, so "Expired" takes Destructive and
// "Draft" takes Secondary.
constexpr Shown kStatuses[] = {
    {"Active", BadgeVariant::Success},
    {"Pending", BadgeVariant::Warning},
    {"Expired", BadgeVariant::Destructive},
    {"Draft", BadgeVariant::Secondary},
};

// The icons draw with self-closed shapes: an SVG shape left open would hold the next one
// as its child, and the cross would lose a stroke.
constexpr std::string_view kIconOpen =
    R"~(<svg class="size-3" xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">)~";

// The shapes are only what goes between the svg tags; the opening tag comes from kIconOpen and the
// closing one from the loop that draws the row.
struct IconBadge {
  BadgeVariant variant;
  std::string_view shapes;
  std::string_view label;
};

constexpr IconBadge kIconBadges[] = {
    {BadgeVariant::Default, R"~(<path d="M12 2v20M17 5H9.5a3.5 3.5 0 0 0 0 7h5a3.5 3.5 0 0 1 0 7H6"/>)~", "Premium"},
    {BadgeVariant::Success, R"~(<polyline points="20 6 9 17 4 12"/>)~", "Verified"},
    {BadgeVariant::Destructive, R"~(<line x1="18" y1="6" x2="6" y2="18"/><line x1="6" y1="6" x2="18" y2="18"/>)~",
     "Blocked"},
};

// The badge is placed against its nearest positioned ancestor, so it needs the "relative" wrapper
// that the counts loop writes. The minimum width equals the height (h-5 is 1.25rem), which keeps a
// lone "3" from being narrower than it is high, while "99+" can still widen the badge.
constexpr std::string_view kCountClass = "absolute -top-2 -right-2 px-1.5 min-w-[1.25rem] h-5 justify-center";

struct Counted {
  std::string_view button;
  Shown count;
};

constexpr Counted kCounts[] = {
    {"Inbox", {"3", BadgeVariant::Destructive, kCountClass}},
    {"Messages", {"12", BadgeVariant::Default, kCountClass}},
    {"Alerts", {"99+", BadgeVariant::Warning, kCountClass}},
};

// The role is a full Shown row, so the member's badge goes through the same helper as the other
// tables.
struct Member {
  std::string_view initials, name, email;
  Shown role;
};

constexpr Member kMembers[] = {
    {"AB", "Ada Brooks", "ada@example.com", {"Admin", BadgeVariant::Success}},
    {"NK", "Noah Kim", "noah@example.com", {"Member", BadgeVariant::Secondary}},
    {"MP", "Mira Patel", "mira@example.com", {"Pending", BadgeVariant::Warning}},
};

// These rows fill the third field. The coloured ones name a hover shade along with the background,
// so both states stay in the same colour.
constexpr Shown kCustom[] = {
    {"Rounded", BadgeVariant::Outline, "rounded-full"},
    {"Blue", BadgeVariant::Default, "bg-blue-500 hover:bg-blue-500/80"},
    {"Purple", BadgeVariant::Default, "bg-purple-500 hover:bg-purple-500/80"},
    {"Pink", BadgeVariant::Default, "bg-pink-500 hover:bg-pink-500/80"},
    {"Dashed", BadgeVariant::Outline, "border-dashed"},
};

// Turns a table row into a Badge component and writes it at the current position. The fields are
// named in the order Badge declares them, as designated initialisers require.
template <class W>
void badge(qovi_core::web::WebContext<W>& cx, const Shown& b) {
  show(cx, Badge{.variant = b.variant, .class_ = b.class_, .children = b.text});
}

constexpr std::string_view kRow = "flex flex-wrap items-center gap-4";

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Badge", "Displays a badge or a component that looks like a badge.");

  demo_frame::section(cx, "Variants", "Badges come in multiple style variants.", kRow);
  for (const Shown& b : kVariants) {
    // Only this section gives each badge a centred box of its own; the status and custom rows put
    // their badges straight into the flex row.
    cx.chunk(R"~(<div class="text-center">)~");
    badge(cx, b);
    cx.chunk("</div>");
  }
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "Status Indicators", "Badges are commonly used to indicate status.", kRow);
  for (const Shown& b : kStatuses) badge(cx, b);
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "With Icons", "Badges can include icons for additional context.", kRow);
  // The children hold the texts, not the row: the row's type is local to this file.
  for (const IconBadge& b : kIconBadges)
    show(cx, Badge{.variant = b.variant, .class_ = "gap-1", .children = [shapes = b.shapes, label = b.label](auto& inner) {
                     // The svg must be closed before the label, or the text would become part of
                     // the drawing. "Verified" gives the opening tag, one polyline, the closing
                     // tag and then the word, with gap-1 on the badge keeping icon and word apart.
                     inner.chunk(kIconOpen);
                     inner.chunk(shapes);
                     inner.chunk("</svg>");
                     inner.chunk(label);
                   }});
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "Notification Counts", "Badges can display notification counts.",
                      "flex flex-wrap items-center gap-6");
  for (const Counted& c : kCounts) {
    cx.chunk(
        R"~(<div class="relative"><button class="inline-flex items-center justify-center rounded-md bg-secondary px-4 py-2 text-sm font-medium text-secondary-foreground">)~");
    cx.chunk(c.button);
    cx.chunk("</button>");
    // Written before the wrapper closes, because the count's absolute position is measured from
    // that wrapper's corner.
    badge(cx, c.count);
    cx.chunk("</div>");
  }
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "In Context", "Badges used alongside other content.", "space-y-4");
  for (const Member& m : kMembers) {
    cx.chunk(
        R"~(<div class="flex items-center justify-between p-3 border border-border rounded-lg"><div class="flex items-center gap-3"><div class="size-10 rounded-full bg-muted flex items-center justify-center text-muted-foreground font-medium">)~");
    cx.text(m.initials);
    cx.chunk(R"~(</div><div><p class="text-sm font-medium text-foreground">)~");
    cx.text(m.name);
    cx.chunk(R"~(</p><p class="text-xs text-muted-foreground">)~");
    cx.text(m.email);
    // Closes the e-mail paragraph, the text column and the left-hand group, but not the outer row.
    // The role badge therefore becomes the row's second child, and justify-between pushes it to
    // the far edge.
    cx.chunk("</p></div></div>");
    badge(cx, m.role);
    cx.chunk("</div>");
  }
  demo_frame::layout_section_end(cx);

  demo_frame::section(cx, "Custom Styling", "Badges can be customized with additional classes.", kRow);
  for (const Shown& b : kCustom) badge(cx, b);
  demo_frame::layout_section_end(cx);
  demo_frame::page_end(cx);
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Badge", "badge", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// These match the extern declarations by which other units expect to find the code here.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::badge
