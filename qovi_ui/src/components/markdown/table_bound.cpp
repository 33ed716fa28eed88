#include "qovi_ui/src/components/markdown/table_bound.hpp"

#include <cmark-gfm-extension_api.h>
#include <cmark-gfm.h>
#include <cmark-gfm_version.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "qovi_ui/src/components/markdown/table_end.hpp"

namespace qovi_ui::markdown {

static_assert(std::string_view(CMARK_GFM_VERSION_STRING) == kCmarkGfmVersion,
              "the table bound follows another cmark-gfm's reading of tables than this one's");

namespace {

// The blanks the table extension allows around a cell's delimiter or after a pipe.
bool table_space(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

// The columns of `line` (from its first non-blank to its line ending, which it includes)
// read as a table's delimiter row: "-" runs, each with an optional ":" on either side and
// blanks around, between pipes, with an optional pipe first and last. 0 when it is none.
std::size_t delimiter_columns(std::string_view line) {
  const std::size_t n = line.size();
  std::size_t at = 0;
  auto skip_blanks = [&](std::size_t from) {
    while (from < n && table_space(line[from])) ++from;
    return from;
  };
  auto is_line_end = [&](std::size_t from) {
    from = skip_blanks(from);
    if (from < n && line[from] == '\r') ++from;
    return from + 1 == n && line[from] == '\n';
  };
  if (at < n && line[at] == '|') ++at;
  for (std::size_t columns = 1;; ++columns) {
    at = skip_blanks(at);
    if (at < n && line[at] == ':') ++at;
    const std::size_t dashes = at;
    while (at < n && line[at] == '-') ++at;
    if (at == dashes) return 0;
    if (at < n && line[at] == ':') ++at;
    at = skip_blanks(at);
    if (at < n && line[at] == '|') {
      ++at;
      if (is_line_end(at)) return columns;
      continue;
    }
    return is_line_end(at) ? columns : 0;
  }
}

// The cells `line` has at most, read as a table row: one more than its pipes that split
// cells (an escaped pipe, "\|", is text), less an opening and a closing pipe.
std::size_t cells_at_most(std::string_view line) {
  std::size_t cells = 1;
  auto splits = [line](std::size_t at) { return line[at] == '|' && (at == 0 || line[at - 1] != '\\'); };
  for (std::size_t at = line.find('|'); at != std::string_view::npos; at = line.find('|', at + 1)) cells += splits(at);
  const std::size_t first = line.find_first_not_of(" \t");
  const std::size_t last = line.find_last_not_of(" \t\v\f");
  if (first != std::string_view::npos && splits(first)) --cells;
  if (last != std::string_view::npos && last != first && splits(last)) --cells;
  return cells;
}

// What the table extension finds when it reads a paragraph as a header: the cells of
// its last line, unless a line breaks the reading, and the most cells of any line (the
// extension splits every line, which costs the square of its cells). Fed the paragraph's
// text a whole line at a time, as it grows.
class HeaderScan {
 public:
  void feed(std::string_view text) {
    for (std::size_t at = 0; at < text.size() && !broken_;) at = line(text, at);
  }
  // The header's cells, 0 when the paragraph is no header.
  std::size_t header_cells() const { return broken_ ? 0 : last_; }
  std::size_t widest() const { return widest_; }

 private:
  // Reads the line at `at`; gives where the next one starts.
  std::size_t line(std::string_view text, std::size_t at) {
    const std::size_t n = text.size();
    std::size_t cells = 0;
    auto pipe = [&] {
      if (at >= n || text[at] != '|') return false;
      for (++at; at < n && table_space(text[at]);) ++at;
      return true;
    };
    pipe();  // an opening pipe opens no cell
    for (;;) {
      const std::size_t cell = at;
      while (at < n && text[at] != '|' && text[at] != '\r' && text[at] != '\n' && text[at] != '\0')
        at += text[at] == '\\' && at + 1 < n && text[at + 1] == '|' ? 2 : 1;
      const bool had_text = at > cell;
      if (pipe()) {
        ++cells;
        continue;
      }
      if (had_text) ++cells;
      break;
    }
    if (at < n && text[at] == '\r') ++at;
    last_ = cells;
    widest_ = std::max(widest_, cells);
    if (at >= n) return n;
    if (text[at] != '\n') {
      broken_ = true;  // a line that does not end as a row does ends the reading
      return n;
    }
    return at + 1;
  }

  bool broken_ = false;
  std::size_t last_ = 0;
  std::size_t widest_ = 0;
};

// The lines of the text, numbered from 1 as the parser numbers them (a line ends at LF,
// CR or CR LF), walked forward only. The next LF and the next CR are each found with one
// memchr and kept until passed.
class LineWalker {
 public:
  explicit LineWalker(std::string_view text) : text_(text) { measure(); }

  int number() const { return number_; }
  bool at_end() const { return start_ >= text_.size(); }
  std::string_view line() const { return text_.substr(start_, end_ - start_); }

  void next() {
    start_ = end_ + (end_ + 1 < text_.size() && text_[end_] == '\r' && text_[end_ + 1] == '\n' ? 2 : 1);
    start_ = std::min(start_, text_.size());
    ++number_;
    measure();
  }

 private:
  std::size_t find(char c, std::size_t& cached) const {
    if (cached != kUnknown && cached >= start_) return cached;
    const void* p = std::memchr(text_.data() + start_, c, text_.size() - start_);
    cached = p ? static_cast<std::size_t>(static_cast<const char*>(p) - text_.data()) : text_.size();
    return cached;
  }
  void measure() {
    if (at_end()) {
      end_ = text_.size();
      return;
    }
    end_ = std::min(find('\n', next_lf_), find('\r', next_cr_));
  }

  static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);
  std::string_view text_;
  int number_ = 1;
  std::size_t start_ = 0;
  std::size_t end_ = 0;
  std::size_t next_lf_ = kUnknown;
  std::size_t next_cr_ = kUnknown;
};

}  // namespace

struct TableBound::State {
  explicit State(std::string_view text)
      : lines(text),
        cells_left(text.size() + kSpareTableCells),
        header_bytes_left(kHeaderReadsPerByte * text.size() + kSpareHeaderBytes) {}

