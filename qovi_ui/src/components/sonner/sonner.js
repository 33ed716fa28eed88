  // ===========================================================================
  // TOASTS
  // ===========================================================================

  const Sonner = (function () {
    const GAP = 14;
    const VISIBLE_TOASTS_AMOUNT = 3;
    const REMOVE_DELAY = 200;
    let toastId = 0;
    const toasts = new Map();

    const CLOSE_ICON =
      '<svg xmlns="http://www.w3.org/2000/svg" width="12" height="12" viewBox="0 0 24 24" fill="none" ' +
      'stroke="currentColor" stroke-width="1.5" stroke-linecap="round" stroke-linejoin="round">' +
      '<line x1="18" y1="6" x2="6" y2="18"></line><line x1="6" y1="6" x2="18" y2="18"></line></svg>';

    const filledIcon = function (viewBox, path) {
      return (
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="' + viewBox + '" fill="currentColor" ' +
        'height="20" width="20"><path fill-rule="evenodd" d="' + path + '" clip-rule="evenodd"></path></svg>'
      );
    };

    const ICONS = {
      success: filledIcon(
        "0 0 20 20",
        "M10 18a8 8 0 100-16 8 8 0 000 16zm3.857-9.809a.75.75 0 00-1.214-.882l-3.483 4.79-1.88-1.88a.75.75 0 10-1.06 1.061l2.5 2.5a.75.75 0 001.137-.089l4-5.5z"
      ),
      error: filledIcon(
        "0 0 20 20",
        "M18 10a8 8 0 11-16 0 8 8 0 0116 0zm-8-5a.75.75 0 01.75.75v4.5a.75.75 0 01-1.5 0v-4.5A.75.75 0 0110 5zm0 10a1 1 0 100-2 1 1 0 000 2z"
      ),
      warning: filledIcon(
        "0 0 24 24",
        "M9.401 3.003c1.155-2 4.043-2 5.197 0l7.355 12.748c1.154 2-.29 4.5-2.599 4.5H4.645c-2.309 0-3.752-2.5-2.598-4.5L9.4 3.003zM12 8.25a.75.75 0 01.75.75v3.75a.75.75 0 01-1.5 0V9a.75.75 0 01.75-.75zm0 8.25a.75.75 0 100-1.5.75.75 0 000 1.5z"
      ),
      info: filledIcon(
        "0 0 20 20",
        "M18 10a8 8 0 11-16 0 8 8 0 0116 0zm-7-4a1 1 0 11-2 0 1 1 0 012 0zM9 9a.75.75 0 000 1.5h.253a.25.25 0 01.244.304l-.459 2.066A1.75 1.75 0 0010.747 15H11a.75.75 0 000-1.5h-.253a.25.25 0 01-.244-.304l.459-2.066A1.75 1.75 0 009.253 9H9z"
      ),
    };

    function getToaster() {
      return document.querySelector("[data-sonner-toaster]");
    }

    function readInt(element, name) {
      const raw = element.getAttribute(name);
      return raw === null ? NaN : parseInt(raw, 10);
    }

    function getConfig() {
      const toaster = getToaster();
      if (!toaster) {
        return { duration: 4000, position: "bottom-right", closeButton: true, richColors: false, visibleToasts: undefined };
      }
      const duration = readInt(toaster, "data-duration");
      return {
        duration: isNaN(duration) ? 4000 : duration,
        position: toaster.getAttribute("data-position") || "bottom-right",
        closeButton: toaster.getAttribute("data-close-button") !== "false",
        richColors: toaster.getAttribute("data-rich-colors") === "true",
        visibleToasts: readInt(toaster, "data-visible-toasts"),
      };
    }

    function visibleCount(config) {
      return config.visibleToasts > 0 ? config.visibleToasts : VISIBLE_TOASTS_AMOUNT;
    }

    function isTop(config) {
      return config.position.startsWith("top");
    }

    function escapeHtml(text) {
      return String(text)
        .replace(/&/g, "&amp;")
        .replace(/</g, "&lt;")
        .replace(/>/g, "&gt;")
        .replace(/\u00a0/g, "&nbsp;");
    }

    function updateLayout() {
      const toaster = getToaster();
      if (!toaster) return;
      const visible = visibleCount(getConfig());
      const entries = Array.from(toasts.values()).reverse();  // newest first
      let offset = 0;
      entries.forEach(function (entry, i) {
        const el = entry.element;
        if (!entry.height) entry.height = el.getBoundingClientRect().height;
        const height = entry.height;
        el.setAttribute("data-index", String(i));
        el.setAttribute("data-front", i === 0 ? "true" : "");
        el.setAttribute("data-visible", i < visible ? "true" : "false");
        el.style.setProperty("--index", String(i));
        el.style.setProperty("--toasts-before", String(i));
        el.style.setProperty("--z-index", String(entries.length - i));
        el.style.setProperty("--offset", offset + "px");
        el.style.setProperty("--initial-height", height + "px");
        if (i === 0) toaster.style.setProperty("--front-toast-height", height + "px");
        offset += height + GAP;
      });
    }

    function dismiss(id) {
      const entry = toasts.get(id);
      if (!entry) return;
      clearTimeout(entry.timer);
      entry.element.setAttribute("data-removed", "true");
      setTimeout(function () {
        entry.element.remove();
        toasts.delete(id);
        updateLayout();
      }, REMOVE_DELAY);
    }

    function dismissAll() {
      for (const id of Array.from(toasts.keys())) dismiss(id);
    }

    function enforceMaxVisible() {
      const ids = Array.from(toasts.keys());
      const max = visibleCount(getConfig()) + 2;
      while (ids.length > max) dismiss(ids.shift());
    }

    function createToast(message, opts) {
      const toaster = getToaster();
      if (!toaster) {
        console.warn("Sonner: No <Toaster> found. Add {Toaster::new()} to your layout.");
        return undefined;
      }
      opts = opts || {};
      const config = getConfig();
      const id = ++toastId;
      const type = opts.type || "default";
      const description = opts.description;
      const duration = opts.duration !== undefined ? opts.duration : config.duration;
      const action = opts.action;
      const showClose = config.closeButton && type !== "loading";
      const top = isTop(config);

      const el = document.createElement("li");
      const attrs = [
        ["data-sonner-toast", ""],
        ["data-toast-id", String(id)],
        ["data-type", type],
        ["data-mounted", "false"],
        ["data-visible", "true"],
        ["data-styled", "true"],
        ["data-rich-colors", String(config.richColors)],
        ["data-y-position", top ? "top" : "bottom"],
        ["role", "status"],
        ["aria-live", "polite"],
        ["aria-atomic", "true"],
        ["tabindex", "0"],
      ];
      for (const [name, value] of attrs) el.setAttribute(name, value);

      let html = "";
      if (showClose) html += '<button data-close-button="" aria-label="Close toast">' + CLOSE_ICON + "</button>";
      // Only the table's own icons: a type named "constructor" or "__proto__" has none.
      if (Object.prototype.hasOwnProperty.call(ICONS, type)) html += '<div data-icon="">' + ICONS[type] + "</div>";
      html += '<div data-content=""><div data-title="">' + escapeHtml(message) + "</div>";
      if (description) html += '<div data-description="">' + escapeHtml(description) + "</div>";
      html += "</div>";
      if (action) html += '<button data-button="" data-action="">' + escapeHtml(action.label) + "</button>";
      el.innerHTML = html;

      const actionButton = el.querySelector("[data-action]");
      if (actionButton && typeof action.onClick === "function") {
        actionButton.addEventListener("click", function () {
          action.onClick();
          dismiss(id);
        });
      }
      const closeButton = el.querySelector("[data-close-button]");
      if (closeButton) {
        closeButton.addEventListener("click", function () {
          dismiss(id);
        });
      }

      const entry = { element: el, timer: null, height: 0 };
      const startTimer = function () {
        if (duration > 0) {
          entry.timer = setTimeout(function () {
            dismiss(id);
          }, duration);
        }
      };
      // Hovering pauses the toast; leaving it starts the whole duration again.
      el.addEventListener("mouseenter", function () {
        clearTimeout(entry.timer);
        entry.timer = null;
      });
      el.addEventListener("mouseleave", startTimer);

      if (top) toaster.insertBefore(el, toaster.firstChild);
      else toaster.appendChild(el);
      toasts.set(id, entry);

      requestAnimationFrame(function () {
        if (!toasts.has(id)) return;
        entry.height = el.getBoundingClientRect().height;
        el.setAttribute("data-mounted", "true");
        updateLayout();
      });
      startTimer();
      enforceMaxVisible();
      return id;
    }

    function typed(type) {
      return function (message, opts) {
        return createToast(message, Object.assign({}, opts, { type: type }));
      };
    }

    return {
      toast: function (message, opts) {
        return createToast(message, opts);
      },
      success: typed("success"),
      error: typed("error"),
      warning: typed("warning"),
      info: typed("info"),
      dismiss: dismiss,
      dismissAll: dismissAll,
    };
  })();
