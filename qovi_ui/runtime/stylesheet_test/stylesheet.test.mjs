// The component stylesheet as text: it parses as CSS without error, every declaration is
// valid for its property, the theme and motion tokens hold their designed values, and the
// keyframes are the 43 "qovi-" animations that the rules play.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";
import * as csstree from "css-tree";

const TEXT = readFileSync(new URL("../qovi.css", import.meta.url), "utf8");

function parse(text) {
  const errors = [];
  const ast = csstree.parse(text, {
    positions: true,
    onParseError: (e) => errors.push(`${e.line}:${e.column} ${e.message}`),
  });
  return { ast, errors };
}

const { ast: AST, errors: PARSE_ERRORS } = parse(TEXT);

// Rules in source order: { selector, declarations: [{ property, value, line }] }, with
// rules inside @media blocks and keyframe steps included.
function rules(ast) {
  const out = [];
  csstree.walk(ast, {
    visit: "Rule",
    enter(node) {
      const declarations = [];
      csstree.walk(node.block, {
        visit: "Declaration",
        enter(d) {
          declarations.push({ property: d.property, value: csstree.generate(d.value).trim(), line: d.loc.start.line });
        },
      });
      out.push({ selector: csstree.generate(node.prelude), declarations });
    },
  });
  return out;
}

function keyframes(ast) {
  const out = new Map();
  csstree.walk(ast, {
    visit: "Atrule",
    enter(node) {
      if (node.name !== "keyframes") return;
      const steps = {};
      csstree.walk(node.block, {
        visit: "Rule",
        enter(step) {
          steps[csstree.generate(step.prelude)] = csstree.generate(step.block);
        },
      });
      out.set(csstree.generate(node.prelude), steps);
    },
  });
  return out;
}

const RULES = rules(AST);
const KEYFRAMES = keyframes(AST);
const block = (r) => Object.fromEntries(r.declarations.map((d) => [d.property, d.value]));

// The theme table: token, light value (:root), dark value (.dark).
const THEME = [
  ["--background", "oklch(1 0 0)", "oklch(0.145 0 0)"],
  ["--foreground", "oklch(0.145 0 0)", "oklch(0.985 0 0)"],
  ["--card", "oklch(1 0 0)", "oklch(0.205 0 0)"],
  ["--card-foreground", "oklch(0.145 0 0)", "oklch(0.985 0 0)"],
  ["--popover", "oklch(1 0 0)", "oklch(0.205 0 0)"],
  ["--popover-foreground", "oklch(0.145 0 0)", "oklch(0.985 0 0)"],
  ["--primary", "oklch(0.205 0 0)", "oklch(0.922 0 0)"],
  ["--primary-foreground", "oklch(0.985 0 0)", "oklch(0.205 0 0)"],
  ["--secondary", "oklch(0.97 0 0)", "oklch(0.269 0 0)"],
  ["--secondary-foreground", "oklch(0.205 0 0)", "oklch(0.985 0 0)"],
  ["--muted", "oklch(0.97 0 0)", "oklch(0.269 0 0)"],
  ["--muted-foreground", "oklch(0.556 0 0)", "oklch(0.708 0 0)"],
  ["--accent", "oklch(0.94 0 0)", "oklch(0.269 0 0)"],
  ["--accent-foreground", "oklch(0.205 0 0)", "oklch(0.985 0 0)"],
  ["--destructive", "oklch(0.577 0.245 27.325)", "oklch(0.704 0.191 22.216)"],
  ["--destructive-foreground", "oklch(0.985 0 0)", "oklch(0.985 0 0)"],
  ["--border", "oklch(0.922 0 0)", "oklch(1 0 0 / 10%)"],
  ["--input", "oklch(0.922 0 0)", "oklch(1 0 0 / 15%)"],
  ["--ring", "oklch(0.708 0 0)", "oklch(0.556 0 0)"],
  ["--chart-1", "oklch(0.646 0.222 41.116)", "oklch(0.488 0.243 264.376)"],
  ["--chart-2", "oklch(0.6 0.118 184.704)", "oklch(0.696 0.17 162.48)"],
  ["--chart-3", "oklch(0.398 0.07 227.392)", "oklch(0.769 0.188 70.08)"],
  ["--chart-4", "oklch(0.828 0.189 84.429)", "oklch(0.627 0.265 303.9)"],
  ["--chart-5", "oklch(0.769 0.188 70.08)", "oklch(0.645 0.246 16.439)"],
  ["--sidebar", "oklch(0.985 0 0)", "oklch(0.205 0 0)"],
  ["--sidebar-foreground", "oklch(0.145 0 0)", "oklch(0.985 0 0)"],
  ["--sidebar-primary", "oklch(0.205 0 0)", "oklch(0.488 0.243 264.376)"],
  ["--sidebar-primary-foreground", "oklch(0.985 0 0)", "oklch(0.985 0 0)"],
  ["--sidebar-accent", "oklch(0.97 0 0)", "oklch(0.269 0 0)"],
  ["--sidebar-accent-foreground", "oklch(0.205 0 0)", "oklch(0.985 0 0)"],
  ["--sidebar-border", "oklch(0.922 0 0)", "oklch(1 0 0 / 10%)"],
  ["--sidebar-ring", "oklch(0.708 0 0)", "oklch(0.556 0 0)"],
];

