// The embedded runtime script and stylesheet are their files, byte for byte.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "qovi_ui/src/runtime/qovi_css.hpp"
#include "qovi_ui/src/runtime/qovi_js.hpp"

namespace {

// Binary mode keeps line endings untouched, which a byte comparison needs. A file that cannot be
// opened gives an empty string, not an error.
std::string read_file(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Embedded {
  const char* file;
  std::string_view (*bytes)() noexcept;
  std::string_view content_type;
  std::string_view expected_type;
};

// Both path macros have to be defined as string literals when this test is compiled.
const Embedded kEmbedded[] = {
    {QOVI_RUNTIME_JS, qovi_ui::runtime::qovi_js, qovi_ui::runtime::kQoviJsContentType,
     "application/javascript; charset=utf-8"},
    {QOVI_RUNTIME_CSS, qovi_ui::runtime::qovi_css, qovi_ui::runtime::kQoviCssContentType, "text/css; charset=utf-8"},
};

TEST(RuntimeEmbed, BytesEqualTheFiles) {
  for (const Embedded& e : kEmbedded) {
    SCOPED_TRACE(e.file);
    const std::string file = read_file(e.file);
    // Catches a wrong path, which read_file reports only as an empty string.
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(e.bytes(), file);
  }
}

TEST(RuntimeEmbed, SameViewOnEveryCall) {
  for (const Embedded& e : kEmbedded) {
    SCOPED_TRACE(e.file);
    const auto first = e.bytes();
    const auto second = e.bytes();
    // Compares addresses, not contents: a function that built a new copy for each call would fail
    // here even with equal bytes.
    EXPECT_EQ(first.data(), second.data());
    EXPECT_EQ(first.size(), second.size());
  }
}

TEST(RuntimeEmbed, ContentTypes) {
  for (const Embedded& e : kEmbedded) EXPECT_EQ(e.content_type, e.expected_type) << e.file;
}

TEST(RuntimeEmbed, StylesheetIsAsciiText) {
  // Served as UTF-8 text and read by every browser alike: no byte outside printable ASCII.
  const std::string_view css = qovi_ui::runtime::qovi_css();
  // The cast matters where char is signed: bytes from 0x80 up would otherwise be negative. Newline
  // is the one control character allowed, so a tab or carriage return fails too.
  const auto bad = std::find_if(css.begin(), css.end(), [](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return c != '\n' && (c < 0x20 || c >= 0x7f);
  });
  // The message is evaluated only when the comparison fails, so bad is dereferenced only when it
  // points at a real byte.
  EXPECT_EQ(bad, css.end()) << "byte " << (bad - css.begin()) << " is " << int(static_cast<unsigned char>(*bad));
}

}  // namespace
