// Markdown events to markup, one walk over the stream. Code blocks are collected whole
// and then written: Rust ones through the code block, all others as plain escaped text.
#include "qovi_ui/src/components/markdown/markdown.hpp"

#include <array>
#include <cstddef>
#include <string>

#include "qovi_ui/src/components/code_block/code_block.hpp"
#include "qovi_ui/src/components/markdown/events.hpp"

namespace qovi_ui::markdown {

namespace {

// Opening and closing tags and classes of the headings, by level 1 to 6.
struct HeadingRow {
  // Goes to open_tag bare, as "h1", while `close` is a complete closing tag written as it stands.
  std::string_view name;
  std::string_view class_;
  std::string_view close;
};
// The order is the lookup: the row for level n stands at index n - 1.
constexpr std::array<HeadingRow, 6> kHeadings = {{
    {"h1", "text-3xl font-bold tracking-tight mt-8 mb-4 first:mt-0", "</h1>"},
    {"h2", "text-2xl font-semibold tracking-tight mt-8 mb-3 border-b border-border pb-2", "</h2>"},
    {"h3", "text-xl font-semibold mt-6 mb-2", "</h3>"},
    {"h4", "text-lg font-semibold mt-6 mb-2", "</h4>"},
    {"h5", "text-base font-semibold mt-4 mb-1", "</h5>"},
    {"h6", "text-sm font-semibold mt-4 mb-1 text-muted-foreground", "</h6>"},
}};

// Clamps the level so the index stays inside the table: 0 (the default of an Event) gives index 0
// and h1, 3 gives index 2 and h3, 7 gives index 5 and h6.
const HeadingRow& heading(std::uint8_t level) { return kHeadings[level < 1 ? 0 : level > 6 ? 5 : level - 1]; }

constexpr char ascii_lower(char c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr bool ascii_alpha(char c) noexcept { return ascii_lower(c) >= 'a' && ascii_lower(c) <= 'z'; }
constexpr bool ascii_digit(char c) noexcept { return c >= '0' && c <= '9'; }
// A space is not among them, so "java script:x" stops being a scheme at the space and counts as
// relative.
constexpr bool ignored_in_url(char c) noexcept { return c == '\t' || c == '\n' || c == '\r'; }

// Reads `url` from `at` on, skipping the bytes a browser ignores inside a URL.
struct UrlReader {
  std::string_view url;
  std::size_t at = 0;
  // Moves `at` past ignored bytes before testing for the end. Call it before next() or before
  // reading url[at]: a false result means that `at` is on a byte that counts.
  bool done() {
    while (at < url.size() && ignored_in_url(url[at])) ++at;
    return at == url.size();
  }
  // Has no bounds check of its own; done() must just have returned false.
  char next() { return url[at++]; }
  // Whether the next bytes are `word` in any letter case; consumed when they are.
  bool take(std::string_view word) {
    // A failed match puts the position back here, so a partly matched word consumes nothing.
    // `word` must be in lower case, since only the bytes of the URL are folded.
    const std::size_t from = at;
    for (char want : word) {
      // The order matters: done() skips ignored bytes and rules out the end before next() reads.
      // With "im\tage/png" and the word "image/", the tab is passed over and the match succeeds;
      // "imagex" fails at the "x".
      if (done() || ascii_lower(next()) != want) {
        at = from;
        return false;
      }
    }
    return true;
  }
};

}  // namespace

// Reads byte by byte until a ":" ends a scheme or a byte appears that no scheme can hold. Schemes
// are matched against a short list, so an unknown one such as "ftp" is refused, and so is
// "c:\windows", whose scheme reads as "c".
bool destination_allowed(std::string_view url, bool image) noexcept {
  // Browsers drop C0 controls and spaces around a URL.
  while (!url.empty() && static_cast<unsigned char>(url.front()) <= 0x20) url.remove_prefix(1);
  while (!url.empty() && static_cast<unsigned char>(url.back()) <= 0x20) url.remove_suffix(1);
  // A scheme is a letter, then letters, digits, "+", "-" and ".", ended by ":".
  UrlReader r{url};
  // done() has already moved r.at to the first byte that counts. An empty URL, "/path", "#top" and
  // "1a:x" all leave here as having no scheme.
  if (r.done() || !ascii_alpha(url[r.at])) return true;
  // Collects the scheme in lower case and without ignored bytes, so "java\nscript:x" is compared
  // as "javascript".
  std::string scheme;
  while (!r.done()) {
    const char c = r.next();
    if (c == ':') {
      if (scheme == "http" || scheme == "https" || scheme == "mailto") return true;
      // The reader now stands just past the ":", so take() tests the start of the media type:
      // "data:image/png" passes for an image, "data:text/html" does not.
      return image && scheme == "data" && r.take("image/");
    }
    // Such a byte before any ":" means there is no scheme: "path/x:y" ends here at the "/", and
    // its later colon is never looked at.
    if (!ascii_alpha(c) && !ascii_digit(c) && c != '+' && c != '-' && c != '.') return true;
    scheme.push_back(ascii_lower(c));
  }
  return true;  // no ":": a relative path
}

namespace {

// Turns each event into markup at once, except code, which is held back until its block ends. Two
// flags carry the context between events, so one instance serves one document and must get the
// events in order.
template <class W>
class Renderer {
 public:
  Renderer(W& out, bool verbatim) : out_(out), verbatim_(verbatim) {}

