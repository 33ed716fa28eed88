// The class texts of the overlay components, as their documentation gives them: the
// component tests compare whole outputs against these copies, not against the
// components' own constants.
#pragma once

#include <string_view>

namespace overlay_class_texts {

// The left and top offsets put the panel's corner at the middle of the viewport, and the two
// negative translations pull it back by half its own size, which centres it. The maximum width of
// 100% less 2rem leaves 1rem free on each side of a narrow screen.
inline constexpr std::string_view kDialogPanel =
    R"(fixed left-1/2 top-1/2 z-50 -translate-x-1/2 -translate-y-1/2 grid w-full max-w-[calc(100%-2rem)] gap-4 border border-border bg-background p-6 shadow-lg duration-200 data-[state=open]:animate-in data-[state=closed]:animate-out data-[state=closed]:fade-out-0 data-[state=open]:fade-in-0 data-[state=closed]:zoom-out-95 data-[state=open]:zoom-in-95 rounded-lg)";
// The dialog portal text in overlay_test_support.hpp is built from this constant, so an edit here
// changes the expected markup of each test that uses that portal.
inline constexpr std::string_view kDialogOverlay =
    R"(fixed inset-0 z-50 bg-black/50 data-[state=open]:animate-in data-[state=closed]:animate-out data-[state=closed]:fade-out-0 data-[state=open]:fade-in-0)";
// Compared with kSheetClose, this has two more classes at its end, both for the open state. Tests
// that compare whole outputs depend on class order and single spaces as well as on the set of
// classes.
inline constexpr std::string_view kDialogCloseFirst =
    R"(absolute right-4 top-4 rounded-sm opacity-70 ring-offset-background transition-opacity hover:opacity-100 focus:outline-none focus:ring-2 focus:ring-ring focus:ring-offset-2 disabled:pointer-events-none data-[state=open]:bg-accent data-[state=open]:text-muted-foreground)";
// Only the two positioning classes that kDialogCloseFirst begins with.
inline constexpr std::string_view kDialogCloseSecond = R"(absolute right-4 top-4)";
inline constexpr std::string_view kTrigger =
    R"(inline-flex items-center justify-center gap-2 whitespace-nowrap text-sm font-medium transition-all cursor-pointer rounded-md h-9 px-4 py-2 border border-input bg-background text-foreground shadow-xs hover:bg-accent hover:text-accent-foreground)";
inline constexpr std::string_view kDialogTitle = R"(text-lg font-semibold leading-none tracking-tight text-foreground)";
inline constexpr std::string_view kDialogDescription = R"(text-sm text-muted-foreground)";
inline constexpr std::string_view kDialogHeader = R"(flex flex-col space-y-1.5 text-center sm:text-left)";
// The reversed column puts the last child on top on narrow screens; from the sm breakpoint the
// children form a row in source order, pushed to the right.
inline constexpr std::string_view kDialogFooter = R"(flex flex-col-reverse sm:flex-row sm:justify-end sm:space-x-2)";
inline constexpr std::string_view kDialogSm = R"(max-w-sm)";
// The size label and the class suffix differ from here on: Md is max-w-lg, Lg is max-w-2xl and Xl
// is max-w-4xl. Only Sm has the same suffix as its label.
inline constexpr std::string_view kDialogMd = R"(max-w-lg)";
inline constexpr std::string_view kDialogLg = R"(max-w-2xl)";
inline constexpr std::string_view kDialogXl = R"(max-w-4xl)";
// Taking 2rem from both viewport dimensions leaves a 1rem margin around a centred panel.
inline constexpr std::string_view kDialogFull = R"(max-w-[calc(100vw-2rem)] max-h-[calc(100vh-2rem)])";
// Shares its leading layout classes with kAlertCancel; the two part after px-4 py-2, where this
// one takes the destructive colours and the other a border and the plain background.
inline constexpr std::string_view kAlertAction =
    R"(inline-flex items-center justify-center gap-2 whitespace-nowrap rounded-md text-sm font-medium transition-colors h-9 px-4 py-2 bg-destructive text-destructive-foreground shadow-xs hover:bg-destructive/90 focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring)";
inline constexpr std::string_view kAlertCancel =
    R"(inline-flex items-center justify-center gap-2 whitespace-nowrap rounded-md text-sm font-medium transition-colors h-9 px-4 py-2 border border-input bg-background text-foreground shadow-xs hover:bg-accent hover:text-accent-foreground focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring)";
// Fixes the panel but names no edge; the side texts below supply the insets and the one border
// that faces the page.
inline constexpr std::string_view kSheetPanel = R"(fixed z-50 flex flex-col gap-4 bg-background p-6 shadow-lg)";
inline constexpr std::string_view kSheetClose =
    R"(absolute right-4 top-4 rounded-sm opacity-70 ring-offset-background transition-opacity hover:opacity-100 focus:outline-none focus:ring-2 focus:ring-ring focus:ring-offset-2 disabled:pointer-events-none)";
// Not the same as the dialog and drawer titles: this one has neither leading-none nor
// tracking-tight.
inline constexpr std::string_view kSheetTitle = R"(text-lg font-semibold text-foreground)";
inline constexpr std::string_view kSheetDescription = R"(text-sm text-muted-foreground)";
inline constexpr std::string_view kSheetHeader = R"(flex flex-col gap-1.5)";
inline constexpr std::string_view kSheetFooter = R"(mt-auto flex flex-col gap-2)";
inline constexpr std::string_view kSheetTop = R"(inset-x-0 top-0 border-b border-border)";
// Three quarters of the viewport wide, but capped from the sm breakpoint: a 400px screen gives
// 300px, while a 1000px screen gives 384px instead of 750px, with a 16px root font.
inline constexpr std::string_view kSheetRight = R"(inset-y-0 right-0 h-full w-3/4 border-l border-border sm:max-w-sm)";
inline constexpr std::string_view kSheetBottom = R"(inset-x-0 bottom-0 border-t border-border)";
inline constexpr std::string_view kSheetLeft = R"(inset-y-0 left-0 h-full w-3/4 border-r border-border sm:max-w-sm)";
// Only the corners on the inner edge are rounded, and the slide animations name the same edge that
// the panel is attached to. The other three directions mirror this.
inline constexpr std::string_view kDrawerTop =
    R"(inset-x-0 top-0 rounded-b-[10px] mb-24 max-h-[96%] data-[state=closed]:slide-out-to-top data-[state=open]:slide-in-from-top)";
inline constexpr std::string_view kDrawerBottom =
    R"(inset-x-0 bottom-0 rounded-t-[10px] mt-24 max-h-[96%] data-[state=closed]:slide-out-to-bottom data-[state=open]:slide-in-from-bottom)";
inline constexpr std::string_view kDrawerLeft =
    R"(inset-y-0 left-0 h-full rounded-r-[10px] data-[state=closed]:slide-out-to-left data-[state=open]:slide-in-from-left)";
inline constexpr std::string_view kDrawerRight =
    R"(inset-y-0 right-0 h-full rounded-l-[10px] data-[state=closed]:slide-out-to-right data-[state=open]:slide-in-from-right)";
// The margin is below the bar here and above it in kDrawerHandleOther; the rest of the two texts
// is equal.
inline constexpr std::string_view kDrawerHandleTop = R"(mx-auto mb-4 h-2 w-[100px] shrink-0 rounded-full bg-muted)";
inline constexpr std::string_view kDrawerHandleOther = R"(mx-auto mt-4 h-2 w-[100px] shrink-0 rounded-full bg-muted)";
// These are widths, not the maximum widths that the dialog sizes use: 20rem, 24rem, 28rem and
// 32rem, then the full screen.
inline constexpr std::string_view kDrawerSm = R"(w-80)";
inline constexpr std::string_view kDrawerMd = R"(w-96)";
inline constexpr std::string_view kDrawerLg = R"(w-[28rem])";
inline constexpr std::string_view kDrawerXl = R"(w-[32rem])";
inline constexpr std::string_view kDrawerFull = R"(w-screen)";
// The border runs around the whole panel here, whereas a sheet has one only on its inner edge.
inline constexpr std::string_view kDrawerPanel =
    R"(fixed z-50 flex flex-col bg-background border border-border shadow-lg transition-transform duration-300 ease-in-out data-[state=open]:animate-in data-[state=closed]:animate-out)";
// Differs from kDialogOverlay only in the darker backdrop, 80% black instead of 50%.
inline constexpr std::string_view kDrawerOverlay =
    R"(fixed inset-0 z-50 bg-black/80 data-[state=open]:animate-in data-[state=closed]:animate-out data-[state=closed]:fade-out-0 data-[state=open]:fade-in-0)";
// Equal to kSheetClose at present but held separately, so a change to one component's classes does
// not alter what is expected of the other.
inline constexpr std::string_view kDrawerCloseFirst =
    R"(absolute right-4 top-4 rounded-sm opacity-70 ring-offset-background transition-opacity hover:opacity-100 focus:outline-none focus:ring-2 focus:ring-ring focus:ring-offset-2 disabled:pointer-events-none)";
inline constexpr std::string_view kDrawerCloseSecond = R"(absolute right-4 top-4)";
inline constexpr std::string_view kDrawerTitle = R"(text-lg font-semibold leading-none tracking-tight text-foreground)";
inline constexpr std::string_view kDrawerDescription = R"(text-sm text-muted-foreground)";
inline constexpr std::string_view kDrawerHeader = R"(grid gap-1.5 p-4 text-center sm:text-left)";
inline constexpr std::string_view kDrawerFooter = R"(mt-auto flex flex-col gap-2 p-4)";
inline constexpr std::string_view kPopoverContent =
    R"(z-50 w-72 border border-border bg-popover text-popover-foreground p-4 shadow-md outline-none rounded-md)";
// The colours come from the fixed gray palette rather than the theme's properties, so they stay
// the same when the theme changes. The text does not wrap, so a long one widens the box.
inline constexpr std::string_view kTooltipContent =
    R"(z-50 overflow-hidden bg-gray-900 text-gray-50 px-3 py-1.5 text-xs shadow-md whitespace-nowrap rounded-md)";

}  // namespace overlay_class_texts
