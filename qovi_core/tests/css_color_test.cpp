/*
 * Tests a yes-or-no check on whether a string is a CSS colour. One list holds values it must
 * accept, the other values it must refuse, and each failure prints the value concerned. The check
 * looks at the whole string, so a valid colour with anything before or after it does not pass.
 */
#include "qovi_core/src/shared/css_color.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using qovi_core::shared::is_css_color;

// Hex colours have 3, 4, 6 or 8 digits. Names and function names match in either case, functions
// take commas or spaces between their numbers, and a variable is accepted by the form of its name
// alone.
TEST(CssColor, AcceptsColoursOfEachForm) {
  for (std::string_view c : {"#fff",
                             "#FFFF",
                             "#3b82f6",
                             "#3B82F680",
                             "red",
                             "RebeccaPurple",
                             "lightgoldenrodyellow",
                             "transparent",
                             "currentColor",
                             "CURRENTCOLOR",
                             "rgb(59, 130, 246)",
                             "rgba(0,0,0,0.5)",
                             "rgb(1 2 3 / 50%)",
                             "RGB(100%, 0%, 0%)",
                             "hsl(217 91% 60%)",
                             "hsla(217deg, 91%, 60%, .5)",
                             "hsl(-0.5turn 10% 10%)",
                             "var(--primary)",
                             "var(--chart-1)",
                             "var(--Brand_2)"})
    EXPECT_TRUE(is_css_color(c)) << c;
}

// Near misses for each form: 2 or 5 hex digits, two or five arguments, an empty argument, a
// missing bracket, a variable without its dashes or with a fallback. A lone space or newline at
// the end is enough to refuse "red", and "inherit" is a CSS keyword but no colour.
TEST(CssColor, RefusesAnythingThatCouldAddADeclaration) {
  for (std::string_view c : {"",
                             "#",
                             "#ff",
                             "#fffff",
                             "#gggggg",
                             "#fff;",
                             " red",
                             "red ",
                             "redd",
                             "red;color:blue",
                             "red; background-image:url(x)",
                             R"(red" onclick="x)",
                             "rgb(1,2)",
                             "rgb(1,2,3,4,5)",
                             "rgb(1,2,3",
                             "rgb(1,2,3);x:y",
                             "rgb(a,b,c)",
                             "rgb(1,,2,3)",
                             "rgb(1,2,3,)",
                             "rgb(calc(1),2,3)",
                             "cmyk(1,2,3)",
                             "url(x)",
                             "expression(alert(1))",
                             "var(--x);color:red",
                             "var(primary)",
                             "var(--)",
                             "var(--a b)",
                             "var(--a, red)",
                             "inherit",
                             "<script>\"'&",
                             "red\n"})
    EXPECT_FALSE(is_css_color(c)) << c;
}

}  // namespace
