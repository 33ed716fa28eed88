// VML shapes for Outlook's Word engine, which ignores most CSS: a rounded button and a
// tiled background image. Texts are inserted as they stand: callers pass safe values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "qovi_ui/src/email/outlook/conditional.hpp"

namespace qovi_ui::email::outlook::vml {

// A rounded-rectangle link button inside an Outlook-only comment. The fill colour is also
// the stroke colour; the label font is fixed (sans-serif, 16px, bold).
inline std::string vml_button(std::string_view href, std::string_view fill_color, std::string_view text_color,
                              std::uint16_t width, std::uint16_t height, std::string_view text, std::uint8_t arcsize) {
  return conditional::mso_conditional(detail::joined(
      {"\n<v:roundrect xmlns:v=\"urn:schemas-microsoft-com:vml\" xmlns:w=\"urn:schemas-microsoft-com:office:word\" href=\"",
       href,
       // The style names height before width.
       "\" style=\"height:", std::to_string(height), "px;v-text-anchor:middle;width:", std::to_string(width),
       "px;\" arcsize=\"", std::to_string(arcsize), "%\" strokecolor=\"", fill_color, "\" fillcolor=\"", fill_color,
       "\">\n<w:anchorlock/>\n<center style=\"color:", text_color,
       ";font-family:sans-serif;font-size:16px;font-weight:bold;\">", text, "</center>\n</v:roundrect>\n"}));
}

// `content` inside the text box of a rectangle filled with a tiled image; other clients
// see only `content`, between two line feeds.
inline std::string vml_background(std::string_view image_url, std::uint16_t width, std::uint16_t height,
                                  std::string_view content) {
  return detail::joined(
      {conditional::mso_conditional(detail::joined(
           {"\n<v:rect xmlns:v=\"urn:schemas-microsoft-com:vml\" fill=\"true\" stroke=\"false\" style=\"width:",
            std::to_string(width), "px;height:", std::to_string(height), "px;\">\n<v:fill type=\"tile\" src=\"",
            image_url, "\" />\n<v:textbox inset=\"0,0,0,0\">\n"})),
       "\n", content, "\n", conditional::mso_conditional("\n</v:textbox>\n</v:rect>\n")});
}

}  // namespace qovi_ui::email::outlook::vml
