// Texts the Card page and its Markdown version share.
#pragma once

#include <string_view>

namespace qovi_catalog::pages::card::examples {

// The three stat cards: title, description, figure and the note under it.
struct Stat {
  std::string_view title, description, value, note;
};

inline constexpr Stat kStats[] = {
    {"Total Revenue", "January - June 2024", "$45,231.89", "+20.1% from last month"},
    {"Subscriptions", "Active subscribers", "+2,350", "+180.1% from last month"},
    {"Active Now", "Current online users", "+573", "+201 since last hour"},
};

// A made-up key, masked: only the prefix looks real.
inline constexpr std::string_view kMaskedKey = "sk_live_...xxxx";

}  // namespace qovi_catalog::pages::card::examples
