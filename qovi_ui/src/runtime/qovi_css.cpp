#include "qovi_ui/src/runtime/qovi_css.hpp"

#include <cstddef>

namespace qovi_ui::runtime {

namespace detail {
// Defined in the source generated from qovi.css (cmake/embed_bytes.cmake).
extern const unsigned char kQoviCss[];
extern const std::size_t kQoviCssSize;
}  // namespace detail

std::string_view qovi_css() noexcept {
  return {reinterpret_cast<const char*>(detail::kQoviCss), detail::kQoviCssSize};
}

}  // namespace qovi_ui::runtime
