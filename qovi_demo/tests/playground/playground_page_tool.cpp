// Writes the embedded playground page to standard output, for the HTML check.
#include <cstdio>

#include "qovi_demo/src/playground/showcase.hpp"
#include "qovi_platform/src/binary_stdio.hpp"

int main() {
  qovi_platform::use_binary_stdio();  // the page's bytes, on every system
  const std::string_view page = qovi_demo::playground::playground_document();
  return std::fwrite(page.data(), 1, page.size(), stdout) == page.size() ? 0 : 1;
}
