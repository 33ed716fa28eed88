/*
 * Turns JSON text into values of the mobile model in two stages. `parse` lets the nlohmann parser
 * drive DocumentBuilder, which assembles a JsonValue tree while checking depth and duplicate keys.
 * `from_value` then runs a Reader over such a tree and fills a default-constructed model value.
 * Reader is a set of `read` overloads chosen by the target's type, which reach one another through
 * `field`, `tagged` and the vector overload. In both stages a step that returns false stops the
 * work, and the message left in `error` becomes the ReadError.
 */
#include "qovi_ui/src/mobile/json_reader.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <string>
#include <variant>
#include <vector>

#include "qovi_ui/src/mobile/record_fields.hpp"

namespace qovi_ui::mobile::json {

using namespace components;
using namespace screen;

namespace {

// Builds the document from parser events, refusing nesting deeper than kMaxDepth and
// keys given twice in one object. The parser itself keeps its state on the heap.
class DocumentBuilder {
 public:
  using number_integer_t = JsonValue::number_integer_t;
  using number_unsigned_t = JsonValue::number_unsigned_t;
  using number_float_t = JsonValue::number_float_t;
  using string_t = JsonValue::string_t;
  using binary_t = JsonValue::binary_t;

  explicit DocumentBuilder(JsonValue& root) : root_(root) {}

  // `add` returns the address of the stored value and never null, so the scalar events always let
  // the parser go on. Refusals come from `binary`, `key`, `open` and `parse_error`.
  bool null() { return add(JsonValue(nullptr)) != nullptr; }
  bool boolean(bool b) { return add(JsonValue(b)) != nullptr; }
  bool number_integer(number_integer_t n) { return add(JsonValue(n)) != nullptr; }
  bool number_unsigned(number_unsigned_t n) { return add(JsonValue(n)) != nullptr; }
  bool number_float(number_float_t f, const string_t&) { return add(JsonValue(f)) != nullptr; }
  bool string(string_t& s) { return add(JsonValue(std::move(s))) != nullptr; }
  bool binary(binary_t&) { return fail("binary values are not JSON"); }
  bool start_object(std::size_t) { return open(JsonValue::object()); }
  bool start_array(std::size_t) { return open(JsonValue::array()); }
  bool key(string_t& k) {
    // The parser reports a key only inside an object, so `open_` is not empty here. The value of
    // the previous key has been placed by now, so `contains` sees every earlier key of this
    // object.
    if (open_.back()->contains(k)) return fail("duplicate key `" + k + "`");
    key_ = std::move(k);
    return true;
  }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    // Drop the library's "[json.exception.parse_error.101] " tag.
    std::string_view what = e.what();
    if (auto pos = what.find("] "); pos != std::string_view::npos) what.remove_prefix(pos + 2);
    return fail(std::string(what));
  }

  std::string error;

 private:
  bool fail(std::string message) {
    error = std::move(message);
    return false;
  }

  bool open(JsonValue container) {
    // The check comes before the container is added: with kMaxDepth at 128, the 128th nested
    // container is accepted and the 129th ends the parse.
    if (open_.size() >= kMaxDepth) return fail("recursion limit exceeded");
    JsonValue* v = add(std::move(container));
    // The pointer stays valid while it is on the stack. Values are added to the innermost
    // container only, so an array cannot grow and move its elements while one of them is still
    // open.
    open_.push_back(v);
    return true;
  }
  bool close() {
    open_.pop_back();
    return true;
  }

  // Places the value in the innermost open container (or at the root) and returns it.
  JsonValue* add(JsonValue v) {
    if (open_.empty()) {
      root_ = std::move(v);
      return &root_;
    }
    JsonValue& parent = *open_.back();
    if (parent.is_array()) {
      parent.push_back(std::move(v));
      return &parent.back();
    }
    // One `key_` is enough for all levels: the value that follows a key consumes it here, and a
    // container does so in `open` before any key of its own arrives. `key` has already refused
    // duplicates, so `emplace` does insert.
    return &parent.emplace(std::move(key_), std::move(v)).first.value();
  }

