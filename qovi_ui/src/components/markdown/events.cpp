// The event stream over cmark-gfm's tree. The tree differs from the stream in four
// places, which this file bridges: paragraphs of tight list items are not elements,
// the header row of a table is the table head, a task item's marker is an event at the
// start of its first paragraph, and an e-mail autolink's destination is the address
// without the "mailto:" that the parser puts before it.
#include "qovi_ui/src/components/markdown/events.hpp"

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm-extension_api.h>
#include <cmark-gfm.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "qovi_ui/src/components/markdown/table_bound.hpp"

// Node types that the extensions library registers at run time; exported by the library,
// declared in its private headers only.
extern "C" {
extern cmark_node_type CMARK_NODE_TABLE;
extern cmark_node_type CMARK_NODE_TABLE_ROW;
extern cmark_node_type CMARK_NODE_TABLE_CELL;
extern cmark_node_type CMARK_NODE_STRIKETHROUGH;
}

namespace qovi_ui::markdown {

namespace {

struct Extensions {
  cmark_syntax_extension* table;
  cmark_syntax_extension* strikethrough;
  cmark_syntax_extension* tasklist;
};

const Extensions& extensions() {
  static const Extensions ext = [] {
    cmark_gfm_core_extensions_ensure_registered();
    Extensions e{cmark_find_syntax_extension("table"), cmark_find_syntax_extension("strikethrough"),
                 cmark_find_syntax_extension("tasklist")};
    if (!e.table || !e.strikethrough || !e.tasklist) {
      std::fputs("qovi: Markdown extensions are missing from cmark-gfm\n", stderr);
      std::abort();
    }
    return e;
  }();
  return ext;
}

// cmark-gfm switches the inline characters of its extensions on and off in a table of
// the process while it parses, so two parses at once can lose strikethrough: parses take
// turns. Walking a finished tree needs no lock.
std::mutex parse_mutex;

cmark_node* parse(std::string_view content) {
  const Extensions& ext = extensions();
  std::lock_guard lock(parse_mutex);
  TableBound table_bound(content);
  cmark_parser* parser = cmark_parser_new(CMARK_OPT_DEFAULT);
  table_bound.attach(parser);  // asked before the table extension
  cmark_parser_attach_syntax_extension(parser, ext.table);
  cmark_parser_attach_syntax_extension(parser, ext.strikethrough);
  cmark_parser_attach_syntax_extension(parser, ext.tasklist);
  cmark_parser_feed(parser, content.data(), content.size());
  cmark_node* document = cmark_parser_finish(parser);
  cmark_parser_free(parser);
  return document;
}

std::string_view text_of(const char* s) { return s ? std::string_view(s) : std::string_view(); }

bool is_task_item(cmark_node* node) {
  return cmark_node_get_type(node) == CMARK_NODE_ITEM && cmark_node_get_syntax_extension(node) == extensions().tasklist;
}

// A paragraph directly in an item of a tight list is written without its element.
bool is_tight_paragraph(cmark_node* node) {
  cmark_node* item = cmark_node_parent(node);
  if (!item || cmark_node_get_type(item) != CMARK_NODE_ITEM) return false;
  cmark_node* list = cmark_node_parent(item);
  return list && cmark_node_get_list_tight(list);
}

// Line `line` (counted from 1, ended by LF, CR or CR LF) of `content`.
std::string_view line_of(std::string_view content, int line) {
  std::size_t start = 0;
  for (int n = 1; n < line && start < content.size(); ++n) {
    const std::size_t end = content.find_first_of("\r\n", start);
    if (end == std::string_view::npos) return {};
    start = end + (content.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  const std::size_t end = content.find_first_of("\r\n", start);
  return content.substr(start, end == std::string_view::npos ? end : end - start);
}

// The destination as written: an e-mail autolink (`<a@b.c>`) comes back from the parser
// as "mailto:a@b.c" with the address as its one text, spanning the address and its two
// angle brackets on one line of the source.
std::string_view link_destination(cmark_node* link, std::string_view content) {
  constexpr std::string_view kMailto = "mailto:";
  const std::string_view url = text_of(cmark_node_get_url(link));
  if (!url.starts_with(kMailto)) return url;
  cmark_node* child = cmark_node_first_child(link);
  if (!child || cmark_node_next(child) || cmark_node_get_type(child) != CMARK_NODE_TEXT) return url;
  const std::string_view address = url.substr(kMailto.size());
  if (text_of(cmark_node_get_literal(child)) != address) return url;
  const int line = cmark_node_get_start_line(link);
  const bool one_line = line == cmark_node_get_end_line(link);
  const int width = cmark_node_get_end_column(link) - cmark_node_get_start_column(link) + 1;
  if (!one_line || width != static_cast<int>(address.size()) + 2) return url;
  const std::string_view source = line_of(content, line);
  for (std::size_t at = source.find(address); at != std::string_view::npos; at = source.find(address, at + 1)) {
    if (at > 0 && source[at - 1] == '<' && source.substr(at + address.size()).starts_with('>')) return address;
  }
  return url;
}

Event start(Tag tag) { return Event{.kind = EventKind::Start, .tag = tag}; }
Event end(Tag tag) { return Event{.kind = EventKind::End, .tag = tag}; }
Event leaf(EventKind kind, std::string_view text = {}) { return Event{.kind = kind, .text = text}; }
Event task_marker(cmark_node* item) {
  return Event{.kind = EventKind::TaskMarker, .flag = cmark_gfm_extensions_get_tasklist_item_checked(item)};
}

}  // namespace

EventReader::EventReader(std::string_view content) : content_(content) {
  document_ = parse(content_);
  iter_ = cmark_iter_new(document_);
}

EventReader::~EventReader() {
  cmark_iter_free(iter_);
  cmark_node_free(document_);
}

bool EventReader::next(Event& out) {
  while (pending_next_ == pending_count_) {
    pending_next_ = pending_count_ = 0;
    const cmark_event_type ev = cmark_iter_next(iter_);
    if (ev == CMARK_EVENT_DONE) return false;
    translate(ev == CMARK_EVENT_ENTER, cmark_iter_get_node(iter_));
  }
  out = pending_[pending_next_++];
  return true;
}

void EventReader::translate(bool enter, cmark_node* node) {
  const cmark_node_type type = cmark_node_get_type(node);
  auto edge = [&](Tag tag) { push(enter ? start(tag) : end(tag)); };

  // Leaves come once, on entering.
  switch (type) {
    case CMARK_NODE_TEXT: return push(leaf(EventKind::Text, text_of(cmark_node_get_literal(node))));
    case CMARK_NODE_CODE: return push(leaf(EventKind::Code, text_of(cmark_node_get_literal(node))));
    case CMARK_NODE_HTML_INLINE: return push(leaf(EventKind::InlineHtml, text_of(cmark_node_get_literal(node))));
    case CMARK_NODE_SOFTBREAK: return push(leaf(EventKind::SoftBreak));
    case CMARK_NODE_LINEBREAK: return push(leaf(EventKind::HardBreak));
    case CMARK_NODE_THEMATIC_BREAK: return push(leaf(EventKind::Rule));
    case CMARK_NODE_HTML_BLOCK:
      push(start(Tag::HtmlBlock));
      push(leaf(EventKind::Html, text_of(cmark_node_get_literal(node))));
      return push(end(Tag::HtmlBlock));
    case CMARK_NODE_CODE_BLOCK: {
      Event s = start(Tag::CodeBlock);
      int length = 0, offset = 0;
      char fence = 0;
      s.flag = cmark_node_get_fenced(node, &length, &offset, &fence) != 0;
      if (s.flag) s.text = text_of(cmark_node_get_fence_info(node));
      push(s);
      const std::string_view code = text_of(cmark_node_get_literal(node));
      if (!code.empty()) push(leaf(EventKind::Text, code));
      return push(end(Tag::CodeBlock));
    }
    default: break;
  }

  switch (type) {
    case CMARK_NODE_PARAGRAPH: {
      if (!is_tight_paragraph(node)) edge(Tag::Paragraph);
      cmark_node* item = cmark_node_parent(node);
      if (enter && item && is_task_item(item) && cmark_node_first_child(item) == node) push(task_marker(item));
      return;
    }
    case CMARK_NODE_ITEM:
      edge(Tag::Item);
      // A task item that does not start with a paragraph has its marker right inside it.
      if (enter && is_task_item(node)) {
        cmark_node* first = cmark_node_first_child(node);
        if (!first || cmark_node_get_type(first) != CMARK_NODE_PARAGRAPH) push(task_marker(node));
      }
      return;
    case CMARK_NODE_HEADING: {
      Event e = enter ? start(Tag::Heading) : end(Tag::Heading);
      e.level = static_cast<std::uint8_t>(cmark_node_get_heading_level(node));
      return push(e);
    }
    case CMARK_NODE_LIST: {
      Event e = enter ? start(Tag::List) : end(Tag::List);
      e.flag = cmark_node_get_list_type(node) == CMARK_ORDERED_LIST;
      return push(e);
    }
    case CMARK_NODE_BLOCK_QUOTE: return edge(Tag::BlockQuote);
    case CMARK_NODE_EMPH: return edge(Tag::Emphasis);
    case CMARK_NODE_STRONG: return edge(Tag::Strong);
    case CMARK_NODE_LINK:
    case CMARK_NODE_IMAGE: {
      const Tag tag = type == CMARK_NODE_LINK ? Tag::Link : Tag::Image;
      if (!enter) return push(end(tag));
      Event e = start(tag);
      e.text = tag == Tag::Link ? link_destination(node, content_) : text_of(cmark_node_get_url(node));
      e.title = text_of(cmark_node_get_title(node));
      return push(e);
    }
    default: break;
  }

  // The extensions' node types are known only at run time.
  if (type == CMARK_NODE_TABLE) return edge(Tag::Table);
  if (type == CMARK_NODE_TABLE_ROW)
    return edge(cmark_gfm_extensions_get_table_row_is_header(node) ? Tag::TableHead : Tag::TableRow);
  if (type == CMARK_NODE_TABLE_CELL) return edge(Tag::TableCell);
  if (type == CMARK_NODE_STRIKETHROUGH) return edge(Tag::Strikethrough);
  // The document and node kinds of extensions that are off write nothing.
}

}  // namespace qovi_ui::markdown
