// Conditional comments that show content only to Outlook's Word engine, or to every
// client but that engine. Content is inserted as it stands: callers pass safe markup.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace qovi_ui::email::outlook::detail {

// The texts one after the other.
inline std::string joined(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (std::string_view part : parts) size += part.size();
  std::string out;
  out.reserve(size);
  for (std::string_view part : parts) out += part;
  return out;
}

}  // namespace qovi_ui::email::outlook::detail

namespace qovi_ui::email::outlook::conditional {

inline std::string mso_conditional(std::string_view content) {
  return detail::joined({"<!--[if mso]>", content, "<![endif]-->"});
}

inline std::string mso_not_conditional(std::string_view content) {
  return detail::joined({"<!--[if !mso]><!-->", content, "<!--<![endif]-->"});
}

}  // namespace qovi_ui::email::outlook::conditional
