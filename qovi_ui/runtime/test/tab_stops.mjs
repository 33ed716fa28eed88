// Markup that a modal's focus trap must see as the browser's own Tab order sees it, for the
// jsdom tests and the Chromium ones alike. In each case the elements marked `data-stop` are
// the ones Tab reaches (a radio group at one of its buttons); everything else in it cannot be
// reached by Tab, though most of it matches what a plain list of controls would count. Each
// case starts and ends with an element Tab does not reach, so that placed first or last in a
// dialog's content it comes before the content's first stop or after its last. Cases marked
// `inJsdom: false` need a browser's focus.
export const TAB_STOP_CASES = [
  {
    name: "inert subtrees",
    html: `<div inert><button>inert button</button></div><button data-stop>live</button><div inert><a href="#inert">inert link</a><input aria-label="inert field"></div>`,
  },
  {
    name: 'tabindex="-1" on a button, a link, a field and a plain element',
    html: `<button tabindex="-1">no tab button</button><a href="#stop" data-stop>link</a><a href="#x" tabindex="-1">no tab link</a><input tabindex="-1" aria-label="no tab field"><div tabindex="-1">no tab</div>`,
  },
  {
    name: "disabled fieldsets: the controls of the first legend and the links stay",
    html: `<fieldset disabled><input aria-label="off field"></fieldset><fieldset disabled><legend><button data-stop>in the legend</button></legend><a href="#fieldset" data-stop>link in the fieldset</a><legend><button>in a second legend</button></legend><select aria-label="off select"><option>a</option></select><button>off button</button></fieldset>`,
  },
  {
    name: "closed details: only their summaries",
    html: `<details><button>folded first</button><summary data-stop>more</summary><input aria-label="folded field"><summary>second summary</summary></details><details open><summary data-stop>less</summary><button data-stop>unfolded button</button></details><details><summary data-stop>last summary</summary><a href="#folded">folded link</a></details>`,
  },
  {
    name: "editable regions: each outermost one",
    html: `<p contenteditable="false">fixed</p><div contenteditable data-stop>edit <b>bold</b></div><p contenteditable="plaintext-only" data-stop>plain</p><div contenteditable="true" data-stop>outer <span contenteditable="false">fixed <span contenteditable data-stop>inner</span></span></div><p contenteditable="bogus">not editable</p>`,
  },
  {
    name: "tabindex values",
    html: `<span tabindex="x">span, invalid tabindex</span><div tabindex="0" data-stop>zero</div><span tabindex="-0" data-stop>minus zero</span><button tabindex="x" data-stop>button, invalid tabindex</button><div tabindex="-2">minus two</div>`,
  },
  {
    name: "positive tabindex values, which come first",
    html: `<div tabindex="-1">no tab</div><button data-stop>zero</button><button tabindex="2" data-stop>two</button><button tabindex="1" data-stop>one</button><div tabindex="-1">no tab</div>`,
  },
  {
    name: "radio groups, one stop each",
    html: `<input type="radio" name="tab-c" aria-label="c1" disabled><input type="radio" name="tab-a" aria-label="a1" data-stop><input type="radio" name="tab-a" aria-label="a2"><input type="radio" name="tab-b" aria-label="b1"><input type="radio" name="tab-b" aria-label="b2" checked data-stop><input type="radio" name="tab-b" aria-label="b3"><input type="radio" name="tab-a" aria-label="a3" disabled>`,
  },
  {
    name: "hidden elements and hidden fields",
    html: `<input type="hidden"><button hidden>hidden</button><input aria-label="shown" data-stop><button style="display:none">not displayed</button><button style="visibility:hidden">invisible</button><div style="display:none"><a href="#none">in an undisplayed box</a></div>`,
  },
  {
    name: "media with controls and frames",
    inJsdom: false,  // which focuses no media element
    html: `<video aria-label="no controls"></video><video controls data-stop aria-label="video"></video><button data-stop>before the frame</button><iframe data-stop title="frame" srcdoc="&lt;button&gt;in the frame&lt;/button&gt;"></iframe><button data-stop>after the frame</button><audio aria-label="no controls"></audio>`,
  },
];

// The stops of `container` in the browser's Tab order: positive tabindex values first,
// lowest first, then the others, each in document order.
export function expectedStops(container, selector = "[data-stop]") {
  const rank = (el) => Math.max(Number(el.getAttribute("tabindex")) || 0, 0);
  const all = Array.from(container.querySelectorAll(selector));
  const positive = all.filter((el) => rank(el) > 0).sort((a, b) => rank(a) - rank(b));
  return [...positive, ...all.filter((el) => rank(el) === 0)];
}
