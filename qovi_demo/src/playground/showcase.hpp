// Answers made by the program itself: the five showcase pages rendered in process from
// their built-in data, the playground page, the showcase index page, the favicon, the
// hydration runtime and the component stylesheet.
#pragma once

#include <string_view>

#include "qovi_demo/src/playground/http.hpp"

namespace qovi_demo::playground {

Response showcase_airbnb_home();
Response showcase_airbnb_search();
Response showcase_airbnb_listing();
Response showcase_nike_catalog();
Response showcase_nike_pdp();

// The playground page, the same fixed document at "/", "/playground" and below.
Response index();
Response showcase_index();
Response serve_favicon();
Response serve_qovi_js();
Response serve_qovi_css();

// The embedded documents, byte for byte.
std::string_view playground_document() noexcept;
std::string_view showcase_index_document() noexcept;
std::string_view favicon_bytes() noexcept;

}  // namespace qovi_demo::playground
