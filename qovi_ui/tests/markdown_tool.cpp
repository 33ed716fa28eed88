// Renders the Markdown text read from standard input through the Markdown component and
// writes the markup to standard output; `--verbatim` renders the caller-owned form.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/markdown/markdown.hpp"
#include "qovi_platform/src/binary_stdio.hpp"

int main(int argc, char** argv) {
  qovi_platform::use_binary_stdio();  // the page's bytes, on every system
  const bool verbatim = argc > 1 && std::strcmp(argv[1], "--verbatim") == 0;
  const std::string content{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
  qovi_core::shared::ByteBuf out;
  qovi_core::web::WebContext<qovi_core::shared::ByteBuf> cx(out);
  (void)qovi_ui::markdown::Markdown{.content = content, .verbatim = verbatim}.render(cx);
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}
