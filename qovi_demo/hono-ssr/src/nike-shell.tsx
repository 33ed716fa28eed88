// The sportswear site's frame: head with its style sheet, top bar, header, disclaimer,
// footer and the small page script.
import type { ReactNode } from "react";
import { NIKE_CSS } from "./assets.ts";
import { Document, Icon, InlineStyle } from "./parts.tsx";

const PAGE_SCRIPT = `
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
`;

const NAV = ["Men", "Women", "Kids", "Jordan", "NikeSKIMS", "Sport"];
const TOP_LINKS = ["Find a Store", "Help", "Join Us", "Sign In"];

function Topbar() {
  return (
    <div className="nike-topbar">
      <div className="nike-topbar__brands">
        <a href="#" aria-label="Jordan"><Icon name="jordan" /></a>
        <a href="#" aria-label="Converse"><Icon name="converse" /></a>
      </div>
      <div className="nike-topbar__links">
        {TOP_LINKS.map((label, i) => [
          i > 0 && <span key={label + "-sep"} className="nike-topbar__sep">|</span>,
          <a key={label} href="#">{label}</a>,
        ])}
      </div>
    </div>
  );
}

function Header() {
  return (
    <header className="nike-header">
      <a href="/showcase/nike/qovi" className="nike-logo" aria-label="Nike home"><Icon name="swoosh" /></a>
      <nav className="nike-nav">
        {NAV.map((label) => <a key={label} href="/showcase/nike/qovi">{label}</a>)}
      </nav>
      <div className="nike-header__actions">
        <div className="nike-search"><Icon name="nikeSearch" /><span>Search</span></div>
        <a href="#" aria-label="Favorites"><Icon name="nikeFavorite" /></a>
        <a href="#" aria-label="Bag"><Icon name="nikeBag" /></a>
      </div>
    </header>
  );
}

const FOOTER: [string, string[]][] = [
  ["Resources", ["Gift Cards", "Find a Store", "Become a Member", "Nike Journal", "Send Us Feedback"]],
  ["Help", ["Get Help", "Order Status", "Shipping and Delivery", "Returns", "Order Cancellation", "Payment Options"]],
  ["Company", ["About Nike", "News", "Careers", "Investors", "Purpose", "Sustainability"]],
];

function Footer() {
  return (
    <footer className="nike-footer">
      <div className="nike-footer__cols">
        {FOOTER.map(([heading, links]) => (
          <div key={heading} className="nike-footer__col">
            <div className="nike-footer__heading">{heading}</div>
            {links.map((label) => <a key={label} href="#">{label}</a>)}
          </div>
        ))}
      </div>
      <div className="nike-footer__bottom">
        <span>© 2026 Qovi UI showcase. Products, prices and pictures are shown for demonstration only; nothing is sold</span>
        <div><a href="#">Guides</a><a href="#">Terms of Use</a><a href="#">Privacy Policy</a></div>
      </div>
    </footer>
  );
}

export function NikeDocument(props: { title: string; description: string; children: ReactNode }) {
  const head = (
    <>
      <meta charSet="UTF-8" />
      <meta name="viewport" content="width=device-width, initial-scale=1.0" />
      <title>{props.title}</title>
      <meta name="description" content={props.description} />
      <InlineStyle css={NIKE_CSS} />
    </>
  );
  return (
    <Document head={head} bodyClass="nike-page">
      <Topbar />
      <Header />
      <main>{props.children}</main>
      <p className="nike-disclaimer">
        <strong>Disclaimer: </strong>This is an unofficial technology demo built with <a href="/">Qovi UI</a> to
        showcase server-rendered UI components. It is <strong>not affiliated with, endorsed by, or connected to Nike, Inc.</strong>{" "}
        in any way. All Nike trademarks, logos, and design elements belong to their respective owners and are used here
        solely for illustrative purposes.
      </p>
      <Footer />
      <script dangerouslySetInnerHTML={{ __html: PAGE_SCRIPT }} />
    </Document>
  );
}
