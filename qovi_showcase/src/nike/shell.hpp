// The sportswear site shell that both pages write around their content: the document
// start with the inline stylesheet, the brand bar and header, the footer and the closing
// script that ends the document. All of it is fixed markup apart from the title and the
// description.
#pragma once

#include <string_view>

#include "qovi_showcase/src/nike/stylesheet.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_showcase::nike {

using qovi_core::web::WebContext;

// Doctype, head and the opening body tag. `stylesheet` is written as it stands (callers
// pass NIKE_CSS); the title is escaped as the context says, the description as an
// attribute value.
template <class W>
void render_document_start(std::string_view title, std::string_view description, std::string_view stylesheet,
                           WebContext<W>& cx) {
  cx.chunk(R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="UTF-8"/>
<meta name="viewport" content="width=device-width, initial-scale=1.0"/>
<title>)");
  cx.text(title);
  cx.chunk(R"(</title><meta name="description" content=")");
  cx.attr(description);
  // The description meta ends without a slash, unlike the two fixed ones: intended.
  cx.chunk(R"("><style>)");
  cx.chunk(stylesheet);
  cx.chunk(R"(</style></head><body class="nike-page">)");
}

// The grey brand bar and the sticky header with logo, navigation, search pill and the
// favourites and bag links.
template <class W>
void render_header(WebContext<W>& cx) {
  cx.chunk(
      R"(<div class="nike-topbar"><div class="nike-topbar__brands">)"
      R"(<a href="#" aria-label="Jordan"><svg aria-hidden="true" focusable="false" viewBox="0 0 24 24" role="img" width="24px" height="24px" fill="none"><path fill="currentColor" fill-rule="evenodd" clip-rule="evenodd" d="M12 2a2 2 0 1 1 0 4 2 2 0 0 1 0-4zM7 21l3-9-3-3 1-1 4 2 4-4 1 1-4 5 2 8h-2l-2-6-2 7z"/></svg></a>)"
      R"(<a href="#" aria-label="Converse"><svg aria-hidden="true" focusable="false" viewBox="0 0 24 24" role="img" width="24px" height="24px" fill="none"><path fill="currentColor" fill-rule="evenodd" clip-rule="evenodd" d="M2 12l10-9 10 9-2 2-8-7-8 7zm10-3l1.5 3.2 3.5.4-2.6 2.4.7 3.5-3.1-1.7-3.1 1.7.7-3.5L7 12.6l3.5-.4z"/></svg></a>)"
      R"(</div><div class="nike-topbar__links"><a href="#">Find a Store</a><span class="nike-topbar__sep">|</span><a href="#">Help</a><span class="nike-topbar__sep">|</span><a href="#">Join Us</a><span class="nike-topbar__sep">|</span><a href="#">Sign In</a></div></div>)"
      R"(<header class="nike-header"><a href="/showcase/nike/qovi" class="nike-logo" aria-label="Nike home"><svg aria-hidden="true" focusable="false" viewBox="0 0 24 24" role="img" width="78" height="78" fill="none"><path fill="currentColor" d="M21.5 6.5c-4.3 1.9-10.7 4.7-13.4 5.6-2.3.8-3.8.3-4-.9-.2-1 .6-2.3 1.6-3.4-1.9 1.6-3.4 3.6-3.3 5.2.1 1.9 2.2 2.4 4.6 1.6 2.7-.9 9.7-5.1 14.5-8.1z"/></svg></a>)"
      R"(<nav class="nike-nav"><a href="/showcase/nike/qovi">Men</a><a href="/showcase/nike/qovi">Women</a><a href="/showcase/nike/qovi">Kids</a><a href="/showcase/nike/qovi">Jordan</a><a href="/showcase/nike/qovi">NikeSKIMS</a><a href="/showcase/nike/qovi">Sport</a></nav>)"
      R"(<div class="nike-header__actions"><div class="nike-search"><svg aria-hidden="true" focusable="false" viewBox="0 0 24 24" role="img" width="24" height="24" fill="none"><path stroke="currentColor" stroke-width="1.5" d="M10.5 17a6.5 6.5 0 1 0 0-13 6.5 6.5 0 0 0 0 13zm4.6-1.9L20 20"/></svg><span>Search</span></div>)"
      R"(<a href="#" aria-label="Favorites"><svg aria-hidden="true" focusable="false" viewBox="0 0 24 24" role="img" width="24" height="24" fill="none"><path stroke="currentColor" stroke-width="1.5" d="M12 20s-7.5-4.6-9-9.2C1.9 7.4 4 4.5 7.2 4.5c2 0 3.6 1.1 4.8 2.8 1.2-1.7 2.8-2.8 4.8-2.8 3.2 0 5.3 2.9 4.2 6.3C19.5 15.4 12 20 12 20z"/></svg></a>)"
      R"(<a href="#" aria-label="Bag"><svg aria-hidden="true" focusable="false" viewBox="0 0 24 24" role="img" width="24" height="24" fill="none"><path stroke="currentColor" stroke-width="1.5" d="M8 8V6.5a4 4 0 0 1 8 0V8M4.5 8h15l-1 12h-13z"/></svg></a></div></header>)");
}

// The disclaimer band and the dark footer; the document stays open.
template <class W>
void render_footer(WebContext<W>& cx) {
  cx.chunk(
      R"(<p class="nike-disclaimer"><strong>Disclaimer: </strong>This is an unofficial technology demo built with <a href="/">Qovi UI</a> to showcase server-rendered UI components. It is <strong>not affiliated with, endorsed by, or connected to Nike, Inc.</strong> in any way. All Nike trademarks, logos, and design elements belong to their respective owners and are used here solely for illustrative purposes.</p>)"
      R"(<footer class="nike-footer"><div class="nike-footer__cols">)"
      R"(<div class="nike-footer__col"><div class="nike-footer__heading">Resources</div><a href="#">Gift Cards</a><a href="#">Find a Store</a><a href="#">Become a Member</a><a href="#">Nike Journal</a><a href="#">Send Us Feedback</a></div>)"
      R"(<div class="nike-footer__col"><div class="nike-footer__heading">Help</div><a href="#">Get Help</a><a href="#">Order Status</a><a href="#">Shipping and Delivery</a><a href="#">Returns</a><a href="#">Order Cancellation</a><a href="#">Payment Options</a></div>)"
      R"(<div class="nike-footer__col"><div class="nike-footer__heading">Company</div><a href="#">About Nike</a><a href="#">News</a><a href="#">Careers</a><a href="#">Investors</a><a href="#">Purpose</a><a href="#">Sustainability</a></div>)"
      R"(</div><div class="nike-footer__bottom"><span>© 2026 Qovi UI showcase. Products, prices and pictures are shown for demonstration only; nothing is sold</span>)"
      R"(<div><a href="#">Guides</a><a href="#">Terms of Use</a><a href="#">Privacy Policy</a></div></div></footer>)");
}

// Makes the filter groups of the product grid collapsible and its checkboxes toggle (on
// the product page it finds neither), then closes the document.
inline constexpr std::string_view NIKE_CLOSING_SCRIPT = R"(<script>
// Collapsible filter groups
document.querySelectorAll('.nike-filter-group__title').forEach(function (el) {
  if (!el.nextElementSibling) return;
  el.style.cursor = 'pointer';
  el.addEventListener('click', function () {
    el.closest('.nike-filter-group').classList.toggle('collapsed');
  });
});
// Checkbox toggles
document.querySelectorAll('.nike-filter-item').forEach(function (row) {
  row.addEventListener('click', function (evt) {
    evt.preventDefault();
    row.querySelector('.nike-checkbox').classList.toggle('is-checked');
  });
});
</script></body></html>)";

// A whole sportswear document: the shell around `content(cx)`, appended to what the
// writer holds, every text in the text escape setting.
template <class W, class Content>
void render_document(W& writer, std::string_view title, std::string_view description, Content&& content) {
  WebContext<W> cx(writer);
  render_document_start(title, description, NIKE_CSS, cx);
  render_header(cx);
  content(cx);
  render_footer(cx);
  cx.chunk(NIKE_CLOSING_SCRIPT);
}

}  // namespace qovi_showcase::nike
