// The color and emoji pickers: values, labels and selection, escaping, the fixed inline
// handlers byte for byte, and each handler accepted by node's syntax check.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/components/color_palette/color_palette.hpp"
#include "qovi_ui/src/components/emoji_picker/emoji_picker.hpp"

using namespace qovi_ui::color_palette;
using namespace qovi_ui::emoji_picker;
using namespace qovi_test::names;

namespace {

// A second copy of the header's handler, not a reference to it, so that a change there fails here.
// The entities stay encoded because the tests compare raw markup. The handler reads the panel's
// state before it flips it, and registers the outside-press listener from a zero timeout, after
// the current click handler has returned; the listener removes itself once it has closed the
// panel.
const std::string kColorTrigger =
    R"~((function(btn){var root=btn.closest(&#39;[data-color-picker]&#39;);var panel=root.querySelector(&#39;[data-color-panel]&#39;);var open=panel.style.display!==&#39;none&#39;;panel.style.display=open?&#39;none&#39;:&#39;&#39;;if(!open){var close=function(e){if(!root.contains(e.target)){panel.style.display=&#39;none&#39;;document.removeEventListener(&#39;pointerdown&#39;,close)}};setTimeout(function(){document.addEventListener(&#39;pointerdown&#39;,close)},0)}})(this))~";
// The ring classes are taken off every swatch before the clicked one gets them; in the reverse
// order the clicked swatch would lose its ring too.
const std::string kColorSwatch =
    R"~((function(btn){var root=btn.closest(&#39;[data-color-picker]&#39;);var val=btn.getAttribute(&#39;data-color-value&#39;);var name=btn.getAttribute(&#39;data-color-name&#39;);root.querySelector(&#39;[data-color-input]&#39;).value=val;root.querySelector(&#39;[data-color-preview]&#39;).style.background=val;root.querySelector(&#39;[data-color-label]&#39;).textContent=name;root.querySelector(&#39;[data-color-panel]&#39;).style.display=&#39;none&#39;;root.querySelectorAll(&#39;[data-color-value]&#39;).forEach(function(b){b.classList.remove(&#39;ring-2&#39;,&#39;ring-primary&#39;,&#39;ring-offset-2&#39;)});btn.classList.add(&#39;ring-2&#39;,&#39;ring-primary&#39;,&#39;ring-offset-2&#39;)})(this))~";
// Same steps as the colour trigger, with the root and panel hooks of the emoji picker in their
// place.
const std::string kEmojiTrigger =
    R"~((function(btn){var root=btn.closest(&#39;[data-emoji-picker]&#39;);var panel=root.querySelector(&#39;[data-emoji-panel]&#39;);var open=panel.style.display!==&#39;none&#39;;panel.style.display=open?&#39;none&#39;:&#39;&#39;;if(!open){var close=function(e){if(!root.contains(e.target)){panel.style.display=&#39;none&#39;;document.removeEventListener(&#39;pointerdown&#39;,close)}};setTimeout(function(){document.addEventListener(&#39;pointerdown&#39;,close)},0)}})(this))~";
// Two passes whose order matters: buttons are shown or hidden by label first, then a category is
// hidden when none of its buttons is left visible. The selector tests the style text in both
// spellings, with and without a space after the colon. An empty query is found at index 0 of any
// label, so clearing the field shows everything again.
const std::string kEmojiSearch =
    R"~((function(input){var q=input.value.toLowerCase();var root=input.closest(&#39;[data-emoji-picker]&#39;);root.querySelectorAll(&#39;[data-emoji-btn]&#39;).forEach(function(btn){var label=btn.getAttribute(&#39;aria-label&#39;).toLowerCase();btn.style.display=label.indexOf(q)!==-1?&#39;&#39;:&#39;none&#39;});root.querySelectorAll(&#39;[data-emoji-category]&#39;).forEach(function(cat){var visible=cat.querySelectorAll(&#39;[data-emoji-btn]:not([style*=&quot;display: none&quot;]):not([style*=&quot;display:none&quot;])&#39;);cat.style.display=visible.length?&#39;&#39;:&#39;none&#39;})})(this))~";
// The label comes from the button's aria-label, so the text shown after a click is the entry's
// label as the server wrote it there.
const std::string kEmojiSelect =
    R"~((function(btn){var root=btn.closest(&#39;[data-emoji-picker]&#39;);var emoji=btn.getAttribute(&#39;data-emoji-value&#39;);var label=btn.getAttribute(&#39;aria-label&#39;);root.querySelector(&#39;[data-emoji-input]&#39;).value=emoji;root.querySelector(&#39;[data-emoji-preview]&#39;).textContent=emoji;root.querySelector(&#39;[data-emoji-label]&#39;).textContent=label;root.querySelector(&#39;[data-emoji-panel]&#39;).style.display=&#39;none&#39;})(this))~";

// The values of every `name="..."` attribute, in document order.
std::vector<std::string> attr_values(const std::string& html_text, const std::string& name) {
  std::vector<std::string> out;
  // The leading space makes the name match as a whole: a search for "value" does not stop inside
  // "data-color-value".
  const std::string open = " " + name + "=\"";
  for (std::size_t at = html_text.find(open); at != std::string::npos; at = html_text.find(open, at)) {
    // Moves from the start of the match to the first character of the value, which is also where
    // the next search begins.
    at += open.size();
    // The first raw quote ends the value, which holds as long as quotes inside values are written
    // as entities.
    const std::size_t end = html_text.find('"', at);
    out.push_back(html_text.substr(at, end - at));
  }
  return out;
}

// Steps one character past each match, so overlapping matches count too: "aa" is found twice in
// "aaa".
std::size_t count(const std::string& s, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}

// --- color picker ---

constexpr Swatch kSwatches[] = {
    {"#ef4444", "Red"}, {"#3b82f6", "Blue"}, {"#EF4444", "Loud red"}, {"#3b82f6", "Azure"}, {"", "None"},
};

const std::string kSwatchClass = "h-8 w-8 rounded-lg border border-border cursor-pointer transition-all hover:scale-110";
// Starts with the space that joins it to kSwatchClass. Counting this text counts the selected
// swatches: the click handler also names the three classes, but separately quoted, so it does not
// match.
const std::string kRing = " ring-2 ring-primary ring-offset-2";

// Builds the expected button for one swatch. Name and value go in unescaped, and the value goes
// into the style as it is, so it suits swatches with plain names and real colours.
std::string swatch_button(const Swatch& s, bool selected) {
  return R"(<button type="button" title=")" + std::string(s.name) + R"(" aria-label=")" + std::string(s.name) +
         R"(" data-color-value=")" + std::string(s.value) + R"(" data-color-name=")" + std::string(s.name) +
         R"(" class=")" + kSwatchClass + (selected ? kRing : "") + R"(" style="background:)" + std::string(s.value) +
         R"(;" onclick=")" + kColorSwatch + R"("></button>)";
}

