// Macros that turn one table line per variant into the variant's record: its members,
// its name and a visitor over its fields. The JSON writer and the debug printer walk the
// fields through that visitor, so a new variant is one new table line.
//
// A table line reads  X(Name, (Type, member), (Type, member), ...)  or, for families
// with a JSON form,   X(Name, "tag", (Type, member), ...).
// A member that would be a C++ keyword takes a trailing underscore (`class_`), which
// its printed name drops; the model's own `else_` keeps its underscore.
#pragma once

#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

// for-each over a variadic list, without a fixed limit on the number of items.
#define QOVI_IR_PARENS ()
#define QOVI_IR_EXPAND(...) QOVI_IR_EXPAND3(QOVI_IR_EXPAND3(QOVI_IR_EXPAND3(QOVI_IR_EXPAND3(__VA_ARGS__))))
#define QOVI_IR_EXPAND3(...) QOVI_IR_EXPAND2(QOVI_IR_EXPAND2(QOVI_IR_EXPAND2(QOVI_IR_EXPAND2(__VA_ARGS__))))
#define QOVI_IR_EXPAND2(...) QOVI_IR_EXPAND1(QOVI_IR_EXPAND1(QOVI_IR_EXPAND1(QOVI_IR_EXPAND1(__VA_ARGS__))))
#define QOVI_IR_EXPAND1(...) __VA_ARGS__
#define QOVI_IR_FOR_EACH(m, ...) __VA_OPT__(QOVI_IR_EXPAND(QOVI_IR_FOR_EACH_STEP(m, __VA_ARGS__)))
#define QOVI_IR_FOR_EACH_STEP(m, a, ...) m(a) __VA_OPT__(QOVI_IR_FOR_EACH_AGAIN QOVI_IR_PARENS(m, __VA_ARGS__))
#define QOVI_IR_FOR_EACH_AGAIN() QOVI_IR_FOR_EACH_STEP

// One field (Type, member): its declaration, and its visit under its printed name.
#define QOVI_IR_MEMBER(field) QOVI_IR_MEMBER_I field
#define QOVI_IR_MEMBER_I(Type, member) Type member;
#define QOVI_IR_VISIT(field) QOVI_IR_VISIT_I field
#define QOVI_IR_VISIT_I(Type, member) f(::qovi_ir::detail::printed_name(#member), member);

// The body of a record: members in order, its name, and `each_field(f)`, which calls
// f(name, value) for every field in declaration order.
#define QOVI_IR_RECORD_BODY(Name, ...) \
  QOVI_IR_FOR_EACH(QOVI_IR_MEMBER, __VA_ARGS__) \
  static constexpr std::string_view kName = #Name; \
  template <class F> \
  void each_field([[maybe_unused]] F&& f) const { \
    QOVI_IR_FOR_EACH(QOVI_IR_VISIT, __VA_ARGS__) \
  }

// A variant without a JSON tag, and one with its tag.
#define QOVI_IR_VARIANT(Name, ...) \
  struct Name { \
    QOVI_IR_RECORD_BODY(Name, __VA_ARGS__) \
  };
#define QOVI_IR_TAGGED_VARIANT(Name, Tag, ...) \
  struct Name { \
    QOVI_IR_RECORD_BODY(Name, __VA_ARGS__) \
    static constexpr std::string_view kTag = Tag; \
  };

// The rest of a family type: its std::variant over the table's records, a converting
// constructor from each record (it names the alternative it builds, sparing the variant's
// overload search over every record), and typed access to the alternative it holds. Copying,
// moving and destroying a family value are declared here and defined once, in the
// family's .cpp (QOVI_IR_OUT_OF_LINE_DEFINITIONS); inline, they would instantiate the variant's
// members over every record, and the records' under them, in each file that holds a value
// (a form control's rules), which is most of what that file costs to compile. The converting
// constructor only hands its record to a constructor defined there too
// (QOVI_IR_RECORD_CONSTRUCTOR, instantiated for each record by QOVI_IR_FROM_RECORD):
// inline, building the variant's n-th alternative instantiates n nested union constructors in
// every file that builds a tree. The one defined out of line carries no constraint, since
// compilers do not agree on how to name a constrained one (Clang 19 puts the requires-clause
// into the symbol, GCC 12 does not): a program built by either links the library built by
// the other.
#define QOVI_IR_FAMILY_BODY(Type, TABLE) \
  using Node = ::qovi_ir::detail::VariantOf<void TABLE(QOVI_IR_ALTERNATIVE)>; \
  Node node; \
  template <class V> \
  requires ::qovi_ir::detail::kIsAlternative<V, Node> Type(V v) /* NOLINT: every record is a Type */ \
      : Type(::qovi_ir::detail::FromRecord{}, std::move(v)) {} \
  QOVI_IR_OUT_OF_LINE_MEMBERS(Type) \
  template <class V> \
  bool is() const noexcept { \
    return std::holds_alternative<V>(node); \
  } \
  template <class V> \
  const V* get_if() const noexcept { \
    return std::get_if<V>(&node); \
  } \
