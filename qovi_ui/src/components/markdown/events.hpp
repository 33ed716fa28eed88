// Markdown as a stream of events: element starts and ends, text, code, HTML, breaks and
// task list markers, in document order. CommonMark with tables, strikethrough and task
// lists; every other extension is off.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

struct cmark_node;
struct cmark_iter;

namespace qovi_ui::markdown {

enum class Tag : std::uint8_t {
  Paragraph,
  Heading,  // level
  BlockQuote,
  CodeBlock,  // fenced, info string in `text`
  HtmlBlock,
  List,  // ordered
  Item,
  Table,
  TableHead,  // the header row: its cells are header cells
  TableRow,
  TableCell,
  Emphasis,
  Strong,
  Strikethrough,
  Link,   // destination in `text`, title in `title`
  Image,  // destination in `text`, title in `title`
};

enum class EventKind : std::uint8_t {
  Start,
  End,
  Text,
  Code,  // inline code
  Html,  // a line run of an HTML block
  InlineHtml,
  SoftBreak,
  HardBreak,
  Rule,
  TaskMarker,  // checked
};

struct Event {
  EventKind kind = EventKind::Text;
  Tag tag = Tag::Paragraph;     // Start and End
  std::uint8_t level = 0;       // heading level
  bool flag = false;            // ordered list, fenced code block, checked task
  std::string_view text = {};   // text and code; info string; destination
  std::string_view title = {};  // link and image title
};

// Parses a Markdown text and hands out its events one by one. The texts of the events
// borrow from the reader (or from `content`) and stay valid while the reader lives.
class EventReader {
 public:
  explicit EventReader(std::string_view content);
  ~EventReader();
  EventReader(const EventReader&) = delete;
  EventReader& operator=(const EventReader&) = delete;

  // The next event; false at the end of the text.
  bool next(Event& out);

 private:
  void translate(bool enter, cmark_node* node);
  void push(const Event& e) { pending_[pending_count_++] = e; }

  std::string_view content_;  // the text the parser reads
  cmark_node* document_ = nullptr;
  cmark_iter* iter_ = nullptr;
  Event pending_[3];  // the events of one node, handed out before the next node is read
  std::size_t pending_count_ = 0;
  std::size_t pending_next_ = 0;
};

}  // namespace qovi_ui::markdown
