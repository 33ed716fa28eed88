// Every component's named samples, by the component's name: the lists behind
// sample_sets.hpp, which the sample tool and the test that renders every sample into every
// writer read.
#pragma once

#include "qovi_ui/src/components/accordion/accordion_samples.hpp"
#include "qovi_ui/src/components/alert/alert_samples.hpp"
#include "qovi_ui/src/components/alert_dialog/alert_dialog_samples.hpp"
#include "qovi_ui/src/components/avatar/avatar_samples.hpp"
#include "qovi_ui/src/components/badge/badge_samples.hpp"
#include "qovi_ui/src/components/breadcrumb/breadcrumb_samples.hpp"
#include "qovi_ui/src/components/button/button_samples.hpp"
#include "qovi_ui/src/components/button_group/button_group_samples.hpp"
#include "qovi_ui/src/components/calendar/calendar_samples.hpp"
#include "qovi_ui/src/components/card/card_samples.hpp"
#include "qovi_ui/src/components/carousel/carousel_samples.hpp"
#include "qovi_ui/src/components/chart/chart_samples.hpp"
#include "qovi_ui/src/components/chat/chat_samples.hpp"
#include "qovi_ui/src/components/checkbox/checkbox_samples.hpp"
#include "qovi_ui/src/components/code_block/code_block_samples.hpp"
#include "qovi_ui/src/components/collapsible/collapsible_samples.hpp"
#include "qovi_ui/src/components/color_palette/color_palette_samples.hpp"
#include "qovi_ui/src/components/data_table/data_table_samples.hpp"
#include "qovi_ui/src/components/dialog/dialog_samples.hpp"
#include "qovi_ui/src/components/drawer/drawer_samples.hpp"
#include "qovi_ui/src/components/dropdown_menu/dropdown_menu_samples.hpp"
#include "qovi_ui/src/components/emoji_picker/emoji_picker_samples.hpp"
#include "qovi_ui/src/components/field/field_samples.hpp"
#include "qovi_ui/src/components/icon/icon_samples.hpp"
#include "qovi_ui/src/components/image/image_samples.hpp"
#include "qovi_ui/src/components/input/input_samples.hpp"
#include "qovi_ui/src/components/input_otp/input_otp_samples.hpp"
#include "qovi_ui/src/components/kbd/kbd_samples.hpp"
#include "qovi_ui/src/components/label/label_samples.hpp"
#include "qovi_ui/src/components/markdown/markdown_samples.hpp"
#include "qovi_ui/src/components/menubar/menubar_samples.hpp"
#include "qovi_ui/src/components/popover/popover_samples.hpp"
#include "qovi_ui/src/components/radio_group/radio_group_samples.hpp"
#include "qovi_ui/src/components/resizable/resizable_samples.hpp"
#include "qovi_ui/src/components/samples.hpp"
#include "qovi_ui/src/components/scroll_area/scroll_area_samples.hpp"
#include "qovi_ui/src/components/select/select_samples.hpp"
#include "qovi_ui/src/components/separator/separator_samples.hpp"
#include "qovi_ui/src/components/sheet/sheet_samples.hpp"
#include "qovi_ui/src/components/sidebar/sidebar_samples.hpp"
#include "qovi_ui/src/components/skeleton/skeleton_samples.hpp"
#include "qovi_ui/src/components/sonner/sonner_samples.hpp"
#include "qovi_ui/src/components/spinner/spinner_samples.hpp"
#include "qovi_ui/src/components/switch/switch_samples.hpp"
#include "qovi_ui/src/components/table/table_samples.hpp"
#include "qovi_ui/src/components/tabs/tabs_samples.hpp"
#include "qovi_ui/src/components/textarea/textarea_samples.hpp"
#include "qovi_ui/src/components/toggle/toggle_samples.hpp"
#include "qovi_ui/src/components/tooltip/tooltip_samples.hpp"
#include "qovi_ui/src/email/email_samples.hpp"
#include "qovi_ui/tests/sample_sets.hpp"

