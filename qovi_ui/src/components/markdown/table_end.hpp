// Where a Markdown table ends at the latest, read line by line below its delimiter row as
// cmark-gfm reads it: the table bound (table_bound.hpp) charges a table only the lines it
// can hold, and the line that ends it when the table extension reads that line too.
#pragma once

#include <cstddef>
#include <string_view>

namespace qovi_ui::markdown {

// Where a table stands: in how many block quotes, and whether in a list item. In a list
// item a line's indent counts from the item's content, which is not known here.
struct TablePlace {
  std::size_t quote_depth = 0;
  bool in_list_item = false;

  bool operator==(const TablePlace&) const = default;
};

// What a line read below a row of a table is to that table.
enum class BelowTable {
  // It may continue the table as a row.
  MayBeRow,
  // It surely ends the table, after the table extension has read it as a candidate row
  // (the blocks around the table go on into it): it is blank, it has a quote marker more,
  // it is indented four columns past its quotes (code), or its text opens another block (a
  // heading, a code fence, an HTML block, a thematic break, a list item).
  EndsOnceRead,
  // It ends a block quote around the table, so the table extension never sees it.
  EndsUnread,
};

// The text of `line` within the quotes around a table in `place`, which the table extension
// splits into cells: what follows the line's first `quote_depth` quote markers and the
// blanks among them (the containers' prefixes, which hold nothing but those). The line
// whole when it has fewer markers: the quotes then end there, and no table in them reads it.
std::string_view text_within_quotes(std::string_view line, TablePlace place) noexcept;

// `line` is without its line ending. A line said to end the table never continues it; one
// said to be a row may still end it (in a list item an indented line, for one).
BelowTable read_below_table(std::string_view line, TablePlace place) noexcept;

}  // namespace qovi_ui::markdown
