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

  const FOCUSABLE = 'button, [href], input, select, textarea, [tabindex]:not([tabindex="-1"])';

  // The elements under `root` that match `selector` and belong to `root` itself, not to an
  // instance of the same family (`rootSelector`) nested inside it.
  function ownParts(root, selector, rootSelector) {
    return Array.prototype.filter.call(root.querySelectorAll(selector), (el) => el.closest(rootSelector) === root);
  }

  // The overlay parts that hold a root's content, closed in `data-state` as soon as the root
  // starts closing, while they may still show during their hide animation.
  const CLOSED_LAYER =
    '[data-dialog-portal]:not([data-state="open"]), [data-drawer-portal]:not([data-state="open"]), ' +
    '[data-popover-content]:not([data-state="open"])';

  // Whether Tab can bring the focus to `el`, an element under `content` that matches
  // FOCUSABLE: it is enabled, lies in no closed overlay (such as a closed dialog nested in
  // `content`) and is shown.
  function canTakeFocus(el, content) {
    if (el.disabled || el.closest(CLOSED_LAYER)) return false;
    for (let node = el; node && node !== content; node = node.parentElement) {
      if (node.hidden || getComputedStyle(node).display === "none") return false;
    }
    return getComputedStyle(el).visibility !== "hidden";
  }

  // Keeps Tab inside `content`: wraps from the last element that can take focus to the
  // first and, with Shift, from the first to the last.
  function trapTab(content, event) {
    const focusable = Array.prototype.filter.call(content.querySelectorAll(FOCUSABLE), (el) => canTakeFocus(el, content));
    if (focusable.length === 0) return;
    const first = focusable[0];
    const last = focusable[focusable.length - 1];
    const active = document.activeElement;
    if (event.shiftKey && active === first) {
      event.preventDefault();
      last.focus();
    } else if (!event.shiftKey && active === last) {
      event.preventDefault();
      first.focus();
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
