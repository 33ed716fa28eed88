// Where a Markdown table ends at the latest, read line by line below its delimiter row as
// cmark-gfm reads it: the table bound (table_bound.hpp) charges a table only the lines it
// can hold.
#pragma once

#include <cstddef>
#include <string_view>

namespace qovi_ui::markdown {

// Whether `line` (without its line ending), read below a row of a table that stands in
// `quote_depth` block quotes, surely ends that table: it is blank; it has another number
// of quote markers before its text; or its text opens another block (a heading, a code
// fence, an HTML block, a thematic break, a list item). A line that does none of these may
// still end the table; a line for which this says true never continues it.
bool line_ends_table(std::string_view line, std::size_t quote_depth) noexcept;

}  // namespace qovi_ui::markdown
