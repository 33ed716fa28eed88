/*
 * Builds the 200 answers for content that is part of the program itself. Each of the five showcase
 * pages calls its renderer and moves the finished buffer into the response, while the other
 * answers wrap bytes that already exist as constant bodies. The embedded documents are known only
 * by a start and an end symbol, and the view functions turn each pair into a pointer and a length.
 */
#include "qovi_demo/src/playground/showcase.hpp"

#include "qovi_showcase/src/airbnb/home/home.hpp"
#include "qovi_showcase/src/airbnb/listing/listing.hpp"
#include "qovi_showcase/src/airbnb/search/search.hpp"
#include "qovi_showcase/src/nike/catalog/catalog.hpp"
#include "qovi_showcase/src/nike/product/product.hpp"
#include "qovi_ui/src/runtime/qovi_css.hpp"
#include "qovi_ui/src/runtime/qovi_js.hpp"

// The embedded documents, linked in from their files (see CMakeLists.txt).
extern "C" const char qovi_showcase_index_start[];
// Declared as an array so that the name gives the symbol's address; declared as a pointer, it
// would read document bytes as an address.
extern "C" const char qovi_showcase_index_end[];
extern "C" const char qovi_favicon_start[];
extern "C" const char qovi_favicon_end[];
extern "C" const char qovi_playground_page_start[];
extern "C" const char qovi_playground_page_end[];

namespace qovi_demo::playground {
namespace showcase = qovi_showcase;

namespace {
// A rendered page becomes the body as it is: no copy on the way out.
Response page(qovi_core::shared::ByteBuf html) { return respond(200, kTextHtml, std::move(html)); }
}  // namespace

Response showcase_airbnb_home() { return page(showcase::airbnb::home::render()); }
Response showcase_airbnb_search() { return page(showcase::airbnb::search::render()); }
Response showcase_airbnb_listing() { return page(showcase::airbnb::listing::render()); }
Response showcase_nike_catalog() { return page(showcase::nike::catalog::render()); }
Response showcase_nike_pdp() { return page(showcase::nike::product::render()); }

// The length is the distance between the two addresses: a start at 1000 and an end at 1500 give
// 500 bytes. No terminating zero is counted on, so don't pass the data on as a C string.
std::string_view playground_document() noexcept {
  return {qovi_playground_page_start, static_cast<std::size_t>(qovi_playground_page_end - qovi_playground_page_start)};
}

std::string_view showcase_index_document() noexcept {
  return {qovi_showcase_index_start, static_cast<std::size_t>(qovi_showcase_index_end - qovi_showcase_index_start)};
}

// Icon data holds zero bytes, so a length taken with strlen would cut it short.
std::string_view favicon_bytes() noexcept {
  return {qovi_favicon_start, static_cast<std::size_t>(qovi_favicon_end - qovi_favicon_start)};
}

Response index() { return respond(200, kTextHtml, Body::constant(playground_document())); }

Response showcase_index() { return respond(200, kTextHtml, Body::constant(showcase_index_document())); }

Response serve_favicon() { return respond(200, "image/x-icon", Body::constant(favicon_bytes())); }

Response serve_qovi_js() {
  return respond(200, qovi_ui::runtime::kQoviJsContentType, Body::constant(qovi_ui::runtime::qovi_js()));
}

Response serve_qovi_css() {
  return respond(200, qovi_ui::runtime::kQoviCssContentType, Body::constant(qovi_ui::runtime::qovi_css()));
}

}  // namespace qovi_demo::playground