  JsonValue& root_;
  std::vector<JsonValue*> open_;  // the containers not yet closed, outermost first
  std::string key_;
};

// What a value is, for messages: `integer `3``, `string "x"`, `map`.
std::string describe(const JsonValue& v) {
  switch (v.type()) {
    case JsonValue::value_t::null: return "null";
    case JsonValue::value_t::boolean: return v.get<bool>() ? "boolean `true`" : "boolean `false`";
    case JsonValue::value_t::number_integer:
    case JsonValue::value_t::number_unsigned: return "integer `" + v.dump() + "`";
    case JsonValue::value_t::number_float: return "floating point `" + v.dump() + "`";
    case JsonValue::value_t::string: return "string " + v.dump();
    case JsonValue::value_t::array: return "sequence";
    // In a parsed document only objects get here, since the builder refuses binary values.
    default: return "map";
  }
}

// Reads values of the model, stopping at the first mismatch with its message in `error`.
// Its recursion follows the document, whose depth the builder has bounded.
class Reader {
 public:
  std::string error;

  bool fail(std::string message) {
    // The first message wins. The result is always false, so callers can write `return fail(...)`
    // or put a call after `||`.
    if (error.empty()) error = std::move(message);
    return false;
  }
  bool invalid_type(const JsonValue& v, std::string_view expected) {
    return fail("invalid type: " + describe(v) + ", expected " + std::string(expected));
  }
  template <std::size_t N>
  bool unknown_variant(std::string_view name, const std::array<std::string_view, N>& names) {
    std::string msg = "unknown variant `" + std::string(name) + "`, expected one of ";
    for (std::size_t i = 0; i < N; ++i) {
      if (i) msg += ", ";
      msg += "`" + std::string(names[i]) + "`";
    }
    return fail(std::move(msg));
  }

  // Plain values.
  bool read(const JsonValue& v, std::string& out) {
    if (!v.is_string()) return invalid_type(v, "a string");
    out = v.get_ref<const std::string&>();
    return true;
  }
  bool read(const JsonValue& v, bool& out) {
    if (!v.is_boolean()) return invalid_type(v, "a boolean");
    out = v.get<bool>();
    return true;
  }
  bool read(const JsonValue& v, float& out) {
    // Integers are accepted too, so `8` reads as 8.0f. Null is refused here; for an optional
    // field, `field` has already turned it into an empty optional.
    if (!v.is_number()) return invalid_type(v, "f32");
    out = static_cast<float>(v.get<double>());
    return true;
  }
  bool read(const JsonValue& v, std::uint8_t& out) { return read_unsigned(v, out, "u8"); }
  bool read(const JsonValue& v, std::size_t& out) { return read_unsigned(v, out, "usize"); }
  bool read(const JsonValue& v, JsonValue& out) {
    // Takes any kind of value, null included, so a required field of this type must be present but
    // may be null. The subtree is copied, so the result does not depend on the source document.
    out = v;
    return true;
  }

  template <class U>
  bool read_unsigned(const JsonValue& v, U& out, std::string_view expected) {
    // Separates a wrong type from a wrong value. For a u8, `3.0` is an invalid type, while `-1`
    // (held as signed) and `300` (above 255) are integers and end in the "invalid value" message
    // below.
    if (!v.is_number_integer()) return invalid_type(v, expected);
    if (v.is_number_unsigned() && v.get<std::uint64_t>() <= std::numeric_limits<U>::max()) {
      out = static_cast<U>(v.get<std::uint64_t>());
      return true;
    }
    return fail("invalid value: " + describe(v) + ", expected " + std::string(expected));
  }

