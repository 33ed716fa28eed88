// Home page input whose page comes out at an exact size, for the tests of the page bound:
// one listing whose title is quotation marks (six bytes each where written) on thousands
// of cards, and a rail title of plain letters to make up the last bytes. The sizes are
// measured, not assumed: `size_of(props)` gives the page's size in bytes, from the page
// written or from the refusal that counted it.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace qovi_demo::playground::testing {

// The home input: `quotes` quotation marks as the title of its one listing, shown on
// `cards` cards of one rail whose title is `pad` letters.
inline std::string home_props(std::size_t quotes, std::size_t cards, std::size_t pad) {
  std::string title;
  for (std::size_t i = 0; i < quotes; ++i) title += "\\\"";  // \" in JSON
  std::string indexes = "0";
  for (std::size_t i = 1; i < cards; ++i) indexes += ",0";
  return R"({"listings":[{"title":")" + title +
         R"(","location":"x","price_per_night":1,"rating":"5","property_type":"y","image":"/i.jpg"}],)"
         R"("homes_sections":[{"title":")" +
         std::string(pad, 'a') + R"(","subtitle":"","listing_indexes":[)" + indexes +
         R"(]}],"experiences_sections":[],"services_sections":[]})";
}

// The size a refusal names ("page too large: 16777217 bytes of HTML, ..."), anywhere in
// `text` (a message, or an error body holding it).
inline std::optional<std::size_t> size_in_refusal(std::string_view text) {
  constexpr std::string_view kLead = "page too large: ";
  const std::size_t at = text.find(kLead);
  if (at == std::string_view::npos) return std::nullopt;
  return std::strtoull(std::string(text.substr(at + kLead.size(), 24)).c_str(), nullptr, 10);
}

// Home input whose page is `target` bytes, or nothing when the sizes do not allow it.
template <class SizeOf>
std::optional<std::string> home_props_of_size(std::size_t target, SizeOf size_of) {
  constexpr std::size_t kCards = 5000;
  const std::size_t base = size_of(home_props(0, kCards, 0));
  const std::size_t per_quote = size_of(home_props(1, kCards, 0)) - base;
  const std::size_t per_letter = size_of(home_props(0, kCards, 1)) - base;
  if (base > target || per_quote == 0 || per_letter != 1) return std::nullopt;
  const std::size_t quotes = (target - base) / per_quote;
  return home_props(quotes, kCards, target - base - quotes * per_quote);
}

}  // namespace qovi_demo::playground::testing
