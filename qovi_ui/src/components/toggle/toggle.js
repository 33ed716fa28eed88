  // ===========================================================================
  // TOGGLE AND SWITCH
  // ===========================================================================

  // Enter or Space on a button of the given selector: flips it instead of the native click.
  function flipOnKey(handler, selector, event) {
    if (event.key !== "Enter" && event.key !== " ") return false;
    if (!isElement(event.target)) return false;
    const button = event.target.closest(selector);
    if (!button) return false;
    event.preventDefault();
    handler.toggle(button);
    return true;
  }

  const Toggle = {
    selectors: { toggle: "[data-toggle]" },

    toggle(button) {
      if (button.disabled || button.getAttribute("data-disabled") === "true") return;
      const pressed = button.getAttribute("data-state") !== "on";
      button.setAttribute("data-state", pressed ? "on" : "off");
      button.setAttribute("aria-pressed", String(pressed));
      button.dispatchEvent(new CustomEvent("change", { bubbles: true, detail: { pressed: pressed } }));
    },

    handleClick(target) {
      const button = target.closest(this.selectors.toggle);
      if (!button) return false;
      this.toggle(button);
      return true;
    },

    handleKeydown(event) {
      return flipOnKey(this, this.selectors.toggle, event);
    },
  };