  void on(const Event& e) {
    // Comes before the switch because text inside a code block has to be collected, not escaped
    // straight into the output.
    if (in_code_block_) return on_in_code_block(e);
    switch (e.kind) {
      case EventKind::Start: return start(e);
      case EventKind::End: return end(e);
      case EventKind::Text: return html_escape_into(e.text, out_);
      case EventKind::Code:
        out_.extend_static(R"(<code class="px-1.5 py-0.5 rounded-md bg-muted text-sm font-mono">)");
        html_escape_into(e.text, out_);
        return out_.extend_static("</code>");
      case EventKind::Html: return;  // HTML blocks are dropped whole
      case EventKind::InlineHtml: return verbatim_ ? out_.extend(e.text) : html_escape_into(e.text, out_);
      case EventKind::SoftBreak: return out_.push('\n');
      case EventKind::HardBreak: return out_.extend_static("<br />");
      case EventKind::Rule: return out_.extend_static(R"(<hr class="border-t border-border my-8" />)");
      case EventKind::TaskMarker:
        return out_.extend_static(e.flag ? R"(<input type="checkbox" checked disabled class="mr-2" />)"
                                         : R"(<input type="checkbox" disabled class="mr-2" />)");
    }
  }

 private:
  // Code text may come in several events and is appended in order. The End event of the block
  // writes it and resets the state for the next block; other events are ignored meanwhile.
  void on_in_code_block(const Event& e) {
    if (e.kind == EventKind::Text) {
      code_buf_.append(e.text);
    } else if (e.kind == EventKind::End && e.tag == Tag::CodeBlock) {
      write_code_block();
      code_buf_.clear();
      code_lang_.clear();
      in_code_block_ = false;
    }
  }

  void write_code_block() {
    // An exact match on the whole info string: "Rust" and "rust,ignore" are written as plain code.
    if (code_lang_ == "rust" || code_lang_ == "rs") {
      // Wraps the same writer, so the block lands in its place between the markup before and after
      // it.
      qovi_core::web::WebContext<W> cx(out_);
      const code_block::CodeBlock block{.code = code_buf_, .class_ = "mb-4", .lang = code_block::CodeLang::Rust};
      (void)block.render(cx);
      return;
    }
    // The language is not written: plain code looks the same whatever it is.
    out_.extend_static(
        R"(<pre class="overflow-x-auto rounded-lg border border-border p-4 text-sm leading-relaxed mb-4 font-mono"><code>)");
    html_escape_into(code_buf_, out_);
    out_.extend_static("</code></pre>");
  }

  // A destination that may not be written is written empty.
  void destination(std::string_view url, bool image) {
    // Only the value is left out, the attribute stays: a link to "javascript:alert(1)" gets
    // href="" and keeps its text.
    if (verbatim_ || destination_allowed(url, image)) html_escape_into(url, out_);
  }

