// Parses HTML as a browser would and reports what a browser would have to repair.
//
//   node check.mjs [--fragment] [--unique-ids] [--balanced] [--allow-implied=NAME,...] FILE...
//
// For each file: every parse error, and a count of the start tags the file writes
// against the elements the parser builds from them. A difference means the parser
// created or cloned elements the page did not write (misnesting repaired, implied
// elements). --fragment parses as the contents of a <body> (for a component's output);
// --unique-ids also requires every id attribute to be distinct; --balanced requires every
// element to be closed by its own end tag (or written self-closing, or void), in order, so
// that nothing relies on end tags the parser implies or on stray end tags it drops;
// --allow-implied=tbody accepts elements of the named kinds that the parser implies
// (a tbody around rows written straight after a thead), still counting every written one.
// Exits 1 on any finding.
import { readFileSync } from 'node:fs';
import { parse, parseFragment } from 'parse5';
import { SAXParser } from 'parse5-sax-parser';

const VOID_ELEMENTS = new Set(['area', 'base', 'br', 'col', 'embed', 'hr', 'img', 'input', 'link', 'meta',
  'source', 'track', 'wbr']);

// Problems with the order of start and end tags as written: an end tag that does not
// close the innermost open element, and elements left open at the end.
function unbalancedTags(html) {
  const problems = [];
  const open = [];
  const sax = new SAXParser({ sourceCodeLocationInfo: true });
  sax.on('startTag', (t) => {
    if (!t.selfClosing && !VOID_ELEMENTS.has(t.tagName)) open.push(t.tagName);
  });
  sax.on('endTag', (t) => {
    if (open.at(-1) === t.tagName) {
      open.pop();
      return;
    }
    const at = `line ${t.sourceCodeLocation.startLine}, column ${t.sourceCodeLocation.startCol}`;
    problems.push(`end tag </${t.tagName}> at ${at} does not close the open <${open.at(-1) ?? '(none)'}>`);
    const i = open.lastIndexOf(t.tagName);
    if (i >= 0) open.length = i;
  });
  sax.end(html);
  for (const name of open) problems.push(`<${name}> is never closed`);
  return problems;
}

export function checkHtml(html, { fragment = false, uniqueIds = false, balanced = false, allowImplied = [] } = {}) {
  const problems = [];
  const onParseError = (e) =>
    problems.push(`parse error ${e.code} at line ${e.startLine}, column ${e.startCol}`);
  const parseOptions = { onParseError, sourceCodeLocationInfo: true };
  const tree = fragment ? parseFragment(html, parseOptions) : parse(html, parseOptions);

  let startTags = 0;
  const sax = new SAXParser();
  sax.on('startTag', () => { startTags += 1; });
  sax.end(html);

  let elements = 0;
  const ids = new Map();
  const walk = (node) => {
    for (const child of node.childNodes ?? []) {
      // An implied element has no place in the source.
      const allowed = !child.sourceCodeLocation && allowImplied.includes(child.tagName);
      if (child.tagName && !allowed) {
        elements += 1;
        const id = child.attrs.find((a) => a.name === 'id');
        if (id) ids.set(id.value, (ids.get(id.value) ?? 0) + 1);
      }
      walk(child);
      if (child.content) walk(child.content);  // <template> contents
    }
  };
  walk(tree);

  if (elements !== startTags)
    problems.push(`the parser built ${elements} elements from ${startTags} start tags`);
  if (uniqueIds)
    for (const [id, n] of ids) if (n > 1) problems.push(`id "${id}" appears ${n} times`);
  if (balanced) problems.push(...unbalancedTags(html));
  return { problems, elements, startTags, tree };
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const args = process.argv.slice(2);
  const options = {
    fragment: args.includes('--fragment'),
    uniqueIds: args.includes('--unique-ids'),
    balanced: args.includes('--balanced'),
    allowImplied: args.filter((a) => a.startsWith('--allow-implied=')).flatMap((a) => a.split('=')[1].split(',')),
  };
  const files = args.filter((a) => !a.startsWith('--'));
  if (files.length === 0) {
    console.error('usage: node check.mjs [--fragment] [--unique-ids] [--balanced] [--allow-implied=NAME,...] FILE...');
    process.exit(2);
  }
  let failed = false;
  for (const file of files) {
    const { problems, elements } = checkHtml(readFileSync(file, 'utf8'), options);
    if (problems.length) {
      failed = true;
      for (const p of problems.slice(0, 20)) console.log(`${file}: ${p}`);
    } else {
      console.log(`${file}: ok, ${elements} elements`);
    }
  }
  process.exit(failed ? 1 : 0);
}