const MOTION = {
  "--qovi-ease-out": "cubic-bezier(0.16, 1, 0.3, 1)",
  "--qovi-duration-fast": "150ms",
  "--qovi-duration-normal": "200ms",
  "--qovi-drawer-duration": "500ms",
  "--qovi-drawer-ease": "cubic-bezier(0.32, 0.72, 0, 1)",
};

// Custom properties that the stylesheet reads but others write (the runtime, inline styles
// of the components, page styles), each with a value of the kind that its writer sets.
const WRITTEN_ELSEWHERE = {
  "--qovi-accordion-height": "120px",
  "--offset": "74px",
  "--z-index": "3",
  "--width": "356px",
  "--toast-close-button-start": "unset",
  "--toast-close-button-end": "0",
  "--checkbox-icon": 'url("icon.svg")',
  "--checkbox-icon-color": "oklch(1 0 0)",
  "--sidebar-width": "16rem",
  "--sidebar-width-icon": "3rem",
};

test("the stylesheet parses as CSS without an error", () => {
  assert.deepEqual(PARSE_ERRORS, []);
  // The parser does report a broken sheet: the check above can fail.
  assert.notDeepEqual(parse("a { color: red; b { x: } }").errors, []);
});

// Values of the custom properties the stylesheet declares (the first declaration of each).
const DECLARED = new Map();
for (const r of RULES)
  for (const d of r.declarations) if (d.property.startsWith("--") && !DECLARED.has(d.property)) DECLARED.set(d.property, d.value);

// The index just past the parenthesis that closes the one opened at `open`.
function closing(text, open) {
  let depth = 0;
  for (let i = open; i < text.length; i++) {
    if (text[i] === "(") depth++;
    else if (text[i] === ")" && --depth === 0) return i + 1;
  }
  throw new Error(`unbalanced parentheses in ${text}`);
}

