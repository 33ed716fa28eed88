#include "qovi_catalog/src/pages/card_md.hpp"

#include "qovi_catalog/src/pages/card_examples.hpp"
#include "qovi_catalog/src/pages/md_blocks.hpp"
#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/components/card/card.hpp"

namespace qovi_catalog::pages::card {

qovi_core::shared::ByteBuf render_md() {
  using namespace md_blocks;
  using qovi_ui::button::Button;
  using qovi_ui::card::CardTitle;
  qovi_core::shared::ByteBuf out;
  MdContext md(out);
  md.heading(1, "Card");
  paragraph(md, "Displays a card with header, content, and footer.");

  md.heading(2, "Basic Card");
  {
    CardLevel card(md);
    CardTitle{.children = "Notifications"}.render_md(md);
    escaped_line(md, "You have 3 unread messages.");
    escaped_line(md, "Your recent notifications will appear here.");
    // The footer's two labels run together, as the buttons write only their text.
    Button{.children = "Dismiss"}.render_md(md);
    Button{.children = "View All"}.render_md(md);
    if (!md.at_block_start) out.extend_static("\n\n");
  }
  section_end(md);

  md.heading(2, "Stats Cards");
  for (const examples::Stat& stat : examples::kStats) {
    CardLevel card(md);
    CardTitle{.children = stat.title}.render_md(md);
    escaped_line(md, stat.description);
    escaped_line(md, stat.value);
  }
  section_end(md);

  md.heading(2, "Card with Badge");
  {
    CardLevel card(md);
    CardTitle{.children = "API Key"}.render_md(md);
    out.extend_static("`Active`");  // the badge as a code span, on the description's line
    escaped_line(md, "Manage your API key and permissions.");
    // A masked, made-up key: only the prefix is real-looking.
    escaped_line(md, "Key: sk_live_...xxxx | Created: Mar 1, 2024 | Last used: 2 hours ago");
  }
  return out;
}

}  // namespace qovi_catalog::pages::card