TEST(ColorPicker, WholeMarkupWithASelectedSwatch) {
  // Two swatches with different values, so that exactly one can be selected and both class
  // variants appear in the output.
  const Swatch two[] = {kSwatches[0], kSwatches[1]};
  // The value equals the second swatch's, so one choice shows up in the hidden input, the
  // preview's style, the label "Blue" and the ring. The three closing tags at the end belong to
  // the grid, the panel and the root.
  EXPECT_EQ(
      html(ColorPicker{.swatches = two, .name = "accent", .placeholder = "Pick", .value = "#3b82f6"}),
      R"(<div data-color-picker="" class="relative inline-block"><input type="hidden" name="accent" data-color-input="" value="#3b82f6">)"
      R"(<button type="button" data-color-trigger="" onclick=")" +
          kColorTrigger +
          R"(" class="inline-flex items-center gap-2 rounded-lg border border-input bg-background px-3 py-2 text-sm text-foreground shadow-xs transition-colors hover:bg-accent hover:text-accent-foreground cursor-pointer">)"
          R"(<span data-color-preview="" class="inline-block h-5 w-5 rounded-md border border-border" style="background:#3b82f6;"></span>)"
          R"(<span data-color-label="" class="min-w-[4rem]">Blue</span>)"
          R"(<svg class="h-4 w-4 text-muted-foreground" xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><path d="m6 9 6 6 6-6"></svg></button>)"
          R"(<div data-color-panel="" style="display:none;position:absolute;top:100%;left:0;z-index:50;margin-top:0.25rem;" class="w-64 rounded-xl border border-border bg-popover p-3 shadow-lg">)"
          R"(<div class="grid grid-cols-6 gap-2">)" +
          swatch_button(two[0], false) + swatch_button(two[1], true) + "</div></div></div>");
}

