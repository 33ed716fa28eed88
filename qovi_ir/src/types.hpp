// The model's identifiers and the enumerations that statements carry.
//
// Texts in the model are borrowed: they refer to immutable texts that outlive the model
// (in practice literals of the program that builds it). Nothing checks them.
#pragma once

#include <string_view>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_ir/src/detail/table.hpp"
#include "qovi_ir/src/json.hpp"

namespace qovi_ir::types {

using Text = std::string_view;

// A named piece of form-level state that statements set and expressions read.
struct SignalId {
  Text text;
  static constexpr std::string_view kName = "SignalId";
};
// A form field, by the `name` of its input element.
struct FieldId {
  Text text;
  static constexpr std::string_view kName = "FieldId";
};
// A local variable bound by a statement or by an array operation.
struct VarId {
  Text text;
  static constexpr std::string_view kName = "VarId";
};
// A CSS selector that picks document elements; it has no JSON form.
struct Selector {
  Text text;
  static constexpr std::string_view kName = "Selector";
};

// Signals, fields and variables are written as a bare JSON string of their text.
inline void serialize(const SignalId& id, qovi_core::shared::ByteBuf& out) { json::write_string(id.text, out); }
inline void serialize(const FieldId& id, qovi_core::shared::ByteBuf& out) { json::write_string(id.text, out); }
inline void serialize(const VarId& id, qovi_core::shared::ByteBuf& out) { json::write_string(id.text, out); }

QOVI_IR_ENUM(Method, Get, Post, Put, Patch, Delete)
QOVI_IR_ENUM(ContentType, Json, FormData, UrlEncoded, Text)
QOVI_IR_ENUM(ResponseType, Json, Text, Blob)
QOVI_IR_ENUM(ToastLevel, Info, Success, Warning, Error)

}  // namespace qovi_ir::types