// Replaces every var() and env() by a value: a declared token's own value, a property
// written elsewhere, or the fallback. Unknown names fail, fallback or not: a misspelt
// token would silently fall back in every browser.
function substitute(value, line) {
  for (;;) {
    const m = /\b(var|env)\(/.exec(value);
    if (!m) return value;
    const open = m.index + m[1].length;
    const end = closing(value, open);
    const inner = value.slice(open + 1, end - 1);
    let depth = 0;
    let comma = -1;
    for (let i = 0; i < inner.length && comma < 0; i++) {
      if (inner[i] === "(") depth++;
      else if (inner[i] === ")") depth--;
      else if (inner[i] === "," && depth === 0) comma = i;
    }
    const name = (comma < 0 ? inner : inner.slice(0, comma)).trim();
    const fallback = comma < 0 ? undefined : inner.slice(comma + 1).trim();
    let replacement;
    if (m[1] === "env") {
      replacement = fallback;
    } else {
      assert.ok(DECLARED.has(name) || name in WRITTEN_ELSEWHERE, `line ${line}: var(${name}) names no known property`);
      replacement = DECLARED.get(name) ?? WRITTEN_ELSEWHERE[name] ?? fallback;
    }
    assert.ok(replacement !== undefined, `line ${line}: no value for ${m[0]}${inner})`);
    value = value.slice(0, m.index) + replacement + value.slice(end);
  }
}

test("every declaration is valid for its property, with its custom properties resolved", () => {
  const invalid = [];
  for (const r of RULES) {
    for (const d of r.declarations) {
      const value = substitute(d.value.replace(/\s*!important$/, ""), d.line);
      if (d.property.startsWith("--")) continue;  // any value is a valid custom property
      const match = csstree.lexer.matchProperty(d.property, value);
      if (match.error) invalid.push(`line ${d.line}: ${d.property}: ${value}: ${match.error.message.split("\n")[0]}`);
    }
  }
  assert.deepEqual(invalid, []);
  // The lexer does refuse a misspelt property and a value of the wrong kind.
  assert.ok(csstree.lexer.matchProperty("trasform", "none").error);
  assert.ok(csstree.lexer.matchProperty("opacity", "translateY(0)").error);
});

test("theme tokens: every value of the light and dark table, and nothing else", () => {
  const root = RULES.find((r) => r.selector === ":root");
  const dark = RULES.filter((r) => r.selector === ".dark");
  assert.equal(dark.length, 1, "one dark block");
  const light = block(root);
  const night = block(dark[0]);
  for (const [token, lightValue, darkValue] of THEME) {
    assert.equal(light[token], lightValue, `light ${token}`);
    assert.equal(night[token], darkValue, `dark ${token}`);
  }
  assert.equal(light["--radius"], "0.625rem");
  assert.equal(night["--radius"], "0.625rem");
  const expected = ["--radius", ...THEME.map(([token]) => token)].sort();
  assert.deepEqual(root.declarations.map((d) => d.property).sort(), expected);
  assert.deepEqual(dark[0].declarations.map((d) => d.property).sort(), expected);
});

test("motion tokens and the sidebar aliases that follow both themes", () => {
  const roots = RULES.filter((r) => r.selector === ":root");
  const all = Object.assign({}, ...roots.map(block));
  for (const [token, value] of Object.entries(MOTION)) assert.equal(all[token], value, token);

  // The sidebar colours follow the general tokens in both themes: their block comes after
  // the dark one and so replaces its values on the root element.
  const aliases = roots.at(-1);
  assert.deepEqual(block(aliases), {
    "--sidebar-background": "var(--sidebar)",
    "--sidebar-foreground": "var(--foreground)",
    "--sidebar-primary": "var(--primary)",
    "--sidebar-primary-foreground": "var(--primary-foreground)",
    "--sidebar-accent": "var(--accent)",
    "--sidebar-accent-foreground": "var(--accent-foreground)",
    "--sidebar-border": "var(--border)",
    "--sidebar-ring": "var(--ring)",
  });
  assert.ok(RULES.indexOf(aliases) > RULES.findIndex((r) => r.selector === ".dark"));
});

test("43 keyframes, all qovi-, each played by a rule, each hide the reverse of its show", () => {
  const sides = ["top", "bottom", "left", "right"];
  const expected = [
    "qovi-overlay-show", "qovi-overlay-hide", "qovi-dialog-show", "qovi-dialog-hide",
    "qovi-dropdown-show", "qovi-dropdown-hide", "qovi-accordion-open", "qovi-accordion-close",
    "qovi-toast-slide-in", "qovi-toast-slide-out", "qovi-caret-blink",
    ...["popover", "tooltip"].flatMap((p) => sides.flatMap((s) => [`qovi-${p}-show-${s}`, `qovi-${p}-hide-${s}`])),
    ...["drawer", "sheet"].flatMap((p) => sides.flatMap((s) => [`qovi-${p}-slide-in-${s}`, `qovi-${p}-slide-out-${s}`])),
  ];
  const names = [...KEYFRAMES.keys()];
  assert.equal(names.length, 43);
  assert.equal(TEXT.match(/@keyframes\b/g).length, 43);
  assert.ok(names.every((n) => n.startsWith("qovi-")));
  assert.deepEqual([...names].sort(), [...expected].sort());

  // Every animation a rule plays exists, and every keyframes is played.
  const played = new Set();
  for (const r of RULES)
    for (const d of r.declarations) {
      if (d.property === "animation-name") played.add(d.value);
      if (d.property === "animation" && d.value !== "none") played.add(d.value.split(/\s+/)[0]);
    }
  for (const name of played) assert.ok(KEYFRAMES.has(name), `${name} is played but not defined`);
  assert.deepEqual([...played].sort(), [...names].sort());

  // A hide (close, slide-out) runs its show (open, slide-in) backwards.
  const pairs = [["-show", "-hide"], ["-open", "-close"], ["-slide-in", "-slide-out"]];
  for (const name of names) {
    const pair = pairs.find(([show]) => name.includes(show));
    if (!pair) continue;
    const reverse = KEYFRAMES.get(name.replace(pair[0], pair[1]));
    const show = KEYFRAMES.get(name);
    assert.equal(reverse.from, show.to, `${name}: from`);
    assert.equal(reverse.to, show.from, `${name}: to`);
  }
});
