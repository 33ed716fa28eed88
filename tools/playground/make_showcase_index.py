#!/usr/bin/env python3
"""Writes the showcase index page: two cards (rental, sportswear), one row per page, three
engine chips per row. Indented with two spaces; the page is padded with blanks at the
end of the style sheet so that it keeps its fixed size of 4,814 bytes."""
import sys

SIZE = 4814

def chip(href, dot, label):
    return f'<a class="engine-chip" href="{href}"><span class="dot {dot}"></span>{label}</a>'

def row(name, links, ind):
    out = f'{ind}<div class="flex items-center justify-between">\n'
    out += f'{ind}  <span class="text-sm font-medium text-gray-700">{name}</span>\n'
    out += f'{ind}  <div class="flex gap-2">'
    for (dot, label), href in zip([("qovi", "Qovi"), ("node", "Node"), ("bun", "Bun")], links):
        out += chip(href, dot, label)
    out += f'</div>\n{ind}</div>\n'
    return out

def card(brand, description, rows, ind):
    out = f'{ind}<div class="rounded-xl border border-gray-200 p-6">\n'
    out += f'{ind}  <div class="flex items-center gap-2 mb-1">\n'
    out += f'{ind}    <span class="text-xl font-semibold">{brand}</span>\n'
    out += f'{ind}    <span class="rounded-full bg-green-100 text-green-700 px-2 py-0.5 text-xs font-medium">Live</span>\n'
    out += f'{ind}  </div>\n'
    out += f'{ind}  <p class="text-sm text-gray-500 mb-4">{description}</p>\n'
    out += f'{ind}  <div class="grid gap-3">\n'
    for name, links in rows:
        out += row(name, links, ind + "    ")
    out += f'{ind}  </div>\n{ind}</div>\n'
    return out

def engines(base):
    return [base.replace("{e}", e) for e in ("qovi", "node", "bun")]

def page(pad):
    style = (
        '    body{font-family:-apple-system,BlinkMacSystemFont,"Segoe UI",Roboto,sans-serif}\n'
        "    .engine-chip{display:inline-flex;align-items:center;gap:4px;padding:4px 12px;border-radius:999px;"
        "border:1px solid #e5e7eb;font-size:13px;font-weight:500;color:#374151;text-decoration:none;"
        "transition:all .15s}\n"
        "    .engine-chip:hover{border-color:#9ca3af;background:#f9fafb}\n"
        "    .engine-chip .dot{width:7px;height:7px;border-radius:50%}\n"
        "    .dot.qovi{background:#E43717}\n"
        "    .dot.node{background:#68A063}\n"
        "    .dot.bun{background:#fbf0df;border:1px solid #e5c07b}\n"
    )
    out = '<!DOCTYPE html>\n<html lang="en">\n<head>\n'
    out += '  <meta charset="UTF-8"/>\n'
    out += '  <meta name="viewport" content="width=device-width, initial-scale=1.0"/>\n'
    out += '  <script src="https://cdn.jsdelivr.net/npm/@tailwindcss/browser@4"></script>\n'
    out += '  <style>\n' + style + ' ' * pad + '  </style>\n'
    out += '  <title>Qovi Showcases</title>\n</head>\n'
    out += '<body class="bg-white text-[#222]">\n'
    out += '  <div class="max-w-3xl mx-auto px-6 py-16">\n'
    out += '    <h1 class="text-3xl font-bold tracking-tight mb-2">Showcases</h1>\n'
    out += '    <p class="text-gray-500 mb-10">Pixel-perfect product recreations, rendered with three SSR engines for comparison.</p>\n'
    out += '    <div class="grid gap-6">\n'
    out += card("Airbnb", "Home, Search, and Listing pages.", [
        ("Home", engines("/showcase/airbnb/{e}")),
        ("Search", engines("/showcase/airbnb/{e}/search")),
        ("Listing", engines("/showcase/airbnb/{e}/listing")),
    ], "      ")
    out += card("Nike", "Catalog and Product Detail pages.", [
        ("Catalog", engines("/showcase/nike/{e}")),
        ("Product", engines("/showcase/nike/{e}/product")),
    ], "      ")
    out += '    </div>\n'
    out += '    <p class="mt-8 text-center text-xs text-gray-400"><a href="/playground" class="underline hover:text-gray-600">Open Playground</a> for side-by-side editing and benchmarks.</p>\n'
    out += '  </div>\n</body>\n</html>\n'
    return out

base = len(page(0).encode())
if base > SIZE:
    sys.exit(f"page is {base} bytes, over {SIZE}")
text = page(SIZE - base)
assert len(text.encode()) == SIZE
sys.stdout.write(text)
