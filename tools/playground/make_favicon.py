#!/usr/bin/env python3
"""Draws the Qovi logo (a red rounded square holding a white ring with a tail) and writes
the favicon: 16, 32, 48, 64 and 128 pixels as 32-bit bitmaps and 256 pixels as an embedded
PNG, 114,525 bytes in all (the PNG carries a text chunk that fills it to that size)."""
import math
import struct
import sys
import zlib

SIZE = 114525
RED = (0xE4, 0x37, 0x17)


def coverage(n, x, y):
    """Alpha and colour of pixel (x, y) of an n-pixel logo, 4x4 supersampled."""
    red = white = 0
    for sy in range(4):
        for sx in range(4):
            u = (x + (sx + 0.5) / 4) / n * 2 - 1
            v = (y + (sy + 0.5) / 4) / n * 2 - 1
            # Rounded square with corner radius 0.4.
            qx, qy = max(abs(u) - 0.6, 0), max(abs(v) - 0.6, 0)
            if math.hypot(qx, qy) > 0.4:
                continue
            r = math.hypot(u, v + 0.05)
            ring = 0.34 <= r <= 0.58
            tail = 0.15 <= u <= 0.62 and abs(v - u - 0.05 + 0.1) <= 0.1 and v > 0.2
            if ring or tail:
                white += 1
            else:
                red += 1
    a = (red + white) / 16
    if a == 0:
        return (0, 0, 0, 0)
    t = white / (red + white)
    rgb = tuple(round(c * (1 - t) + 255 * t) for c in RED)
    return rgb + (round(a * 255),)


def bitmap(n):
    rows = []
    for y in range(n - 1, -1, -1):  # bottom-up
        row = b"".join(bytes((b, g, r, a)) for (r, g, b, a) in (coverage(n, x, y) for x in range(n)))
        rows.append(row)
    mask_row = ((n + 31) // 32) * 4
    header = struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, 32, 0, n * n * 4 + mask_row * n, 0, 0, 0, 0)
    return header + b"".join(rows) + bytes(mask_row * n)


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def png(n, total):
    raw = b"".join(b"\0" + b"".join(bytes(coverage(n, x, y)) for x in range(n)) for y in range(n))
    head = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", n, n, 8, 6, 0, 0, 0))
    body = chunk(b"IDAT", zlib.compress(raw, 9))
    end = chunk(b"IEND", b"")
    note = b"Comment\0Qovi logo"
    fill = total - len(head) - len(body) - len(end) - 12 - len(note)
    if fill < 0:
        sys.exit("the PNG does not fit")
    return head + chunk(b"tEXt", note + b" " * fill) + body + end


bitmaps = [bitmap(n) for n in (16, 32, 48, 64, 128)]
png_size = SIZE - 6 - 16 * 6 - sum(len(b) for b in bitmaps)
images = bitmaps + [png(256, png_size)]
sizes = (16, 32, 48, 64, 128, 256)
out = struct.pack("<HHH", 0, 1, len(images))
offset = 6 + 16 * len(images)
for n, img in zip(sizes, images):
    out += struct.pack("<BBBBHHII", n % 256, n % 256, 0, 0, 1, 32, len(img), offset)
    offset += len(img)
out += b"".join(images)
assert len(out) == SIZE
sys.stdout.buffer.write(out)
