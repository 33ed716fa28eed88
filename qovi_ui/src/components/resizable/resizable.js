  // ===========================================================================
  // RESIZABLE PANELS
  // ===========================================================================

  const Resizable = {
    selectors: {
      group: '[data-slot="resizable-panel-group"]',
      panel: '[data-slot="resizable-panel"]',
      handle: '[data-slot="resizable-handle"]',
    },

    init(group) {
      const state = getState(group, { initialized: false });
      if (state.initialized) return;
      state.initialized = true;
      for (const handle of group.children) {
        if (handle.matches(this.selectors.handle)) this.initHandle(handle, group);
      }
    },

    initHandle(handle, group) {
      const vertical = group.getAttribute("data-orientation") === "vertical";
      const lengthOf = function (element) {
        const box = element.getBoundingClientRect();
        return vertical ? box.height : box.width;
      };
      const percent = function (panel, name, fallback) {
        const raw = panel.getAttribute(name);
        return raw === null ? fallback : parseFloat(raw);
      };
      const positionOf = function (event) {
        const point = event.touches ? event.touches[0] : event;
        if (!point) return 0;
        return vertical ? point.clientY : point.clientX;
      };
      const writeFlex = function (panel, size, total) {
        panel.style.flex = (size / total) * 100 + " 1 0%";
      };
      const drag = { active: false };

      const start = function (event) {
        event.preventDefault();
        drag.active = true;
        drag.start = positionOf(event);
        drag.prev = handle.previousElementSibling;
        drag.next = handle.nextElementSibling;
        if (!drag.prev || !drag.next) return;
        drag.total = lengthOf(group);
        drag.prevSize = lengthOf(drag.prev);
        drag.nextSize = lengthOf(drag.next);
        handle.setAttribute("data-dragging", "true");
        document.body.style.cursor = vertical ? "row-resize" : "col-resize";
        document.body.style.userSelect = "none";
      };
      const move = function (event) {
        if (!drag.active || !drag.prev || !drag.next) return;
        const distance = positionOf(event) - drag.start;
        const total = drag.total;
        const limits = function (panel) {
          return {
            min: (percent(panel, "data-min-size", 0) / 100) * total,
            max: (percent(panel, "data-max-size", 100) / 100) * total,
          };
        };
        const p = limits(drag.prev);
        const n = limits(drag.next);
        let prevSize = drag.prevSize + distance;
        let nextSize = drag.nextSize - distance;
        // Each correction moves the excess to the other panel, so the pair keeps its total.
        if (prevSize < p.min) { nextSize -= p.min - prevSize; prevSize = p.min; }
        if (nextSize < n.min) { prevSize -= n.min - nextSize; nextSize = n.min; }
        if (prevSize > p.max) { nextSize += prevSize - p.max; prevSize = p.max; }
        if (nextSize > n.max) { prevSize += nextSize - n.max; nextSize = n.max; }
        writeFlex(drag.prev, prevSize, total);
        writeFlex(drag.next, nextSize, total);
        drag.prev.setAttribute("data-panel-size", String(Math.round((prevSize / total) * 100)));
        drag.next.setAttribute("data-panel-size", String(Math.round((nextSize / total) * 100)));
      };
      const end = function () {
        if (!drag.active) return;
        drag.active = false;
        handle.removeAttribute("data-dragging");
        document.body.style.cursor = "";
        document.body.style.userSelect = "";
      };
      const key = function (event) {
        const prev = handle.previousElementSibling;
        const next = handle.nextElementSibling;
        if (!prev || !next) return;
        const total = lengthOf(group);
        const step = total / 100;
        const distance = {
          ArrowLeft: -step,
          ArrowUp: -step,
          ArrowRight: step,
          ArrowDown: step,
          Home: -total,
          End: total,
        }[event.key];
        if (distance === undefined) return;
        event.preventDefault();
        let prevSize = lengthOf(prev) + distance;
        let nextSize = lengthOf(next) - distance;
        const prevMin = (percent(prev, "data-min-size", 0) / 100) * total;
        const nextMin = (percent(next, "data-min-size", 0) / 100) * total;
        if (prevSize < prevMin) { nextSize -= prevMin - prevSize; prevSize = prevMin; }
        if (nextSize < nextMin) { prevSize -= nextMin - nextSize; nextSize = nextMin; }
        writeFlex(prev, prevSize, total);
        writeFlex(next, nextSize, total);
      };

      handle.addEventListener("mousedown", start);
      handle.addEventListener("touchstart", start, { passive: false });
      handle.addEventListener("keydown", key);
      document.addEventListener("mousemove", move);
      document.addEventListener("touchmove", move, { passive: true });
      document.addEventListener("mouseup", end);
      document.addEventListener("touchend", end);
    },

    handleClick() {
      return false;
    },
  };
