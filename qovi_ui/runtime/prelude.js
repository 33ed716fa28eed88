/*
 * Qovi UI - Hydration Runtime
 *
 * One event delegation system for all interactive components. The server renders plain
 * HTML with data-* hooks, ARIA attributes and state attributes; each component family
 * registers a handler here, and the runtime dispatches events to them. Handlers find
 * their elements at event time (closest() from the target, or the first open root of
 * their family), so no component is registered or looked up in advance and markup
 * inserted later works with the delegated events too.
 *
 * Plain browser JavaScript: no framework, no modules, no build step. Loaded with defer.
 */
(function () {
  "use strict";

  // One runtime per page: a second copy of this script, included again by the page, finds
  // the mark the first one left on the window and does nothing, so that no event is handled
  // twice. The mark is a symbol of the shared registry, which only a copy of this script sets:
  // `window.Qovi` may be an element the page names "Qovi" or a value of the page's own. A copy
  // of an older build leaves no mark, only its handlers in `window.Qovi`: those stop this one
  // too.
  const RUNTIME_MARK = Symbol.for("qovi.runtime");
  if (window[RUNTIME_MARK] || olderCopyRuns()) return;
  Object.defineProperty(window, RUNTIME_MARK, { value: true });

  // Whether a copy of an older build runs: `window.Qovi` is a property of the window itself,
  // as an assignment makes it (an element named "Qovi" never is), and holds the handlers every
  // build has set there. A value that throws when read is the page's own.
  function olderCopyRuns() {
    if (!Object.prototype.hasOwnProperty.call(window, "Qovi")) return false;
    try {
      const handlers = window.Qovi;
      return !!handlers && ["Dialog", "Drawer"].every(function (name) {
        const handler = handlers[name];
        return !!handler && typeof handler.open === "function" && typeof handler.close === "function";
      });
    } catch (e) {
      return false;
    }
  }

  // Per-element state; an element's state is collected together with the element.
  const componentState = new WeakMap();

  function getState(element, defaults) {
    let state = componentState.get(element);
    if (!state) {
      state = Object.assign({}, defaults || {});
      componentState.set(element, state);
    }
    return state;
  }

  // Small shared helpers.

  function isElement(node) {
    return !!node && node.nodeType === 1;
  }

  // The computed style, for an element of this page or of one of its frames.
  function styleOf(el) {
    return el.ownerDocument.defaultView.getComputedStyle(el);
  }

  function stateOf(element) {
    return element.getAttribute("data-state");
  }

  function setState(element, value) {
    if (element) element.setAttribute("data-state", value);
  }

  // Runs `fn` once, on the element's next "animationend".
  function onNextAnimationEnd(element, fn) {
    element.addEventListener("animationend", function handler() {
      element.removeEventListener("animationend", handler);
      fn();
    });
  }

  // The end of an animated close: whichever comes first of the element's next
  // "animationend" and the fallback timer clears `isAnimating` and calls `finish`.
  function finishAfterAnimation(state, element, fallbackMs, finish) {
    onNextAnimationEnd(element, function () {
      state.isAnimating = false;
      finish();
    });
    setTimeout(function () {
      if (state.isAnimating) {
        state.isAnimating = false;
        finish();
      }
    }, fallbackMs);
  }

  // The first element in the list whose attribute has exactly this value. Used instead
  // of building an attribute selector from a value, so that no value can break a query.
  function findByAttr(elements, name, value) {
    for (const element of elements) {
      if (element.getAttribute(name) === value) return element;
    }
    return null;
  }

  // What a trigger's focus falls on: the trigger itself or the first control inside it.
  const FOCUSABLE = 'button, [href], input, select, textarea, [tabindex]:not([tabindex="-1"])';

  // The elements under `root` that match `selector` and belong to `root` itself, not to an
  // instance of the same family (`rootSelector`) nested inside it.
  function ownParts(root, selector, rootSelector) {
    return Array.prototype.filter.call(root.querySelectorAll(selector), (el) => el.closest(rootSelector) === root);
  }

  function isRadio(el) {
    return el.localName === "input" && el.type === "radio";
  }

  // A frame's document when the page may reach into it (same origin), else null.
  function frameDocument(frame) {
    try {
      return frame.contentDocument;
    } catch (e) {
      return null;
    }
  }

  // The element that has the focus, inside open shadow roots and same-origin frames.
  function deepActive(doc) {
    let el = doc.activeElement;
    for (;;) {
      if (el && el.shadowRoot && el.shadowRoot.activeElement) {
        el = el.shadowRoot.activeElement;
      } else if (el && el.localName === "iframe") {
        const inner = frameDocument(el);
        if (!inner || !inner.activeElement || inner.activeElement === inner.body) return el;
        el = inner.activeElement;
      } else {
        return el;
      }
    }
  }

  // One step up the page as it is shown: from a shadow root to its host, from a frame's
  // document to the frame.
  function shownParent(node) {
    const parent = node.parentNode;
    if (!parent) return null;
    if (parent.nodeType === 11) return parent.host || null;
    if (parent.nodeType === 9) return parent.defaultView ? parent.defaultView.frameElement : null;
    return parent;
  }

  // Whether `node` lies in `container`, through shadow roots and frames.
  function holds(container, node) {
    for (let n = node; n; n = shownParent(n)) if (n === container) return true;
    return false;
  }

  // Keys and focus moves inside a same-origin frame go to the modal traps like the page's
  // own (each frame document once).
  const heardFrames = new WeakSet();

  function listenInFrame(doc) {
    if (heardFrames.has(doc)) return;
    heardFrames.add(doc);
    recordClosedRoots(doc.defaultView);
    doc.addEventListener("keydown", function (event) {
      if (event.key === "Tab") Modal.frameTab(event);
    });
    doc.addEventListener("focusin", function (event) {
      Modal.focused(event.composedPath()[0], event.relatedTarget);
    }, true);
    if (doc.defaultView) doc.defaultView.addEventListener("blur", () => listenInFocusedFrames(doc));
  }

  // A focus that goes into a frame shows in the document around it only as its window's
  // blur: the frames that now hold the focus, through open shadow roots, are listened to.
  function listenInFocusedFrames(doc) {
    let el = doc.activeElement;
    while (el) {
      if (el.shadowRoot && el.shadowRoot.activeElement) {
        el = el.shadowRoot.activeElement;
      } else if (el.localName === "iframe" && frameDocument(el)) {
        const inner = frameDocument(el);
        listenInFrame(inner);
        el = inner.activeElement;
      } else {
        return;
      }
    }
  }

  // Closes the family's open roots that lie in `container` (its popups opened from there).
  function closeOpenRootsIn(family, container) {
    for (const root of container.querySelectorAll(family.selectors.root + '[data-state="open"]')) family.close(root);
  }

  // Focuses a trigger. A trigger may be a plain wrapper around the real button, which
  // cannot take focus itself: then the first focusable element inside it is focused.
  function focusTrigger(trigger) {
    if (!trigger) return;
    const target = trigger.matches(FOCUSABLE) ? trigger : trigger.querySelector(FOCUSABLE) || trigger;
    target.focus();
  }

  // Places a root's content beside the root, in the root's coordinates. Shared by the
  // popover and the tooltip, which differ in their defaults and gap.
  function placeBesideRoot(root, content, defaultSide, defaultAlign, gap) {
    const side = root.getAttribute("data-side") || defaultSide;
    const align = root.getAttribute("data-align") || defaultAlign;
    const W = root.offsetWidth;
    const H = root.offsetHeight;
    const w = content.offsetWidth;
    const h = content.offsetHeight;
    let top = 0;
    let left = 0;
    if (side === "top") {
      top = -h - gap;
    } else if (side === "bottom") {
      top = H + gap;
    } else if (side === "left") {
      top = (H - h) / 2;
      left = -w - gap;
    } else if (side === "right") {
      top = (H - h) / 2;
      left = W + gap;
    }
    if (side === "top" || side === "bottom") {
      if (align === "start") left = 0;
      else if (align === "center") left = (W - w) / 2;
      else if (align === "end") left = W - w;
    } else if (side === "left" || side === "right") {
      if (align === "start") top = 0;
      else if (align === "center") top = (H - h) / 2;
      else if (align === "end") top = H - h;
    }
    content.style.left = left + "px";
    content.style.top = top + "px";
    content.setAttribute("data-side", side);
  }

  // Page scrolling, locked while a dialog or drawer is shown, comes back when the last one
  // closes. A dialog hidden inside a closed one holds no lock.
  function releaseScrollLock() {
    if (Modal.shownRoots().length === 0) document.body.style.overflow = "";
  }

  // Opening, closing, clicks and keys shared by the modal families (dialogs and drawers):
  // a root holding a trigger and a portal, the portal an optional overlay and the content.
  const Modal = {
    // The modal families' handlers (dialog and drawer), listed once they are defined.
    families: [],

    openSelector() {
      return this.families.map((h) => h.selectors.root + '[data-state="open"]').join(", ");
    },

    // The open roots that can be seen, in document order. A root nested in a closed one
    // is hidden with its portal, whatever its own state; of the open roots the last in the
    // document is drawn over the others (a nested one, or one later on the page).
    shownRoots() {
      const open = this.openSelector();
      if (!open) return [];
      const any = this.families.map((h) => h.selectors.root).join(", ");
      const enclosing = (el) => (el.parentElement ? el.parentElement.closest(any) : null);
      return Array.prototype.filter.call(document.querySelectorAll(open), function (root) {
        for (let outer = enclosing(root); outer; outer = enclosing(outer)) {
          if (stateOf(outer) !== "open") return false;
        }
        return true;
      });
    },

    topmost() {
      const shown = this.shownRoots();
      return shown.length > 0 ? shown[shown.length - 1] : null;
    },

    // The popup families (popovers, tooltips, menus), listed once they are defined; each
    // has `closeWithin(container)`, which closes its popups whose root lies in the container,
    // wherever their content now sits.
    popups: [],

    // Closes everything opened from inside `root`, which goes with the root that holds it:
    // the open roots nested in it, innermost first, each by its own family's handler, then
    // the popups.
    closeInside(root) {
      const open = this.openSelector();
      const nested = open ? Array.prototype.slice.call(root.querySelectorAll(open)).reverse() : [];
      for (const inner of nested) {
        const family = this.families.find((h) => inner.matches(h.selectors.root));
        family.close(inner);
      }
      for (const family of this.popups) family.closeWithin(root);
    },

    // What every way of closing a root does at once (keys, buttons, the overlay, a drag, a
    // script): what is open inside it closes, its parts take the closed state, and the page
    // scrolls again unless another root still covers it. `onClose(content)` runs with the
    // states.
    markClosed(root, p, onClose) {
      this.closeInside(root);
      setState(root, "closed");
      setState(p.portal, "closed");
      setState(p.content, "closed");
      setState(p.overlay, "closed");
      dropGuards(p.content);
      if (onClose) onClose(p.content);
      releaseScrollLock();
    },

    parts(handler, root) {
      const s = handler.selectors;
      return {
        portal: root.querySelector(s.portal),
        content: root.querySelector(s.content),
        overlay: root.querySelector(s.overlay),
        trigger: root.querySelector(s.trigger),
      };
    },

    // Shows the portal, locks page scrolling and focuses the content on the next frame.
    // `onOpen(content)` runs after the states are written.
    open(handler, root, onOpen) {
      const state = getState(root, { isAnimating: false });
      if (state.isAnimating) return;  // still closing
      const p = this.parts(handler, root);
      if (!p.portal || !p.content) return;
      setState(root, "open");
      p.portal.style.display = "block";
      setState(p.portal, "open");
      setState(p.content, "open");
      guardsOf(p.content);
      if (onOpen) onOpen(p.content);
      setState(p.overlay, "open");
      document.body.style.overflow = "hidden";
      requestAnimationFrame(function () {
        p.content.focus();
      });
    },

    // Writes the closed states at once and hides the portal once the content's hide
    // animation has played (or after `fallbackMs`). `onClose(content)` runs with the states.
    close(handler, root, fallbackMs, onClose) {
      const state = getState(root, { isAnimating: false });
      if (state.isAnimating || stateOf(root) !== "open") return;
      const p = this.parts(handler, root);
      if (!p.portal || !p.content) return;
      state.isAnimating = true;
      this.markClosed(root, p, onClose);
      finishAfterAnimation(state, p.content, fallbackMs, function () {
        if (stateOf(root) === "closed") p.portal.style.display = "none";
      });
      if (p.trigger) p.trigger.focus();
    },

    // The content of the topmost shown root, or null.
    topContent() {
      const root = this.topmost();
      if (!root) return null;
      const family = this.families.find((h) => root.matches(h.selectors.root));
      return root.querySelector(family.selectors.content);
    },

    // Whether `el` lies in a layer opened from inside `content` and shown elsewhere (an open
    // menu's content at the end of the body).
    inLayerOf(content, el) {
      return this.popups.some(function (family) {
        const home = family.homeOf ? family.homeOf(el) : null;
        return !!home && holds(content, home);
      });
    },

    // Each focus move (from `left`, when known), wherever on the page or in its frames: a
    // radio is remembered for its group; the topmost shown root's trap takes a focus on its
    // guards; a focus outside that root's content and the layers opened from it goes back
    // into the content.
    focused(target, left) {
      if (!isElement(target)) return;
      if (isRadio(target)) rememberRadio(target);
      const content = this.topContent();
      if (!content || trapFocused(content, target, left)) return;
      if (!holds(content, target) && !this.inLayerOf(content, target)) keepFocusIn(content);
    },

    // A Tab inside a frame, whose keys never reach the page: the topmost root's trap.
    frameTab(event) {
      const content = this.topContent();
      if (content) trapTab(content, event);
    },

    handleClick(handler, target, event) {
      const s = handler.selectors;
      const trigger = target.closest(s.trigger);
      if (trigger) {
        const root = trigger.closest(s.root);
        if (root) handler.toggle(root);
        return true;
      }
      const close = target.closest(s.close);
      if (close) {
        const root = close.closest(s.root);
        if (root) handler.close(root);
        return true;
      }
      // Only a click on the overlay itself closes; the content nested in it does not.
      const overlay = target.closest(s.overlay);
      if (overlay && event.target === overlay) {
        const root = overlay.closest(s.root);
        if (root) handler.close(root);
        return true;
      }
      return false;
    },

    // Escape closes the topmost shown root, and Tab stays inside it, when that root is of
    // this handler's family; otherwise the key is left to the family it belongs to.
    handleKeydown(handler, event) {
      if (event.key !== "Escape" && event.key !== "Tab") return false;
      const root = this.topmost();
      if (!root || !root.matches(handler.selectors.root)) return false;
      if (event.key === "Escape") handler.close(root);
      else handler.handleTab(root, event);
      return true;
    },
  };

  // The methods every modal family's handler has alike: toggling, keeping Tab inside the
  // open content, and the shared click and key paths. A family's handler starts
  // from them.
  const ModalHandler = {
    toggle(root) {
      if (stateOf(root) === "open") this.close(root);
      else this.open(root);
    },

    handleTab(root, event) {
      const content = root.querySelector(this.selectors.content);
      if (content) trapTab(content, event);
    },

    handleClick(target, event) {
      return Modal.handleClick(this, target, event);
    },

    handleKeydown(event) {
      return Modal.handleKeydown(this, event);
    },
  };