namespace qovi_ui::samples {

// Every component's samples, by the component's folder name, in alphabetical order; then
// the e-mail components' (qovi_ui/src/email).
template <class W>
inline constexpr SampleSet<W> kComponents[] = {
    {"accordion", qovi_ui::samples::accordion::kSamples<W>},
    {"alert", qovi_ui::samples::alert::kSamples<W>},
    {"alert_dialog", qovi_ui::samples::alert_dialog::kSamples<W>},
    {"avatar", qovi_ui::samples::avatar::kSamples<W>},
    {"badge", qovi_ui::samples::badge::kSamples<W>},
    {"breadcrumb", qovi_ui::samples::breadcrumb::kSamples<W>},
    {"button", qovi_ui::samples::button::kSamples<W>},
    {"button_group", qovi_ui::samples::button_group::kSamples<W>},
    {"calendar", qovi_ui::samples::calendar::kSamples<W>},
    {"card", qovi_ui::samples::card::kSamples<W>},
    {"carousel", qovi_ui::samples::carousel::kSamples<W>},
    {"chart", qovi_ui::samples::chart::kSamples<W>},
    {"chat", qovi_ui::samples::chat::kSamples<W>},
    {"checkbox", qovi_ui::samples::checkbox::kSamples<W>},
    {"code_block", qovi_ui::samples::code_block::kSamples<W>},
    {"collapsible", qovi_ui::samples::collapsible::kSamples<W>},
    {"color_palette", qovi_ui::samples::color_palette::kSamples<W>},
    {"data_table", qovi_ui::samples::data_table::kSamples<W>},
    {"dialog", qovi_ui::samples::dialog::kSamples<W>},
    {"drawer", qovi_ui::samples::drawer::kSamples<W>},
    {"dropdown_menu", qovi_ui::samples::dropdown_menu::kSamples<W>},
    {"emoji_picker", qovi_ui::samples::emoji_picker::kSamples<W>},
    {"field", qovi_ui::samples::field::kSamples<W>},
    {"icon", qovi_ui::samples::icon::kSamples<W>},
    {"image", qovi_ui::samples::image::kSamples<W>},
    {"input", qovi_ui::samples::input::kSamples<W>},
    {"input_otp", qovi_ui::samples::input_otp::kSamples<W>},
    {"kbd", qovi_ui::samples::kbd::kSamples<W>},
    {"label", qovi_ui::samples::label::kSamples<W>},
    {"markdown", qovi_ui::samples::markdown::kSamples<W>},
    {"menubar", qovi_ui::samples::menubar::kSamples<W>},
    {"popover", qovi_ui::samples::popover::kSamples<W>},
    {"radio_group", qovi_ui::samples::radio_group::kSamples<W>},
    {"resizable", qovi_ui::samples::resizable::kSamples<W>},
    {"scroll_area", qovi_ui::samples::scroll_area::kSamples<W>},
    {"select", qovi_ui::samples::select::kSamples<W>},
    {"separator", qovi_ui::samples::separator::kSamples<W>},
    {"sheet", qovi_ui::samples::sheet::kSamples<W>},
    {"sidebar", qovi_ui::samples::sidebar::kSamples<W>},
    {"skeleton", qovi_ui::samples::skeleton::kSamples<W>},
    {"sonner", qovi_ui::samples::sonner::kSamples<W>},
    {"spinner", qovi_ui::samples::spinner::kSamples<W>},
    {"switch", qovi_ui::samples::switch_::kSamples<W>},
    {"table", qovi_ui::samples::table::kSamples<W>},
    {"tabs", qovi_ui::samples::tabs::kSamples<W>},
    {"textarea", qovi_ui::samples::textarea::kSamples<W>},
    {"toggle", qovi_ui::samples::toggle::kSamples<W>},
    {"tooltip", qovi_ui::samples::tooltip::kSamples<W>},
    {"email", qovi_ui::samples::email::kSamples<W>},
};

// Gives callers the whole table for the writer type they render into. Since `kComponents` is a
// variable template, each `W` has its own array, whose rows refer to the `kSamples<W>` lists of
// that same writer. Supporting a further writer type therefore needs no new row, but every listed
// header must be able to instantiate its samples for it. A new component needs its samples header
// included above and a row in the table; callers then receive it through this function unchanged.
// The row's text is a plain name and may differ from the namespace: "switch" is listed from
// `switch_`, as the bare word is a C++ keyword.
template <class W>
std::span<const SampleSet<W>> all_components() {
  // The array converts to a span that takes its length from the array type, so no separate count
  // has to be kept in step when rows come or go. The span owns nothing, yet it can be stored for
  // as long as the program runs, because the array is a namespace-scope constant with static
  // storage. Rows come out in the order they are written in the table, with the e-mail set last.
  return kComponents<W>;
}

}  // namespace qovi_ui::samples
