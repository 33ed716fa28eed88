/*
 * Turns an error value into display text: the message with its position, and the member path as
 * steps joined by dots.
 */
#include "qovi_demo/src/json_types/error.hpp"

namespace qovi_demo::json_types {

std::string Error::to_string() const {
  std::string out = message;
  out += " at line ";
  out += std::to_string(line);
  out += " column ";
  out += std::to_string(column);
  return out;
}

std::string Error::path_string() const {
  std::string out;
  for (const PathSegment& seg : path) {
    if (!out.empty()) out.push_back('.');
    // An index prints as a bare number, so index 0 and a key "0" look alike.
    if (seg.is_index) {
      out += std::to_string(seg.index);
    } else {
      out += seg.key;
    }
  }
  return out;
}

}  // namespace qovi_demo::json_types
