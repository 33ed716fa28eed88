// What the two login blocks share: the sample e-mail address and the start tag of the
// outline social sign-in buttons (plain markup, not button components).
#pragma once

#include <string_view>

namespace qovi_catalog::pages::blocks::login_parts {

// A documentation-only address (example.com is reserved for examples).
inline constexpr std::string_view kSampleEmail = "m@example.com";

// Up to the end of the class value, whose closing quote the block writes (the one-column
// block adds " w-full" first).
inline constexpr std::string_view kSocialButtonOpen =
    R"(<button type="button" data-button data-variant="outline" class="inline-flex items-center justify-center gap-2 whitespace-nowrap rounded-md text-sm font-medium h-9 px-4 py-2 border border-input bg-background shadow-sm hover:bg-accent hover:text-accent-foreground transition-colors)";

}  // namespace qovi_catalog::pages::blocks::login_parts
