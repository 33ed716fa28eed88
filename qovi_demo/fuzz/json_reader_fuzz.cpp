// libFuzzer target: every page record and the raw-value reader over arbitrary bytes.
// A read must end in a record or an error with a position inside the text, never in a
// crash, a leak, a hang on deep nesting or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "qovi_demo/src/json_types/json_types.hpp"

namespace {

using namespace qovi_demo::json_types;

void check_position(std::string_view text, const Error& e) {
  if (e.line == 0 || e.column > text.size() || e.message.empty()) std::abort();
}

// Reads `text` as T; a record that reads is well-formed JSON, so the raw reader accepts it too.
template <class T>
void read_as(std::string_view text) {
  auto result = from_json<T>(text);
  if (!result.ok()) {
    check_position(text, result.error());
    return;
  }
  auto raw = from_json<RawJson>(text);
  if (!raw.ok()) std::abort();
  std::size_t pos = 0;
  auto again = read_value<T>(text, pos);
  if (!again.ok() || !(again.value() == result.value())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  read_as<ListingDataOwned>(text);
  read_as<NikeCatalogDataOwned>(text);
  read_as<NikePdpDataOwned>(text);
  read_as<HomeDataOwned>(text);
  read_as<SearchDataOwned>(text);
  read_as<ReviewScoresOwned>(text);
  read_as<NikeProductOwned>(text);
  auto raw = from_json<RawJson>(text);
  if (!raw.ok()) check_position(text, raw.error());
  return 0;
}
