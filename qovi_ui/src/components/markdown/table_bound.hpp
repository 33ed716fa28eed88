// The bound on Markdown tables. cmark-gfm's table extension spends time that grows with
// the square of a line's cells (20,000 columns took half a minute), on every row of a
// table and on every line of the paragraph whose last line it reads as the header, and
// pads every short row to the header's width. So a guard, which the parser asks just
// before the table extension at every line that may open a table, keeps a table from
// opening when
// - its delimiter row, or a line of the paragraph above it, has more than
//   `kMaxTableColumns` cells;
// - a line from its delimiter row to the first line that surely ends the table (a blank
//   line, or one that opens another block: table_end.hpp) may have more than that: its
//   pipes that are not escaped, plus one, read after the markers of the table's quotes as
//   the table extension reads it. The line that ends the table counts too when the
//   table extension reads it, as it does unless a quote around the table ends there: it
//   splits that line into cells before the block the line opens closes the table;
// - its cells, counted as if each of those lines were a row, would bring the cells of the
//   text's tables past the text's bytes plus `kSpareTableCells`;
// - the table extension has already read, for the headers of the text's delimiter rows,
//   `kHeaderReadsPerByte` times the text's bytes plus `kSpareHeaderBytes` (it reads the
//   whole paragraph above a delimiter row again at each one).
// Those lines are then read as they would be without the tables extension: as paragraph
// text, written as it stands. The text itself is never changed.
//
// The guard follows how one cmark-gfm, `kCmarkGfmVersion`, reads delimiter rows, headers
// and rows: another may open tables the guard does not see, so building against another
// stops (qovi_ui/CMakeLists.txt, and a check against the parser's own header).
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

struct cmark_parser;

namespace qovi_ui::markdown {

inline constexpr std::string_view kCmarkGfmVersion = "0.29.0.gfm.6";

inline constexpr std::size_t kMaxTableColumns = 128;
inline constexpr std::size_t kSpareTableCells = 4096;
inline constexpr std::size_t kHeaderReadsPerByte = 1;
inline constexpr std::size_t kSpareHeaderBytes = std::size_t{64} << 10;

// The guard of one parse of `content` (the whole text the parser is fed).
class TableBound {
 public:
  explicit TableBound(std::string_view content);
  ~TableBound();
  TableBound(const TableBound&) = delete;
  TableBound& operator=(const TableBound&) = delete;

  // Makes the guard the next extension `parser` asks: attach it before the table
  // extension. The parser must be freed before this object.
  void attach(cmark_parser* parser);

  // The cells charged so far to the tables let open, each as if every line it may hold
  // were a row of its header's width: at least the cells the table extension makes.
  std::size_t table_cells() const noexcept;

  struct State;

 private:
  std::unique_ptr<State> state_;
};

}  // namespace qovi_ui::markdown
