/*
 * Implements the encoders and the node methods that call them. A node's JSON is gathered in an
 * encoder's buffer and then moved out, with failures handed back as error values; the text forms
 * add a UTF-8 check on the finished output.
 */
#include "qovi_ui/src/mobile/encode.hpp"

#include <string>

#include "qovi_ui/src/mobile/json_writer.hpp"
#include "qovi_ui/src/mobile/utf8.hpp"

namespace qovi_ui::mobile::encode {

namespace {

constexpr std::string_view kBinaryNotImplemented = "Binary encoding not yet implemented";

// Shared by the compact and pretty text forms. The encoder is local, so the text holds exactly one
// node.
Expected<std::string, EncodingError> encode_text(const MobileComponent& node, bool pretty) {
  JsonEncoder enc(pretty);
  if (auto r = enc.encode(node); !r) return unexpected(std::move(r).error());
  Bytes bytes = std::move(enc).finish();
  std::string text(bytes.begin(), bytes.end());
  // Texts of a node may hold bytes that are not UTF-8; such output is refused as text.
  if (auto bad = utf8_error(text)) return unexpected(EncodingError{EncodingErrorKind::Json, *bad});
  return text;
}

}  // namespace

// Layout follows the `pretty` flag at the time of the call. A false result from the writer is
// reported as excessive nesting.
Expected<void, EncodingError> JsonEncoder::encode(const MobileComponent& node) {
  // The reader's own words for input nested too deeply.
  if (!json::write_component(node, pretty ? json::Layout::Pretty : json::Layout::Compact, buffer))
    return unexpected(EncodingError{EncodingErrorKind::Json, "recursion limit exceeded"});
  return {};
}

// The node is not looked at, so the outcome is the same for every tree.
Expected<void, EncodingError> BinaryEncoder::encode(const MobileComponent&) {
  return unexpected(EncodingError{EncodingErrorKind::Binary, std::string(kBinaryNotImplemented)});
}

// Pretty output is not on offer here; it takes a `JsonEncoder` built directly with true.
std::unique_ptr<MobileEncoder> encoder(EncodingFormat format) {
  if (format == EncodingFormat::Binary) return std::make_unique<BinaryEncoder>();
  return std::make_unique<JsonEncoder>(false);
}

}  // namespace qovi_ui::mobile::encode

namespace qovi_ui::mobile::components {

using encode::BinaryEncoder;
using encode::JsonEncoder;

Expected<std::string, EncodingError> MobileComponent::to_json() const { return encode::encode_text(*this, false); }

Expected<std::string, EncodingError> MobileComponent::to_json_pretty() const {
  return encode::encode_text(*this, true);
}

// Unlike the text forms, this does not pass its output through `utf8_error`.
Expected<Bytes, EncodingError> MobileComponent::to_json_bytes() const {
  JsonEncoder enc(false);
  if (auto r = enc.encode(*this); !r) return unexpected(std::move(r).error());
  return std::move(enc).finish();
}

Expected<Bytes, EncodingError> MobileComponent::to_binary() const {
  BinaryEncoder enc;
  // Returns here on every call, since the binary encoder refuses every node.
  if (auto r = enc.encode(*this); !r) return unexpected(std::move(r).error());
  return std::move(enc).finish();
}

}  // namespace qovi_ui::mobile::components