  template <NamedEnum E>
  bool read(const JsonValue& v, E& out) {
    // A number gets the wording "variant identifier"; other non-strings are told the name of the
    // enumeration, such as "enum Color".
    if (v.is_number()) return invalid_type(v, "variant identifier");
    if (!v.is_string()) return invalid_type(v, EnumNames<E>::expected);
    const auto& name = v.get_ref<const std::string&>();
    if (auto e = enum_from_name<E>(name)) {
      out = *e;
      return true;
    }
    return unknown_variant(name, EnumNames<E>::names);
  }

  template <class T>
  bool read(const JsonValue& v, std::vector<T>& out) {
    if (!v.is_array()) return invalid_type(v, "a sequence");
    out.clear();
    out.reserve(v.size());
    for (const JsonValue& item : v) {
      // The element is created first and read in place. On a failure the vector keeps the elements
      // read so far, which does no harm because `from_value` then returns only the error.
      out.emplace_back();
      if (!read(item, out.back())) return false;
    }
    return true;
  }

  // Record fields: required ones must be present; optional ones may be absent or null.
  template <class T>
  bool field(const JsonValue& obj, std::string_view key, T& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return fail("missing field `" + std::string(key) + "`");
    return read(*it, out);
  }
  template <class T>
  bool field(const JsonValue& obj, std::string_view key, std::optional<T>& out) {
    auto it = obj.find(key);
    // An absent member and an explicit null both clear the target. This overload is more
    // specialised than the one above, so it is the one picked for std::optional fields.
    if (it == obj.end() || it->is_null()) {
      out.reset();
      return true;
    }
    return read(*it, out.emplace());
  }
  bool object(const JsonValue& v, std::string_view expected) { return v.is_object() || invalid_type(v, expected); }

  // Component records: an object with the record's fields; a divider may also be null.
  template <class R>
  requires(record_index<R>::value < std::variant_size_v<MobileComponent::Node>) bool read(const JsonValue& v, R& r) {
    // The constraint above admits only the alternatives of a node: `record_index` yields the
    // variant's size for a type it does not find, and that fails the comparison.
    if (!v.is_object()) return invalid_type(v, "struct " + std::string(kRecordKind<R>) + "Component");
    // A false from `field` stops `for_each_field`, so the fields after the first bad one are not
    // read.
    return for_each_field(r, [&](std::string_view key, auto& member) { return field(v, key, member); });
  }
  bool read(const JsonValue& v, DividerComponent&) {
    return v.is_null() || v.is_object() || invalid_type(v, "unit struct DividerComponent");
  }

  // A tagged union read from one object whose "type" member names the alternative; the
  // alternative's fields stand beside it.
  template <class Variant, std::size_t N>
  bool tagged(const JsonValue& v, std::string_view what, const std::array<std::string_view, N>& names, Variant& out) {
    if (!v.is_object()) return invalid_type(v, "internally tagged enum " + std::string(what));
    auto tag = v.find("type");
    if (tag == v.end()) return fail("missing field `type`");
    if (!tag->is_string()) return invalid_type(*tag, "variant identifier");
    const auto& name = tag->get_ref<const std::string&>();
    // The position of the name selects the variant alternative with the same index, so `names`
    // must follow the order of the alternatives. The whole object is passed on, "type" included;
    // the field lookups go by name and ignore it.
    for (std::size_t i = 0; i < N; ++i)
      if (names[i] == name) return read_alternative<Variant>(v, i, out, std::make_index_sequence<N>{});
    return unknown_variant(name, names);
  }
  template <class Variant, std::size_t... I>
  bool read_alternative(const JsonValue& v, std::size_t index, Variant& out, std::index_sequence<I...>) {
    // The fold tries the indices in turn. For index 2, I = 0 and 1 give false, then I = 2 creates
    // that alternative and reads into it. The comma makes that step true even when the read fails,
    // which ends the fold, so the outcome has to travel in `ok`.
    bool ok = false;
    (void)((I == index ? (ok = read(v, out.template emplace<I>()), true) : false) || ...);
    return ok;
  }

