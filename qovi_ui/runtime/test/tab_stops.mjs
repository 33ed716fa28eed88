// Markup that a modal's focus trap must see as the browser's own Tab order sees it, for the
// jsdom tests and the Chromium ones alike. In each case the elements marked `data-stop` are
// the ones Tab reaches (a radio group at one of its buttons); everything else in it cannot be
// reached by Tab, though most of it matches what a plain list of controls would count. Each
// case starts and ends with an element Tab does not reach, so that placed first or last in a
// dialog's content it comes before the content's first stop or after its last. Cases marked
// `inJsdom: false` need a browser's focus; those marked `reordered`, browsers order apart.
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
  {
    name: "a radio group split by another stop, none checked: the first radio",
    html: `<p>text</p><input type="radio" name="split-none" aria-label="n1" data-stop><button data-stop>mid</button><input type="radio" name="split-none" aria-label="n2"><input type="radio" name="split-none" aria-label="n3"><p>text</p>`,
  },
  {
    name: "a radio group split by another stop, the first checked",
    html: `<p>text</p><button data-stop>before</button><input type="radio" name="split-first" aria-label="f1" checked data-stop><button data-stop>mid</button><input type="radio" name="split-first" aria-label="f2"><p>text</p>`,
  },
  {
    name: "a radio group split by another stop, the last checked",
    html: `<p>text</p><input type="radio" name="split-last" aria-label="l1"><button data-stop>mid</button><input type="radio" name="split-last" aria-label="l2" checked data-stop><p>text</p>`,
  },
  {
    name: "radio groups of one name in two forms, and of buttons that Tab cannot reach",
    html: `<form><input type="radio" name="twice" aria-label="a1" data-stop><button type="button" data-stop>in the first form</button><input type="radio" name="twice" aria-label="a2"></form><form><input type="radio" name="twice" aria-label="b1"><input type="radio" name="twice" aria-label="b2" checked data-stop></form><input type="radio" name="off" aria-label="off1" disabled checked><input type="radio" name="off" aria-label="off2" data-stop><input type="radio" name="hid" aria-label="hid1" tabindex="-1"><input type="radio" name="hid" aria-label="hid2" data-stop><p>text</p>`,
  },
  {
    name: "positive and out-of-range tabindex values",
    html: `<div tabindex="2147483648">beyond the range</div><button tabindex="3" data-stop>three</button><button data-stop>zero</button><button tabindex="2147483646" data-stop>high</button><button tabindex="99999999999" data-stop>button beyond the range</button><div tabindex="-2147483649">below the range</div><p>text</p>`,
  },
  {
    name: "image map areas with a link, where the map sits",
    inJsdom: false,  // which focuses no area
    // Browsers take the areas where the map sits, or where its image does: going round, the
    // trap leaves the step to the browser, resting once on a guard.
    reordered: true,
    html: `<p>text</p><map name="tab-map"><area href="#a1" shape="rect" coords="0,0,5,5" alt="a1" data-stop><area shape="rect" coords="5,5,9,9" alt="no link"><area href="#a2" shape="rect" coords="0,5,5,9" alt="a2" data-stop></map><button data-stop>between</button><img usemap="#tab-map" src="data:image/gif;base64,R0lGODlhAQABAIAAAAAAAP///ywAAAAAAQABAAACAUwAOw==" width="10" height="10" alt="map"><map name="no-image"><area href="#u" shape="rect" coords="0,0,5,5" alt="map of no image"></map><p>text</p>`,
  },
  {
    name: "scroll boxes: one of text, not one holding a stop, nor one that does not scroll",
    inJsdom: false,  // which lays nothing out
    html: `<p>text</p><div style="overflow:auto;height:20px" aria-label="scroll box" data-stop><p>a</p><p>b</p><p>c</p></div><div style="overflow:auto;height:20px"><p>a</p><p>b</p><button data-stop>in a scroll box</button></div><div style="overflow:hidden;height:20px"><p>a</p><p>b</p><p>c</p></div><div style="overflow:auto;height:200px"><p>short</p></div><p>text</p>`,
  },
  {
    name: "display: contents wrappers: what they hold, not themselves",
    html: `<div style="display:contents" tabindex="0">wrapper <button data-stop>in a wrapper</button></div><button style="display:contents">a button without a box</button><span style="display:contents"><a href="#contents" data-stop>link in a wrapper</a></span><p>text</p>`,
  },
  {
    name: "elements hidden by an ancestor, or shown again inside it",
    html: `<div style="visibility:hidden"><button>hidden by its parent</button><button style="visibility:visible" data-stop>shown again</button></div><div hidden><button>in a hidden block</button></div><button hidden style="display:block" data-stop>hidden, displayed by its style</button><div style="display:none"><div><input aria-label="deep in an undisplayed box"></div></div>`,
  },
];

// A stop's place in the browser's Tab order: its tabindex when positive, else 0 (as for a
// value outside the 32-bit range, which the browser ignores).
export function tabRank(el) {
  const value = Number(el.getAttribute("tabindex"));
  return Number.isInteger(value) && value > 0 && value <= 2147483647 ? value : 0;
}

// The stops of `container` in the browser's Tab order: positive tabindex values first,
// lowest first, then the others, each in document order.
export function expectedStops(container, selector = "[data-stop]") {
  const all = Array.from(container.querySelectorAll(selector));
  const positive = all.filter((el) => tabRank(el) > 0).sort((a, b) => tabRank(a) - tabRank(b));
  return [...positive, ...all.filter((el) => tabRank(el) === 0)];
}
