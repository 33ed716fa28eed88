// The page head a program writes around the components: the framework's script, the theme
// block, and the stylesheet and runtime written into the page whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_ui/src/runtime/page_head.hpp"
#include "qovi_ui/src/runtime/qovi_css.hpp"
#include "qovi_ui/src/runtime/qovi_js.hpp"

namespace {

using qovi_test::html;
namespace page_head = qovi_ui::page_head;

// The two writing calls as renders, for `html`.
struct Head {
  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    page_head::write_head(cx);
    return {};
  }
};
struct Runtime {
  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    page_head::write_runtime(cx);
    return {};
  }
};

TEST(PageHead, FrameworkScriptIsTheCatalogsTag) {
  EXPECT_EQ(page_head::kFrameworkScript,
            R"(<script src="https://cdn.jsdelivr.net/npm/@tailwindcss/browser@4"></script>)");
}

// Every colour and radius the components' utilities name, each the custom property of the
// component stylesheet; "dark:" under the root's class; bare borders in the border colour.
TEST(PageHead, ThemeMapsTheStylesheetsProperties) {
  std::string expected = R"(<style type="text/tailwindcss">
        @custom-variant dark (&:where(.dark, .dark *));
        @theme inline {
)";
  for (std::string_view colour : {"background", "foreground"})
    expected += "            --color-" + std::string(colour) + ": var(--" + std::string(colour) + ");\n";
  for (std::string_view colour : {"primary", "secondary", "destructive", "muted", "accent", "card", "popover"}) {
    const std::string c(colour);
    expected += "            --color-" + c + ": var(--" + c + ");\n";
    expected += "            --color-" + c + "-foreground: var(--" + c + "-foreground);\n";
  }
  for (std::string_view colour : {"border", "input", "ring"})
    expected += "            --color-" + std::string(colour) + ": var(--" + std::string(colour) + ");\n";
  expected += R"(            --radius-lg: var(--radius);
            --radius-md: calc(var(--radius) - 2px);
            --radius-sm: calc(var(--radius) - 4px);
        }
        @layer base {
            *, ::after, ::before, ::backdrop, ::file-selector-button {
                border-color: var(--border);
            }
        }
    </style>)";
  EXPECT_EQ(page_head::kThemeStyle, expected);
}

TEST(PageHead, WritesTheAssetsInOrderAndTheTextsWhole) {
  const std::string css(qovi_ui::runtime::qovi_css());
  const std::string js(qovi_ui::runtime::qovi_js());
  EXPECT_EQ(html(Head{}), std::string(page_head::kFrameworkScript) + std::string(page_head::kThemeStyle) + "<style>" +
                              css + "</style>");
  EXPECT_EQ(html(Runtime{}), "<script>" + js + "</script>");
}

// The texts are written into the page unescaped (escaping would break the script), so
// neither may end its element early nor open a comment the parser would read across it.
TEST(PageHead, EmbeddedTextsCannotLeaveTheirElement) {
  const auto lower = [](std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
  };
  const std::string css = lower(qovi_ui::runtime::qovi_css());
  const std::string js = lower(qovi_ui::runtime::qovi_js());
  ASSERT_FALSE(css.empty());
  ASSERT_FALSE(js.empty());
  EXPECT_EQ(css.find("</style"), std::string::npos);
  EXPECT_EQ(js.find("</script"), std::string::npos);
  EXPECT_EQ(js.find("<!--"), std::string::npos);
  EXPECT_EQ(js.find("<script"), std::string::npos);
}

}  // namespace