TEST(ColorPicker, ValueLabelAndSelection) {
  struct Case {
    std::optional<std::string_view> value;
    std::string input, preview, label;
    // How many swatch buttons carry the ring; more than one when several swatches share the value.
    std::size_t rings;
  };
  // The list above has a repeated value, the same colour in another case and an empty value, and
  // these rows use them. With no value the preview falls back to "transparent" and even the empty
  // swatch stays unringed; with an empty value that swatch is ringed and gives the label "None".
  const Case cases[] = {
      {std::nullopt, "", "transparent", "Pick", 0},
      {"#000000", "#000000", "#000000", "Pick", 0},  // listed nowhere
      {"#ef4444", "#ef4444", "#ef4444", "Red", 1},   // exact case only
      {"#EF4444", "#EF4444", "#EF4444", "Loud red", 1},
      {"#3b82f6", "#3b82f6", "#3b82f6", "Blue", 2},  // both equal swatches ringed, first one names
      {"", "", "", "None", 1},                       // present but empty matches only an empty swatch
  };
  for (const Case& c : cases) {
    const std::string out =
        html(ColorPicker{.swatches = kSwatches, .name = "c", .placeholder = "Pick", .value = c.value});
    EXPECT_THAT(out, HasSubstr(R"( data-color-input="" value=")" + c.input + R"(">)"));
    // The closing span after the style ties this check to the preview: a swatch's style is
    // followed by its onclick instead.
    EXPECT_THAT(out, HasSubstr(R"( style="background:)" + c.preview + R"(;"></span>)"));
    EXPECT_THAT(out, HasSubstr(R"(class="min-w-[4rem]">)" + c.label + "</span>"));
    EXPECT_EQ(count(out, kRing), c.rings) << c.label;
  }
  // The lookup called directly: an empty list has nothing to match, an absent value returns before
  // the loop, and of the two equal swatches the earlier "Blue" wins over "Azure".
  EXPECT_EQ(selected_label({}, "#fff"), std::nullopt);
  EXPECT_EQ(selected_label(kSwatches, std::nullopt), std::nullopt);
  EXPECT_EQ(selected_label(kSwatches, "#3b82f6"), "Blue");
}

