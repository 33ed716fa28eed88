  // ===========================================================================
  // CALENDAR
  // ===========================================================================

  const MONTH_NAMES = [
    "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December",
  ];
  const DAY_CLASS =
    "size-9 rounded-md text-sm inline-flex items-center justify-center cursor-pointer hover:bg-accent hover:text-accent-foreground transition-colors focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring";
  const OUTSIDE_DAY_CLASS =
    "size-9 rounded-md text-sm inline-flex items-center justify-center text-muted-foreground opacity-50";
  const HOVER_CLASSES = ["hover:bg-accent", "hover:text-accent-foreground"];
  const SELECTED_CLASSES = ["bg-primary", "text-primary-foreground"];
  const RANGE_CLASSES = [
    "bg-primary", "text-primary-foreground", "rounded-r-none", "rounded-l-none",
    "bg-accent", "text-accent-foreground", "rounded-none",
  ];
  const RANGE_ATTRIBUTES = ["data-state", "data-range-start", "data-range-end", "data-in-range"];

  const Calendar = {
    isManagedByReact(root) {
      return !!root && root.hasAttribute("data-react-managed-calendar");
    },

    formatDate(year, month, day) {
      const pad = (n, width) => String(n).padStart(width, "0");
      return pad(year, 4) + "-" + pad(month, 2) + "-" + pad(day, 2);
    },

    daysInMonth(year, month) {
      if (month === 2) {
        const leap = (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0;
        return leap ? 29 : 28;
      }
      return [4, 6, 9, 11].includes(month) ? 30 : 31;
    },

    // Weekday of a Gregorian date, 0 = Monday .. 6 = Sunday (computed, so that years
    // below 100 are not read as 19xx).
    dayOfWeek(year, month, day) {
      const offsets = [0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4];
      const y = month < 3 ? year - 1 : year;
      const sunday0 =
        (((y + Math.floor(y / 4) - Math.floor(y / 100) + Math.floor(y / 400) + offsets[month - 1] + day) % 7) + 7) % 7;
      return (sunday0 + 6) % 7;
    },

    // A day's date, "YYYY-MM-DD": a range is kept as dates, so that it stays on its days
    // when another month is shown. Such texts order as the dates do.
    dateOf(btn) {
      return btn.getAttribute("data-date");
    },

    updateDayClasses(btn, selected) {
      if (selected) {
        btn.classList.add(...SELECTED_CLASSES);
        btn.classList.remove(...HOVER_CLASSES);
      } else {
        btn.classList.remove(...SELECTED_CLASSES);
        if (!btn.hasAttribute("data-outside")) btn.classList.add(...HOVER_CLASSES);
      }
    },

    selectDay(btn) {
      const root = btn.closest("[data-calendar]");
      if (!root || this.isManagedByReact(root)) return;
      if (root.getAttribute("data-mode") === "range") {
        this.selectRange(root, btn);
        return;
      }
      const previous = root.querySelector('[data-state="selected"]');
      if (previous) {
        previous.removeAttribute("data-state");
        this.updateDayClasses(previous, false);
      }
      btn.setAttribute("data-state", "selected");
      this.updateDayClasses(btn, true);
    },

    syncRangeStateFromDom(root, state) {
      const start = root.querySelector("[data-range-start]");
      const end = root.querySelector("[data-range-end]");
      if (start && end) {
        state.rangeStart = this.dateOf(start);
        state.rangeEnd = this.dateOf(end);
        return;
      }
      const selected = root.querySelector('[data-state="selected"]');
      if (selected && selected.getAttribute("data-calendar-day")) {
        state.rangeStart = this.dateOf(selected);
        state.rangeEnd = null;
      }
    },

    selectRange(root, btn) {
      const day = this.dateOf(btn);
      const state = getState(root, { rangeStart: null, rangeEnd: null });
      this.syncRangeStateFromDom(root, state);
      if (state.rangeStart === null || state.rangeEnd !== null) {
        this.clearRange(root);
        state.rangeStart = day;
        state.rangeEnd = null;
        btn.setAttribute("data-state", "selected");
        this.updateDayClasses(btn, true);
        return;
      }
      const start = state.rangeStart < day ? state.rangeStart : day;
      const end = state.rangeStart < day ? day : state.rangeStart;
      state.rangeStart = start;
      state.rangeEnd = end;
      this.applyRange(root, start, end);
    },

    clearMarks(btn) {
      for (const name of RANGE_ATTRIBUTES) btn.removeAttribute(name);
      btn.classList.remove(...RANGE_CLASSES);
    },

    clearRange(root) {
      for (const btn of root.querySelectorAll("[data-calendar-day]")) {
        this.clearMarks(btn);
        if (!btn.hasAttribute("data-outside")) btn.classList.add(...HOVER_CLASSES);
      }
    },

    applyRange(root, start, end) {
      const grid = root.querySelector("[data-calendar-grid]");
      if (!grid) return;
      for (const btn of grid.querySelectorAll("[data-calendar-day]:not([data-outside])")) {
        this.clearMarks(btn);
        const day = this.dateOf(btn);
        if (day === start && start === end) {
          btn.setAttribute("data-state", "selected");
          btn.classList.add(...SELECTED_CLASSES);
        } else if (day === start) {
          btn.setAttribute("data-range-start", "");
          btn.classList.add(...SELECTED_CLASSES, "rounded-r-none");
        } else if (day === end) {
          btn.setAttribute("data-range-end", "");
          btn.classList.add(...SELECTED_CLASSES, "rounded-l-none");
        } else if (day > start && day < end) {
          btn.setAttribute("data-in-range", "");
          btn.classList.add("bg-accent", "text-accent-foreground", "rounded-none");
        } else {
          btn.classList.add(...HOVER_CLASSES);
        }
      }
    },

    navigate(root, delta) {
      let month = parseInt(root.getAttribute("data-month"), 10) + delta;
      let year = parseInt(root.getAttribute("data-year"), 10);
      if (month < 1) {
        month = 12;
        year -= 1;
      } else if (month > 12) {
        month = 1;
        year += 1;
      }
      root.setAttribute("data-month", String(month));
      root.setAttribute("data-year", String(year));
      this.rebuildGrid(root, year, month);
    },

    dayButton(text, date, outside) {
      const btn = document.createElement("button");
      btn.type = "button";
      btn.setAttribute("data-calendar-day", outside ? "" : text);
      btn.setAttribute("data-date", date);
      if (outside) {
        btn.setAttribute("data-outside", "");
        btn.disabled = true;
      }
      btn.className = outside ? OUTSIDE_DAY_CLASS : DAY_CLASS;
      btn.textContent = text;
      return btn;
    },

    rebuildGrid(root, year, month) {
      const heading = root.querySelector("[data-calendar-heading]");
      if (heading) heading.textContent = MONTH_NAMES[month - 1] + " " + year;
      const grid = root.querySelector("[data-calendar-grid]");
      if (!grid) return;
      grid.textContent = "";

      let offset = this.dayOfWeek(year, month, 1);
      if (root.getAttribute("data-week-start") === "sunday") offset = (offset + 1) % 7;
      const days = this.daysInMonth(year, month);
      const prevYear = month === 1 ? year - 1 : year;
      const prevMonth = month === 1 ? 12 : month - 1;
      const nextYear = month === 12 ? year + 1 : year;
      const nextMonth = month === 12 ? 1 : month + 1;
      const prevDays = this.daysInMonth(prevYear, prevMonth);

      for (let d = prevDays - offset + 1; d <= prevDays; d++) {
        grid.appendChild(this.dayButton(String(d), this.formatDate(prevYear, prevMonth, d), true));
      }
      for (let d = 1; d <= days; d++) {
        grid.appendChild(this.dayButton(String(d), this.formatDate(year, month, d), false));
      }
      const cells = offset + days <= 35 ? 35 : 42;
      for (let d = 1; d <= cells - offset - days; d++) {
        grid.appendChild(this.dayButton(String(d), this.formatDate(nextYear, nextMonth, d), true));
      }

      if (root.getAttribute("data-mode") === "range") {
        const state = getState(root, { rangeStart: null, rangeEnd: null });
        if (state.rangeStart !== null && state.rangeEnd !== null) {
          this.applyRange(root, state.rangeStart, state.rangeEnd);
        } else if (state.rangeStart !== null) {
          const btn = findByAttr(
            grid.querySelectorAll("[data-calendar-day]:not([data-outside])"),
            "data-date",
            state.rangeStart
          );
          if (btn) {
            btn.setAttribute("data-state", "selected");
            this.updateDayClasses(btn, true);
          }
        }
      }
    },

    navigateToDropdownValues(root) {
      const monthSelect = root.querySelector("[data-calendar-month-select]");
      const yearSelect = root.querySelector("[data-calendar-year-select]");
      if (!monthSelect || !yearSelect) return;
      const month = parseInt(monthSelect.value, 10);
      const year = parseInt(yearSelect.value, 10);
      root.setAttribute("data-month", String(month));
      root.setAttribute("data-year", String(year));
      this.rebuildGrid(root, year, month);
    },

    handleChange(target) {
      if (!isElement(target) || !target.matches("[data-calendar-month-select], [data-calendar-year-select]")) {
        return false;
      }
      const root = target.closest("[data-calendar]");
      if (this.isManagedByReact(root)) return false;
      if (root) this.navigateToDropdownValues(root);
      return true;
    },

    handleClick(target) {
      for (const [selector, delta] of [["[data-calendar-prev]", -1], ["[data-calendar-next]", 1]]) {
        if (target.closest(selector)) {
          const root = target.closest("[data-calendar]");
          if (this.isManagedByReact(root)) return false;
          if (root) this.navigate(root, delta);
          return true;
        }
      }
      const day = target.closest("[data-calendar-day]");
      if (day && !day.disabled && day.getAttribute("data-calendar-day") !== "") {
        if (this.isManagedByReact(day.closest("[data-calendar]"))) return false;
        this.selectDay(day);
        return true;
      }
      return false;
    },

    handleKeydown(event) {
      if (!isElement(event.target)) return false;
      const day = event.target.closest("[data-calendar-day]");
      const root = day && day.closest("[data-calendar]");
      const grid = root && root.querySelector("[data-calendar-grid]");
      if (!grid || this.isManagedByReact(root)) return false;
      const days = Array.from(grid.querySelectorAll("[data-calendar-day]:not([data-outside])"));
      const index = days.indexOf(day);
      if (index < 0) return false;
      const moves = { ArrowRight: 1, ArrowLeft: -1, ArrowDown: 7, ArrowUp: -7 };
      if (event.key in moves) {
        event.preventDefault();
        const target = days[index + moves[event.key]];
        if (target) target.focus();
        return true;
      }
      if (event.key === "Enter" || event.key === " ") {
        event.preventDefault();
        this.selectDay(day);
        return true;
      }
      return false;
    },
  };
