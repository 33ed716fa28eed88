// Test support for the catalog pages of the modal overlays (alert dialog, dialog, drawer,
// sheet): the fixed markup that their live examples share, written out in full so that the
// tests do not read it back from the components.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "qovi_core/src/web/context.hpp"

namespace overlay_page {

// The trigger class of the dialog, drawer and sheet triggers; it ends with the outline classes.
inline constexpr std::string_view kOutline =
    "border border-input bg-background text-foreground shadow-xs hover:bg-accent hover:text-accent-foreground";
inline constexpr std::string_view kTriggerClass =
    "inline-flex items-center justify-center gap-2 whitespace-nowrap text-sm font-medium transition-all cursor-pointer rounded-md h-9 px-4 py-2 border border-input bg-background text-foreground shadow-xs hover:bg-accent hover:text-accent-foreground";

// The dialog family's portal with its empty overlay, and the box's base class.
inline constexpr std::string_view kDialogPortal =
    R"(<div data-dialog-portal="" data-state="closed" style="display: none;"><div data-dialog-overlay="" class="fixed inset-0 z-50 bg-black/50 data-[state=open]:animate-in data-[state=closed]:animate-out data-[state=closed]:fade-out-0 data-[state=open]:fade-in-0" aria-hidden="true"></div>)";
inline constexpr std::string_view kBoxClass =
    "fixed left-1/2 top-1/2 z-50 -translate-x-1/2 -translate-y-1/2 grid w-full max-w-[calc(100%-2rem)] gap-4 border border-border bg-background p-6 shadow-lg duration-200 data-[state=open]:animate-in data-[state=closed]:animate-out data-[state=closed]:fade-out-0 data-[state=open]:fade-in-0 data-[state=closed]:zoom-out-95 data-[state=open]:zoom-in-95 rounded-lg";
inline constexpr std::string_view kDialogHeader = R"(<div class="flex flex-col space-y-1.5 text-center sm:text-left">)";
inline constexpr std::string_view kDialogFooter =
    R"(<div class="flex flex-col-reverse sm:flex-row sm:justify-end sm:space-x-2">)";

// The screen-reader label, the X icon and the end of every corner close button.
inline constexpr std::string_view kCloseRest =
    R"(><span class="sr-only">Close</span><svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><line x1="18" y1="6" x2="6" y2="18"/><line x1="6" y1="6" x2="18" y2="18"/></svg></button>)";

// A trigger button with the shared trigger class (and a further class when given).
inline std::string trigger(std::string_view hook, std::string_view label, std::string_view more = {}) {
  std::string out = R"(<button type="button" )" + std::string(hook) + R"(="" aria-haspopup="dialog" class=")" +
                    std::string(kTriggerClass);
  if (!more.empty()) out += " " + std::string(more);
  return out + R"(">)" + std::string(label) + "</button>";
}

// The dialog family's title and description.
inline std::string dialog_title(std::string_view text) {
  return R"(<h2 data-dialog-title="" class="text-lg font-semibold leading-none tracking-tight text-foreground">)" +
         std::string(text) + "</h2>";
}
inline std::string dialog_description(std::string_view text) {
  return R"(<p data-dialog-description="" class="text-sm text-muted-foreground">)" + std::string(text) + "</p>";
}

// A page body is the same on every render and in every escape mode: none of its texts holds
// a closing script or style tag. `body` renders it in the given mode.
template <class Body>
void expect_same_bytes_in_every_escape_mode(Body body) {
  using qovi_core::web::EscapeContext;
  const std::string text = body(EscapeContext::Text);
  EXPECT_EQ(body(EscapeContext::Script), text);
  EXPECT_EQ(body(EscapeContext::Style), text);
  EXPECT_EQ(body(EscapeContext::Text), text);
}

}  // namespace overlay_page
