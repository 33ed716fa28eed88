#include "qovi_ui/src/components/markdown/table_end.hpp"

#include <algorithm>
#include <iterator>
#include <optional>

namespace qovi_ui::markdown {

namespace {

// The blanks the parser skips before a line's text and its block markers.
bool blank(char c) { return c == ' ' || c == '\t'; }
bool digit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::size_t run_of(std::string_view s, char c) {
  const std::size_t n = s.find_first_not_of(c);
  return n == std::string_view::npos ? s.size() : n;
}

// "#" to "######", then a blank or the line's end.
bool atx_heading(std::string_view s) {
  const std::size_t n = run_of(s, '#');
  return n >= 1 && n <= 6 && (n == s.size() || blank(s[n]));
}

// Three or more "`" with no "`" after them, or three or more "~".
bool code_fence(std::string_view s) {
  if (s.empty() || (s[0] != '`' && s[0] != '~')) return false;
  const std::size_t n = run_of(s, s[0]);
  return n >= 3 && (s[0] == '~' || s.find('`', n) == std::string_view::npos);
}

// Three or more of one of "-", "*", "_", with nothing but blanks around them.
bool thematic_break(std::string_view s) {
  if (s.empty() || (s[0] != '-' && s[0] != '*' && s[0] != '_')) return false;
  std::size_t marks = 0;
  for (const char c : s) {
    if (c == s[0]) {
      ++marks;
    } else if (!blank(c)) {
      return false;
    }
  }
  return marks >= 3;
}

// "-", "+" or "*", or one to nine digits and "." or ")", then a blank or the line's end.
bool list_item(std::string_view s) {
  std::size_t n = 0;
  if (!s.empty() && (s[0] == '-' || s[0] == '+' || s[0] == '*')) {
    n = 1;
  } else {
    while (n < s.size() && digit(s[n])) ++n;
    if (n == 0 || n > 9 || n == s.size() || (s[n] != '.' && s[n] != ')')) return false;
    ++n;
  }
  return n == s.size() || blank(s[n]);
}

bool ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The white space the parser allows inside a tag: the line's end is no part of a line here.
bool tag_space(char c) { return blank(c) || c == '\v' || c == '\f'; }

// Whether `s` starts with `name` in any letter case, followed by white space, ">", "/>" or
// the line's end (with "/>" only when `self_closing`).
bool tag_name_then_end(std::string_view s, std::string_view name, bool self_closing) {
  if (s.size() < name.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i)
    if (lower(s[i]) != name[i]) return false;
  s.remove_prefix(name.size());
  return s.empty() || tag_space(s[0]) || s[0] == '>' || (self_closing && s.starts_with("/>"));
}

// The tags that open an HTML block whether or not their line ends the tag.
constexpr std::string_view kBlockTags[] = {"address",  "article",    "aside",   "base",     "basefont", "blockquote",
                                           "body",     "caption",    "center",  "col",      "colgroup", "dd",
                                           "details",  "dialog",     "dir",     "div",      "dl",       "dt",
                                           "fieldset", "figcaption", "figure",  "footer",   "form",     "frame",
                                           "frameset", "h1",         "h2",      "h3",       "h4",       "h5",
                                           "h6",       "head",       "header",  "hr",       "html",     "iframe",
                                           "legend",   "li",         "link",    "main",     "menu",     "menuitem",
                                           "nav",      "noframes",   "ol",      "optgroup", "option",   "p",
                                           "param",    "section",    "summary", "table",    "tbody",    "td",
                                           "tfoot",    "th",         "thead",   "title",    "tr",       "track",
                                           "ul"};

// Reads a complete tag from `s`, which starts after its "<": an opening tag (a name, then
// attributes, each with an optional value unquoted or in single or double quotes, then an
// optional "/" and ">") or a closing one ("/", a name, white space, ">"). Gives what follows
// the tag; nullopt when `s` does not start with one. Reads each byte once and stops at the
// first that cannot continue the tag, never past the line: a NUL, which the parser reads
// as U+FFFD, is text in a value and nothing else.
std::optional<std::string_view> complete_tag(std::string_view s) {
  std::size_t at = 0;
  const std::size_t n = s.size();
  auto run = [&](auto in_run) {
    const std::size_t from = at;
    while (at < n && in_run(s[at])) ++at;
    return at - from;
  };
  auto name_char = [](char c) { return ascii_letter(c) || digit(c) || c == '-'; };
  auto attribute_name_char = [](char c) {
    return ascii_letter(c) || digit(c) || c == '_' || c == '.' || c == ':' || c == '-';
  };
  auto unquoted_char = [](char c) {
    return !tag_space(c) && c != '"' && c != '\'' && c != '=' && c != '<' && c != '>' && c != '`';
  };
  const bool closing = at < n && s[at] == '/';
  at += closing;
  if (at == n || !ascii_letter(s[at])) return std::nullopt;
  run(name_char);
  if (closing) {
    run(tag_space);
    return at < n && s[at] == '>' ? std::optional(s.substr(at + 1)) : std::nullopt;
  }
  // Each turn starts after white space (`spaces` bytes of it) that follows the name, an
  // attribute's name or its value.
  for (std::size_t spaces = run(tag_space);;) {
    if (at == n) return std::nullopt;
    if (s[at] == '>') return s.substr(at + 1);
    if (s[at] == '/') return at + 1 < n && s[at + 1] == '>' ? std::optional(s.substr(at + 2)) : std::nullopt;
    if (spaces == 0 || !(ascii_letter(s[at]) || s[at] == '_' || s[at] == ':')) return std::nullopt;
    run(attribute_name_char);
    spaces = run(tag_space);
    if (at == n || s[at] != '=') continue;
    ++at;
    run(tag_space);
    if (at == n) return std::nullopt;
    if (s[at] == '"' || s[at] == '\'') {
      const std::size_t close = s.find(s[at], at + 1);
      if (close == std::string_view::npos) return std::nullopt;
      at = close + 1;
    } else if (run(unquoted_char) == 0) {
      return std::nullopt;
    }
    spaces = run(tag_space);
  }
}

// The starts of an HTML block: a comment, a processing instruction, a declaration, a CDATA
// section, a script, pre or style element, one of the block tags, or a line of one
// complete tag and white space. That last cannot interrupt a paragraph, but a table is no
// paragraph.
bool html_block(std::string_view s) {
  if (!s.starts_with('<')) return false;
  s.remove_prefix(1);
  if (s.starts_with("!--") || s.starts_with('?') || s.starts_with("![CDATA[")) return true;
  if (s.size() >= 2 && s[0] == '!' && s[1] >= 'A' && s[1] <= 'Z') return true;
  for (const std::string_view name : {"script", "pre", "style"})
    if (tag_name_then_end(s, name, false)) return true;
  const std::string_view tag = s.starts_with('/') ? s.substr(1) : s;
  if (std::any_of(std::begin(kBlockTags), std::end(kBlockTags),
                  [tag](std::string_view name) { return tag_name_then_end(tag, name, true); }))
    return true;
  const std::optional<std::string_view> after = complete_tag(s);
  return after && after->find_first_not_of(" \t\f") == std::string_view::npos;
}

// Whether the text at the start of `rest` (after a row's quote markers and indent) opens
// another block.
bool opens_block(std::string_view rest) {
  return rest.starts_with('>') || atx_heading(rest) || code_fence(rest) || thematic_break(rest) || list_item(rest) ||
         html_block(rest);
}

// A line read by columns as the parser reads its containers' prefixes: a tab reaches the
// next multiple of four, and of a tab whose first column a quote marker's optional blank
// takes, only the other columns are left.
class Columns {
 public:
  explicit Columns(std::string_view line) : line_(line) {}

