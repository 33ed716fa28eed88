// The browser hydration runtime (qovi.js, assembled at build time from qovi_ui/runtime/ and
// the components' scripts), embedded into the program so that a server answers it from
// memory, byte for byte as assembled.
#pragma once

#include <string_view>

namespace qovi_ui::runtime {

// The content type the script is served with.
inline constexpr std::string_view kQoviJsContentType = "application/javascript; charset=utf-8";

// The whole script text (UTF-8). The bytes live in read-only data for the program's life.
std::string_view qovi_js() noexcept;

}  // namespace qovi_ui::runtime
