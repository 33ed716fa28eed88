  // ===========================================================================
  // DATA TABLE
  // ===========================================================================

  const DataTableHandler = {
    selectors: {
      root: "[data-data-table]",
      sortBtn: '[data-data-table-sort][data-sortable="true"]',
      pagination: "[data-data-table-pagination]",
      prevBtn: "[data-data-table-prev]",
      nextBtn: "[data-data-table-next]",
    },

    pageCount(rowCount, pageSize) {
      return Math.max(1, Math.ceil(rowCount / pageSize));
    },

    init() {
      for (const root of document.querySelectorAll(this.selectors.root)) {
        const body = root.querySelector("[data-table-body]");
        if (!body) continue;
        const rows = Array.from(body.querySelectorAll("[data-table-row]"));
        root._qoviRows = rows;
        root._qoviInitialRows = rows.slice();
        root._qoviSort = { column: null, direction: null };
        delete root._qoviPageSize;
        delete root._qoviPage;
        const pagination = root.querySelector(this.selectors.pagination);
        if (pagination) {
          const size = parseInt(pagination.getAttribute("data-page-size"), 10);
          root._qoviPageSize = size > 0 ? size : 10;
          root._qoviPage = 1;
          pagination.setAttribute("data-page", "1");
          pagination.setAttribute("data-total-pages", String(this.pageCount(rows.length, root._qoviPageSize)));
          pagination.setAttribute("data-total-rows", String(rows.length));
          this.renderPage(root);
        }
      }
    },

    getColumnIndex(btn) {
      const cell = btn.closest("th, [data-table-head]");
      if (!cell || !cell.parentElement) return -1;
      return Array.prototype.indexOf.call(cell.parentElement.children, cell);
    },

    getCellText(row, colIndex) {
      const cell = row.children[colIndex];
      return cell ? cell.textContent.trim() : "";
    },

    compare(a, b, direction) {
      const na = parseFloat(a.replace(/[$,]/g, ""));
      const nb = parseFloat(b.replace(/[$,]/g, ""));
      const sign = direction === "desc" ? -1 : 1;
      if (!isNaN(na) && !isNaN(nb)) return (na - nb) * sign;
      const la = a.toLowerCase();
      const lb = b.toLowerCase();
      return la < lb ? -sign : la > lb ? sign : 0;
    },

    sort(root, colIndex, column) {
      const state = root._qoviSort;
      let direction;
      if (state.column === column) direction = state.direction === "asc" ? "desc" : state.direction === "desc" ? null : "asc";
      else direction = "asc";
      state.direction = direction;
      state.column = direction ? column : null;

      const buttons = root.querySelectorAll(this.selectors.sortBtn);
      for (const button of buttons) button.removeAttribute("data-sort-direction");
      if (direction) {
        const button = findByAttr(buttons, "data-column", column);
        if (button) button.setAttribute("data-sort-direction", direction);
      }

      if (direction) {
        const self = this;
        root._qoviRows = root._qoviRows.slice().sort(function (ra, rb) {
          return self.compare(self.getCellText(ra, colIndex), self.getCellText(rb, colIndex), direction);
        });
      } else {
        root._qoviRows = root._qoviInitialRows.slice();
      }
      if (root._qoviPageSize !== undefined) root._qoviPage = 1;
      this.renderPage(root);
    },

    renderPage(root) {
      const body = root.querySelector("[data-table-body]");
      if (!body) return;
      const rows = root._qoviRows || [];
      const paginated = root._qoviPageSize !== undefined;
      const pageSize = paginated ? root._qoviPageSize : rows.length;
      const page = root._qoviPage || 1;
      const totalPages = this.pageCount(rows.length, pageSize);
      const start = (page - 1) * pageSize;
      const end = Math.min(start + pageSize, rows.length);

      while (body.firstChild) body.removeChild(body.firstChild);
      rows.forEach(function (row, i) {
        row.style.display = i >= start && i < end ? "" : "none";
        body.appendChild(row);
      });

      const pagination = root.querySelector(this.selectors.pagination);
      if (!pagination) return;
      pagination.setAttribute("data-page", String(page));
      pagination.setAttribute("data-total-pages", String(totalPages));
      const showStart = rows.length === 0 ? 0 : start + 1;
      const range = pagination.querySelector(".text-muted-foreground");
      if (range) range.textContent = `Showing ${showStart}-${end} of ${rows.length} rows`;
      const pageText = this.pageLabel(pagination);
      if (pageText) pageText.textContent = `Page ${page} of ${totalPages}`;
      const prev = pagination.querySelector(this.selectors.prevBtn);
      if (prev) prev.disabled = page <= 1;
      const next = pagination.querySelector(this.selectors.nextBtn);
      if (next) next.disabled = page >= totalPages;
    },

    // The page text: the bar's first `font-medium` element that is not a page button nor in
    // one (the buttons carry that class too).
    pageLabel(pagination) {
      const s = this.selectors;
      const isLabel = (el) => !el.closest(s.prevBtn) && !el.closest(s.nextBtn);
      return Array.prototype.find.call(pagination.querySelectorAll(".font-medium"), isLabel);
    },

    handleClick(target) {
      const sortBtn = target.closest(this.selectors.sortBtn);
      if (sortBtn) {
        const root = sortBtn.closest(this.selectors.root);
        if (!root) return false;
        const colIndex = this.getColumnIndex(sortBtn);
        // A table that was never prepared has no sort state: the click does nothing.
        if (colIndex !== -1 && root._qoviSort) this.sort(root, colIndex, sortBtn.getAttribute("data-column"));
        return true;
      }
      const prev = target.closest(this.selectors.prevBtn);
      if (prev) {
        const root = prev.closest(this.selectors.root);
        if (!root || root._qoviPageSize === undefined) return false;
        if (root._qoviPage > 1) {
          root._qoviPage -= 1;
          this.renderPage(root);
        }
        return true;
      }
      const next = target.closest(this.selectors.nextBtn);
      if (next) {
        const root = next.closest(this.selectors.root);
        if (!root || root._qoviPageSize === undefined) return false;
        const totalPages = this.pageCount(root._qoviRows.length, root._qoviPageSize || 10);
        if (root._qoviPage < totalPages) {
          root._qoviPage += 1;
          this.renderPage(root);
        }
        return true;
      }
      return false;
    },

    handleKeydown() {
      return false;
    },
  };
