// Why a node could not be encoded: the kind of encoder that failed and its message.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qovi_ui::mobile::encode {

using Bytes = std::vector<std::uint8_t>;  // a growable byte vector the caller owns

enum class EncodingErrorKind : std::uint8_t { Json, Binary, Other };

struct EncodingError {
  EncodingErrorKind kind = EncodingErrorKind::Other;
  std::string message;

  // The message behind a prefix that names the kind ("JSON encoding error: ...").
  std::string display() const {
    std::string_view prefix = "Encoding error: ";
    if (kind == EncodingErrorKind::Json) prefix = "JSON encoding error: ";
    if (kind == EncodingErrorKind::Binary) prefix = "Binary encoding error: ";
    std::string out(prefix);
    out += message;
    return out;
  }

  bool operator==(const EncodingError&) const = default;
};

}  // namespace qovi_ui::mobile::encode
