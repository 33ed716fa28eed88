// Conditional comments that show content only to Outlook's Word engine, or to every
// client but that engine. Content is inserted as it stands: callers pass safe markup.
#pragma once

#include <string>
#include <string_view>

namespace qovi_ui::email::outlook::conditional {

inline std::string mso_conditional(std::string_view content) {
  std::string out;
  out.reserve(content.size() + 25);
  out += "<!--[if mso]>";
  out += content;
  out += "<![endif]-->";
  return out;
}

inline std::string mso_not_conditional(std::string_view content) {
  std::string out;
  out.reserve(content.size() + 35);
  out += "<!--[if !mso]><!-->";
  out += content;
  out += "<!--<![endif]-->";
  return out;
}

}  // namespace qovi_ui::email::outlook::conditional
