#!/usr/bin/env python3
"""Copies what the React comparison app shares with Qovi's showcase pages: the two sites'
style sheets, the image fallback and the SVG icons. Reads the five pages as Qovi renders
them (saved from the playground's /showcase/... routes) and writes src/assets.ts.

usage: extract_hono_assets.py HOME SEARCH LISTING NIKE_CATALOG NIKE_PDP > qovi_demo/hono-ssr/src/assets.ts
"""
import json
import re
import sys

NAMES = [
    "airbnbLogo", "globe", "menu", "user", "searchLarge", "headingChevron", "railPrev", "railNext", "heart",
    "star", "railPrevSmall", "railNextSmall", "searchSmall", "menuCompact", "userCompact", "starSearch",
    "mapPattern", "share", "save", "highlightKey", "highlightMap", "featureSelfCheckIn", "featureSpace",
    "featureCancel", "ratingClean", "ratingAccuracy", "ratingCheckIn", "ratingCommunication", "ratingLocation",
    "ratingValue", "galleryBack", "galleryShare", "gallerySave", "galleryPrev", "galleryNext", "jordan",
    "converse", "swoosh", "nikeSearch", "nikeFavorite", "nikeBag", "filterChevron", "pdpHeart", "pdpTruck",
    "pdpStore", "pdpStar", "pdpStarSmall",
]

pages = [open(p, encoding="utf-8").read() for p in sys.argv[1:6]]
icons = []
for page in pages:
    for svg in re.findall(r"<svg.*?</svg>", page, re.S):
        if svg not in icons:
            icons.append(svg)
if len(icons) != len(NAMES):
    sys.exit(f"found {len(icons)} icons, expected {len(NAMES)}: the pages changed, name the new ones")

def style_of(page):
    return re.search(r"<style>(.*?)</style>", page, re.S).group(1)

fallback = re.search(r'data-fallback-src="([^"]*)"', pages[0]).group(1).replace("&#39;", "'").replace("&amp;", "&")

out = ["// Shared with Qovi's showcase pages: style sheets, image fallback and icons.",
       "// Written by tools/playground/extract_hono_assets.py; do not edit by hand.", ""]
out.append(f"export const AIRBNB_CSS = {json.dumps(style_of(pages[0]), ensure_ascii=False)};")
out.append(f"export const NIKE_CSS = {json.dumps(style_of(pages[3]), ensure_ascii=False)};")
out.append(f"export const IMAGE_FALLBACK = {json.dumps(fallback)};")
out.append("export const ICONS = {")
for name, svg in zip(NAMES, icons):
    out.append(f"  {name}: {json.dumps(svg, ensure_ascii=False)},")
out.append("} as const;")
out.append("export type IconName = keyof typeof ICONS;")
sys.stdout.write("\n".join(out) + "\n")
