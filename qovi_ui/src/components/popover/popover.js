  // ===========================================================================
  // POPOVER
  // ===========================================================================

  const Popover = {
    selectors: {
      root: "[data-popover-root]",
      trigger: "[data-popover-trigger]",
      content: "[data-popover-content]",
      close: "[data-popover-close]",
    },

    position(root) {
      const content = root.querySelector(this.selectors.content);
      if (content) placeBesideRoot(root, content, "bottom", "center", 8);
    },

    open(root) {
      const state = getState(root, { isAnimating: false });
      if (state.isAnimating) return;
      const content = root.querySelector(this.selectors.content);
      const trigger = root.querySelector(this.selectors.trigger);
      if (!content) return;
      setState(root, "open");
      content.style.display = "block";
      setState(content, "open");
      if (trigger) trigger.setAttribute("aria-expanded", "true");
      this.position(root);
      requestAnimationFrame(function () {
        content.focus();
      });
    },

    close(root) {
      const state = getState(root, { isAnimating: false });
      if (state.isAnimating || stateOf(root) !== "open") return;
      const content = root.querySelector(this.selectors.content);
      const trigger = root.querySelector(this.selectors.trigger);
      if (!content) return;
      state.isAnimating = true;
      setState(root, "closed");
      setState(content, "closed");
      if (trigger) trigger.setAttribute("aria-expanded", "false");
      finishAfterAnimation(state, content, 200, function () {
        if (stateOf(root) === "closed") content.style.display = "none";
      });
      if (trigger) trigger.focus();
    },

    toggle(root) {
      if (stateOf(root) === "open") this.close(root);
      else this.open(root);
    },

    // Closes the popovers open inside a dialog or drawer that closes.
    closeWithin(container) {
      closeOpenRootsIn(this, container);
    },

    handleClick(target) {
      const trigger = target.closest(this.selectors.trigger);
      const triggerRoot = trigger && trigger.closest(this.selectors.root);
      if (triggerRoot) {
        this.toggle(triggerRoot);
        return true;
      }
      const close = target.closest(this.selectors.close);
      const closeRoot = close && close.closest(this.selectors.root);
      if (closeRoot) {
        this.close(closeRoot);
        return true;
      }
      // Outside click: close the first open popover, and leave the click to the rest.
      const open = document.querySelector(this.selectors.root + '[data-state="open"]');
      if (open) {
        const content = open.querySelector(this.selectors.content);
        const openTrigger = open.querySelector(this.selectors.trigger);
        if (content && openTrigger && !content.contains(target) && !openTrigger.contains(target)) this.close(open);
      }
      return false;
    },

    handleKeydown(event) {
      if (event.key !== "Escape") return false;
      const open = document.querySelector(this.selectors.root + '[data-state="open"]');
      if (!open) return false;
      this.close(open);
      return true;
    },
  };
