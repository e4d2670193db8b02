#!/usr/bin/env python3
"""Draws the Nimbra fight's figure as PNG strips: the face (six expressions), the body (nine poses),
the legs, the long hair drawn behind her and the small walking figure of her second attack.
The game draws the parts scaled down (the figure at 1/9, the hair at 2/11, the walker at 1/2), so
each art pixel is written as a block of that many pixels and shows as one screen pixel again
(two for the hair). Run from this folder; the PNGs are committed beside it."""
import struct
import zlib

CLEAR = None
OUTLINE = (58, 36, 60)
SKIN = (255, 226, 204)
BLUSH = (250, 170, 170)
HAIR = (246, 232, 242)
HAIR_SHADE = (214, 190, 214)
EAR_INNER = (248, 168, 196)
EYE = (150, 40, 70)
EYE_LIGHT = (255, 255, 255)
TEAR = (120, 200, 255)
DRESS = (255, 255, 255)
DRESS_SHADE = (214, 214, 232)
TRIM = (240, 196, 70)
SCARF = (230, 70, 80)
STOCKING = (70, 60, 90)
SHOE = (120, 70, 60)


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[CLEAR] * w for _ in range(h)]

    def put(self, x, y, c):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def ellipse(self, cx, cy, rx, ry, c, keep=lambda x, y: True):
        for y in range(self.h):
            for x in range(self.w):
                if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1 and keep(x, y):
                    self.px[y][x] = c

    def poly(self, points, c):
        for y in range(self.h):
            for x in range(self.w):
                if inside(points, x + 0.5, y + 0.5):
                    self.px[y][x] = c

    def line(self, x0, y0, x1, y1, width, c):
        steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for i in range(steps + 1):
            t = i / steps
            self.ellipse(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2, width / 2, c)

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.put(x, y, c)

    def outline(self):
        edge = []
        for y in range(self.h):
            for x in range(self.w):
                if self.px[y][x] is CLEAR and any(
                        0 <= x + dx < self.w and 0 <= y + dy < self.h and self.px[y + dy][x + dx] not in (CLEAR, OUTLINE)
                        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    edge.append((x, y))
        for x, y in edge:
            self.px[y][x] = OUTLINE


def inside(points, x, y):
    hit = False
    for i in range(len(points)):
        (x0, y0), (x1, y1) = points[i], points[i - 1]
        if (y0 > y) != (y1 > y) and x < (x1 - x0) * (y - y0) / (y1 - y0) + x0:
            hit = not hit
    return hit


def write_strip(path, frames, block):
    """Frames side by side, each art pixel a block x block square."""
    h = frames[0].h
    rows = []
    for y in range(h):
        row = b""
        for f in frames:
            row += b"".join(bytes((*c, 255) if c else (0, 0, 0, 0)) * block for c in f.px[y])
        rows.append((b"\0" + row) * block)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    w = sum(f.w for f in frames) * block
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h * block, 8, 6, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


# The face: ears, head, fringe; the expression sets eyes, brows, mouth and tears.
def eye(c, x, y, look):
    if look == "closed":
        c.rect(x - 2, y + 1, x + 3, y + 2, OUTLINE)
        return
    if look == "half":
        c.rect(x - 2, y, x + 3, y + 1, OUTLINE)
        c.rect(x - 1, y + 1, x + 2, y + 3, EYE)
        return
    down = 1 if look == "down" else 0
    c.rect(x - 2, y - 2 + down, x + 3, y + 3, EYE)
    c.rect(x - 2, y - 3 + down, x + 3, y - 2 + down, OUTLINE)
    c.put(x - 1, y - 1 + down, EYE_LIGHT)


EXPRESSIONS = [
    # eyes, brow slant (+ worried, - cross), mouth, tears
    ("open", 0, "smile", False),
    ("half", -1, "smirk", False),
    ("open", 2, "o", False),
    ("down", 2, "flat", False),
    ("open", -2, "set", False),
    ("closed", 2, "flat", True),
]


def face(expression):
    look, brow, mouth, tears = expression
    c = Canvas(64, 72)
    for ex, tilt in ((22, -3), (42, 3)):
        c.poly([(ex - 6, 34), (ex - 5 + tilt, 2), (ex + 5 + tilt, 2), (ex + 6, 34)], HAIR)
        c.poly([(ex - 2, 30), (ex - 2 + tilt, 7), (ex + 2 + tilt, 7), (ex + 2, 30)], EAR_INNER)
    c.ellipse(32, 47, 19, 18, SKIN)
    c.ellipse(32, 39, 22, 15, HAIR, keep=lambda x, y: y < 40)
    for i, bx in enumerate(range(13, 52, 6)):
        reach = 46 if i % 2 else 43
        c.poly([(bx, 38), (bx + 6, 38), (bx + 3, reach)], HAIR)
    c.rect(11, 38, 15, 62, HAIR_SHADE)
    c.rect(49, 38, 53, 62, HAIR_SHADE)
    c.outline()
    for ex in (25, 39):
        eye(c, ex, 50, look)
        side = -1 if ex < 32 else 1
        for i in range(4):
            c.put(ex - 2 + i, 44 - (brow * (i - 1.5) * side) / 3, OUTLINE)
    c.rect(20, 55, 23, 56, BLUSH)
    c.rect(41, 55, 44, 56, BLUSH)
    if mouth == "smile":
        c.rect(30, 58, 35, 59, OUTLINE)
        c.put(29, 57, OUTLINE)
        c.put(35, 57, OUTLINE)
    elif mouth == "smirk":
        c.rect(30, 58, 35, 59, OUTLINE)
        c.put(35, 57, OUTLINE)
        c.put(36, 56, OUTLINE)
    elif mouth == "o":
        c.rect(31, 57, 34, 60, OUTLINE)
        c.rect(32, 58, 33, 59, EAR_INNER)
    elif mouth == "flat":
        c.rect(30, 59, 35, 60, OUTLINE)
    else:
        c.rect(29, 58, 36, 59, OUTLINE)
        c.put(29, 57, OUTLINE)
    if tears:
        for tx in (24, 40):
            c.rect(tx, 53, tx + 2, 60, TEAR)
    return c


# The body: collar, scarf and dress top; the pose sets the striking arm's hand.
POSES = [
    (58, 62),   # 0 rest
    (64, 20),   # 1 slam up, rising
    (60, 2),    # 2 slam up, raised
    (70, 22),   # 3 slam down, drawn back
    (62, 82),   # 4 slam down, struck
    (66, 34),   # 5 slam right, drawn back
    (71, 44),   # 6 slam right, struck
    (14, 30),   # 7 slam left, drawn back
    (1, 44),    # 8 slam left, struck
]


def body(pose):
    c = Canvas(72, 84)
    hand = POSES[pose]
    left_hand = (14, 62) if pose < 7 else (30, 56)
    c.poly([(24, 18), (48, 18), (54, 84), (18, 84)], DRESS)
    c.poly([(36, 30), (54, 84), (42, 84)], DRESS_SHADE)
    c.rect(18, 78, 55, 84, TRIM)
    c.rect(31, 0, 41, 18, SKIN)
    c.poly([(22, 16), (50, 16), (46, 24), (26, 24)], SCARF)
    c.poly([(40, 22), (47, 22), (50, 40), (43, 38)], SCARF)
    c.line(25, 21, *left_hand, 6, DRESS)
    c.line(47, 21, *hand, 6, DRESS)
    c.ellipse(*left_hand, 3, 3, SKIN)
    c.ellipse(*hand, 3, 3, SKIN)
    c.outline()
    return c


def legs():
    c = Canvas(48, 76)
    c.poly([(6, 0), (40, 0), (46, 34), (2, 34)], DRESS)
    c.poly([(24, 4), (46, 34), (30, 34)], DRESS_SHADE)
    c.rect(4, 30, 45, 34, TRIM)
    c.rect(15, 34, 21, 64, STOCKING)
    c.rect(27, 34, 33, 64, STOCKING)
    c.ellipse(17, 66, 5, 3, SHOE)
    c.ellipse(31, 66, 5, 3, SHOE)
    c.outline()
    return c


def back_hair():
    c = Canvas(48, 60)
    c.poly([(10, 6), (38, 6), (46, 52), (38, 58), (30, 52), (24, 58), (18, 52), (10, 58), (2, 52)], HAIR_SHADE)
    c.poly([(14, 8), (34, 8), (40, 48), (24, 44), (8, 48)], HAIR)
    c.outline()
    return c


def walker():
    """A small hooded wanderer seen from the side, carrying a lantern."""
    c = Canvas(40, 56)
    c.poly([(12, 14), (28, 14), (34, 48), (6, 48)], (90, 110, 150))
    c.ellipse(20, 12, 9, 9, (90, 110, 150))
    c.ellipse(22, 13, 5, 5, SKIN)
    c.rect(21, 12, 23, 14, OUTLINE)
    c.rect(12, 48, 17, 54, SHOE)
    c.rect(23, 48, 28, 54, SHOE)
    c.line(28, 24, 35, 32, 3, (90, 110, 150))
    c.ellipse(36, 38, 3, 4, TRIM)
    c.outline()
    return c


if __name__ == "__main__":
    write_strip("spr_nimbra_face.png", [face(e) for e in EXPRESSIONS], 9)
    write_strip("spr_nimbra_body.png", [body(p) for p in range(len(POSES))], 9)
    write_strip("spr_nimbra_legs.png", [legs()], 9)
    write_strip("spr_nimbra_muahuabian.png", [back_hair()], 11)
    write_strip("spr_nimbra_walker.png", [walker()], 2)
