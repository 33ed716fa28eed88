/*
 * Builds the landing page as a Markdown document from two small tables, one of features and one of
 * links. The MdContext writes into the same buffer that the link loop appends to directly, so the
 * order of the statements is the order of the text. The texts are separate from those of the HTML
 * body, and the last three links carry real descriptions where the HTML cards say "Coming soon".
 */
#include "qovi_catalog/src/pages/home.hpp"
#include "qovi_catalog/src/pages/md_blocks.hpp"
#include "qovi_ui/src/components/card/card.hpp"

namespace qovi_catalog::pages::home {

qovi_core::shared::ByteBuf render_md() {
  using namespace md_blocks;
  using qovi_ui::card::CardTitle;
  struct Feature {
    std::string_view title, text;
  };
  static constexpr Feature kFeatures[] = {
      {"Type-Safe", "Mistakes are caught at compile time by the C++ type system."},
      {"Blazing Fast", "1 microsecond SSR. Compile-time optimization."},
      {"Accessible", "WAI-ARIA compliant. Keyboard navigation."},
      {"Composable", "Components are plain C++ templates that nest inside any render function a page is written in."},
  };
  struct Link {
    std::string_view label, href, description;
  };
  static constexpr Link kLinks[] = {
      {"Accordion", "/components/accordion", "Collapsible content"},
      {"Button", "/components/button", "Interactive buttons"},
      {"Spinner", "/components/spinner", "Loading indicators"},
      {"Dialog", "/components/dialog", "Modal dialogs"},
      {"Tooltip", "/components/tooltip", "Hover hints"},
      {"Popover", "/components/popover", "Floating content"},
  };

  qovi_core::shared::ByteBuf out;
  MdContext md(out);
  md.heading(1, "Qovi UI Components");
  // The Markdown form writes the micro sign (U+00B5) where the page writes the Greek mu.
  paragraph(md, "A type-safe UI component library for C++20, rendering on the server in 1µs.");
  for (const Feature& feature : kFeatures) {
    // The card level lasts for one pass of the loop, so the title and text are written inside it
    // and it ends before the next card starts.
    CardLevel card(md);
    CardTitle{.children = feature.title}.render_md(md);
    escaped_line(md, feature.text);
  }
  section_end(md);
  md.heading(2, "Components");
  for (const Link& link : kLinks) {
    out.extend_static("- ");
    md.link(link.label, link.href);
    out.extend_static(" — ");
    out.extend(link.description);
    out.push('\n');
  }
  // The last link has already added one line feed, and these two make three.
  out.extend_static("\n\n");  // the document ends with three line feeds
  return out;
}

}  // namespace qovi_catalog::pages::home