  void start(const Event& e) {
    switch (e.tag) {
      case Tag::Paragraph: return open_tag("p", "leading-7 mb-4", out_);
      case Tag::Heading: return open_tag(heading(e.level).name, heading(e.level).class_, out_);
      case Tag::BlockQuote:
        return open_tag("blockquote", "border-l-4 border-border pl-4 italic text-muted-foreground my-4", out_);
      case Tag::CodeBlock:
        // The info string is copied because it is needed again at the End event, after this event
        // has been overwritten.
        code_lang_.assign(e.text);  // empty for indented code
        in_code_block_ = true;
        return;
      case Tag::HtmlBlock: return;
      case Tag::List:  // the start number of an ordered list is not written
        return e.flag ? open_tag("ol", "list-decimal pl-6 mb-4 space-y-1", out_)
                      : open_tag("ul", "list-disc pl-6 mb-4 space-y-1", out_);
      case Tag::Item: return open_tag("li", "leading-7", out_);
      case Tag::Table:  // column alignments are not used
        return open_tag("table", "w-full border-collapse my-4 text-sm", out_);
      // Opens both thead and its row; the End event closes both. The flag must be set before the
      // cells arrive, as it chooses th over td.
      case Tag::TableHead: in_table_head_ = true; return out_.extend_static("<thead><tr>");
      case Tag::TableRow: return out_.extend_static("<tr>");
      case Tag::TableCell:
        if (in_table_head_)
          return open_tag("th", "border border-border px-4 py-2 font-semibold text-left bg-muted", out_);
        in_table_head_ = false;
        return open_tag("td", "border border-border px-4 py-2", out_);
      case Tag::Emphasis: return out_.extend_static(R"(<em class="italic">)");
      case Tag::Strong: return out_.extend_static(R"(<strong class="font-semibold">)");
      case Tag::Strikethrough: return out_.extend_static(R"(<del class="line-through text-muted-foreground">)");
      case Tag::Link:
        out_.extend_static(R"(<a class="text-primary underline underline-offset-4 hover:text-primary/80" href=")");
        // Passes false, so a data:image/ destination that an image may have is written empty in a
        // link.
        destination(e.text, false);
        out_.push('"');
        if (!e.title.empty()) {
          out_.extend_static(R"( title=")");
          html_escape_into(e.title, out_);
          out_.push('"');
        }
        return out_.push('>');
      case Tag::Image:
        // The alt attribute stays empty; the description follows the element as text.
        out_.extend_static(R"(<img class="rounded-lg my-4 max-w-full" src=")");
        destination(e.text, true);
        // Leaves the alt value open. The next piece closes it, giving alt="" title="t" with a
        // title "t" and alt="" without one.
        out_.extend_static(R"(" alt=")");
        if (!e.title.empty()) {
          out_.extend_static(R"(" title=")");
          html_escape_into(e.title, out_);
        }
        return out_.extend_static(R"(" />)");
    }
  }

  // Mirrors start(): the End event of a heading or list must carry the same level or flag as its
  // Start, or the closing tag will not match.
  void end(const Event& e) {
    switch (e.tag) {
      case Tag::Paragraph: return out_.extend_static("</p>");
      case Tag::Heading: return out_.extend_static(heading(e.level).close);
      case Tag::BlockQuote: return out_.extend_static("</blockquote>");
      case Tag::CodeBlock:
      case Tag::HtmlBlock:
      // The img element was completed at its Start, so nothing is left to close after the
      // description.
      case Tag::Image: return;
      case Tag::List: return out_.extend_static(e.flag ? "</ol>" : "</ul>");
      case Tag::Item: return out_.extend_static("</li>");
      // Intended: body rows stand directly in the table, without a tbody element.
      case Tag::Table: return out_.extend_static("</table>");
      case Tag::TableHead: in_table_head_ = false; return out_.extend_static("</tr></thead>");
      case Tag::TableRow: return out_.extend_static("</tr>");
      case Tag::TableCell:
        if (in_table_head_) return out_.extend_static("</th>");
        in_table_head_ = false;
        return out_.extend_static("</td>");
      case Tag::Emphasis: return out_.extend_static("</em>");
      case Tag::Strong: return out_.extend_static("</strong>");
      case Tag::Strikethrough: return out_.extend_static("</del>");
      case Tag::Link: return out_.extend_static("</a>");
    }
  }

  W& out_;
  // Affects two things, inline HTML and destinations; text, code and titles are escaped either
  // way.
  const bool verbatim_;
  bool in_code_block_ = false;
  bool in_table_head_ = false;
  std::string code_buf_;
  std::string code_lang_;
};

}  // namespace

template <class W>
void render_events(std::string_view content, W& out, bool verbatim) {
  // Must outlive the loop, because the string views in each event may borrow from it.
  EventReader reader(content);
  Renderer<W> renderer(out, verbatim);
  Event e;
  while (reader.next(e)) renderer.on(e);
}

// The template body is in this source file, so a further writer type needs an instantiation here
// and a matching extern declaration in the header.
template void render_events(std::string_view, qovi_core::shared::ByteBuf&, bool);
template void render_events(std::string_view, qovi_core::shared::PageWriter&, bool);

}  // namespace qovi_ui::markdown
