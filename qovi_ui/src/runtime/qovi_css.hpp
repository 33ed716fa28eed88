// The component stylesheet (qovi_ui/runtime/qovi.css), embedded into the program at build
// time so that a server answers it from memory, byte for byte as written.
#pragma once

#include <string_view>

namespace qovi_ui::runtime {

// The content type the stylesheet is served with.
inline constexpr std::string_view kQoviCssContentType = "text/css; charset=utf-8";

// The whole stylesheet text (ASCII). The bytes live in read-only data for the program's life.
std::string_view qovi_css() noexcept;

}  // namespace qovi_ui::runtime
