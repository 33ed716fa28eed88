// The bound on Markdown tables. cmark-gfm's table extension spends time that grows with
// the square of a row's cells (20,000 columns took half a minute) and pads every short
// row to the header's width, so a table's work is bounded before the parser sees it: a
// table with a line of more than `kMaxTableColumns` cells, or more cells than its text
// has bytes (plus `kSpareTableCells`), is written as the paragraph of escaped text it
// would be without the tables extension. Its delimiter row gets a backslash before its
// last "-", which shows as nothing but keeps the row from opening a table. Text without
// such a table is parsed exactly as written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qovi_ui::markdown {

inline constexpr std::size_t kMaxTableColumns = 128;
inline constexpr std::size_t kSpareTableCells = 4096;

// The text to parse: `content` itself, or, when a table in it is past the bound, a copy
// held in `storage` with that table's delimiter row broken.
std::string_view bound_tables(std::string_view content, std::string& storage);

}  // namespace qovi_ui::markdown