  // Reads one block quote marker: up to three columns of blanks, ">", and one column of
  // an optional blank. False, having read nothing, when the line has none there.
  bool quote_marker() {
    const Text t = next_text();
    if (t.column - column_ > 3 || t.at == line_.size() || line_[t.at] != '>') return false;
    at_ = t.at + 1;
    column_ = t.column + 1;
    if (at_ < line_.size() && blank(line_[at_])) {
      if (line_[at_] == ' ' || column_ % 4 == 3) ++at_;  // a wider tab stays, less that column
      ++column_;
    }
    return true;
  }

  // The line from its next text on, and how many columns of blanks stand before that text.
  std::string_view rest() const { return line_.substr(next_text().at); }
  std::size_t indent() const { return next_text().column - column_; }

 private:
  struct Text {
    std::size_t at;
    std::size_t column;
  };
  Text next_text() const {
    Text t{at_, column_};
    for (; t.at < line_.size() && blank(line_[t.at]); ++t.at)
      t.column += line_[t.at] == '\t' ? 4 - t.column % 4 : 1;
    return t;
  }

  std::string_view line_;
  std::size_t at_ = 0;
  std::size_t column_ = 0;
};

// Outside list items: the line's quote markers and indent, read as the parser reads them.
BelowTable read_with_columns(std::string_view line, std::size_t quote_depth) {
  Columns columns(line);
  for (std::size_t i = 0; i < quote_depth; ++i)
    if (!columns.quote_marker()) return BelowTable::EndsUnread;
  const std::string_view rest = columns.rest();
  const bool ends = rest.empty() || columns.indent() >= 4 || opens_block(rest);
  return ends ? BelowTable::EndsOnceRead : BelowTable::MayBeRow;
}

// In a list item, whose content's indent is unknown here: only the quote markers among the
// line's leading blanks are counted, and its indent tells nothing.
BelowTable read_markers_only(std::string_view line, std::size_t quote_depth) {
  std::size_t markers = 0;
  std::size_t text = 0;
  for (; text < line.size() && (blank(line[text]) || line[text] == '>'); ++text) markers += line[text] == '>';
  // Too few markers: a quote around the table ends. Each marker beyond opens a quote.
  if (markers < quote_depth) return BelowTable::EndsUnread;
  const std::string_view rest = line.substr(text);
  const bool ends = markers > quote_depth || rest.empty() || opens_block(rest);
  return ends ? BelowTable::EndsOnceRead : BelowTable::MayBeRow;
}

}  // namespace

std::string_view text_within_quotes(std::string_view line, TablePlace place) noexcept {
  std::size_t markers = 0;
  for (std::size_t at = 0; at < line.size() && markers < place.quote_depth; ++at) {
    if (line[at] == '>') {
      if (++markers == place.quote_depth) return line.substr(at + 1);
    } else if (!blank(line[at])) {
      break;
    }
  }
  return line;
}

BelowTable read_below_table(std::string_view line, TablePlace place) noexcept {
  return place.in_list_item ? read_markers_only(line, place.quote_depth) : read_with_columns(line, place.quote_depth);
}

}  // namespace qovi_ui::markdown
