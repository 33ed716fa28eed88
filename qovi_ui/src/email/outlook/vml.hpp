// VML shapes for Outlook's Word engine, which ignores most CSS: a rounded button and a
// tiled background image. Texts are inserted as they stand: callers pass safe values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qovi_ui::email::outlook::vml {

// A rounded-rectangle link button inside an Outlook-only comment. The fill colour is also
// the stroke colour; the label font is fixed (sans-serif, 16px, bold).
inline std::string vml_button(std::string_view href, std::string_view fill_color, std::string_view text_color,
                              std::uint16_t width, std::uint16_t height, std::string_view text, std::uint8_t arcsize) {
  std::string out;
  out.reserve(420 + href.size() + 2 * fill_color.size() + text_color.size() + text.size());
  out +=
      "<!--[if mso]>\n<v:roundrect xmlns:v=\"urn:schemas-microsoft-com:vml\" "
      "xmlns:w=\"urn:schemas-microsoft-com:office:word\" href=\"";
  out += href;
  // The style names height before width.
  out += "\" style=\"height:";
  out += std::to_string(height);
  out += "px;v-text-anchor:middle;width:";
  out += std::to_string(width);
  out += "px;\" arcsize=\"";
  out += std::to_string(arcsize);
  out += "%\" strokecolor=\"";
  out += fill_color;
  out += "\" fillcolor=\"";
  out += fill_color;
  out += "\">\n<w:anchorlock/>\n<center style=\"color:";
  out += text_color;
  out += ";font-family:sans-serif;font-size:16px;font-weight:bold;\">";
  out += text;
  out += "</center>\n</v:roundrect>\n<![endif]-->";
  return out;
}

// `content` inside the text box of a rectangle filled with a tiled image; other clients
// see only `content`, between two line feeds.
inline std::string vml_background(std::string_view image_url, std::uint16_t width, std::uint16_t height,
                                  std::string_view content) {
  std::string out;
  out.reserve(260 + image_url.size() + content.size());
  out +=
      "<!--[if mso]>\n<v:rect xmlns:v=\"urn:schemas-microsoft-com:vml\" fill=\"true\" stroke=\"false\" "
      "style=\"width:";
  out += std::to_string(width);
  out += "px;height:";
  out += std::to_string(height);
  out += "px;\">\n<v:fill type=\"tile\" src=\"";
  out += image_url;
  out += "\" />\n<v:textbox inset=\"0,0,0,0\">\n<![endif]-->\n";
  out += content;
  out += "\n<!--[if mso]>\n</v:textbox>\n</v:rect>\n<![endif]-->";
  return out;
}

}  // namespace qovi_ui::email::outlook::vml
