// The catalog frame's controls in jsdom: the head's dark-mode boot script, and the header
// buttons calling the functions of the tools script that follows "</html>".
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { JSDOM } from 'jsdom';

const tool = process.env.QOVI_CATALOG_PAGE_TOOL;
const page = tool ? execFileSync(tool, ['blocks_index']).toString('utf8') : '';

// Loads the page with its inline scripts. The outside scripts are not fetched (the tools
// script needs none of them), and the colour-scheme query answers `prefersDark`. `stored`
// is the darkMode entry before the page loads.
function load({ stored = null, prefersDark = false } = {}) {
  const dom = new JSDOM(page, {
    url: 'http://localhost/blocks',
    runScripts: 'dangerously',
    beforeParse(window) {
      window.matchMedia = (query) => ({ matches: prefersDark && query === '(prefers-color-scheme:dark)' });
      if (stored !== null) window.localStorage.setItem('darkMode', stored);
    },
  });
  return dom.window;
}

const click = (window, selector) => window.document.querySelector(selector).click();
const isDark = (window) => window.document.documentElement.classList.contains('dark');

test('the boot script applies the stored theme, else the preferred one', { skip: !tool }, () => {
  const cases = [
    { stored: 'true', prefersDark: false, dark: true },
    { stored: 'false', prefersDark: true, dark: false },
    { stored: null, prefersDark: true, dark: true },
    { stored: null, prefersDark: false, dark: false },
  ];
  for (const c of cases) assert.equal(isDark(load(c)), c.dark, JSON.stringify(c));
});

test('the theme toggle flips the theme and stores it', { skip: !tool }, () => {
  const window = load();
  click(window, 'button[title="Toggle theme"]');
  assert.equal(isDark(window), true);
  assert.equal(window.localStorage.getItem('darkMode'), 'true');
  click(window, 'button[title="Toggle theme"]');
  assert.equal(isDark(window), false);
  assert.equal(window.localStorage.getItem('darkMode'), 'false');
});

test('the tools menu opens, and each item runs its tool and closes it', { skip: !tool }, () => {
  const window = load();
  const { body } = window.document;
  const menu = window.document.querySelector('[data-slot=testing-menu]');
  assert.equal(menu.classList.contains('hidden'), true);
  for (const [label, bodyClass] of [['Show Focus Outlines', 'show-focus'], ['Reduce Motion', 'reduce-motion']]) {
    click(window, 'button[title="Testing tools"]');
    assert.equal(menu.classList.contains('hidden'), false);
    const item = [...menu.querySelectorAll('button')].find((b) => b.textContent === label);
    item.click();
    assert.equal(body.classList.contains(bodyClass), true, label);
    assert.equal(menu.classList.contains('hidden'), true, label);
  }
});

test('the menu button shows and hides the sidebar', { skip: !tool }, () => {
  const window = load();
  const aside = window.document.querySelector('aside');
  assert.equal(aside.classList.contains('hidden'), true);
  click(window, 'header button');
  assert.equal(aside.classList.contains('hidden'), false);
  click(window, 'header button');
  assert.equal(aside.classList.contains('hidden'), true);
});

test('the CSS framework reads its theme from the head; the tools script ends the body', { skip: !tool }, () => {
  const window = load();
  const theme = window.document.head.querySelector('style[type="text/tailwindcss"]');
  assert.match(theme.textContent, /@theme inline \{/);
  assert.match(theme.textContent, /--color-primary: var\(--primary\);/);
  assert.match(theme.textContent, /--radius-sm: calc\(var\(--radius\) - 4px\);/);
  assert.match(theme.textContent, /@custom-variant dark \(&:where\(\.dark, \.dark \*\)\);/);
  // Right after the script that reads it.
  assert.match(theme.previousElementSibling.src, /\/npm\/@tailwindcss\/browser@4$/);
  // Written after "</html>", the script is parsed as the body's last element; it assigns
  // nothing to the framework, which has no global of its own.
  const last = window.document.body.lastElementChild;
  assert.equal(last.tagName, 'SCRIPT');
  assert.match(last.textContent, /^\nfunction toggleDarkMode\(\) \{/);
  assert.doesNotMatch(last.textContent, /tailwind/);
  assert.equal(typeof window.toggleReducedMotion, 'function');
});
