// Public CDN hosts for the outside scripts that pages load. The paths after each host
// are fixed by the pages that use them; only the hosts are chosen here, in one place.
#pragma once

#include <string_view>

namespace qovi_core::shared::cdn {

// ES-module CDN: React 19 for import maps ("/react@19", ...) and the Turbo module.
inline constexpr std::string_view kEsModuleHost = "https://esm.sh";
// General npm CDN: the Tailwind CSS browser script.
inline constexpr std::string_view kNpmHost = "https://cdn.jsdelivr.net";
// Tailwind CSS play CDN: serves the browser script at its origin, with no path.
inline constexpr std::string_view kTailwindPlayHost = "https://cdn.tailwindcss.com";

}  // namespace qovi_core::shared::cdn
