// The skeleton: base class, user class and id.
#include <gtest/gtest.h>

#include "qovi_core/tests/support/html.hpp"
#include "qovi_ui/src/components/skeleton/skeleton.hpp"

namespace skeleton_test {

using namespace qovi_ui::skeleton;
using qovi_test::html;

// Compares whole outputs, so the order of class before id and the spacing are fixed too.
TEST(Skeleton, Whole) {
  EXPECT_EQ(html(Skeleton{}), R"(<div data-slot="skeleton" class="animate-pulse rounded-md bg-muted"></div>)");
  EXPECT_EQ(html(Skeleton{.class_ = "h-4 w-[250px]"}),
            R"(<div data-slot="skeleton" class="animate-pulse rounded-md bg-muted h-4 w-[250px]"></div>)");
  // Empty and absent differ for the id only: an empty class adds not even a space, while an empty
  // id is still written.
  EXPECT_EQ(html(Skeleton{.class_ = "", .id = ""}),
            R"(<div data-slot="skeleton" class="animate-pulse rounded-md bg-muted" id=""></div>)");
  // The quote becomes an entity, so the value cannot end the attribute early.
  EXPECT_EQ(html(Skeleton{.id = R"(a"<b)"}),
            R"(<div data-slot="skeleton" class="animate-pulse rounded-md bg-muted" id="a&quot;&lt;b"></div>)");
}

}  // namespace skeleton_test