  // The lines from a delimiter row to the first line that surely ends a table there
  // (table_end.hpp): the most any table opened on one of them can span. Worked out once
  // for all the delimiter rows among them, which stand in one place (as many block quotes,
  // in a list item or not).
  struct Region {
    int first = 0;                    // the line number of the first delimiter row asked about
    int end = 0;                      // the line that ends the table, or one past the last line
    TablePlace place;                 // where its tables stand
    std::vector<std::size_t> widest;  // by line from first: the most cells the table extension
                                      // reads from it on, in its rows and in the line that ends them
  };

  // The region of the delimiter row on `line`, in `place`; null when it is not to be had
  // (the lines are walked forward only, and a region holds tables of one depth of quotes).
  // A region read for a table in a list item, which tells fewer lines for ends, also holds
  // the tables at its depth outside list items.
  const Region* region_of(int line, TablePlace place) {
    if (line >= region.first && line < region.end) {
      const bool holds =
          region.place.quote_depth == place.quote_depth && (region.place.in_list_item || !place.in_list_item);
      return holds ? &region : nullptr;
    }
    if (line < lines.number()) return nullptr;
    region.first = line;
    region.place = place;
    region.widest.clear();
    while (!lines.at_end() && lines.number() < line) lines.next();
    // The cells of a line are those of its text within the quotes: a quote marker before
    // a row's leading pipe makes that pipe no cell's start.
    auto cells = [&] { return cells_at_most(text_within_quotes(lines.line(), place)); };
    if (!lines.at_end()) {
      region.widest.push_back(cells());
      for (lines.next(); !lines.at_end(); lines.next()) {
        const BelowTable below = read_below_table(lines.line(), place);
        if (below == BelowTable::MayBeRow) {
          region.widest.push_back(cells());
          continue;
        }
        // The table extension splits the line that ends the table into cells too, at a
        // cost in the square of their number, before the block it opens closes the table.
        if (below == BelowTable::EndsOnceRead) region.widest.back() = std::max(region.widest.back(), cells());
        break;
      }
    }
    region.end = lines.number();
    for (std::size_t i = region.widest.size(); i-- > 1;)
      region.widest[i - 1] = std::max(region.widest[i - 1], region.widest[i]);
    return &region;
  }

