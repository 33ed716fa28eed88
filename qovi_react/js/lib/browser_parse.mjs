// Parses a page as a browser would (parse5) and lists what the parser built, so that a
// test can compare it with the elements the page meant to write.
import { parse } from "parse5";

// { errors: [codes], elements: [{ tag, attrs: {name: value}, text }] } in document order;
// `text` is the element's own text (the contents of a script).
export function browserParse(html) {
  const errors = [];
  const tree = parse(html, { onParseError: (e) => errors.push(e.code) });
  const elements = [];
  const walk = (node) => {
    for (const child of node.childNodes ?? []) {
      if (child.tagName) {
        const text = (child.childNodes ?? []).filter((n) => n.nodeName === "#text").map((n) => n.value).join("");
        elements.push({ tag: child.tagName, attrs: Object.fromEntries(child.attrs.map((a) => [a.name, a.value])), text });
      }
      walk(child);
    }
  };
  walk(tree);
  return { errors, elements };
}

// The value of the first JavaScript string literal that follows `prefix` in `source`.
export function literalAfter(source, prefix) {
  const at = source.indexOf(prefix);
  if (at < 0) throw new Error(`no ${prefix} in the module`);
  const match = /^"(?:[^"\\\n\r]|\\.)*"/s.exec(source.slice(at + prefix.length));
  if (!match) throw new Error(`no string literal after ${prefix}`);
  return new Function(`return ${match[0]};`)();
}
