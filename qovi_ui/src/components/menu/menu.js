  // ===========================================================================
  // MENUS (shared by the dropdown menu and the menubar)
  // ===========================================================================

  // Operations that both menu families share, over a family's selectors.
  const MenuParts = {
    isDisabled(element) {
      return element.hasAttribute("data-disabled");
    },

    positionSub(family, sub) {
      const trigger = sub.querySelector(family.selectors.subTrigger);
      const content = sub.querySelector(family.selectors.subContent);
      if (!trigger || !content) return;
      const side = content.getAttribute("data-side") || "right";
      let left = 0;
      if (side === "right") left = trigger.offsetWidth + 4;
      else if (side === "left") left = -content.offsetWidth - 4;
      content.style.position = "absolute";
      content.style.left = left + "px";
      content.style.top = "0px";
      content.setAttribute("data-side", side);
    },

    openSub(family, sub) {
      const content = sub.querySelector(family.selectors.subContent);
      if (!content) return;
      setState(sub, "open");
      setState(content, "open");
      setState(sub.querySelector(family.selectors.subTrigger), "open");
      content.style.display = "block";
      family.positionSub(sub);
    },

    closeSub(family, sub, immediate) {
      const content = sub.querySelector(family.selectors.subContent);
      if (!content) return;
      setState(sub, "closed");
      setState(content, "closed");
      setState(sub.querySelector(family.selectors.subTrigger), "closed");
      if (immediate) {
        content.style.display = "none";
        return;
      }
      setTimeout(function () {
        if (stateOf(sub) === "closed") content.style.display = "none";
      }, 150);
    },

    openSubsIn(family, container) {
      return container ? container.querySelectorAll(family.selectors.sub + '[data-state="open"]') : [];
    },

    toggleCheckbox(item) {
      if (this.isDisabled(item)) return;
      const checked = item.getAttribute("data-checked") !== "true";
      item.setAttribute("data-checked", String(checked));
      item.setAttribute("aria-checked", String(checked));
      item.dispatchEvent(new CustomEvent("change", { bubbles: true, detail: { checked: checked } }));
    },

    selectRadio(family, item) {
      if (this.isDisabled(item)) return;
      const group = item.closest(family.selectors.radioGroup);
      if (!group) return;
      for (const radio of group.querySelectorAll(family.selectors.radioItem)) {
        radio.setAttribute("data-checked", "false");
        radio.setAttribute("aria-checked", "false");
      }
      item.setAttribute("data-checked", "true");
      item.setAttribute("aria-checked", "true");
      const value = item.getAttribute("data-value");
      if (value) group.setAttribute("data-value", value);
      group.dispatchEvent(
        new CustomEvent("change", { bubbles: true, detail: { value: value === null ? undefined : value } })
      );
    },

    // The enabled rows under `container`, leaving out the rows of its closed submenus,
    // which cannot take focus while hidden.
    getFocusableItems(family, container) {
      const s = family.selectors;
      const all = container.querySelectorAll([s.item, s.checkboxItem, s.radioItem, s.subTrigger].join(", "));
      return Array.prototype.filter.call(all, (el) => !this.isDisabled(el) && !this.inClosedSub(family, el, container));
    },

    inClosedSub(family, el, container) {
      for (let node = el.parentElement; node && node !== container; node = node.parentElement) {
        if (!node.matches(family.selectors.subContent)) continue;
        const sub = node.closest(family.selectors.sub);
        if (sub && stateOf(sub) !== "open") return true;
      }
      return false;
    },

    // The open sub that holds the focus, when its sub-content exists.
    focusedOpenSub(family) {
      const active = document.activeElement;
      if (!isElement(active)) return null;
      const sub = active.closest(family.selectors.sub + '[data-state="open"]');
      return sub && sub.querySelector(family.selectors.subContent) ? sub : null;
    },

    // Moves the focus within the current level: `step` is 1 or -1, or "first"/"last".
    moveFocus(family, menuContent, step) {
      const sub = this.focusedOpenSub(family);
      const level = sub ? sub.querySelector(family.selectors.subContent) : menuContent;
      const items = this.getFocusableItems(family, level);
      const n = items.length;
      if (n === 0) return;
      const i = items.indexOf(document.activeElement);
      let next;
      if (step === "first") next = 0;
      else if (step === "last") next = n - 1;
      else if (i < 0) next = step > 0 ? 0 : n - 1;
      else next = (i + step + n) % n;
      items[next].focus();
    },

    enterSub(family, sub) {
      family.openSub(sub);
      const content = sub.querySelector(family.selectors.subContent);
      const first = content && this.getFocusableItems(family, content)[0];
      if (first) first.focus();
    },

    // Escape or ArrowLeft inside an open sub: close it and focus its sub-trigger.
    leaveSub(family, sub) {
      family.closeSub(sub);
      const trigger = sub.querySelector(family.selectors.subTrigger);
      if (trigger) trigger.focus();
    },

    // Enter or Space on the focused row. Returns whether the row was one of the four kinds.
    activateFocused(family, onItemClicked) {
      const active = document.activeElement;
      if (!isElement(active)) return false;
      const s = family.selectors;
      const checkbox = active.closest(s.checkboxItem);
      if (checkbox) {
        family.toggleCheckbox(checkbox);
        return true;
      }
      const radio = active.closest(s.radioItem);
      if (radio) {
        family.selectRadio(radio);
        return true;
      }
      const subTrigger = active.closest(s.subTrigger);
      if (subTrigger) {
        const sub = subTrigger.closest(s.sub);
        if (sub) this.enterSub(family, sub);
        return true;
      }
      const item = active.closest(s.item);
      if (item) {
        item.click();  // runs the delegated dispatch, which activates the item
        onItemClicked();
        return true;
      }
      return false;
    },

    // Keys that both families handle alike on the open menu's level: up and down, Home and
    // End, and Enter or Space on the focused row. Returns null for any other key.
    levelKey(family, event, content, trigger, afterItemClick) {
      const moves = { ArrowDown: 1, ArrowUp: -1, Home: "first", End: "last" };
      if (event.key in moves) {
        event.preventDefault();
        this.moveFocus(family, content, moves[event.key]);
        return true;
      }
      if (event.key !== "Enter" && event.key !== " ") return null;
      // Only keys meant for the menu: a text field elsewhere keeps its keystrokes.
      if (!focusWithin(content, trigger)) return false;
      event.preventDefault();
      return this.activateFocused(family, afterItemClick);
    },

    // ArrowRight on a focused sub-trigger: enters its sub. Returns whether it did.
    enterFocusedSub(family, event) {
      const active = document.activeElement;
      const subTrigger = isElement(active) && active.closest(family.selectors.subTrigger);
      const sub = subTrigger && subTrigger.closest(family.selectors.sub);
      if (!sub) return false;
      event.preventDefault();
      this.enterSub(family, sub);
      return true;
    },

    // Submenu hovering, for mouse pointers only. `onMove` runs first on every move.
    installSubHover(family, onMove) {
      const s = family.selectors;
      const openTimers = new WeakMap();
      const closeTimers = new WeakMap();
      const cancelClose = function (sub) {
        if (closeTimers.has(sub)) {
          clearTimeout(closeTimers.get(sub));
          closeTimers.delete(sub);
        }
      };
      const scheduleClose = function (sub, unlessHovered) {
        // Replaces the recorded timer without cancelling it.
        closeTimers.set(
          sub,
          setTimeout(function () {
            closeTimers.delete(sub);
            if (unlessHovered && sub.matches(":hover")) return;
            family.closeSub(sub);
          }, 100)
        );
      };

      document.addEventListener("pointermove", function (event) {
        if (event.pointerType !== "mouse" || !isElement(event.target)) return;
        if (onMove) onMove(event.target);
        const subTrigger = event.target.closest(s.subTrigger);
        if (subTrigger) {
          const sub = subTrigger.closest(s.sub);
          if (!sub) return;
          cancelClose(sub);
          if (stateOf(sub) !== "open" && !openTimers.has(sub)) {
            openTimers.set(
              sub,
              setTimeout(function () {
                openTimers.delete(sub);
                const parent = sub.parentElement;
                for (const other of MenuParts.openSubsIn(family, parent)) {
                  if (other !== sub) family.closeSub(other);
                }
                family.openSub(sub);
              }, 100)
            );
          }
          return;
        }
        const subContent = event.target.closest(s.subContent);
        const sub = subContent && subContent.closest(s.sub);
        if (sub) cancelClose(sub);
      });

      document.addEventListener(
        "pointerleave",
        function (event) {
          if (event.pointerType !== "mouse" || !isElement(event.target)) return;
          const left = event.target;
          if (left.matches(s.subTrigger)) {
            const sub = left.closest(s.sub);
            if (sub) {
              if (openTimers.has(sub)) {
                clearTimeout(openTimers.get(sub));
                openTimers.delete(sub);
              }
              if (stateOf(sub) === "open") scheduleClose(sub, true);
              return;
            }
          }
          if (left.matches(s.subContent)) {
            const sub = left.closest(s.sub);
            if (sub && stateOf(sub) === "open") {
              scheduleClose(sub, true);
              return;
            }
          }
          if (left.matches(s.sub) && stateOf(left) === "open") scheduleClose(left, false);
        },
        true
      );
    },
  };

  function menuSelectors(prefix) {
    const hook = function (role) {
      return "[data-" + prefix + "-" + role + "]";
    };
    return {
      trigger: hook("trigger"),
      content: hook("content"),
      item: hook("item"),
      checkboxItem: hook("checkbox-item"),
      radioGroup: hook("radio-group"),
      radioItem: hook("radio-item"),
      subTrigger: hook("sub-trigger"),
      subContent: hook("sub-content"),
      sub: hook("sub"),
    };
  }

  // Whether the focus is inside `a` or `b`.
  function focusWithin(a, b) {
    const active = document.activeElement;
    return !!active && ((a && a.contains(active)) || (b && b.contains(active)));
  }
