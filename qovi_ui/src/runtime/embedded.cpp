// The runtime script and the stylesheet as views of their embedded bytes.
#include <cstddef>

#include "qovi_ui/src/runtime/qovi_css.hpp"
#include "qovi_ui/src/runtime/qovi_js.hpp"

namespace qovi_ui::runtime {

namespace detail {
// Defined in the sources generated from qovi.js and qovi.css (cmake/embed_bytes.cmake).
extern const unsigned char kQoviJs[];
extern const std::size_t kQoviJsSize;
extern const unsigned char kQoviCss[];
extern const std::size_t kQoviCssSize;
}  // namespace detail

namespace {
std::string_view view(const unsigned char* bytes, std::size_t size) noexcept {
  return {reinterpret_cast<const char*>(bytes), size};
}
}  // namespace

std::string_view qovi_js() noexcept { return view(detail::kQoviJs, detail::kQoviJsSize); }

std::string_view qovi_css() noexcept { return view(detail::kQoviCss, detail::kQoviCssSize); }

}  // namespace qovi_ui::runtime
