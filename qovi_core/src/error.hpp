// The single write error and the status every render returns.
#pragma once

#include <cstdint>
#include <string_view>

namespace qovi_core {

enum class WriteError : std::uint8_t { OutOfCapacity };

constexpr std::string_view display(WriteError) noexcept { return "buffer out of capacity"; }
constexpr std::string_view debug_name(WriteError) noexcept { return "OutOfCapacity"; }

// Success, or the WriteError a writer (or a child render) reported.
class [[nodiscard]] RenderResult {
 public:
  constexpr RenderResult() noexcept = default;
  constexpr RenderResult(WriteError e) noexcept : failed_(true), error_(e) {}  // NOLINT: implicit by design

  static constexpr RenderResult success() noexcept { return {}; }

  constexpr bool ok() const noexcept { return !failed_; }
  constexpr explicit operator bool() const noexcept { return ok(); }
  constexpr WriteError error() const noexcept { return error_; }

  friend constexpr bool operator==(RenderResult a, RenderResult b) noexcept {
    return a.failed_ == b.failed_ && (!a.failed_ || a.error_ == b.error_);
  }

 private:
  bool failed_ = false;
  WriteError error_ = WriteError::OutOfCapacity;
};

}  // namespace qovi_core

// Renders a child and returns its error from the enclosing render unchanged.
#define QOVI_TRY(expr) \
  do { \
    if (::qovi_core::RenderResult qovi_try_r_ = (expr); !qovi_try_r_.ok()) return qovi_try_r_; \
  } while (0)
