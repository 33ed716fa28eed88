// Writes the showcase pages' built-in demo data as one JSON document, a member per page
// name, for the React comparison app: its page routes show the same data as the in-process
// pages. The document is kept in qovi_demo/hono-ssr/data/builtin-pages.json; a test checks
// that it is current.
#include <cstdio>

#include <nlohmann/json.hpp>

#include "qovi_demo/src/builtin_records.hpp"
#include "qovi_demo/src/json_types/to_json.hpp"
#include "qovi_platform/src/binary_stdio.hpp"

int main() {
  qovi_platform::use_binary_stdio();  // the page's bytes, on every system
  using namespace qovi_demo;
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  doc["home"] = json_types::to_json(builtin_records::owned_home());
  doc["search"] = json_types::to_json(builtin_records::owned_search());
  doc["listing"] = json_types::to_json(builtin_records::owned_listing());
  doc["nike-catalog"] = json_types::to_json(builtin_records::owned_catalog());
  doc["nike-pdp"] = json_types::to_json(builtin_records::owned_pdp());
  const std::string text = doc.dump(2) + "\n";
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
}
