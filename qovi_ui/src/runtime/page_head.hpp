// What a page needs for the components to look and behave as in the catalog. The components
// take their looks from utility classes ("rounded-xl border bg-card ..."), which the CSS
// framework's browser script writes as it finds them in the page; the theme block maps those
// utilities onto the component stylesheet's tokens; the stylesheet adds the tokens and the
// state-driven looks; the runtime script binds the behaviour to the data-* hooks.
//
//   cx.chunk(R"(<!DOCTYPE html><html lang="en"><head><meta charset="UTF-8"><title>Demo</title>)");
//   qovi_ui::page_head::write_head(cx);     // framework script, theme block, stylesheet
//   cx.chunk(R"(</head><body class="bg-background text-foreground">)");
//   ...components...
//   qovi_ui::page_head::write_runtime(cx);  // the runtime, after the markup it serves
//   cx.chunk("</body></html>");
//
// The framework's script comes from a public CDN, so the page needs the network once. A
// server that answers the stylesheet and the runtime at routes of its own (the catalog's
// "/qovi.css" and "/qovi.js") writes `kFrameworkScript` and `kThemeStyle` and links those
// routes instead of writing the texts into every page.
#pragma once

#include <string_view>

#include "qovi_core/src/shared/cdn.hpp"
#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/runtime/qovi_css.hpp"
#include "qovi_ui/src/runtime/qovi_js.hpp"

namespace qovi_ui::page_head {

// The CSS framework's browser script (its major version 4), which writes the utilities.
inline constexpr std::string_view kFrameworkScript =
    qovi_core::shared::joined<R"(<script src=")", qovi_core::shared::piece<qovi_core::shared::cdn::kNpmHost>,
                              R"(/npm/@tailwindcss/browser@4"></script>)">;

// The theme block the framework's script reads from the head: each colour and radius utility
// ("bg-background", "border-border", "rounded-md" ...) refers to a custom property of the
// component stylesheet, so the utilities follow its light and dark themes; "dark:" utilities
// apply under the root's class "dark". The framework draws a bare `border` in the text
// colour; the base rule gives every border the theme's border colour instead, below any
// colour utility.
inline constexpr std::string_view kThemeStyle = R"(<style type="text/tailwindcss">
        @custom-variant dark (&:where(.dark, .dark *));
        @theme inline {
            --color-background: var(--background);
            --color-foreground: var(--foreground);
            --color-primary: var(--primary);
            --color-primary-foreground: var(--primary-foreground);
            --color-secondary: var(--secondary);
            --color-secondary-foreground: var(--secondary-foreground);
            --color-destructive: var(--destructive);
            --color-destructive-foreground: var(--destructive-foreground);
            --color-muted: var(--muted);
            --color-muted-foreground: var(--muted-foreground);
            --color-accent: var(--accent);
            --color-accent-foreground: var(--accent-foreground);
            --color-card: var(--card);
            --color-card-foreground: var(--card-foreground);
            --color-popover: var(--popover);
            --color-popover-foreground: var(--popover-foreground);
            --color-border: var(--border);
            --color-input: var(--input);
            --color-ring: var(--ring);
            --radius-lg: var(--radius);
            --radius-md: calc(var(--radius) - 2px);
            --radius-sm: calc(var(--radius) - 4px);
        }
        @layer base {
            *, ::after, ::before, ::backdrop, ::file-selector-button {
                border-color: var(--border);
            }
        }
    </style>)";

// The head's assets: the framework's script, the theme block and the component stylesheet
// written in a style element. The stylesheet is this library's own text and holds no
// closing style tag, so it is written as it is.
template <class W>
void write_head(qovi_core::web::WebContext<W>& cx) {
  cx.chunk(kFrameworkScript);
  cx.chunk(kThemeStyle);
  cx.chunk("<style>");
  cx.chunk(runtime::qovi_css());
  cx.chunk("</style>");
}

// The runtime in a script element, best written at the end of the body. The script is this
// library's own text and holds no closing script tag, so it is written as it is.
template <class W>
void write_runtime(qovi_core::web::WebContext<W>& cx) {
  cx.chunk("<script>");
  cx.chunk(runtime::qovi_js());
  cx.chunk("</script>");
}

}  // namespace qovi_ui::page_head
