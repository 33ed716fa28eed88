// The error value of a refused JSON text: message, position and the member path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qovi_demo::json_types {

// Syntax and Eof faults are malformed text; Data faults are well-formed JSON of the wrong
// shape for the record (type, value, length, missing or repeated field). A server answers
// the first kind as a bad request and the second as an unprocessable body.
enum class ErrorCategory : std::uint8_t { Syntax, Eof, Data };

// One step of the member path: a key of an object or the index of an array element.
struct PathSegment {
  std::string key;
  std::size_t index = 0;
  bool is_index = false;

  bool operator==(const PathSegment&) const = default;
};

struct Error {
  std::string message;  // without the position
  std::size_t line = 0;
  std::size_t column = 0;
  ErrorCategory category = ErrorCategory::Syntax;
  std::vector<PathSegment> path;  // outermost member first; empty at the top level

  bool is_syntax() const noexcept { return category != ErrorCategory::Data; }

  // The message followed by " at line L column C" (the position is always known here).
  std::string to_string() const;

  // The member path joined with dots ("listings.0.title"); empty at the top level.
  std::string path_string() const;
};

}  // namespace qovi_demo::json_types
