// Writes a catalog page to standard output by its slug, for inspection and for the
// browser-side checks: `catalog_page accordion`, `catalog_page /`, `catalog_page --list`.
// `catalog_page --serve [PORT]` serves the whole site on http://localhost:PORT (3000 by
// default; 0 takes any free port). `catalog_page --help` says all this.
#include <charconv>
#include <cstdio>
#include <string_view>

#include "qovi_catalog/src/pages/registry.hpp"
#include "qovi_platform/src/binary_stdio.hpp"
#if QOVI_CATALOG_SERVE
#include "qovi_catalog/tools/catalog_serve.hpp"
#endif

namespace pages = qovi_catalog::pages;

namespace {

// Turns one command-line argument into a listing, a help text, a running server or the bytes of
// one page. main sorts the arguments and looks the slug up in the page registry, while serve
// checks the port before handing it on. Pages, lists and help go to standard output and complaints
// to standard error, so redirected output stays free of messages. The exit status is 2 for a
// request that cannot be met as given and 1 when the page is not written in full.
constexpr const char* kUsage = "usage: %s SLUG | --list | --serve [PORT] | --help\n";

// kUsage is itself the format string, so it must keep exactly one %s for the program's name.
int usage(const char* program) {
  std::fprintf(stderr, kUsage, program);
  return 2;
}

int help(const char* program) {
  std::printf(kUsage, program);
  std::printf(
      "\n"
      "The component catalog's pages, rendered by this build.\n"
      "\n"
      "  SLUG            writes the page to standard output: \"accordion\", \"/\" for the home\n"
      "                  page, \"blocks/login\"\n"
      "  --list          writes the slug of every page, one a line\n"
      "  --serve [PORT]  serves the whole site, with the showcase pages it links, on\n"
      "                  http://localhost:PORT (3000 by default; 0 takes any free port)\n"
      "                  until Ctrl-C\n"
      "  --help          writes this text\n");
  return 0;
}

int serve(const char* program, std::string_view port_text) {
  int port = 0;
  const auto [end, ec] = std::from_chars(port_text.data(), port_text.data() + port_text.size(), port);
  // from_chars stops at the first character that is no digit, so "80a" gives 80 with end at the
  // "a" and is refused by the end test. "-1" and "70000" parse whole and fail the range; a number
  // too large for int sets ec.
  if (port_text.empty() || ec != std::errc{} || end != port_text.data() + port_text.size() || port < 0 || port > 65535) {
    std::fprintf(stderr, "%s: the port must be a number from 0 to 65535, not \"%.*s\"\n", program,
                 static_cast<int>(port_text.size()), port_text.data());
    return 2;
  }
#if QOVI_CATALOG_SERVE
  return qovi_catalog::tools::serve_catalog(port);
#else
  std::fprintf(stderr, "%s: this build has no HTTP server (it comes with qovi_demo)\n", program);
  return 2;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  qovi_platform::use_binary_stdio();  // the page's bytes, on every system
  if (argc < 2) return usage(argv[0]);
  const std::string_view arg = argv[1];
  if (arg == "--help" || arg == "-h") return argc == 2 ? help(argv[0]) : usage(argv[0]);
  // Handled before the argc check below, because it alone may take a second argument.
  if (arg == "--serve") {
    if (argc > 3) return usage(argv[0]);
    // The default passes through the same parsing as a typed port.
    return serve(argv[0], argc == 3 ? std::string_view(argv[2]) : std::string_view("3000"));
  }
  if (argc != 2) return usage(argv[0]);
  // Without this, a mistyped option would be looked up as a slug and reported as a missing page.
  if (arg.starts_with("-") && arg != "--list") {
    std::fprintf(stderr, "%s: unknown option \"%s\"\n", argv[0], argv[1]);
    return usage(argv[0]);
  }
  if (arg == "--list") {
    for (const pages::PageEntry& entry : pages::page_entries())
      std::printf("%.*s\n", static_cast<int>(entry.slug.size()), entry.slug.data());
    return 0;
  }
  const pages::PageEntry* entry = pages::find_page(arg);
  if (entry == nullptr) {
    std::fprintf(stderr, "no catalog page with slug \"%s\" (see --list)\n", argv[1]);
    return 2;
  }
  const qovi_core::shared::ByteBuf page = entry->render();
  // With items of one byte, fwrite returns the number of bytes taken, so a smaller count means a
  // failed write.
  return std::fwrite(page.data(), 1, page.size(), stdout) == page.size() ? 0 : 1;
}