TEST(ColorPicker, EmptyListClassAndEscaping) {
  // No swatches and no value, so the label is the placeholder, here with characters that need
  // escaping. The empty class must add nothing, not even a space.
  const std::string empty = html(ColorPicker{.name = "", .placeholder = "<none> & more", .class_ = ""});
  EXPECT_THAT(empty,
              StartsWith(R"(<div data-color-picker="" class="relative inline-block"><input type="hidden" name="" )"));
  // With no swatches the grid is still written, just empty.
  EXPECT_THAT(empty, EndsWith(R"(<div class="grid grid-cols-6 gap-2"></div></div></div>)"));
  EXPECT_THAT(empty, HasSubstr(">&lt;none&gt; &amp; more</span>"));
  EXPECT_THAT(html(ColorPicker{.class_ = "ml-2"}),
              StartsWith(R"(<div data-color-picker="" class="relative inline-block ml-2">)"));

  // The value holds a quote that would end the attribute it is written into, followed by text that
  // would then read as an attribute of its own.
  const Swatch hostile[] = {{R"(red;" onmouseover="x)", R"(Say "hi" & <b>)"}};
  // The picker's value is the same text as the swatch's, so the swatch counts as selected and its
  // name becomes the label.
  const std::string out = html(ColorPicker{.swatches = hostile, .name = R"(n"x)", .value = R"(red;" onmouseover="x)"});
  EXPECT_THAT(out, HasSubstr(R"( name="n&quot;x")"));
  EXPECT_THAT(out,
              HasSubstr(R"( title="Say &quot;hi&quot; &amp; &lt;b&gt;" aria-label="Say &quot;hi&quot; &amp; &lt;b&gt;")"));
  EXPECT_THAT(out, HasSubstr(R"( data-color-name="Say &quot;hi&quot; &amp; &lt;b&gt;")"));
  // Not a colour: left out of both styles, kept (escaped) in the data attributes.
  EXPECT_THAT(out, HasSubstr(R"( style="background:;"></span>)"));
  EXPECT_THAT(out, HasSubstr(R"( data-color-value="red;&quot; onmouseover=&quot;x")"));
  // The onclick that follows marks this as the swatch's style, where the check above it saw the
  // preview's.
  EXPECT_THAT(out, HasSubstr(R"( style="background:;" onclick=")"));
  // In element text the quotes stay as they are and just the ampersand and angle brackets are
  // escaped, unlike in the attributes above.
  EXPECT_THAT(out, HasSubstr(R"(class="min-w-[4rem]">Say "hi" &amp; &lt;b&gt;</span>)"));
  // The text itself is still present in the data attributes, but after an entity, so a raw quote
  // directly before it would mean that escaping was skipped.
  EXPECT_THAT(out, Not(HasSubstr(R"(" onmouseover)")));
}

// --- emoji picker ---

constexpr EmojiEntry kSmileys[] = {{"\xF0\x9F\x98\x80", "Grinning"}, {"\xE2\x9D\xA4\xEF\xB8\x8F", "Red heart"}};
// The first entry repeats the bytes of "Red heart" under another label, to show which category
// wins a lookup. The second lacks the last three of those bytes, so it must count as a different
// emoji.
constexpr EmojiEntry kLove[] = {{"\xE2\x9D\xA4\xEF\xB8\x8F", "Heart again"}, {"\xE2\x9D\xA4", R"(Plain "heart")"}};
// The order matters to the tests: "Smileys" comes before "Love" for the lookup, and the category
// without entries is last so that the end of the markup shows how it is written.
constexpr EmojiCategory kCategories[] = {{"Smileys & <People>", kSmileys}, {"Love", kLove}, {"Empty", {}}};

// Takes the label already escaped, apart from the entry, so the caller states the expected
// attribute text: "Plain &quot;heart&quot;" for the entry whose label has quotes.
std::string emoji_button(const EmojiEntry& e, const std::string& label_attr) {
  return R"(<button type="button" data-emoji-btn="" data-emoji-value=")" + std::string(e.emoji) + R"(" title=")" +
         label_attr + R"(" aria-label=")" + label_attr +
         R"(" class="flex aspect-square items-center justify-center rounded-lg text-xl transition-colors hover:bg-accent cursor-pointer" onclick=")" +
         kEmojiSelect + R"(">)" + std::string(e.emoji) + "</button>";
}

TEST(EmojiPicker, WholeMarkupWithSearch) {
  const EmojiCategory one[] = {{"Smileys", kSmileys}};
  // No value is given, so the hidden input is empty while the preview shows the default emoji. The
  // search field sits in the panel ahead of the scrolling list. The five closing tags end the
  // grid, the category, the list, the panel and the root.
  EXPECT_EQ(
      html(EmojiPicker{.categories = one, .name = "mood", .placeholder = "Pick an emoji", .searchable = true}),
      R"(<div data-emoji-picker="" class="relative inline-block"><input type="hidden" name="mood" data-emoji-input="" value="">)"
      R"(<button type="button" data-emoji-trigger="" onclick=")" +
          kEmojiTrigger +
          R"(" class="inline-flex items-center gap-2 rounded-lg border border-input bg-background px-3 py-2 text-sm text-foreground shadow-xs transition-colors hover:bg-accent hover:text-accent-foreground cursor-pointer"><span data-emoji-preview="" class="text-xl leading-none">)"
          "\xF0\x9F\x99\x82"
          R"(</span><span data-emoji-label="" class="min-w-[4rem]">Pick an emoji</span>)"
          R"(<svg class="h-4 w-4 text-muted-foreground" xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><path d="m6 9 6 6 6-6"></svg></button>)"
          R"(<div data-emoji-panel="" style="display:none;position:absolute;top:100%;left:0;z-index:50;margin-top:0.25rem;" class="w-80 rounded-xl border border-border bg-popover p-3 shadow-lg">)"
          R"(<div class="mb-3"><input type="search" placeholder="Search emoji..." data-emoji-search="" class="h-9 w-full rounded-lg border border-input bg-background px-3 text-sm text-foreground placeholder:text-muted-foreground" oninput=")" +
          kEmojiSearch +
          R"("></div>)"
          R"(<div class="max-h-64 space-y-3 overflow-y-auto">)"
          R"(<div data-emoji-category="" class="space-y-1.5"><div class="text-xs font-semibold uppercase tracking-wide text-muted-foreground">Smileys</div><div class="grid grid-cols-8 gap-1">)" +
          emoji_button(kSmileys[0], "Grinning") + emoji_button(kSmileys[1], "Red heart") +
          "</div></div></div></div></div>");
}

