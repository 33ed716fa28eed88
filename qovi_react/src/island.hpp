// Island identifiers and markup. The placeholder is a div carrying the island's name,
// identifier and error-handling settings, followed by a JSON script holding its props.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "qovi_react/src/builder.hpp"

namespace qovi_react::island {

// Source of generated island identifiers, shared by every name and every thread.
extern std::atomic<std::uint64_t> generate_id_counter;

// The counter's value, in decimal, incrementing it in the same atomic step.
std::string generate_id();

// The number generate_id would turn into text; for renders that write it themselves.
inline std::uint64_t next_generated_number() noexcept {
  return generate_id_counter.fetch_add(1, std::memory_order_seq_cst);
}

}  // namespace qovi_react::island