  // Where `node` stands: the block quotes around it (the parser's current line holds a
  // marker of each) and whether a list item is around it.
  static TablePlace place_of(cmark_node* node) {
    TablePlace place;
    for (cmark_node* n = cmark_node_parent(node); n != nullptr; n = cmark_node_parent(n)) {
      place.quote_depth += cmark_node_get_type(n) == CMARK_NODE_BLOCK_QUOTE;
      place.in_list_item = place.in_list_item || cmark_node_get_type(n) == CMARK_NODE_ITEM;
    }
    return place;
  }

  // The header reading of `paragraph`, brought up to its text so far.
  HeaderScan& header_of(cmark_node* paragraph) {
    const int start_line = cmark_node_get_start_line(paragraph);
    if (paragraph != paragraph_node || start_line != paragraph_line) {
      paragraph_node = paragraph;
      paragraph_line = start_line;
      paragraph_read = 0;
      header = HeaderScan();
    }
    const char* text = cmark_node_get_string_content(paragraph);
    const std::size_t size = paragraph_read + std::strlen(text + paragraph_read);
    header.feed(std::string_view(text + paragraph_read, size - paragraph_read));
    paragraph_read = size;
    return header;
  }

  // Whether the table extension may read the delimiter row of `columns` columns on the
  // parser's current line, below `paragraph`.
  bool admits(cmark_parser* parser, cmark_node* paragraph, std::size_t columns) {
    const HeaderScan& scan = header_of(paragraph);
    if (columns > kMaxTableColumns || scan.widest() > kMaxTableColumns) return false;
    // The table extension reads the whole paragraph again at every delimiter row below it.
    if (paragraph_read > header_bytes_left) return false;
    const int line = cmark_parser_get_line_number(parser);
    const Region* r = region_of(line, place_of(paragraph));
    if (r == nullptr) return false;
    const auto at = static_cast<std::size_t>(line - r->first);
    if (at >= r->widest.size() || r->widest[at] > kMaxTableColumns) return false;
    const auto rows = static_cast<std::size_t>(r->end - line + 1);
    if (columns * rows > cells_left) return false;
    if (scan.header_cells() == columns) {  // the table opens
      cells_left -= columns * rows;
      table_cells += columns * rows;
    }
    header_bytes_left -= paragraph_read;
    return true;
  }

  LineWalker lines;
  Region region;
  std::size_t cells_left;
  std::size_t table_cells = 0;
  std::size_t header_bytes_left;
  cmark_node* paragraph_node = nullptr;
  int paragraph_line = 0;
  std::size_t paragraph_read = 0;
  HeaderScan header;
  cmark_syntax_extension* extension = nullptr;
};

namespace {

cmark_node* guard(cmark_syntax_extension* extension, int indented, cmark_parser* parser, cmark_node* parent,
                  unsigned char* input, int len) {
  if (indented || cmark_node_get_type(parent) != CMARK_NODE_PARAGRAPH) return nullptr;
  const int first = cmark_parser_get_first_nonspace(parser);
  if (first >= len) return nullptr;
  const std::size_t columns = delimiter_columns(
      std::string_view(reinterpret_cast<const char*>(input) + first, static_cast<std::size_t>(len - first)));
  if (columns == 0) return nullptr;
  auto* state = static_cast<TableBound::State*>(cmark_syntax_extension_get_private(extension));
  // Returning the paragraph unchanged keeps the line in it, as the table extension does
  // with a row it refuses.
  return state->admits(parser, parent, columns) ? nullptr : parent;
}

}  // namespace

TableBound::TableBound(std::string_view content) : state_(std::make_unique<State>(content)) {
  state_->extension = cmark_syntax_extension_new("qovi-table-bound");
  cmark_syntax_extension_set_open_block_func(state_->extension, guard);
  cmark_syntax_extension_set_private(state_->extension, state_.get(), nullptr);
}

TableBound::~TableBound() { cmark_syntax_extension_free(cmark_get_default_mem_allocator(), state_->extension); }

void TableBound::attach(cmark_parser* parser) { cmark_parser_attach_syntax_extension(parser, state_->extension); }

std::size_t TableBound::table_cells() const noexcept { return state_->table_cells; }

}  // namespace qovi_ui::markdown