TEST(EmojiPicker, ValueAndLabelLookup) {
  struct Case {
    std::optional<std::string_view> value;
    std::string preview, label, input;
  };
  // The preview and the input follow the value even when it is listed nowhere; the label alone
  // depends on a match and otherwise falls back to the placeholder.
  const Case cases[] = {
      {std::nullopt, "\xF0\x9F\x99\x82", "Pick", ""},
      {"\xE2\x9D\xA4\xEF\xB8\x8F", "\xE2\x9D\xA4\xEF\xB8\x8F", "Red heart",
       "\xE2\x9D\xA4\xEF\xB8\x8F"},                                          // first category wins
      {"\xE2\x9D\xA4", "\xE2\x9D\xA4", R"(Plain "heart")", "\xE2\x9D\xA4"},  // no variation selector: another entry
      {"\xF0\x9F\x90\xB8", "\xF0\x9F\x90\xB8", "Pick", "\xF0\x9F\x90\xB8"},  // not listed
      {"", "", "Pick", ""},                                                  // present but empty: no default emoji
  };
  for (const Case& c : cases) {
    const std::string out =
        html(EmojiPicker{.categories = kCategories, .name = "e", .placeholder = "Pick", .value = c.value});
    EXPECT_THAT(out, HasSubstr(R"( data-emoji-input="" value=")" + c.input + R"(">)"));
    EXPECT_THAT(out, HasSubstr(R"(class="text-xl leading-none">)" + c.preview + "</span>"));
    EXPECT_THAT(out, HasSubstr(R"(class="min-w-[4rem]">)" + c.label + "</span>"));
  }
}