  // Nodes nest through their children; a document from `parse` is already bounded, but a
  // value built in code is not.
  bool read(const JsonValue& v, MobileComponent& n) {
    // Counts nodes only, not the arrays between them. The counter goes back down on success and
    // failure alike, so siblings do not add up: only a 129th node inside 128 others is refused.
    if (node_depth_ == kMaxDepth) return fail("recursion limit exceeded");
    ++node_depth_;
    const bool ok = tagged(v, "MobileComponent", kKindNames, n.node);
    --node_depth_;
    return ok;
  }

  // Actions: a bare "DismissModal", or an object whose one member names the action.
  bool read(const JsonValue& v, Action& a) {
    static constexpr std::array<std::string_view, 4> kNames{"Navigate", "ShowModal", "DismissModal", "Custom"};
    std::string_view name;
    const JsonValue* body = nullptr;
    if (v.is_string()) {
      name = v.get_ref<const std::string&>();
    } else if (v.is_object()) {
      // An object with several members would leave the choice of action open, and an empty one has
      // no first member for `begin()` to refer to.
      if (v.size() != 1)
        return fail("invalid value: map of " + std::to_string(v.size()) + " members, expected enum Action");
      name = v.begin().key();
      body = &v.begin().value();
    } else {
      return invalid_type(v, "enum Action");
    }
    if (name == "DismissModal") {
      // `{"DismissModal": null}` is accepted as well as the bare string; any other body is
      // refused.
      if (body && !body->is_null()) return invalid_type(*body, "unit variant Action::DismissModal");
      a.member = Action::DismissModal{};
      return true;
    }
    const bool known = name == "Navigate" || name == "ShowModal" || name == "Custom";
    if (!known) return unknown_variant(name, kNames);
    const std::string expected = "struct variant Action::" + std::string(name);
    // The bare string "Navigate" ends here, because the three remaining actions need an object
    // that holds their fields.
    if (!body) return fail("invalid type: unit variant, expected " + expected);
    if (!body->is_object()) return invalid_type(*body, expected);
    if (name == "Navigate") return field(*body, "route", a.member.emplace<Action::Navigate>().route);
    if (name == "ShowModal") return field(*body, "modal_id", a.member.emplace<Action::ShowModal>().modal_id);
    auto& custom = a.member.emplace<Action::Custom>();
    return field(*body, "handler", custom.handler) && field(*body, "params", custom.params);
  }
  bool read(const JsonValue& v, std::pair<std::string, std::string>& pair) {
    if (!v.is_array()) return invalid_type(v, "a tuple of size 2");
    // The length must be checked before `v[0]` and `v[1]`, as indexing a const array does no
    // bounds check.
    if (v.size() != 2) return fail("invalid length " + std::to_string(v.size()) + ", expected a tuple of size 2");
    return read(v[0], pair.first) && read(v[1], pair.second);
  }

