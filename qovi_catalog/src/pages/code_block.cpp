// The Code Block page body, in document order: the theme stylesheet, three code blocks and
// the notes on how highlighting works.
#include "qovi_catalog/src/pages/code_block.hpp"

#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_catalog/src/pages/syntax_theme.hpp"
#include "qovi_ui/src/components/code_block/code_block.hpp"

namespace qovi_catalog::pages::code_block {

namespace {

using live_example::show;

// A small asynchronous server: imports, an attribute, macros, generics, literals, a
// guarded match and an async block, so that most highlight classes show.
constexpr std::string_view kServerSample = R"~(use std::sync::Arc;
use tokio::net::TcpListener;
use tokio::io::{AsyncReadExt, AsyncWriteExt};

#[tokio::main]
async fn main() -> Result<(), Box<dyn std::error::Error>> {
    let listener = TcpListener::bind("127.0.0.1:8080").await?;
    let db = Arc::new(Database::connect("postgres://localhost/app").await?);

    loop {
        let (mut socket, addr) = listener.accept().await?;
        let db = Arc::clone(&db);

        tokio::spawn(async move {
            let mut buf = vec![0u8; 4096];

            match socket.read(&mut buf).await {
                Ok(n) if n > 0 => {
                    let response = db.query(&buf[..n]).await;
                    let _ = socket.write_all(&response).await;
                }
                _ => eprintln!("connection closed: {addr}"),
            }
        });
    }
})~";

// What a run of the catalog prints; shown as plain text.
constexpr std::string_view kConsoleSample =
    "$ catalog_page --serve 3000\n"
    "Qovi UI Catalog running at http://localhost:3000\n"
    "Rendered home in 42µs";

constexpr std::string_view kBindingsSample = R"~(let x: i32 = 42;
let s: &str = "hello world";
println!("{s}: {x}");)~";

template <class W>
void example(qovi_core::web::WebContext<W>& cx, std::string_view title, std::string_view sentence,
             const qovi_ui::code_block::CodeBlock& block) {
  demo_frame::section_head(cx, title, sentence);
  show(cx, block);
  cx.chunk("</section>");
}

constexpr std::string_view kNotes[] = {
    "Uses tree-sitter for incremental, error-tolerant parsing",
    "Same parsers used by Zed, Neovim, and GitHub",
    "Tokens are wrapped in &lt;span&gt; elements with hl-* CSS classes",
    "Include SYNTAX_THEME_CSS once per page for GitHub Dark styling",
    // Highlighting has no build switch here: the library always carries it.
    "Always built in: qovi_ui links libtree-sitter and compiles the Rust grammar",
};

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  cx.chunk("<div><style>");
  cx.chunk(SYNTAX_THEME_CSS);
  cx.chunk("</style>");
  demo_frame::title(cx, "Code Block", "Syntax-highlighted code blocks powered by tree-sitter.");
  example(cx, "Rust", "Rust code with full syntax highlighting.",
          {.code = kServerSample, .lang = qovi_ui::code_block::CodeLang::Rust});
  example(cx, "Plain Text", "Falls back to plain text when no language is specified.", {.code = kConsoleSample});
  example(cx, "Custom Styling", "Additional classes can be applied to the wrapper.",
          {.code = kBindingsSample, .class_ = "shadow-lg", .lang = qovi_ui::code_block::CodeLang::Rust});
  demo_frame::notes(cx, "How It Works", kNotes);
  demo_frame::page_end(cx);
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Code Block", "code_block", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::code_block
