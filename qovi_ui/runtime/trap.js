  // ===========================================================================
  // MODAL FOCUS TRAP
  // ===========================================================================
  //
  // Keeps Tab inside an open modal's content. The browser takes every step it can, since it
  // knows its own order, closed shadow roots, frames of other origins and the inner stops of
  // players and date fields included; the trap acts only at the content's two ends. A
  // focusable guard on each side of the content, inside the modal's portal, catches a step
  // that leaves it. To go round to the other end, the trap focuses the stop there itself or,
  // where the page cannot reach into that stop, focuses the guard before it (after it, going
  // back) during the key and lets the browser's own step go on from there. No step looks at
  // more of the content than lies between the focus and the next stop (or an end and the
  // stop nearest to it); positive tabindex values are read from the elements that set one.

  // The elements that may stand in the browser's Tab order by their markup: the controls,
  // links, image-map areas, frames and media with controls that Tab reaches by themselves,
  // details summaries, editable regions, and anything with a tabindex. `isTabStop` decides
  // for each. Scroll boxes are the other stops (`isScrollBox`).
  const TAB_CANDIDATES =
    'a[href], area[href], button, input, select, textarea, iframe, audio[controls], video[controls], ' +
    "summary, [contenteditable], [tabindex]";

  // The element's own tabindex when it sets one the browser accepts, else null: an integer
  // of the 32-bit range (a value beyond it is ignored, as an invalid one is).
  function tabindexOf(el) {
    const value = el.getAttribute("tabindex");
    const digits = value === null ? null : /^[\t\n\f\r ]*([-+]?[0-9]+)/.exec(value);
    if (!digits) return null;
    const n = parseInt(digits[1], 10);
    return n >= -2147483648 && n <= 2147483647 ? n : null;
  }

  // A stop's place in the Tab order of its tree: positive tabindex values first, lowest
  // first, then the others (0).
  function tabRank(el) {
    return Math.max(tabindexOf(el) || 0, 0);
  }

  // Whether `contenteditable` makes the element editable (true), not editable (false), or
  // leaves that to its parent (null: no value, or one the browser ignores).
  function editableByAttribute(el) {
    const value = el.getAttribute("contenteditable");
    if (value === null) return null;
    const v = value.toLowerCase();
    if (v === "" || v === "true" || v === "plaintext-only") return true;
    return v === "false" ? false : null;
  }

  // An editable region's outermost element, which Tab reaches; the elements inside it are
  // part of the same editing and are not stops of their own.
  function isEditingHost(el) {
    if (editableByAttribute(el) !== true) return false;
    for (let node = el.parentElement; node; node = node.parentElement) {
      const editable = editableByAttribute(node);
      if (editable !== null) return !editable;
    }
    return true;
  }

  // The summary that opens and closes a details element: its first summary child.
  function isDetailsSummary(el) {
    const details = el.parentElement;
    return el.localName === "summary" && !!details && details.localName === "details" &&
      details.querySelector(":scope > summary") === el;
  }

  // Whether Tab stops at `el` without a tabindex of its own.
  function tabbableByItself(el) {
    switch (el.localName) {
      case "a":
      case "area":
        return el.hasAttribute("href");
      case "button":
      case "select":
      case "textarea":
      case "iframe":
        return true;
      case "input":
        return el.type !== "hidden";
      case "audio":
      case "video":
        return el.hasAttribute("controls");
      case "summary":
        return isDetailsSummary(el);
      default:
        return isEditingHost(el);
    }
  }

  // The overlay parts that hold a root's content, closed in `data-state` as soon as the root
  // starts closing, while they may still show during their hide animation.
  const CLOSED_LAYER =
    '[data-dialog-portal]:not([data-state="open"]), [data-drawer-portal]:not([data-state="open"]), ' +
    '[data-popover-content]:not([data-state="open"])';

  // The image that shows an area: the first that uses the area's map.
  function imageOfArea(area) {
    const map = area.closest("map");
    const name = map && (map.getAttribute("name") || map.id);
    if (!name) return null;
    return Array.prototype.find.call(area.getRootNode().querySelectorAll("img[usemap]"),
      (img) => img.getAttribute("usemap") === "#" + name) || null;
  }

  // Whether the browser lets Tab focus `el`, an element under `content` (the walk up stops
  // there; null walks to the top): enabled (a disabled fieldset disables the controls in
  // it, but not those in its first legend); not inert; with a box of its own (an area shows
  // with its image; a `display: contents` element has none); shown, in no closed details
  // other than in its summary.
  function isShown(el, content) {
    if (el.matches(":disabled") || el.closest("[inert]")) return false;
    const shown = el.localName === "area" ? imageOfArea(el) : el;
    if (!shown || styleOf(shown).display === "contents") return false;
    for (let node = shown; node && node !== content; node = node.parentElement) {
      if (styleOf(node).display === "none") return false;
      const parent = node.parentElement;
      if (parent && parent.localName === "details" && !parent.hasAttribute("open") && !isDetailsSummary(node)) return false;
    }
    const visibility = styleOf(shown).visibility;
    return visibility !== "hidden" && visibility !== "collapse";
  }

  // Whether the browser's Tab brings the focus to `el`, an element that matches
  // TAB_CANDIDATES, as it does by itself: a tabindex of 0 or more, or none on an element Tab
  // reaches by itself, shown and enabled.
  function isTabStop(el, content) {
    const tabindex = tabindexOf(el);
    if (tabindex === null ? !tabbableByItself(el) : tabindex < 0) return false;
    return isShown(el, content);
  }

  // A box that scrolls its overflow. Tab reaches it (to scroll it by the keys) when no stop
  // lies inside it.
  function isScrollBox(el) {
    const overflowsY = el.scrollHeight > el.clientHeight;
    const overflowsX = el.scrollWidth > el.clientWidth;
    if (!overflowsX && !overflowsY) return false;
    const style = styleOf(el);
    const scrolls = (value) => value === "auto" || value === "scroll";
    return (overflowsY && scrolls(style.overflowY)) || (overflowsX && scrolls(style.overflowX));
  }

  // Radio groups: one name in one form, in one tree. With none checked, the browser enters a
  // group at the radio that last had the focus, in both directions; before that, at the
  // nearest one. The radio of each group that last had the focus, per tree and form.
  const focusedRadios = new WeakMap();

  function radioGroupKey(radio) {
    let forms = focusedRadios.get(radio.getRootNode());
    if (!forms) focusedRadios.set(radio.getRootNode(), (forms = new Map()));
    let names = forms.get(radio.form);
    if (!names) forms.set(radio.form, (names = new Map()));
    return names;
  }

  function rememberRadio(radio) {
    if (radio.name !== "") radioGroupKey(radio).set(radio.name, radio);
  }

  function sameGroup(a, b) {
    return a.name === b.name && a.form === b.form && a.getRootNode() === b.getRootNode();
  }

  // The radios of `radio`'s group, found by name: only the elements of that name are looked at.
  function radioGroup(radio) {
    const tree = radio.getRootNode();
    const named = tree.nodeType === 9 ? tree.getElementsByName(radio.name) : tree.querySelectorAll("input");
    return Array.prototype.filter.call(named, (other) => isRadio(other) && sameGroup(other, radio));
  }

  // Whether Tab stops at `radio` (one that Tab could reach) when it comes from `from`: never
  // within the group that has the focus; at the checked radio that Tab could reach; with none,
  // at the one remembered, whether Tab can reach it or not; before that, at each of them. Where
  // none is checked, browsers differ (some enter a group at its first radio either way), and
  // the walk `w` is told so.
  function isGroupEntry(radio, from, w) {
    if (radio.name === "") return true;
    if (from && isRadio(from) && sameGroup(from, radio)) return false;
    const group = radioGroup(radio);
    const checked = group.find((other) => other.checked && isTabStop(other, null));
    if (checked) return checked === radio;
    if (w) w.unseen = true;
    const remembered = radioGroupKey(radio).get(radio.name);
    return !remembered || !remembered.isConnected || !group.includes(remembered) || remembered === radio;
  }

  // The elements that keep stops of their own from the page: the browser steps through a
  // player's controls and a date or time field's parts while the element keeps the focus; an
  // element that may hold a closed shadow root; an object, an embed and a frame of another
  // origin show a document the page cannot reach into.
  const OPAQUE =
    'audio[controls], video[controls], input[type="date"], input[type="time"], input[type="datetime-local"], ' +
    'input[type="month"], input[type="week"], object, embed';

  function isOpaque(el) {
    if (el.matches(OPAQUE)) return true;
    if (el.localName === "iframe") return !frameDocument(el);
    return isClosedHost(el);
  }

  // The hosts of the closed shadow roots that the page attached once the runtime was running,
  // recorded as `attachShadow` attaches them: no script can see into such a root, nor tell one
  // from outside once attached.
  const closedHosts = new WeakSet();
  const recordingWindows = new WeakSet();

  // Records each closed root that `attachShadow` attaches in `win`; the call otherwise returns
  // and throws what the browser's own does.
  function recordClosedRoots(win) {
    const proto = win && win.Element && win.Element.prototype;
    if (!proto || recordingWindows.has(win) || typeof proto.attachShadow !== "function") return;
    recordingWindows.add(win);
    const own = proto.attachShadow;
    const recorded = {
      attachShadow(init) {
        const root = Reflect.apply(own, this, arguments);
        if (root.mode === "closed") closedHosts.add(this);
        return root;
      },
    }.attachShadow;
    const descriptor = Object.getOwnPropertyDescriptor(proto, "attachShadow");
    if (!descriptor || !descriptor.configurable) return;
    Object.defineProperty(proto, "attachShadow", Object.assign(descriptor, { value: recorded }));
  }

  recordClosedRoots(window);

  // Whether `el` is known to hold a closed shadow root: a custom element without an open one,
  // or an element whose closed root the runtime saw attached.
  function isClosedHost(el) {
    return !el.shadowRoot && (el.localName.includes("-") || closedHosts.has(el));
  }

  // The elements besides custom ones that a shadow root can be attached to.
  const SHADOW_HOSTS = new Set([
    "article", "aside", "blockquote", "div", "footer", "h1", "h2", "h3", "h4", "h5", "h6", "header", "main", "nav",
    "p", "section", "span",
  ]);

  // Whether `el` may hold a closed shadow root that no script can know of: one declared in the
  // markup, or attached before the runtime ran. Only the browser's own step can tell what lies
  // in it.
  function mayHideRoot(el) {
    return SHADOW_HOSTS.has(el.localName) && !el.shadowRoot && !closedHosts.has(el);
  }

  // Whether the browsers' own orders differ at `el`, so that only the browser's own step can
  // tell where it goes: some stop at a video without controls, and some take a map's areas
  // where its image stands rather than where the map does.
  function orderedByBrowser(el) {
    return (el.localName === "video" && !el.hasAttribute("controls")) || el.localName === "map" ||
      (el.localName === "img" && el.hasAttribute("usemap"));
  }

  // The trap's guards: focusable, taking no room and no pointer, hidden from assistive
  // technology, and marked `data-focus-guard` for a page's own scripts to pass over. They
  // sit beside the content while its modal is open, whether or not anything has the focus.
  function isGuard(el) {
    return isElement(el) && el.hasAttribute("data-focus-guard");
  }

  function makeGuard(doc) {
    const el = doc.createElement("span");
    el.tabIndex = 0;
    el.setAttribute("aria-hidden", "true");
    el.setAttribute("data-focus-guard", "");
    el.style.cssText =
      "position: fixed; top: 0; left: 0; width: 1px; height: 1px; overflow: hidden; clip-path: inset(50%); " +
      "outline: none; pointer-events: none;";
    return el;
  }

  // The guards laid for each open content, kept so that all of them go when it closes.
  const laidGuards = new WeakMap();

  // The guards on both sides of `content`: laid on first use, and put back right beside it
  // where the page has laid an element of its own in between. While they stand, a focus lost
  // with an element removed from the content (the page's then) is taken back.
  function guardsOf(content) {
    let guards = laidGuards.get(content);
    if (!guards) {
      guards = { start: makeGuard(content.ownerDocument), end: makeGuard(content.ownerDocument) };
      guards.removals = new MutationObserver(() => {
        const doc = content.ownerDocument;
        const lost = !doc.activeElement || doc.activeElement === doc.body;
        if (lost && Modal.topContent() === content) keepFocusIn(content);
      });
      guards.removals.observe(content, { childList: true, subtree: true });
      laidGuards.set(content, guards);
    }
    if (content.previousElementSibling !== guards.start) content.before(guards.start);
    if (content.nextElementSibling !== guards.end) content.after(guards.end);
    return guards;
  }

  // Removes the content's guards, wherever they stand.
  function dropGuards(content) {
    const guards = laidGuards.get(content);
    if (!guards) return;
    laidGuards.delete(content);
    guards.removals.disconnect();
    guards.start.remove();
    guards.end.remove();
  }

  // The children as shown: a shadow host's shadow tree, a slot's assigned elements (its own
  // children when none are assigned), a details element's summary before the rest.
  function shownChildren(el) {
    if (el.shadowRoot) return el.shadowRoot.children;
    if (el.localName === "details") {
      const children = Array.from(el.children);
      const summary = children.find(isDetailsSummary);
      return summary ? [summary].concat(children.filter((child) => child !== summary)) : children;
    }
    if (el.localName === "slot" && el.assignedElements) {
      const assigned = el.assignedElements();
      if (assigned.length > 0) return assigned;
    }
    return el.children;
  }

  // The walk through the content as it is shown: a shadow host's shadow tree, a slot's
  // assigned elements, a same-origin frame's body, a details element's summary first.
  function walkChildren(el) {
    if (el.localName === "iframe") {
      const doc = frameDocument(el);
      if (!doc || !doc.body) return [];
      listenInFrame(doc);
      return doc.body.children;
    }
    return shownChildren(el);
  }

  function walkParent(el) {
    if (el.assignedSlot) return el.assignedSlot;
    const parent = el.parentNode;
    if (!parent) return null;
    if (parent.nodeType === 11) return parent.host || null;
    if (el === el.ownerDocument.body) return el.ownerDocument.defaultView ? el.ownerDocument.defaultView.frameElement : null;
    return parent.nodeType === 1 ? parent : null;
  }

  // The next element the given way among `el`'s shown siblings under `parent`.
  function walkSibling(el, parent, back) {
    if (!el.assignedSlot && parent.localName !== "details") return back ? el.previousElementSibling : el.nextElementSibling;
    const list = Array.from(walkChildren(parent));
    return list[list.indexOf(el) + (back ? -1 : 1)] || null;
  }

  function walkFirst(parent, back) {
    const list = walkChildren(parent);
    return (back ? list[list.length - 1] : list[0]) || null;
  }

  // A walk through the content the given way, from `from` (null: from an end), of the
  // zero-tabindex stops only (`zeroOnly`) or of all. `inStop` holds while the walk is under a
  // stop; `unseen` is set once it passes an element that may hold a closed shadow root no script
  // knows of, or where browsers' orders differ, where the browser's own step may stop first;
  // `reordered` once it passes one of the latter.
  function walkOf(content, back, from, zeroOnly) {
    return { content, back, from, zeroOnly, inStop: false, unseen: false, reordered: false };
  }

  // Whether Tab stops at `el` itself for the walk `w`: an element that keeps stops of its own
  // from the page counts as one, but for a closed shadow root's host inside a stop (an icon in
  // a button).
  function stopsAt(el, w) {
    if (el.shadowRoot && (el.shadowRoot.delegatesFocus || !el.matches(TAB_CANDIDATES))) return false;
    if (el.localName === "iframe") return isTabStop(el, w.content) && !frameDocument(el);
    if (!el.matches(TAB_CANDIDATES)) return isOpaque(el) && !(w.inStop && isClosedHost(el));
    if (!isTabStop(el, w.content)) return false;
    if (w.zeroOnly && tabRank(el) > 0 && el.getRootNode() === w.content.getRootNode()) return false;
    return !isRadio(el) || isGroupEntry(el, w.from, w);
  }

  // The first stop the given way in `el`'s shown subtree, `el` included, or null. Nothing
  // under an undisplayed or inert element is shown, nor a closing layer's; a box that
  // scrolls is a stop when none lies in it.
  function stopWithin(el, w) {
    if (el.hasAttribute("inert") || isGuard(el) || el.matches(CLOSED_LAYER)) return null;
    if (el.localName !== "area" && styleOf(el).display === "none") return null;
    if (!w.inStop && mayHideRoot(el)) w.unseen = true;
    if (!w.inStop && orderedByBrowser(el)) w.unseen = w.reordered = true;
    const own = stopsAt(el, w);
    // A custom element that may hold a closed shadow root counts once its own children hold
    // no stop.
    if (own && !w.back && !(el.localName.includes("-") && !el.matches(TAB_CANDIDATES))) return el;
    const outer = w.inStop;
    w.inStop = outer || (own && el.matches(TAB_CANDIDATES));
    const found = stopBelow(el, w);
    w.inStop = outer;
    if (found) return found;
    if (own) return el;
    if (el.localName === "iframe" && isTabStop(el, w.content)) return el;  // a frame with no stop
    return isScrollBox(el) && isShown(el, w.content) ? el : null;
  }

  // The first stop the given way among the shown children of `el`: none in a shadow tree
  // whose host has a negative tabindex, nor in a frame that Tab does not reach.
  function stopBelow(el, w) {
    const tabindex = tabindexOf(el);
    if (el.shadowRoot && tabindex !== null && tabindex < 0) return null;
    if (el.localName === "iframe" && !isTabStop(el, w.content)) return null;
    let found = null;
    for (let child = walkFirst(el, w.back); child && !found; child = walkSibling(child, el, w.back)) found = stopWithin(child, w);
    return found;
  }

  // The first stop the given way past `from` (an element shown in `content`), within the
  // content, or null: going forward, under `from` first; going back, an element that holds
  // `from` comes before it.
  function stopPast(content, from, back, w = walkOf(content, back, from, true)) {
    if (!back && !isOpaque(from)) {
      const below = stopBelow(from, w);
      if (below) return below;
    }
    for (let node = from; node && node !== content; ) {
      const parent = walkParent(node);
      if (!parent) return null;
      for (let next = walkSibling(node, parent, back); next; next = walkSibling(next, parent, back)) {
        const found = stopWithin(next, w);
        if (found) return found;
      }
      if (back && parent !== content && stopsAt(parent, w)) return parent;
      node = parent;
    }
    return null;
  }

  // The stop nearest to the content's start (or end), of the stops the browser reaches from
  // the document's other zero-tabindex elements; the content's own positive tabindex values
  // are left out unless `all`.
  function stopFromEdge(content, back, all, w = walkOf(content, back, null, !all)) {
    for (let child = walkFirst(content, back); child; child = walkSibling(child, content, back)) {
      const found = stopWithin(child, w);
      if (found) return found;
    }
    return null;
  }

  // The content's stops of a positive tabindex, in the browser's order: lowest first, then
  // in tree order. Only elements that set a tabindex are looked at.
  function positiveStops(content) {
    const stops = Array.prototype.filter.call(content.querySelectorAll("[tabindex]"),
      (el) => tabRank(el) > 0 && isTabStop(el, content) && !el.closest(CLOSED_LAYER) && (!isRadio(el) || isGroupEntry(el, null)));
    return stops.map((el, i) => [el, i]).sort((a, b) => tabRank(a[0]) - tabRank(b[0]) || a[1] - b[1]).map((pair) => pair[0]);
  }

  // Whether the content itself is a stop, of the zero-tabindex ones.
  function contentIsStop(content) {
    return content.matches(TAB_CANDIDATES) && isTabStop(content, null);
  }

  // The content's first stop in the browser's order, or its last (`back`), or null; the walk
  // `w` from that end tells what it passed on the way.
  function edgeStop(content, back, w = walkOf(content, back, null, true)) {
    const positive = positiveStops(content);
    if (!back && positive.length > 0) return positive[0];
    if (!back && contentIsStop(content)) return content;
    const zero = stopFromEdge(content, back, false, w);
    if (zero) return zero;
    if (back && contentIsStop(content)) return content;
    return back && positive.length > 0 ? positive[positive.length - 1] : null;
  }

  // Whether a script's focus() lands where the browser's Tab would, the given way: not for
  // an element that keeps stops of its own (entered at its last one going back), nor a
  // shadow host that hands its focus on.
  function focusableAsStop(el, back) {
    if (el.shadowRoot && el.shadowRoot.delegatesFocus) return false;
    return !isOpaque(el) || (!back && el.matches('audio[controls], video[controls], input'));
  }

  // An open popover's stops follow, in the browser's order, the element it was opened from,
  // which no script can tell (the button that names it, or any element a script passed, or
  // none): where one is open in the content, the browser's order and the markup's differ.
  function isOpenPopover(el) {
    return el.hasAttribute("popover") && el.matches(":popover-open");
  }

  function holdsOpenPopover(content) {
    return Array.prototype.some.call(content.querySelectorAll("[popover]"), isOpenPopover);
  }

  // Whether `el` lies in a popover open in the content.
  function inOpenPopover(content, el) {
    for (let p = el.closest("[popover]"); p && p !== content && content.contains(p); p = p.parentElement.closest("[popover]")) {
      if (isOpenPopover(p)) return true;
    }
    return false;
  }

  // Whether the content's stop `el` at an end of the markup, to reach the given way, may not
  // be at that end of the browser's order: one in an open popover; going back, any of the
  // content's zero-tabindex stops, with a popover open (whose stops may follow it).
  function endMovedByPopover(content, el, back) {
    if (el === content || tabRank(el) > 0) return false;
    return inOpenPopover(content, el) || (back && holdsOpenPopover(content));
  }

  // The guard that the trap is focusing itself: during a key, for the browser's own step to
  // go on from there; else to wait there for the next key.
  let guardFocusing = null;

  function focusGuard(guard) {
    guardFocusing = guard;
    try {
      guard.focus({ preventScroll: true });
    } finally {
      guardFocusing = null;
    }
  }

  // Brings the focus to `target`, a stop of `content` to reach the given way: at once, or by
  // the browser's own step from the guard before it (after it, going back) while the key
  // `event` is still going. With no key to take the step, the focus waits on that guard.
  function reach(content, target, back, event) {
    const guards = guardsOf(content);
    if (!target) {
      if (event) event.preventDefault();
      content.focus();
      return;
    }
    if (focusableAsStop(target, back) && !endMovedByPopover(content, target, back)) {
      if (event) event.preventDefault();
      target.focus();
      return;
    }
    focusGuard(back ? guards.end : guards.start);
  }

  // Brings the focus round to the end of the content that the key `event` goes to (its first
  // stop; going back, its last). Where an element on the way from that end may hold a closed
  // shadow root that no script knows of, or browsers' orders differ, the browser's own step
  // from the guard at that end takes the focus: into such a root where there is one, else to
  // the stop that browser's order has there.
  function reachEdge(content, back, event) {
    const w = walkOf(content, back, null, true);
    const target = edgeStop(content, back, w);
    if (w.unseen) {
      const guards = guardsOf(content);
      focusGuard(back ? guards.end : guards.start);
    } else {
      reach(content, target, back, event);
    }
  }

  // The way of the last Tab key given to a trap (true: back), for the focus that escapes.
  const lastTab = { back: false };

  // The Tab key whose step the browser is taking: set from its keydown until the next task,
  // so that a focus move in between is known to be that step.
  let keyStep = null;

  function markKeyStep(back) {
    const step = { back };
    keyStep = step;
    setTimeout(() => {
      if (keyStep === step) keyStep = null;
    }, 0);
  }

  // A Tab in `content` (from the page or one of its same-origin frames). The browser takes
  // every step that stays in the content, or may; the trap turns round a step that leaves it
  // (its guards catch that), and takes the steps round the ends itself where nothing on the
  // way can hold what no script sees.
  function trapTab(content, event) {
    const back = event.shiftKey;
    lastTab.back = back;
    markKeyStep(back);
    const guards = guardsOf(content);
    const from = deepActive(document);
    const inside = !!from && from !== content && holds(content, from);
    if (!inside) {
      // From the content itself the browser goes to the stop nearest in tree order (to the
      // next of the others when the content is one itself); from a guard or from outside, to
      // the end the key goes to.
      if (from === content && !back && !contentIsStop(content)) {
        const w = walkOf(content, false, null, false);
        const first = stopFromEdge(content, false, true, w);
        // Where something unseen may come first, the browser's own step finds it.
        if (!w.unseen) reach(content, first, false, event);
      } else if (from === content && back && contentIsStop(content)) {
        const positive = positiveStops(content);
        reach(content, positive.length > 0 ? positive[positive.length - 1] : edgeStop(content, true), true, event);
      } else if (from === content && !back) {
        reach(content, stopFromEdge(content, false, false) || edgeStop(content, false), false, event);
      } else if (from === guards.start && !back && positiveStops(content).length === 0 && !contentIsStop(content)) {
        // The browser's step goes into the content.
      } else if (from === guards.end && back) {
        // So it does going back, past the positive tabindex values.
      } else {
        reachEdge(content, back, event);
      }
      return;
    }
    if (tabRank(from) > 0 && from.getRootNode() === content.getRootNode() && isTabStop(from, content)) {
      positiveStep(content, from, back, event);
      return;
    }
    // From within an element that keeps stops of its own, or from a frame's own document,
    // the browser steps; the guards catch a step out of the content.
    if (isOpaque(from) || from.localName === "iframe") return;
    // So it does where the focus may be in a closed shadow root of `from`, or going forward
    // may enter one, and where anything unseen lies on the way to the end: should its step
    // leave the content, a guard catches it.
    if (mayHideRoot(from) && (!back || !from.matches(TAB_CANDIDATES))) return;
    const w = walkOf(content, back, from, true);
    if (stopPast(content, from, back, w) || w.unseen) return;
    // So it does past the markup's last stop with a popover open in the content, and before
    // the first stop of an open popover: the browser's order may hold more stops there.
    if (inOpenPopover(content, from) || (!back && holdsOpenPopover(content))) return;
    // At an end: round to the other; going back, to the content itself when it is a stop,
    // else past the positive tabindex values.
    const positive = back && !contentIsStop(content) ? positiveStops(content) : [];
    if (back && contentIsStop(content)) reach(content, content, true, event);
    else if (positive.length > 0) reach(content, positive[positive.length - 1], true, event);
    else reachEdge(content, back, event);
  }

  // A Tab from a stop of a positive tabindex: to the next of those, then to the content's
  // other stops, or round.
  function positiveStep(content, from, back, event) {
    const positive = positiveStops(content);
    const at = positive.indexOf(from);
    const next = positive[at + (back ? -1 : 1)];
    if (next) {
      reach(content, next, back, event);
    } else if (!back) {
      reach(content, contentIsStop(content) ? content : stopFromEdge(content, false, false) || positive[0], false, event);
    } else {
      reach(content, edgeStop(content, true), true, event);
    }
  }

  // The element inside each open content that last had the focus.
  const lastFocused = new WeakMap();

  // A focus move in or beside the open `content`, from `left` (the element that lost the
  // focus, when the page knows it), true when the trap took it: a guard that caught a step
  // out of the content sends the focus round to the other end; a stop of a closing layer
  // inside the content is passed over.
  function trapFocused(content, target, left) {
    const guards = guardsOf(content);
    if (target === guards.start || target === guards.end) {
      if (target === guardFocusing) return true;
      // The browser's own step from one guard to the other found no stop of the zero
      // tabindex ones.
      if (left === guards.start || left === guards.end) {
        const back = left === guards.end;
        const positive = positiveStops(content);
        reach(content, positive.length > 0 ? (back ? positive[positive.length - 1] : positive[0]) : null, back, null);
        return true;
      }
      // Out past the first stop going back: to the last of the positive tabindex values, or
      // round to the content's end; out past the last going forward: round to its start. The
      // key's step is over: where that end is a stop the page cannot focus, or lies where
      // browsers' orders differ, the focus waits on the guard before it for the next key's own
      // step.
      const back = target === guards.start;
      const positive = back ? positiveStops(content) : [];
      const w = walkOf(content, back, null, true);
      const edge = positive.length > 0 ? positive[positive.length - 1] : edgeStop(content, back, w);
      if (w.reordered && edge) focusGuard(back ? guards.end : guards.start);
      else reach(content, edge, back, null);
      return true;
    }
    const inside = target !== content && holds(content, target);
    const closing = inside && isElement(target) ? target.closest(CLOSED_LAYER) : null;
    if (closing && holds(content, closing)) {
      // A key's step goes on past the layer, or round; any other focus there is taken back.
      if (keyStep) reach(content, stopPast(content, closing, keyStep.back) || edgeStop(content, keyStep.back), keyStep.back, null);
      else keepFocusIn(content);
      return true;
    }
    if (inside) lastFocused.set(content, target);
    return false;
  }

  // Whether `el` has the focus once focused: it may no longer take it (removed, disabled,
  // hidden).
  function focusTaken(el) {
    el.focus();
    const now = deepActive(el.ownerDocument);
    return !!now && (now === el || holds(el, now));
  }

  // Takes back a focus that left the content with no key to step from (a script's focus()
  // elsewhere, a closing layer, a removed element): to the element inside that last had it,
  // where it still takes it; else to the nearest stop the page can focus from the end the
  // last key went to; else to the content. Never to a guard, where the focus would wait
  // unseen.
  function keepFocusIn(content) {
    const last = lastFocused.get(content);
    if (last && holds(content, last) && !last.closest(CLOSED_LAYER) && focusTaken(last)) return;
    const back = lastTab.back;
    for (let stop = edgeStop(content, back); stop && stop !== content; stop = stopPast(content, stop, back)) {
      if (focusableAsStop(stop, back) && focusTaken(stop)) return;
    }
    content.focus();
  }