TEST(EmojiPicker, CategoriesSearchAndEscaping) {
  // The searchable flag is left out here, which must mean no search field.
  const std::string out = html(EmojiPicker{.categories = kCategories, .name = R"(a"b)", .class_ = ""});
  EXPECT_THAT(out,
              StartsWith(
                  R"(<div data-emoji-picker="" class="relative inline-block"><input type="hidden" name="a&quot;b" )"));
  // The list has to follow the panel's opening tag directly, which leaves no room for a search
  // field between them.
  EXPECT_THAT(out, HasSubstr(R"(shadow-lg"><div class="max-h-64 space-y-3 overflow-y-auto">)"));  // no search field
  EXPECT_THAT(out, Not(HasSubstr("oninput")));
  EXPECT_THAT(out, HasSubstr(R"(text-muted-foreground">Smileys &amp; &lt;People&gt;</div>)"));
  EXPECT_THAT(out, HasSubstr(emoji_button(kLove[1], "Plain &quot;heart&quot;")));
  // A category without entries keeps its heading and an empty grid.
  EXPECT_THAT(out,
              EndsWith(
                  R"(text-muted-foreground">Empty</div><div class="grid grid-cols-8 gap-1"></div></div></div></div></div>)"));
  // Without categories the list itself remains, so three tags close it, the panel and the root.
  EXPECT_THAT(html(EmojiPicker{}), EndsWith(R"(<div class="max-h-64 space-y-3 overflow-y-auto"></div></div></div>)"));
  EXPECT_THAT(html(EmojiPicker{.class_ = "w-full"}),
              StartsWith(R"(<div data-emoji-picker="" class="relative inline-block w-full">)"));
}

// --- the handlers ---

TEST(PickerHandlers, AreWrittenByteForByte) {
  const Swatch one[] = {{"#fff", "White"}};
  const std::string color = html(ColorPicker{.swatches = one});
  // Comparing the whole list checks order and number as well as text: the trigger's handler, then
  // the single swatch's, and no other onclick.
  EXPECT_EQ(attr_values(color, "onclick"), (std::vector<std::string>{kColorTrigger, kColorSwatch}));
  // One entry is enough, and it keeps the expected list to one handler for the trigger and one for
  // the button.
  const EmojiCategory cat[] = {{"C", std::span(kSmileys).first(1)}};
  const std::string emoji = html(EmojiPicker{.categories = cat, .searchable = true});
  EXPECT_EQ(attr_values(emoji, "onclick"), (std::vector<std::string>{kEmojiTrigger, kEmojiSelect}));
  EXPECT_EQ(attr_values(emoji, "oninput"), (std::vector<std::string>{kEmojiSearch}));
}

// What the browser runs: the attribute value with its entities decoded.
std::string decode_entities(std::string s) {
  // The ampersand has to be decoded last. "&amp;lt;" then becomes "&lt;" and stays so; decoded
  // first, it would turn into "<" in a later round.
  const std::pair<std::string, std::string> entities[] = {{"&#39;", "'"},
                                                          {"&quot;", "\""},
                                                          {"&lt;", "<"},
                                                          {"&gt;", ">"},
                                                          {"&amp;", "&"}};
  // Each search resumes after the character just put in, so a replacement is not read again as
  // part of the same entity.
  for (const auto& [entity, ch] : entities)
    for (std::size_t at = s.find(entity); at != std::string::npos; at = s.find(entity, at + ch.size()))
      s.replace(at, entity.size(), ch);
  return s;
}

TEST(PickerHandlers, NodeAcceptsEachHandler) {
#ifndef QOVI_NODE_PROGRAM
  // The node program's path comes in as a macro at build time; without it the test is reported as
  // skipped, not passed.
  GTEST_SKIP() << "node not found at configure time";
#else
  const std::pair<std::string, std::string> handlers[] = {{"color_trigger", kColorTrigger},
                                                          {"color_swatch", kColorSwatch},
                                                          {"emoji_trigger", kEmojiTrigger},
                                                          {"emoji_search", kEmojiSearch},
                                                          {"emoji_select", kEmojiSelect}};
  for (const auto& [name, handler] : handlers) {
    const std::string decoded = decode_entities(handler);
    // Stops the whole test if a numeric entity is left, since the table above decodes just the one
    // for the apostrophe and node would then be given text the browser does not run.
    ASSERT_THAT(decoded, Not(HasSubstr("&#"))) << name;
    // The process id keeps two runs of this test on one machine off each other's files.
    const std::string path = ::testing::TempDir() + "qovi_handler_" + std::to_string(::getpid()) + "_" + name + ".js";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // node opens the file.
    std::ofstream(path) << decoded << "\n";
    // The --check option parses the script without running it, so the missing document object does
    // not matter. The quotes keep a path with spaces in one piece.
    const std::string command = std::string(QOVI_NODE_PROGRAM) + " --check '" + path + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << name << ": " << decoded;
    // A failed EXPECT does not leave the loop, so the file is removed in that case too and the
    // remaining handlers are still tried.
    std::remove(path.c_str());
  }
#endif
}

}  // namespace
