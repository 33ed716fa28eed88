  const Switch = {
    selectors: { switch: "[data-switch]", thumb: "[data-switch-thumb]" },

    toggle(button) {
      if (button.disabled) return;
      const checked = button.getAttribute("data-state") !== "checked";
      const state = checked ? "checked" : "unchecked";
      button.setAttribute("data-state", state);
      button.setAttribute("aria-checked", String(checked));
      const thumb = button.querySelector(this.selectors.thumb);
      if (thumb) thumb.setAttribute("data-state", state);
      button.dispatchEvent(new CustomEvent("change", { bubbles: true, detail: { checked: checked } }));
    },

    handleClick(target) {
      const button = target.closest(this.selectors.switch);
      if (!button) return false;
      this.toggle(button);
      return true;
    },

    handleKeydown(event) {
      return flipOnKey(this, this.selectors.switch, event);
    },
  };
