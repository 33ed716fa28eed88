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

namespace field = qovi_ui::field;
namespace input = qovi_ui::input;
namespace input_recipe = qovi_ui::input::recipe;
namespace input_otp = qovi_ui::input_otp;
namespace label = qovi_ui::label;
namespace radio_group = qovi_ui::radio_group;
namespace select = qovi_ui::select;
namespace select_recipe = qovi_ui::select::recipe;
namespace textarea = qovi_ui::textarea;
namespace texts = form_class_texts;

struct ClassText {
  const char* what;
  std::string_view component;  // what the component writes
  std::string_view documented;
  std::size_t bytes;
};

const ClassText kClassTexts[] = {
    {"input base", input::kBaseClass, texts::kInputBase, 534},
    {"label base", label::kBaseClass, texts::kLabelBase, 227},
    {"textarea base", textarea::kBaseClass, texts::kTextareaBase, 489},
    {"select base", select::kBaseClass, texts::kSelectBase, 923},
    {"size Sm", input_recipe::kSizes[0].classes, texts::kSizeSm, 25},
    {"size Default", input_recipe::kSizes[1].classes, texts::kSizeDefault, 13},
    {"size Lg", input_recipe::kSizes[2].classes, texts::kSizeLg, 24},
    {"select size Sm", select_recipe::kSizes[0].classes, texts::kSizeSm, 25},
    {"select size Default", select_recipe::kSizes[1].classes, texts::kSizeDefault, 13},
    {"select size Lg", select_recipe::kSizes[2].classes, texts::kSizeLg, 24},
    {"textarea size 0", textarea::kSizes[0].classes, texts::kTextareaSm, 30},
    {"textarea size 1", textarea::kSizes[1].classes, texts::kTextareaDefault, 18},
    {"textarea size 2", textarea::kSizes[2].classes, texts::kTextareaLg, 28},
    {"radio group Vertical", radio_group::kOrientations[0].classes, texts::kRadioGroupVertical, 10},
    {"radio group Horizontal", radio_group::kOrientations[1].classes, texts::kRadioGroupHorizontal, 42},
    {"radio item base", radio_group::kItemBaseClass, texts::kRadioItemBase, 424},
    {"radio item size 0", radio_group::kItemSizes[0].classes, texts::kRadioItemSm, 8},
    {"radio item size 1", radio_group::kItemSizes[1].classes, texts::kRadioItemDefault, 6},
    {"radio item size 2", radio_group::kItemSizes[2].classes, texts::kRadioItemLg, 6},
    {"otp root", input_otp::kRootClass, texts::kOtpRoot, 32},
    {"otp group", input_otp::kGroupClass, texts::kOtpGroup, 17},
    {"otp slot base", input_otp::kSlotBaseClass, texts::kOtpSlotBase, 304},
    {"otp separator", input_otp::kSeparatorClass, texts::kOtpSeparator, 21},
    {"otp slot size Sm", input_otp::kSizes[0].classes, texts::kOtpSlotSm, 15},
    {"otp slot size Default", input_otp::kSizes[1].classes, texts::kOtpSlotDefault, 19},
    {"otp slot size Lg", input_otp::kSizes[2].classes, texts::kOtpSlotLg, 17},
    {"field Vertical", field::kOrientations[0].classes, texts::kFieldVertical, 92},
    {"field Horizontal", field::kOrientations[1].classes, texts::kFieldHorizontal, 153},
    {"FieldGroup", field::kFieldGroupClass, texts::kFieldGroup, 105},
    {"FieldSet", field::kFieldSetClass, texts::kFieldSet, 55},
    {"FieldLegend", field::kFieldLegendClass, texts::kFieldLegend, 37},
    {"FieldContent", field::kFieldContentClass, texts::kFieldContent, 60},
    {"FieldTitle", field::kFieldTitleClass, texts::kFieldTitle, 92},
    {"FieldDescription", field::kFieldDescriptionClass, texts::kFieldDescription, 127},
    {"FieldError", field::kFieldErrorClass, texts::kFieldError, 79},
    {"FieldLabel", field::kFieldLabelClass, texts::kFieldLabel, 279},
    {"FieldSeparator", field::kFieldSeparatorClass, texts::kFieldSeparator, 28},
};

TEST(FormClassTexts, EveryClassIsTheDocumentedTextOfItsLength) {
  for (const ClassText& c : kClassTexts) {
    EXPECT_EQ(c.component, c.documented) << c.what;
    EXPECT_EQ(c.documented.size(), c.bytes) << c.what;
  }
}

}  // namespace
