  // ===========================================================================
  // TOOLTIP
  // ===========================================================================

  const Tooltip = {
    selectors: {
      root: "[data-tooltip-root]",
      trigger: "[data-tooltip-trigger]",
      content: "[data-tooltip-content]",
    },

    position(root) {
      const content = root.querySelector(this.selectors.content);
      if (content) placeBesideRoot(root, content, "top", "center", 6);
    },

    // `watched` is set by the hover and focus listeners: the label then opens only if the
    // pointer or the focus is still on the trigger when the delay has passed.
    show(root, watched) {
      if (stateOf(root) === "open") return;
      const content = root.querySelector(this.selectors.content);
      if (!content) return;
      const raw = root.getAttribute("data-delay");
      // Leading digits count ("150ms" waits 150); a text without digits waits nothing.
      const delay = raw ? parseInt(raw, 10) : 200;
      const state = getState(root);
      const self = this;
      // One pending opening at a time: a second way in (hover, then focus) replaces it.
      if (state.showTimeout) clearTimeout(state.showTimeout);
      state.showTimeout = setTimeout(function () {
        state.showTimeout = null;
        if (watched && !state.hovered && !state.focused) return;
        setState(root, "open");
        content.style.display = "block";
        setState(content, "open");
        self.position(root);
      }, delay);
    },

    hide(root) {
      const state = getState(root);
      if (state.showTimeout) {
        clearTimeout(state.showTimeout);
        state.showTimeout = null;
      }
      if (stateOf(root) !== "open") return;
      const content = root.querySelector(this.selectors.content);
      if (!content) return;
      setState(root, "closed");
      setState(content, "closed");
      const hideIfClosed = function () {
        if (stateOf(root) === "closed") content.style.display = "none";
      };
      onNextAnimationEnd(content, hideIfClosed);
      setTimeout(hideIfClosed, 150);
    },

    // Hides the tooltips inside a dialog or drawer that closes, and drops their pending
    // openings.
    closeWithin(container) {
      for (const root of container.querySelectorAll(this.selectors.root)) this.hide(root);
    },

    // The root whose trigger holds the event's target, if any.
    rootOf(event) {
      if (!isElement(event.target)) return null;
      const trigger = event.target.closest(this.selectors.trigger);
      return trigger && trigger.closest(this.selectors.root);
    },

    init() {
      const self = this;
      // Each listener records whether the pointer (`hovered`) or the focus (`focused`) is
      // on the trigger, then shows or hides.
      const on = function (type, capture, flag, inside) {
        document.addEventListener(
          type,
          function (event) {
            const root = self.rootOf(event);
            if (!root) return;
            getState(root)[flag] = inside;
            if (inside) self.show(root, true);
            else self.hide(root);
          },
          capture
        );
      };
      // mouseenter and mouseleave do not bubble: capture sees them for every element.
      on("mouseenter", true, "hovered", true);
      on("mouseleave", true, "hovered", false);
      on("focusin", false, "focused", true);
      on("focusout", false, "focused", false);
    },

    handleKeydown(event) {
      if (event.key !== "Escape") return false;
      const open = document.querySelector(this.selectors.root + '[data-state="open"]');
      if (!open) return false;
      this.hide(open);
      return true;
    },
  };