\
 private: \
  template <class V> \
  Type(::qovi_ir::detail::FromRecord, V v); \
\
 public:

// The declarations of a family's copy, move and destruction, inside the type (also used
// by the reactive binding, a small family written by hand).
#define QOVI_IR_OUT_OF_LINE_MEMBERS(Type) \
  Type(const Type&); \
  Type(Type&&) noexcept; \
  Type& operator=(const Type&); \
  Type& operator=(Type&&) noexcept; \
  ~Type();

// Their definitions, at namespace scope in the family's .cpp.
// Moves are noexcept, as they would be inline: every record moves without throwing.
#define QOVI_IR_OUT_OF_LINE_DEFINITIONS(Type) \
  static_assert(std::is_nothrow_move_constructible_v<Type::Node> && std::is_nothrow_move_assignable_v<Type::Node>); \
  Type::Type(const Type&) = default; \
  Type::Type(Type&&) noexcept = default; \
  Type& Type::operator=(const Type&) = default; \
  Type& Type::operator=(Type&&) noexcept = default; \
  Type::~Type() = default;

// The record constructor's definition, at namespace scope in the family's .cpp.
#define QOVI_IR_RECORD_CONSTRUCTOR(Type) \
  template <class V> \
  Type::Type(::qovi_ir::detail::FromRecord, V v) : node(std::in_place_type<V>, std::move(v)) {}

// Its instance for record `Name`, at namespace scope in the family's .cpp, once per table
// line. The converting constructor is emitted beside it for programs built against headers
// that declared it out of line.
#define QOVI_IR_FROM_RECORD(Type, Name) \
  template Type::Type(::qovi_ir::detail::FromRecord, Type::Name); \
  template Type::Type(Type::Name);

// ", Name" for every line, to list the alternatives of the family's std::variant.
#define QOVI_IR_ALTERNATIVE(Name, ...) , Name

// An enumeration without payloads and the names its values print as.
#define QOVI_IR_ENUM_VALUE(v) v,
#define QOVI_IR_ENUM_NAME(v) #v,
#define QOVI_IR_ENUM(Name, ...) \
  enum class Name : unsigned char { QOVI_IR_FOR_EACH(QOVI_IR_ENUM_VALUE, __VA_ARGS__) }; \
  constexpr std::string_view debug_name(Name v) noexcept { \
    constexpr std::string_view kNames[] = {QOVI_IR_FOR_EACH(QOVI_IR_ENUM_NAME, __VA_ARGS__)}; \
    return kNames[static_cast<unsigned char>(v)]; \
  }

namespace qovi_ir::detail {

// `class_` prints as "class"; every other member prints as it is spelled.
constexpr std::string_view printed_name(std::string_view member) noexcept {
  return member == "class_" ? std::string_view("class") : member;
}

// std::variant over a list written as `void, A, B, ...` (the macros emit ", A" per line).
template <class Void, class... Ts>
struct VariantAfterVoid {
  using type = std::variant<Ts...>;
};
template <class... Ts>
using VariantOf = typename VariantAfterVoid<Ts...>::type;

// The tag of a family's constructor from one of its records.
struct FromRecord {};

template <class T, class V>
inline constexpr bool kIsAlternative = false;
template <class T, class... Ts>
inline constexpr bool kIsAlternative<T, std::variant<Ts...>> = (std::is_same_v<T, Ts> || ...);

}  // namespace qovi_ir::detail
