// Encoders that turn nodes into bytes for the mobile client: JSON (compact or pretty) and
// a binary form that is not defined yet and refuses every node.
#pragma once

#include <cstdint>
#include <memory>

#include "qovi_ui/src/mobile/components.hpp"
#include "qovi_ui/src/mobile/encoding_error.hpp"
#include "qovi_ui/src/mobile/expected.hpp"

namespace qovi_ui::mobile::encode {

using components::MobileComponent;

// Owned through a heap object; one user at a time.
class MobileEncoder {
 public:
  virtual ~MobileEncoder() = default;
  // Appends the node's encoding to the bytes gathered so far.
  virtual Expected<void, EncodingError> encode(const MobileComponent& node) = 0;
  // Consumes the encoder and hands over the bytes it gathered.
  virtual Bytes finish() && = 0;
};

class JsonEncoder final : public MobileEncoder {
 public:
  explicit JsonEncoder(bool pretty = false) : pretty(pretty) {}

  // Appends the node's JSON text with no separator, so several nodes stand one after the other.
  // A tree nested deeper than the reader accepts is refused ("recursion limit exceeded")
  // and leaves the bytes gathered so far as they were.
  Expected<void, EncodingError> encode(const MobileComponent& node) override;
  Bytes finish() && override { return std::move(buffer); }

  Bytes buffer;
  bool pretty = false;
};

class BinaryEncoder final : public MobileEncoder {
 public:
  static constexpr std::size_t kInitialCapacity = 1024;

  BinaryEncoder() { buffer.reserve(kInitialCapacity); }

  // Always fails: the binary format does not exist yet. The buffer stays empty.
  Expected<void, EncodingError> encode(const MobileComponent& node) override;
  Bytes finish() && override { return std::move(buffer); }

  Bytes buffer;
};

enum class EncodingFormat : std::uint8_t { Json, Binary };

// A new encoder for the format: a compact JSON encoder or a binary one.
std::unique_ptr<MobileEncoder> encoder(EncodingFormat format);

}  // namespace qovi_ui::mobile::encode
