#include "qovi_react/src/island.hpp"

#include <array>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "itoa_lut/src/itoa_lut.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/elem.hpp"
#include "qovi_core/src/shared/escape.hpp"
#include "qovi_react/src/tracker.hpp"

namespace qovi_react::island {

std::atomic<std::uint64_t> generate_id_counter{0};

std::string generate_id() {
  char digits[itoa_lut::kMaxDigitsU64];
  const std::size_t n = itoa_lut::write_u64(next_generated_number(), digits);
  return std::string(digits, n);
}

namespace {

using qovi_core::shared::ByteBuf;

constexpr std::string_view kPropsSuffix = "__props";

// "{identifier}__props", held inline when it fits and on the heap when it does not.
// The identifier is the text before the suffix.
class PropsId {
 public:
  PropsId(const std::optional<std::string>& id, std::string_view name) {
    if (id) {
      assemble(*id, {}, {});
      return;
    }
    char digits[itoa_lut::kMaxDigitsU64];
    const std::size_t n = itoa_lut::write_u64(next_generated_number(), digits);
    assemble(name, "-", {digits, n});
  }
  PropsId(const PropsId&) = delete;
  PropsId& operator=(const PropsId&) = delete;

  std::string_view props_id() const noexcept { return {data_, len_}; }
  std::string_view identifier() const noexcept { return {data_, len_ - kPropsSuffix.size()}; }

  // For an identifier another island holds: the first identifier, "-" and a generated number.
  void renumber() {
    const std::string head(data_, first_len_);
    char digits[itoa_lut::kMaxDigitsU64];
    const std::size_t n = itoa_lut::write_u64(next_generated_number(), digits);
    assemble(head, "-", {digits, n});
    first_len_ = head.size();
  }

 private:
  void assemble(std::string_view head, std::string_view sep, std::string_view number) {
    len_ = head.size() + sep.size() + number.size() + kPropsSuffix.size();
    first_len_ = len_ - kPropsSuffix.size();
    if (len_ > inline_.size()) {
      heap_.resize(len_);
      data_ = heap_.data();
    } else {
      data_ = inline_.data();
    }
    char* p = data_;
    for (std::string_view part : {head, sep, number, kPropsSuffix}) {
      if (!part.empty()) std::memcpy(p, part.data(), part.size());
      p += part.size();
    }
  }

  std::array<char, 128> inline_;
  std::string heap_;
  char* data_ = inline_.data();
  std::size_t len_ = 0;
  std::size_t first_len_ = 0;  // the identifier before any renumbering
};

// Whether the page already holds an island with this props identifier: one written into
// the same writer, or one rendered in the thread's open tracking scope. Takes the
// identifier in the scope when it is free.
bool held_by_another(const PropsId& ids, const ByteBuf& page) {
  if (!page.empty()) {
    ByteBuf attr;
    attr.extend_static(" data-props-id=\"");
    qovi_core::shared::escape_attr_value(ids.props_id(), attr);
    attr.push('"');
    if (page.view().find(attr.view()) != std::string_view::npos) return true;
  }
  return !tracker::claim_island_id(ids.identifier());
}

// Fallback HTML in an attribute: quotes, ampersands and angle brackets become entities;
// everything else, the apostrophe included, is copied.
void write_fallback_attr(std::string_view text, ByteBuf& w) {
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::string_view rep;
    switch (text[i]) {
      case '"': rep = "&quot;"; break;
      case '&': rep = "&amp;"; break;
      case '<': rep = "&lt;"; break;
      case '>': rep = "&gt;"; break;
      default: continue;
    }
    w.extend(text.data() + run, i - run);
    w.extend_static(rep);
    run = i + 1;
  }
  w.extend(text.data() + run, text.size() - run);
}

}  // namespace
}  // namespace qovi_react::island

namespace qovi_react::builder {

void Island::refuse_props(std::string_view fault) const {
  std::string message = "island ";
  message += name_;
  message += ": ";
  message += fault;
  throw std::invalid_argument(message);
}

qovi_core::RenderResult Island::render(Context& cx) && {
  using qovi_core::shared::Attr;
  using qovi_core::shared::AttrName;
  using qovi_core::shared::ByteBuf;
  using qovi_core::shared::escape_attr_value;
  Island self(std::move(*this));  // released on return, whatever the status

  tracker::record_island(self.name_);

  // Each island on a page has an identifier of its own, so that none reads another's props.
  island::PropsId ids(self.id_, self.name_);
  while (island::held_by_another(ids, cx.writer)) ids.renumber();

  // Props JSON that no "<" can turn into markup, whether serialised here or given ready-made.
  ByteBuf props;
  if (self.props_json_) {
    props.reserve(self.props_json_->size());
    js::write_script_json_text(*self.props_json_, props);
  } else {
    props.reserve(128);
    if (!js::write_script_json(self.props_, props)) {
      props.clear();
      props.extend_static("{}");
    }
  }

  ByteBuf& w = cx.writer;
  w.extend_static("<div id=\"");
  escape_attr_value(ids.identifier(), w);
  w.extend_static("\" data-island=\"");
  escape_attr_value(self.name_, w);
  w.extend_static("\" data-props-id=\"");
  escape_attr_value(ids.props_id(), w);
  w.push('"');
  if (self.turbo_permanent_) w.extend_static(" data-turbo-permanent");
  if (self.style_) {
    w.extend_static(" style=\"");
    escape_attr_value(*self.style_, w);
    w.push('"');
  }
  if (self.error_boundary_) {
    const ErrorBoundary& b = *self.error_boundary_;
    w.extend_static(" data-error-retry-count=\"");
    w.write_u32(b.retry_count);
    w.extend_static("\" data-error-retry-delay=\"");
    w.write_u32(b.retry_delay);
    w.extend_static(b.report ? "\" data-error-report=\"true\"" : "\" data-error-report=\"false\"");
    if (b.fallback) {
      w.extend_static(" data-error-fallback=\"");
      island::write_fallback_attr(*b.fallback, w);
      w.push('"');
    }
  }
  w.push('>');

  QOVI_TRY(std::move(self.children_).render(cx));

  w.extend_static("</div><script");
  const Attr script_attrs[] = {Attr::known(AttrName::type, "application/json"),
                               Attr::known(AttrName::id, ids.props_id())};
  qovi_core::shared::write_attrs(script_attrs, cx);
  w.push('>');
  {
    qovi_core::web::EscapeScope scope(cx, qovi_core::web::EscapeContext::Script);
    qovi_core::render::write_text(cx, props.view());
  }
  w.extend_static("</script>");
  return {};
}

}  // namespace qovi_react::builder
