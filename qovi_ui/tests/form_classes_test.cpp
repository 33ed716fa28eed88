// Every class text of the form input components, with its length in bytes: the
// components' own constants against the documented texts.
#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

#include "qovi_ui/src/components/field/field.hpp"
#include "qovi_ui/src/components/input/input.hpp"
#include "qovi_ui/src/components/input/recipe.hpp"
#include "qovi_ui/src/components/input_otp/input_otp.hpp"
#include "qovi_ui/src/components/label/label.hpp"
#include "qovi_ui/src/components/radio_group/radio_group.hpp"
#include "qovi_ui/src/components/select/recipe.hpp"
#include "qovi_ui/src/components/select/select.hpp"
#include "qovi_ui/src/components/textarea/textarea.hpp"
#include "qovi_ui/tests/form_class_texts.hpp"

namespace {

namespace texts = form_class_texts;

// One row holds three sources for the same class text: the component's constant, the documented
// copy and a byte count. Rows are filled by position, so the two views must stay in this order;
// swapped, they would still compile and would only mislead in a failure message.
struct ClassText {
  // Streamed after each expectation, because the loop runs the same two checks for the whole table
  // and the source line alone can't tell which row failed.
  const char* what;
  std::string_view component;  // what the component writes
  std::string_view documented;
  // Typed in by hand instead of taken from the text, so it also catches a change made to both
  // texts at once.
  std::size_t bytes;
};

// The size and orientation rows pick entries by index, so they also pin the order of those arrays:
// if entry 0 and entry 2 of the input sizes changed places, both rows would fail. Input and select
// sizes are held to the same three texts, so changing one component's sizes alone fails here.
const ClassText kClassTexts[] = {
    {"input base", qovi_ui::input::kBaseClass, texts::kInputBase, 534},
    {"label base", qovi_ui::label::kBaseClass, texts::kLabelBase, 227},
    {"textarea base", qovi_ui::textarea::kBaseClass, texts::kTextareaBase, 489},
    {"select base", qovi_ui::select::kBaseClass, texts::kSelectBase, 923},
    {"size Sm", qovi_ui::input::recipe::kSizes[0].classes, texts::kSizeSm, 25},
    {"size Default", qovi_ui::input::recipe::kSizes[1].classes, texts::kSizeDefault, 13},
    {"size Lg", qovi_ui::input::recipe::kSizes[2].classes, texts::kSizeLg, 24},
    {"select size Sm", qovi_ui::select::recipe::kSizes[0].classes, texts::kSizeSm, 25},
    {"select size Default", qovi_ui::select::recipe::kSizes[1].classes, texts::kSizeDefault, 13},
    {"select size Lg", qovi_ui::select::recipe::kSizes[2].classes, texts::kSizeLg, 24},
    {"textarea size 0", qovi_ui::textarea::kSizes[0].classes, texts::kTextareaSm, 30},
    {"textarea size 1", qovi_ui::textarea::kSizes[1].classes, texts::kTextareaDefault, 18},
    {"textarea size 2", qovi_ui::textarea::kSizes[2].classes, texts::kTextareaLg, 28},
    {"radio group Vertical", qovi_ui::radio_group::kOrientations[0].classes, texts::kRadioGroupVertical, 10},
    {"radio group Horizontal", qovi_ui::radio_group::kOrientations[1].classes, texts::kRadioGroupHorizontal, 42},
    {"radio item base", qovi_ui::radio_group::kItemBaseClass, texts::kRadioItemBase, 424},
    {"radio item size 0", qovi_ui::radio_group::kItemSizes[0].classes, texts::kRadioItemSm, 8},
    {"radio item size 1", qovi_ui::radio_group::kItemSizes[1].classes, texts::kRadioItemDefault, 6},
    {"radio item size 2", qovi_ui::radio_group::kItemSizes[2].classes, texts::kRadioItemLg, 6},
    {"otp root", qovi_ui::input_otp::kRootClass, texts::kOtpRoot, 32},
    {"otp group", qovi_ui::input_otp::kGroupClass, texts::kOtpGroup, 17},
    {"otp slot base", qovi_ui::input_otp::kSlotBaseClass, texts::kOtpSlotBase, 304},
    {"otp separator", qovi_ui::input_otp::kSeparatorClass, texts::kOtpSeparator, 21},
    {"otp slot size Sm", qovi_ui::input_otp::kSizes[0].classes, texts::kOtpSlotSm, 15},
    {"otp slot size Default", qovi_ui::input_otp::kSizes[1].classes, texts::kOtpSlotDefault, 19},
    {"otp slot size Lg", qovi_ui::input_otp::kSizes[2].classes, texts::kOtpSlotLg, 17},
    {"field Vertical", qovi_ui::field::kOrientations[0].classes, texts::kFieldVertical, 92},
    {"field Horizontal", qovi_ui::field::kOrientations[1].classes, texts::kFieldHorizontal, 153},
    {"FieldGroup", qovi_ui::field::kFieldGroupClass, texts::kFieldGroup, 105},
    {"FieldSet", qovi_ui::field::kFieldSetClass, texts::kFieldSet, 55},
    {"FieldLegend", qovi_ui::field::kFieldLegendClass, texts::kFieldLegend, 37},
    {"FieldContent", qovi_ui::field::kFieldContentClass, texts::kFieldContent, 60},
    {"FieldTitle", qovi_ui::field::kFieldTitleClass, texts::kFieldTitle, 92},
    {"FieldDescription", qovi_ui::field::kFieldDescriptionClass, texts::kFieldDescription, 127},
    {"FieldError", qovi_ui::field::kFieldErrorClass, texts::kFieldError, 79},
    {"FieldLabel", qovi_ui::field::kFieldLabelClass, texts::kFieldLabel, 279},
    {"FieldSeparator", qovi_ui::field::kFieldSeparatorClass, texts::kFieldSeparator, 28},
};

TEST(FormClassTexts, EveryClassIsTheDocumentedTextOfItsLength) {
  // EXPECT rather than ASSERT keeps the loop going after a mismatch, so one run reports every row
  // that differs.
  for (const ClassText& c : kClassTexts) {
    // Both sides are string views, so this compares contents, not addresses; a single extra space
    // in a class list is enough to fail.
    EXPECT_EQ(c.component, c.documented) << c.what;
    // If "label base" gained one character in both texts, the comparison above would pass and this
    // one would fail with 228 against 227. The size counts bytes, so a non-ASCII character adds
    // more than one.
    EXPECT_EQ(c.documented.size(), c.bytes) << c.what;
  }
}

}  // namespace
