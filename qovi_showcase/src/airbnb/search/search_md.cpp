// The search page's Markdown twin.
#include <string_view>

#include "qovi_showcase/src/airbnb/search/search.hpp"
#include "qovi_core/src/md/context.hpp"

namespace qovi_showcase::airbnb::search {

namespace {

using qovi_core::md::MdContext;
using qovi_core::shared::ByteBuf;

// Appends a line's text; afterwards the output ends a block exactly when the text itself
// ends with a blank line. An empty text changes nothing.
void append_line_text(MdContext& md, std::string_view text) {
  if (text.empty()) return;
  md.out.extend(text);
  md.at_block_start = text.size() >= 2 && text.substr(text.size() - 2) == "\n\n";
}

// Closes the current block with a blank line unless it already ends with one.
void end_block(MdContext& md) {
  if (md.at_block_start) return;
  md.out.extend_static("\n\n");
  md.at_block_start = true;
}

void rule(MdContext& md) {
  const std::string_view written = md.out.view();
  if (!written.empty() && written.back() != '\n') md.out.push('\n');
  md.out.extend_static("---\n\n");
  md.at_block_start = true;
}

}  // namespace

namespace detail {

ByteBuf render_md(const SearchData& data) {
  ByteBuf out;
  MdContext md(out);
  ByteBuf line;  // each line is composed here, then appended
  md.heading(1, data.title);

  line.write_u64(data.listings.size());
  line.extend_static(" stays · ");
  line.extend(data.stay_info);
  append_line_text(md, line.view());
  end_block(md);
  rule(md);

  std::uint64_t number = 0;
  for (const SearchListing& listing : data.listings) {
    line.clear();
    line.write_u64(++number);
    line.extend_static(". ");
    line.extend(listing.title);
    md.heading(3, line.view());

    line.clear();
    line.extend(listing.property_type);
    line.extend_static(" · ");
    line.write_u32(listing.beds);
    line.extend_static(" beds · ");
    line.write_u32(listing.baths);
    line.extend_static(" baths");
    line.push('\n');
    append_line_text(md, line.view());

    line.clear();
    line.extend_static("$");
    line.write_u32(listing.price_per_night);
    line.extend_static("/night · ★");
    line.extend(listing.rating);
    line.extend_static(" (");
    line.write_u32(listing.reviews_count);
    line.extend_static(" reviews)");
    line.push('\n');
    append_line_text(md, line.view());

    md.link("View listing", "/showcase/airbnb/qovi/listing");
    end_block(md);
  }
  return out;
}

}  // namespace detail

ByteBuf render_md() { return detail::render_md(builtin_search()); }

}  // namespace qovi_showcase::airbnb::search
