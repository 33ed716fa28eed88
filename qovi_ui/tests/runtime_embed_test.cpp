// The embedded runtime is the script file, byte for byte.
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "qovi_ui/src/runtime/qovi_js.hpp"

namespace {

std::string read_file(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(RuntimeEmbed, BytesEqualTheScriptFile) {
  const std::string file = read_file(QOVI_RUNTIME_JS);
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(qovi_ui::runtime::qovi_js(), file);
}

TEST(RuntimeEmbed, SameViewOnEveryCall) {
  const auto first = qovi_ui::runtime::qovi_js();
  const auto second = qovi_ui::runtime::qovi_js();
  EXPECT_EQ(first.data(), second.data());
  EXPECT_EQ(first.size(), second.size());
}

TEST(RuntimeEmbed, ContentType) {
  EXPECT_EQ(qovi_ui::runtime::kQoviJsContentType, "application/javascript; charset=utf-8");
}

}  // namespace
