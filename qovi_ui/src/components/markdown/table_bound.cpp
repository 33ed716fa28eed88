#include "qovi_ui/src/components/markdown/table_bound.hpp"

#include <cmark-gfm.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace qovi_ui::markdown {

namespace {

// One line of the text, without its line break; numbered from 1 as the parser numbers
// them (a line ends at LF, CR or CR LF).
struct Line {
  std::string_view text;
  std::size_t start = 0;
  int number = 0;
};

class Lines {
 public:
  explicit Lines(std::string_view content) : content_(content) {}
  bool next(Line& out) {
    if (at_ >= content_.size()) return false;
    const std::size_t end = content_.find_first_of("\r\n", at_);
    const std::size_t stop = end == std::string_view::npos ? content_.size() : end;
    out = Line{content_.substr(at_, stop - at_), at_, ++number_};
    at_ = end == std::string_view::npos ? content_.size() : end + (content_.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    return true;
  }

 private:
  std::string_view content_;
  std::size_t at_ = 0;
  int number_ = 0;
};

// The line without the indentation and block quote markers before it.
std::string_view body(std::string_view line) {
  const std::size_t start = line.find_first_not_of(" \t>");
  return start == std::string_view::npos ? std::string_view() : line.substr(start);
}

bool blank(const Line& line) { return body(line.text).empty(); }

// A line that can be a table's delimiter row: pipes, dashes, colons and spaces only.
bool delimiter_row(const Line& line) {
  const std::string_view b = body(line.text);
  return b.find('-') != std::string_view::npos && b.find_first_not_of("|-: \t") == std::string_view::npos;
}

// The cells the parser may find on the line: its pipes split it, and a pipe that opens
// or closes the line splits nothing; escaped pipes count too.
std::size_t cells(const Line& line) {
  const std::string_view b = body(line.text);
  const std::size_t end = b.find_last_not_of(" \t");
  if (end == std::string_view::npos) return 1;
  const auto pipes = static_cast<std::size_t>(std::count(b.begin(), b.end(), '|'));
  const std::size_t outer = (b.front() == '|') + (end > 0 && b[end] == '|');
  return pipes + 1 > outer ? pipes + 1 - outer : 1;
}

// The delimiter rows of the tables past the bound. A table is read as the header line,
// the delimiter row and every line up to the next blank one, as the parser reads it.
std::vector<Line> tables_past_bound(std::string_view content) {
  std::vector<Line> out;
  Lines lines(content);
  Line previous, line;
  bool header_possible = false;
  while (lines.next(line)) {
    if (!header_possible || !delimiter_row(line)) {
      previous = line;
      header_possible = !blank(line);
      continue;
    }
    const Line delimiter = line;
    const std::size_t columns = cells(previous);
    std::size_t widest = std::max(columns, cells(delimiter));
    std::size_t rows = 2;
    std::size_t end = delimiter.start + delimiter.text.size();
    header_possible = false;
    while (lines.next(line)) {
      if (blank(line)) break;
      widest = std::max(widest, cells(line));
      ++rows;
      end = line.start + line.text.size();
    }
    // Every row is padded to the header's width.
    const std::size_t bytes = end - previous.start;
    if (widest > kMaxTableColumns || columns * rows > bytes + kSpareTableCells) out.push_back(delimiter);
  }
  return out;
}

// The first and last line of every paragraph of the text read without extensions: a
// table can only open inside one, while code and HTML blocks are left as written.
std::vector<std::pair<int, int>> paragraph_lines(std::string_view content) {
  std::vector<std::pair<int, int>> out;
  cmark_node* document = cmark_parse_document(content.data(), content.size(), CMARK_OPT_DEFAULT);
  cmark_iter* iter = cmark_iter_new(document);
  for (cmark_event_type ev; (ev = cmark_iter_next(iter)) != CMARK_EVENT_DONE;) {
    cmark_node* node = cmark_iter_get_node(iter);
    if (ev == CMARK_EVENT_ENTER && cmark_node_get_type(node) == CMARK_NODE_PARAGRAPH)
      out.emplace_back(cmark_node_get_start_line(node), cmark_node_get_end_line(node));
  }
  cmark_iter_free(iter);
  cmark_node_free(document);
  return out;
}

bool in_paragraph(const std::vector<std::pair<int, int>>& paragraphs, int line) {
  // Paragraphs come in the order of their lines and do not overlap.
  auto after = std::upper_bound(paragraphs.begin(), paragraphs.end(), line,
                                [](int l, const std::pair<int, int>& p) { return l < p.first; });
  return after != paragraphs.begin() && std::prev(after)->second >= line;
}

}  // namespace

std::string_view bound_tables(std::string_view content, std::string& storage) {
  // Without a pipe no table has more than one cell a row.
  if (content.find('|') == std::string_view::npos) return content;
  const std::vector<Line> delimiters = tables_past_bound(content);
  if (delimiters.empty()) return content;
  const std::vector<std::pair<int, int>> paragraphs = paragraph_lines(content);
  storage.clear();
  storage.reserve(content.size() + delimiters.size());
  std::size_t copied = 0;
  for (const Line& delimiter : delimiters) {
    if (!in_paragraph(paragraphs, delimiter.number)) continue;
    // "\-" shows as "-" in a paragraph and in a table cell alike.
    const std::size_t at = delimiter.start + delimiter.text.rfind('-');
    storage.append(content.substr(copied, at - copied));
    storage.push_back('\\');
    copied = at;
  }
  if (copied == 0) return content;
  storage.append(content.substr(copied));
  return storage;
}

}  // namespace qovi_ui::markdown