  // Screens, sections, patches and action responses.
  bool read(const JsonValue& v, Section& s) {
    // `object` comes first so that, say, a number in place of a section is reported as a wrong
    // type and not as a missing `id`.
    return object(v, "struct Section") && field(v, "id", s.id) && field(v, "title", s.title) &&
           field(v, "subtitle", s.subtitle) && field(v, "style", s.style) && field(v, "components", s.components);
  }
  bool read(const JsonValue& v, Screen& s) {
    return object(v, "struct Screen") && field(v, "id", s.id) && field(v, "title", s.title) &&
           field(v, "sections", s.sections);
  }
  bool read(const JsonValue& v, Patch& p) {
    // Must keep the order of the alternatives in `p.member`: `tagged` reads "InsertItem", at
    // position 2, into alternative 2.
    static constexpr std::array<std::string_view, 6> kNames{"ReplaceSection", "UpdateField",   "InsertItem",
                                                            "RemoveItem",     "RemoveSection", "InsertSection"};
    return tagged(v, "Patch", kNames, p.member);
  }
  bool read(const JsonValue& v, Patch::ReplaceSection& p) {
    return object(v, "struct variant Patch::ReplaceSection") && field(v, "section_id", p.section_id) &&
           field(v, "section", p.section);
  }
  bool read(const JsonValue& v, Patch::UpdateField& p) {
    return object(v, "struct variant Patch::UpdateField") && field(v, "section_id", p.section_id) &&
           field(v, "path", p.path) && field(v, "value", p.value);
  }
  bool read(const JsonValue& v, Patch::InsertItem& p) {
    return object(v, "struct variant Patch::InsertItem") && field(v, "section_id", p.section_id) &&
           field(v, "path", p.path) && field(v, "value", p.value) && field(v, "index", p.index);
  }
  bool read(const JsonValue& v, Patch::RemoveItem& p) {
    return object(v, "struct variant Patch::RemoveItem") && field(v, "section_id", p.section_id) &&
           field(v, "path", p.path) && field(v, "index", p.index);
  }
  bool read(const JsonValue& v, Patch::RemoveSection& p) {
    return object(v, "struct variant Patch::RemoveSection") && field(v, "section_id", p.section_id);
  }
  bool read(const JsonValue& v, Patch::InsertSection& p) {
    return object(v, "struct variant Patch::InsertSection") && field(v, "section", p.section) &&
           field(v, "index", p.index);
  }
  bool read(const JsonValue& v, ActionResponse& r) {
    // Position matters here too, as it selects the alternative of `r.member`.
    static constexpr std::array<std::string_view, 5> kNames{"ReplaceScreen", "Patches", "Navigate", "Modal", "Feedback"};
    return tagged(v, "ActionResponse", kNames, r.member);
  }
  bool read(const JsonValue& v, ActionResponse::ReplaceScreen& r) {
    return object(v, "struct variant ActionResponse::ReplaceScreen") && field(v, "screen", r.screen);
  }
  bool read(const JsonValue& v, ActionResponse::Patches& r) {
    return object(v, "struct variant ActionResponse::Patches") && field(v, "patches", r.patches);
  }
  bool read(const JsonValue& v, ActionResponse::Navigate& r) {
    return object(v, "struct variant ActionResponse::Navigate") && field(v, "route", r.route);
  }
  bool read(const JsonValue& v, ActionResponse::Modal& r) {
    return object(v, "struct variant ActionResponse::Modal") && field(v, "screen", r.screen);
  }
  bool read(const JsonValue& v, ActionResponse::Feedback& r) {
    return object(v, "struct variant ActionResponse::Feedback") && field(v, "message", r.message) &&
           field(v, "level", r.level);
  }

 private:
  std::size_t node_depth_ = 0;
};

}  // namespace

Expected<JsonValue, ReadError> parse(std::string_view text) {
  JsonValue root;
  DocumentBuilder builder(root);
  // False means either malformed text or a refusal by the builder, and both leave their message in
  // `builder.error`. The partly built `root` is dropped.
  if (!JsonValue::sax_parse(text.begin(), text.end(), &builder)) return unexpected(ReadError{builder.error});
  return root;
}

template <class T>
Expected<T, ReadError> from_value(const JsonValue& value) {
  Reader reader;
  T out{};
  if (!reader.read(value, out)) return unexpected(ReadError{std::move(reader.error)});
  return out;
}

// Instantiates `from_value` for each listed type, matching the extern declarations in the header.
// A type added to QOVI_MOBILE_READABLE needs a fitting `read` overload above, or this does not
// compile.
#define QOVI_MOBILE_DEFINE_READ(T) template Expected<T, ReadError> from_value<T>(const JsonValue&);
QOVI_MOBILE_READABLE(QOVI_MOBILE_DEFINE_READ)
#undef QOVI_MOBILE_DEFINE_READ

}  // namespace qovi_ui::mobile::json
