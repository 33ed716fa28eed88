#include "qovi_ui/src/runtime/qovi_js.hpp"

#include <cstddef>

namespace qovi_ui::runtime {

namespace detail {
// Defined in the source generated from qovi.js (cmake/embed_bytes.cmake).
extern const unsigned char kQoviJs[];
extern const std::size_t kQoviJsSize;
}  // namespace detail

std::string_view qovi_js() noexcept {
  return {reinterpret_cast<const char*>(detail::kQoviJs), detail::kQoviJsSize};
}

}  // namespace qovi_ui::runtime
