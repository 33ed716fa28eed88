// The toast page body: the demo sections and the code sample, then the toast
// region that the runtime fills when a button's handler calls Qovi.Sonner.
#include "qovi_catalog/src/pages/sonner.hpp"

#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/sonner/sonner_samples.hpp"

namespace qovi_catalog::pages::sonner {

// Each demo button carries its whole call in an onclick attribute, so the page needs no script of
// its own. The sections come first, then the toast region, then the style rule that sizes it.
template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  // The handlers' apostrophes are written as &#39; (the browser decodes them before running
  // the handler); the code sample keeps plain apostrophes and its line feeds.
  demo_frame::header(cx, "Sonner (Toast)",
                     "An opinionated toast notification component. Toasts are created via JavaScript.");
  demo_frame::section(cx, "Default", "Click the button to show a basic toast notification.", demo_frame::Card::Centred);
  // The html delimiter is required: the handler's closing parenthesis is followed by the
  // attribute's double quote, and that pair would end a raw string without a delimiter.
  cx.chunk(
      R"html(<button type="button" class="inline-flex items-center justify-center rounded-md text-sm font-medium border border-input bg-background px-4 py-2 hover:bg-accent hover:text-accent-foreground transition-colors" onclick="Qovi.Sonner.toast(&#39;Event has been created&#39;)">Show Toast</button>)html");
  demo_frame::section_end(cx);
  // section_head is used where the card needs its own layout. It takes no card argument, and the
  // chunk after it opens the card instead.
  demo_frame::section_head(cx, "Variants", "Toasts come in several variants: success, error, warning, and info.");
  // The card div opened here is not closed in this chunk; section_end below closes it, as it does
  // for a card that section opened. Adding a closing div after the last button would end the
  // section's markup too early.
  cx.chunk(
      R"html(<div class="bg-card border border-border rounded-lg p-6 flex flex-wrap items-center justify-center gap-3">)html"
      R"html(<button type="button" class="inline-flex items-center justify-center rounded-md text-sm font-medium border border-input bg-background px-4 py-2 hover:bg-accent hover:text-accent-foreground transition-colors" onclick="Qovi.Sonner.toast(&#39;Default notification&#39;)">Default</button>)html"
      R"html(<button type="button" class="inline-flex items-center justify-center rounded-md text-sm font-medium bg-emerald-600 text-white px-4 py-2 hover:bg-emerald-700 transition-colors rounded-md" onclick="Qovi.Sonner.success(&#39;File uploaded successfully&#39;)">Success</button>)html"
      R"html(<button type="button" class="inline-flex items-center justify-center rounded-md text-sm font-medium bg-red-600 text-white px-4 py-2 hover:bg-red-700 transition-colors rounded-md" onclick="Qovi.Sonner.error(&#39;Something went wrong&#39;)">Error</button>)html"
      R"html(<button type="button" class="inline-flex items-center justify-center rounded-md text-sm font-medium bg-amber-500 text-white px-4 py-2 hover:bg-amber-600 transition-colors rounded-md" onclick="Qovi.Sonner.warning(&#39;Please check your input&#39;)">Warning</button>)html"
      R"html(<button type="button" class="inline-flex items-center justify-center rounded-md text-sm font-medium bg-blue-600 text-white px-4 py-2 hover:bg-blue-700 transition-colors rounded-md" onclick="Qovi.Sonner.info(&#39;New update available&#39;)">Info</button>)html");
  demo_frame::section_end(cx);
  demo_frame::section(cx, "With Description", "Toasts can include a secondary description line.",
                      demo_frame::Card::Centred);
  // The second argument is an options object, and the description is one of its keys. Its strings
  // use the same escaped apostrophes, because a double quote would end the onclick attribute.
  cx.chunk(
      R"html(<button type="button" class="inline-flex items-center justify-center rounded-md text-sm font-medium border border-input bg-background px-4 py-2 hover:bg-accent hover:text-accent-foreground transition-colors" onclick="Qovi.Sonner.toast(&#39;Event created&#39;, { description: &#39;Monday, January 3rd at 6:00 PM&#39; })">With Description</button>)html");
  demo_frame::section_end(cx);
  demo_frame::section(cx, "With Action", "Toasts can include an action button.", demo_frame::Card::Centred);
  // The action holds a label and a function that runs when its button is pressed, so Undo raises a
  // second toast. The nested function stays inside the one attribute, which is why its own strings
  // are escaped as well.
  cx.chunk(
      R"html(<button type="button" class="inline-flex items-center justify-center rounded-md text-sm font-medium border border-input bg-background px-4 py-2 hover:bg-accent hover:text-accent-foreground transition-colors" onclick="Qovi.Sonner.toast(&#39;Event deleted&#39;, { action: { label: &#39;Undo&#39;, onClick: function() { Qovi.Sonner.success(&#39;Event restored&#39;); } } })">With Action</button>)html");
  demo_frame::section_end(cx);
  // As in Variants, the section has a head only, and the following chunk opens a wrapping card for
  // its three buttons.
  demo_frame::section_head(cx, "Custom Duration", "Control how long a toast stays visible.");
  // Durations are in milliseconds, as the labels show: 1000 is the "1 second" button and 10000 the
  // "10 seconds" one. Zero is the special case that turns the automatic dismissal off, not a toast
  // that vanishes at once.
  cx.chunk(
      R"html(<div class="bg-card border border-border rounded-lg p-6 flex flex-wrap items-center justify-center gap-3">)html"
      R"html(<button type="button" class="inline-flex items-center justify-center rounded-md text-sm font-medium border border-input bg-background px-4 py-2 hover:bg-accent hover:text-accent-foreground transition-colors" onclick="Qovi.Sonner.toast(&#39;Quick toast&#39;, { duration: 1000 })">1 second</button>)html"
      R"html(<button type="button" class="inline-flex items-center justify-center rounded-md text-sm font-medium border border-input bg-background px-4 py-2 hover:bg-accent hover:text-accent-foreground transition-colors" onclick="Qovi.Sonner.toast(&#39;Persistent toast&#39;, { duration: 10000 })">10 seconds</button>)html"
      R"html(<button type="button" class="inline-flex items-center justify-center rounded-md text-sm font-medium border border-input bg-background px-4 py-2 hover:bg-accent hover:text-accent-foreground transition-colors" onclick="Qovi.Sonner.toast(&#39;This stays forever&#39;, { duration: 0 })">Persistent (no auto-dismiss)</button>)html");
  demo_frame::section_end(cx);
  demo_frame::section(cx, "JavaScript API", "Toasts are created via the global Qovi.Sonner API.");
  // Inside the pre element each space and line feed is shown as written, so the sample's lines
  // start at the left margin and must not be indented to match the C++ around them. The arrow's
  // greater-than sign is written as an entity because this is HTML text, and chunk is given
  // finished markup.
  cx.chunk(R"html(<pre class="text-sm text-foreground bg-muted rounded-md p-4 overflow-x-auto"><code>// Basic toast
Qovi.Sonner.toast('Hello world');

// Typed variants
Qovi.Sonner.success('Saved!');
Qovi.Sonner.error('Failed!');
Qovi.Sonner.warning('Careful!');
Qovi.Sonner.info('FYI...');

// With options
Qovi.Sonner.toast('Event created', {
  description: 'Details here',
  duration: 5000,
  action: {
    label: 'Undo',
    onClick: () =&gt; console.log('Undo clicked')
  }
});

// Dismiss all
Qovi.Sonner.dismissAll();</code></pre>)html");
  // Ends the last section before the toast region is written, so the region sits beside the
  // sections and not inside a card. The page wrapper is still open at this point; the closing div
  // at the end of the final chunk ends it.
  demo_frame::section_end(cx);
  (void)qovi_ui::samples::sonner::plain(cx);  // the region with the runtime's defaults
  // The region's size and spacing, for the stylesheet's toaster rules; the component leaves
  // them to the page.
  cx.chunk("<style>[data-sonner-toaster]{--width:356px;--gap:14px;--offset:16px}</style></div>");
}

// The generic lambda lets render_page choose the writer type. The title here is the short
// "Sonner", while the heading that content writes is "Sonner (Toast)".
qovi_core::shared::ByteBuf render() {
  return render_page({"Sonner", "sonner", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// Both writer types are instantiated here because the template's body is in this source file;
// using content with another writer would fail at link time without a matching line.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::sonner
