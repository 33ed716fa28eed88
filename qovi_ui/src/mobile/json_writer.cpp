#include "qovi_ui/src/mobile/json_writer.hpp"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

#include "qovi_ui/src/mobile/record_fields.hpp"

namespace qovi_ui::mobile::json {

using namespace components;
using encode::Bytes;

namespace {

// Numbers of up to this many integer digits are written without an exponent.
constexpr int kMaxPlainDigits = 13;
// Numbers whose first digit stands at most this many places after the point are written plainly.
constexpr int kMaxLeadingZeros = 5;

// Writes the float into `buf` and returns the text. The digits are the shortest that read
// back to the same float (std::to_chars); only their placement is decided here.
std::string_view format_float32(float value, char (&buf)[48]) {
  char* out = buf;
  if (std::signbit(value)) *out++ = '-';
  if (value == 0.0f) {
    *out++ = '0', *out++ = '.', *out++ = '0';
    return {buf, static_cast<std::size_t>(out - buf)};
  }
  // Scientific form "d.ddde-07": the digits and the exponent of the first digit.
  char sci[32];
  const auto res = std::to_chars(sci, sci + sizeof sci, std::fabs(value), std::chars_format::scientific);
  char digits[16] = {};
  int n = 0;
  const char* p = sci;
  for (; p < res.ptr && *p != 'e'; ++p)
    if (*p != '.') digits[n++] = *p;
  // The exponent: "e+13" or "e-07".
  const bool negative_exp = p + 1 < res.ptr && p[1] == '-';
  int exp10 = 0;
  std::from_chars(p + 2, res.ptr, exp10);
  if (negative_exp) exp10 = -exp10;
  const int k = exp10 + 1;  // the decimal point stands after k digits
  const int e = k - n;      // value = digits * 10^e

  auto put_digits = [&](int from, int to) {
    for (int i = from; i < to; ++i) *out++ = digits[i];
  };
  if (e >= 0 && k <= kMaxPlainDigits) {
    put_digits(0, n);
    for (int i = 0; i < e; ++i) *out++ = '0';
    *out++ = '.', *out++ = '0';
  } else if (k >= 1 && k <= kMaxPlainDigits) {
    put_digits(0, k);
    *out++ = '.';
    put_digits(k, n);
  } else if (k <= 0 && k >= -kMaxLeadingZeros) {
    *out++ = '0', *out++ = '.';
    for (int i = 0; i < -k; ++i) *out++ = '0';
    put_digits(0, n);
  } else {
    *out++ = digits[0];
    if (n > 1) {
      *out++ = '.';
      put_digits(1, n);
    }
    *out++ = 'e';
    out = std::to_chars(out, buf + sizeof buf, k - 1).ptr;
  }
  return {buf, static_cast<std::size_t>(out - buf)};
}

class Writer {
 public:
  Writer(Layout layout, Bytes& out) : pretty_(layout == Layout::Pretty), out_(out) {}

  // False once a container would have nested deeper than kMaxDepth; nothing more is
  // then written, so the descent stops there.
  bool ok() const { return ok_; }

  void node(const MobileComponent& n) {
    if (!ok_) return;
    Container obj = open('{', '}');
    field(obj, "type", kKindNames[n.node.index()]);
    std::visit(
        [&](const auto& record) {
          for_each_field(record, [&](std::string_view key, const auto& member) {
            field(obj, key, member);
            return true;
          });
        },
        n.node);
    close(obj);
  }

 private:
  // An object or array being written: whether it has members yet, and its closing bracket.
  struct Container {
    bool empty = true;
    char closing;
  };

  Container open(char opening, char closing) {
    if (static_cast<std::size_t>(depth_) >= kMaxDepth) ok_ = false;
    put(opening);
    ++depth_;
    return Container{.empty = true, .closing = closing};
  }

  // Starts the next member: the separator, and in the pretty layout a new indented line.
  void next(Container& c) {
    if (!c.empty) put(',');
    c.empty = false;
    if (pretty_) new_line();
  }

