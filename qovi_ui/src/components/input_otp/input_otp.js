  // ===========================================================================
  // ONE-TIME-CODE INPUT
  // ===========================================================================

  const InputOTP = {
    selectors: {
      root: '[data-slot="input-otp"]',
      input: "[data-otp-input]",
      group: '[data-slot="input-otp-group"]',
      slot: '[data-slot="input-otp-slot"]',
    },

    init() {
      for (const root of document.querySelectorAll(this.selectors.root)) this.hydrate(root);
    },

    // Keeps the characters whose prefix matches the pattern; a value that matches as a
    // whole is kept as it is.
    filter(value, pattern) {
      if (pattern.test(value)) return value;
      let kept = "";
      for (let i = 0; i < value.length; i++) {
        if (pattern.test(value.slice(0, i + 1))) kept += value[i];
      }
      return kept;
    },

    hydrate(root) {
      const input = root.querySelector(this.selectors.input);
      if (!input || root._qoviOtpHydrated) return;
      root._qoviOtpHydrated = true;
      const length = parseInt(root.getAttribute("data-max-length"), 10);
      const maxLength = isNaN(length) ? 6 : length;  // absent, empty or not a number: 6
      let pattern;
      try {
        pattern = new RegExp(root.getAttribute("data-pattern") || "^\\d*$");
      } catch (error) {
        return;  // a pattern that does not compile: the input stays as rendered
      }
      const slots = root.querySelectorAll(this.selectors.slot);
      const self = this;

      const removeCaret = function (slot) {
        for (const caret of slot.querySelectorAll("[data-otp-caret]")) caret.remove();
      };
      const syncSlots = function () {
        const value = input.value;
        const focused = document.activeElement === input;
        slots.forEach(function (slot, i) {
          const active =
            focused && (i === value.length || (value.length >= maxLength && i === maxLength - 1));
          removeCaret(slot);
          slot.textContent = value.charAt(i);
          slot.setAttribute("data-filled", i < value.length ? "true" : "");
          slot.setAttribute("data-active", active ? "true" : "");
          if (active && value.length < maxLength) {
            const caret = document.createElement("div");
            caret.setAttribute("data-otp-caret", "");
            slot.appendChild(caret);
          }
        });
      };

      input.addEventListener("input", function () {
        input.value = self.filter(input.value, pattern).slice(0, maxLength);
        syncSlots();
      });
      input.addEventListener("focus", function () {
        root.setAttribute("data-focused", "true");
        syncSlots();
      });
      input.addEventListener("blur", function () {
        root.removeAttribute("data-focused");
        for (const slot of slots) {
          slot.setAttribute("data-active", "");
          removeCaret(slot);
        }
      });
      root.addEventListener("click", function (event) {
        const slot = isElement(event.target) && event.target.closest(self.selectors.slot);
        if (!slot) return;
        input.focus();
        const at = Math.min(parseInt(slot.getAttribute("data-index") || "0", 10) || 0, input.value.length);
        input.setSelectionRange(at, at);
      });
      input.addEventListener("paste", function (event) {
        event.preventDefault();
        const clipboard = event.clipboardData || window.clipboardData;
        const text = clipboard ? clipboard.getData("text") : "";
        // Pasted text is appended, then cut, then filtered.
        input.value = self.filter((input.value + text).slice(0, maxLength), pattern);
        syncSlots();
      });
      syncSlots();
    },

    handleClick(target) {
      const root = target.closest(this.selectors.root);
      if (!root) return false;
      const input = root.querySelector(this.selectors.input);
      if (input && !input.disabled) input.focus();
      return true;
    },

    handleKeydown() {
      return false;
    },
  };
