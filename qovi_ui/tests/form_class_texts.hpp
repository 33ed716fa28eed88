// The class texts of the form input components, as their documentation gives them: the
// component tests compare whole outputs against these copies, not against the
// components' own constants.
#pragma once

#include <string_view>

namespace form_class_texts {

// Holds no height or padding; those are in the kSize constants. The texts are compared as a whole,
// so the order of the classes and the single spaces between them count. The raw literals let
// brackets and quotes stand unescaped.
inline constexpr std::string_view kInputBase =
    R"(flex w-full text-base md:text-sm bg-transparent text-foreground placeholder:text-muted-foreground border border-input rounded-md shadow-xs focus-visible:outline-none focus-visible:border-ring focus-visible:ring-ring/50 focus-visible:ring-[3px] disabled:cursor-not-allowed disabled:opacity-50 file:border-0 file:bg-transparent file:text-sm file:font-medium file:text-foreground selection:bg-primary selection:text-primary-foreground aria-invalid:border-destructive aria-invalid:ring-destructive/20 dark:aria-invalid:ring-destructive/40)";
// Dims in two ways: when an ancestor marked as group has data-disabled set to true, or when a
// sibling marked as peer is disabled. The peer form works only if the control stands before the
// label, since CSS looks at earlier siblings.
inline constexpr std::string_view kLabelBase =
    R"(flex items-center gap-2 text-sm leading-none font-medium text-foreground select-none group-data-[disabled=true]:pointer-events-none group-data-[disabled=true]:opacity-50 peer-disabled:cursor-not-allowed peer-disabled:opacity-50)";
// Unlike kInputBase, this text already sets a minimum height and padding. The field grows with its
// content, so the height is a lower limit and not fixed.
inline constexpr std::string_view kTextareaBase =
    R"(flex w-full min-h-16 field-sizing-content text-base md:text-sm bg-transparent text-foreground placeholder:text-muted-foreground border border-input rounded-md shadow-xs px-3 py-2 focus-visible:outline-none focus-visible:border-ring focus-visible:ring-ring/50 focus-visible:ring-[3px] disabled:cursor-not-allowed disabled:opacity-50 selection:bg-primary selection:text-primary-foreground aria-invalid:border-destructive aria-invalid:ring-destructive/20 dark:aria-invalid:ring-destructive/40)";
// The browser's own arrow is removed and a chevron is drawn as a background image. The SVG is
// percent-encoded because a raw space would split the class in two and a raw "#" would start a URL
// fragment. With a 16px root font, the 16px icon and its 0.5rem offset take 24px of the 32px that
// pr-8 keeps free of text.
inline constexpr std::string_view kSelectBase =
    R"(flex w-full items-center justify-between text-base md:text-sm bg-transparent text-foreground border border-input rounded-md shadow-xs focus-visible:outline-none focus-visible:border-ring focus-visible:ring-ring/50 focus-visible:ring-[3px] disabled:cursor-not-allowed disabled:opacity-50 cursor-pointer selection:bg-primary selection:text-primary-foreground aria-invalid:border-destructive aria-invalid:ring-destructive/20 dark:aria-invalid:ring-destructive/40 appearance-none bg-no-repeat bg-[length:16px_16px] bg-[position:right_0.5rem_center] [background-image:url('data:image/svg+xml,%3Csvg%20xmlns%3D%22http%3A%2F%2Fwww.w3.org%2F2000%2Fsvg%22%20width%3D%2224%22%20height%3D%2224%22%20viewBox%3D%220%200%2024%2024%22%20fill%3D%22none%22%20stroke%3D%22%236b7280%22%20stroke-width%3D%222%22%20stroke-linecap%3D%22round%22%20stroke-linejoin%3D%22round%22%3E%3Cpath%20d%3D%22m6%209%206%206%206-6%22%2F%3E%3C%2Fsvg%3E')] pr-8)";
// One step of the spacing scale is 0.25rem by default, so the three heights are 2, 2.25 and
// 2.5rem. The default size names no text size and leaves that to the base text.
inline constexpr std::string_view kSizeSm = R"(h-8 px-2.5 py-1.5 text-xs)";
inline constexpr std::string_view kSizeDefault = R"(h-9 px-3 py-1)";
inline constexpr std::string_view kSizeLg = R"(h-10 px-4 py-2 text-base)";
// These sizes set a minimum height where the input sizes set a fixed one, so that the textarea can
// still grow.
inline constexpr std::string_view kTextareaSm = R"(min-h-16 px-2.5 py-1.5 text-xs)";
inline constexpr std::string_view kTextareaDefault = R"(min-h-20 px-3 py-2)";
inline constexpr std::string_view kTextareaLg = R"(min-h-32 px-4 py-3 text-base)";
inline constexpr std::string_view kRadioGroupVertical = R"(grid gap-3)";
inline constexpr std::string_view kRadioGroupHorizontal = R"(flex flex-row flex-wrap items-center gap-4)";
// The base already contains size-4, the same as kRadioItemDefault; only the small and large sizes
// name other dimensions.
inline constexpr std::string_view kRadioItemBase =
    R"(aspect-square size-4 shrink-0 rounded-full border border-input shadow-xs appearance-none cursor-pointer focus-visible:outline-none focus-visible:ring-[3px] focus-visible:ring-ring/50 focus-visible:border-ring disabled:cursor-not-allowed disabled:opacity-50 aria-invalid:border-destructive aria-invalid:ring-destructive/20 dark:aria-invalid:ring-destructive/40 checked:border-primary checked:bg-primary bg-center bg-no-repeat)";
inline constexpr std::string_view kRadioItemSm = R"(size-3.5)";
inline constexpr std::string_view kRadioItemDefault = R"(size-4)";
inline constexpr std::string_view kRadioItemLg = R"(size-5)";
inline constexpr std::string_view kOtpRoot = R"(relative flex items-center gap-2)";
inline constexpr std::string_view kOtpGroup = R"(flex items-center)";
// Each slot draws its top, bottom and right border, and only the first adds a left one, so
// neighbours share a single line: six slots give seven vertical lines. The first and last rules
// need the slots to be direct siblings. The active slot is raised so that its neighbours do not
// cover its ring.
inline constexpr std::string_view kOtpSlotBase =
    R"(relative flex items-center justify-center border-y border-r border-input first:rounded-l-md first:border-l last:rounded-r-md transition-all text-foreground font-medium data-[active=true]:z-10 data-[active=true]:ring-2 data-[active=true]:ring-ring aria-disabled:opacity-50 aria-disabled:cursor-not-allowed)";
inline constexpr std::string_view kOtpSeparator = R"(text-muted-foreground)";
inline constexpr std::string_view kOtpSlotSm = R"(h-9 w-9 text-sm)";
inline constexpr std::string_view kOtpSlotDefault = R"(h-10 w-10 text-base)";
inline constexpr std::string_view kOtpSlotLg = R"(h-12 w-12 text-lg)";
// Names the group "field", which the variants in kFieldTitle refer to. When data-invalid is true
// it shows the error element at any depth inside it.
inline constexpr std::string_view kFieldVertical =
    R"(group/field flex gap-2 flex-col w-full data-[invalid=true]:[&_[data-slot=field-error]]:block)";
// The label rules reach direct children only, while the error rule reaches any descendant.
inline constexpr std::string_view kFieldHorizontal =
    R"(group/field flex gap-2 flex-row items-start [&>[data-slot=label]]:flex-1 [&>[data-slot=label]]:pt-2 data-[invalid=true]:[&_[data-slot=field-error]]:block)";
// Opens a named container; the @md/field-group variants in kFieldContent and kFieldDescription
// follow its width, not that of the window.
inline constexpr std::string_view kFieldGroup =
    R"(@container/field-group flex flex-col gap-3 has-[[data-slot=checkbox]]:gap-3 has-[[data-slot=radio]]:gap-3)";
inline constexpr std::string_view kFieldSet = R"(flex flex-col gap-6 has-[[data-slot=field-group]]:gap-4)";
inline constexpr std::string_view kFieldLegend = R"(text-foreground text-base font-medium)";
inline constexpr std::string_view kFieldContent = R"(flex flex-col gap-2 leading-5 @md/field-group:leading-normal)";
inline constexpr std::string_view kFieldTitle =
    R"(text-sm font-medium leading-none text-foreground group-data-[disabled=true]/field:opacity-50)";
inline constexpr std::string_view kFieldDescription =
    R"(text-sm text-muted-foreground [&_a]:underline [&_a]:underline-offset-4 [&_a]:hover:text-foreground @md/field-group:text-balance)";
// Hidden by default. The field's data-invalid rule makes it visible and wins over the hidden class
// because its selector is more specific.
inline constexpr std::string_view kFieldError =
    R"(hidden text-sm font-medium text-destructive [&_ul]:list-disc [&_ul]:list-inside)";
// Reads the disabled and checked states from its own data attributes, where kLabelBase looks at a
// group ancestor or a peer.
inline constexpr std::string_view kFieldLabel =
    R"(flex items-center gap-2 text-sm leading-none font-medium text-foreground select-none data-[disabled=true]:pointer-events-none data-[disabled=true]:opacity-50 data-[checked=true]:rounded-md data-[checked=true]:bg-accent data-[checked=true]:border data-[checked=true]:border-accent)";
inline constexpr std::string_view kFieldSeparator = R"(relative text-center text-sm)";

}  // namespace form_class_texts