  void close(const Container& c) {
    --depth_;
    if (pretty_ && !c.empty) new_line();
    put(c.closing);
  }

  void new_line() {
    put('\n');
    for (int i = 0; i < depth_; ++i) put("  ");
  }

  template <class T>
  void field(Container& obj, std::string_view key, const T& v) {
    next(obj);
    value(key);
    put(pretty_ ? ": " : ":");
    value(v);
  }

  // Values.
  void value(bool b) { put(b ? "true" : "false"); }
  void value(const std::string& s) { value(std::string_view(s)); }
  void value(std::string_view s);
  void value(float f) {
    if (!std::isfinite(f)) return put("null");
    char buf[48];
    put(format_float32(f, buf));
  }
  template <NamedEnum E>
  void value(E e) {
    value(enum_name(e));
  }
  template <class T>
  void value(const std::optional<T>& v) {
    if (!v) return put("null");
    value(*v);
  }
  void value(const ComponentList& children) {
    Container arr = open('[', ']');
    for (const MobileComponent& c : children) {
      next(arr);
      node(c);
    }
    close(arr);
  }
  // Navigate, ShowModal and Custom as an object with one member named after them;
  // DismissModal as a bare string.
  void value(const Action& a) {
    if (std::holds_alternative<Action::DismissModal>(a.member)) return value(std::string_view("DismissModal"));
    Container outer = open('{', '}');
    if (const auto* nav = std::get_if<Action::Navigate>(&a.member)) {
      next(outer);
      put_key("Navigate");
      Container inner = open('{', '}');
      field(inner, "route", nav->route);
      close(inner);
    } else if (const auto* modal = std::get_if<Action::ShowModal>(&a.member)) {
      next(outer);
      put_key("ShowModal");
      Container inner = open('{', '}');
      field(inner, "modal_id", modal->modal_id);
      close(inner);
    } else if (const auto* custom = std::get_if<Action::Custom>(&a.member)) {
      next(outer);
      put_key("Custom");
      Container inner = open('{', '}');
      field(inner, "handler", custom->handler);
      next(inner);
      put_key("params");
      Container params = open('[', ']');
      for (const auto& [key, val] : custom->params) {
        next(params);
        Container pair = open('[', ']');
        next(pair);
        value(key);
        next(pair);
        value(val);
        close(pair);
      }
      close(params);
      close(inner);
    }
    close(outer);
  }

  void put_key(std::string_view key) {
    value(key);
    put(pretty_ ? ": " : ":");
  }

  void put(char c) { out_.push_back(static_cast<std::uint8_t>(c)); }
  void put(std::string_view s) { out_.insert(out_.end(), s.begin(), s.end()); }

  bool pretty_;
  bool ok_ = true;
  int depth_ = 0;
  Bytes& out_;
};

// Quotation mark and backslash escaped, control characters as their short or \u00XX
// escapes; everything else (the solidus, DEL, non-ASCII bytes) copied as it stands.
void Writer::value(std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  put('"');
  std::size_t run = 0;  // start of the bytes not yet copied
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    put(s.substr(run, i - run));
    run = i + 1;
    switch (c) {
      case '"': put("\\\""); break;
      case '\\': put("\\\\"); break;
      case '\b': put("\\b"); break;
      case '\t': put("\\t"); break;
      case '\n': put("\\n"); break;
      case '\f': put("\\f"); break;
      case '\r': put("\\r"); break;
      default: {
        const char esc[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
        put(std::string_view(esc, 6));
      }
    }
  }
  put(s.substr(run));
  put('"');
}

}  // namespace

bool write_component(const MobileComponent& node, Layout layout, Bytes& out) {
  const std::size_t start = out.size();
  Writer writer(layout, out);
  writer.node(node);
  if (writer.ok()) return true;
  out.resize(start);
  return false;
}

std::string float32_text(float value) {
  char buf[48];
  return std::string(format_float32(value, buf));
}

}  // namespace qovi_ui::mobile::json
