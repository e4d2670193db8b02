#!/usr/bin/env python3
"""Draws the four window-border pictures (96x54, shown stretched to 960x540) as PNG files.

The 640x480 game sits in the middle: the picture leaves a transparent 64x48 hole at (16, 3).
Run from this folder; the PNGs are committed beside it."""
import math
import struct
import zlib


def write_png(path, w, h, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(w)) for y in range(h))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


W, H = 96, 54


def in_hole(x, y):
    return 16 <= x < 80 and 3 <= y < 51


def frame_edge(x, y):
    return (x in (15, 80) and 2 <= y <= 51) or (y in (2, 51) and 15 <= x <= 80)


def simple(x, y):
    if in_hole(x, y): return (0, 0, 0, 0)
    if frame_edge(x, y): return (255, 255, 255, 255)
    return (0, 0, 0, 255)


def sepia(x, y):
    if in_hole(x, y): return (0, 0, 0, 0)
    if frame_edge(x, y): return (90, 60, 30, 255)
    grain = ((x * 7 + y * 13) % 5) * 4
    return (150 + grain, 115 + grain, 75 + grain // 2, 255)


def rad(x, y):
    if in_hole(x, y): return (0, 0, 0, 0)
    if frame_edge(x, y): return (255, 255, 0, 255)
    t = (x + y) // 4 % 3
    return [(255, 40, 140, 255), (40, 200, 255, 255), (120, 40, 200, 255)][t]


PAW = ["..X.X..", ".X...X.", "..XXX..", ".XXXXX.", ".XXXXX.", "..XXX.."]


def dog(x, y):
    if in_hole(x, y): return (0, 0, 0, 0)
    if frame_edge(x, y): return (120, 80, 40, 255)
    px, py = x % 12, (y + (x // 12) * 3) % 9
    if py < len(PAW) and px < len(PAW[0]) and PAW[py][px] == "X":
        return (230, 220, 200, 255)
    return (60, 120, 70, 255)


def lobby(x, y):
    """Purple hall tiles with a gold frame, like the lobby's own floor."""
    if in_hole(x, y): return (0, 0, 0, 0)
    if frame_edge(x, y): return (220, 180, 90, 255)
    if x % 6 == 5 or y % 6 == 5: return (60, 48, 80, 255)
    return (91, 74, 110, 255) if (x // 6 + y // 6) % 2 else (104, 86, 126, 255)


for name, fn in (("simple", simple), ("sepia", sepia), ("rad", rad), ("dog", dog), ("lobby", lobby)):
    write_png(f"border_{name}.png", W, H, fn)
