#!/usr/bin/env python3
"""Draws the Brom core fight's pictures as PNG strips: the skeleton's calm and strained faces,
its coat in rest, slam and hit poses, standing and kneeling legs, sweat drops, the whole figure
that dissolves into dust, the fight's pellet and the core backdrop. Run from this folder; the
PNGs are committed beside it."""
import math

from make_borders import write_png

CLEAR = (0, 0, 0, 0)
BONE = (244, 240, 228, 255)
SHADE = (184, 178, 164, 255)
INK = (16, 16, 24, 255)
EYE = (80, 160, 255, 255)
STRAIN = (255, 210, 60, 255)
COAT = (176, 84, 40, 255)
COAT_DARK = (112, 52, 28, 255)
SHIRT = (60, 60, 72, 255)
RED = (220, 30, 30, 255)
SHOE = (40, 40, 48, 255)
SWEAT = (120, 200, 255, 255)

FACE_W, FACE_H = 24, 22
BODY_W, BODY_H = 40, 26
LEG_W, LEG_H = 28, 14


def canvas(w, h):
    return [[CLEAR] * w for _ in range(h)]


def ellipse(img, cx, cy, rx, ry, colour):
    for y in range(len(img)):
        for x in range(len(img[0])):
            if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1:
                img[y][x] = colour


def rect(img, x0, y0, x1, y1, colour):
    for y in range(max(0, y0), min(len(img), y1)):
        for x in range(max(0, x0), min(len(img[0]), x1)):
            img[y][x] = colour


def outline(img):
    h, w = len(img), len(img[0])
    out = [row[:] for row in img]
    for y in range(h):
        for x in range(w):
            if img[y][x] == CLEAR and any(
                    0 <= x + dx < w and 0 <= y + dy < h and img[y + dy][x + dx] != CLEAR
                    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                out[y][x] = INK
    return out


def skull():
    img = canvas(FACE_W, FACE_H)
    ellipse(img, 12, 10, 10.5, 9.5, BONE)
    rect(img, 5, 14, 19, 20, BONE)
    for y in range(2, 18):
        img[y][20] = SHADE if img[y][20] == BONE else img[y][20]
    return img


def eye(img, cx, kind, colour=EYE):
    """One eye socket at column cx: open, closed, small, dark or tired."""
    if kind == "closed":
        rect(img, cx - 2, 9, cx + 3, 10, INK)
        return
    rect(img, cx - 2, 7, cx + 3, 11, INK)
    if kind == "tired":
        rect(img, cx - 2, 7, cx + 3, 9, BONE)
    if kind in ("open", "tired"):
        img[9][cx] = colour
    if kind == "small":
        img[9][cx] = BONE


def mouth(img, kind):
    if kind == "grin":
        rect(img, 6, 15, 18, 16, INK)
        for x in range(7, 18, 2):
            img[16][x] = INK
    elif kind == "wide":
        rect(img, 5, 14, 19, 17, INK)
        for x in range(6, 19, 2):
            img[15][x] = BONE
    elif kind == "flat":
        rect(img, 7, 16, 17, 17, INK)
    elif kind == "open":
        rect(img, 9, 14, 15, 18, INK)


# Frame: (left eye, right eye, mouth).
FACES = [("open", "open", "grin"), ("open", "closed", "grin"), ("closed", "closed", "grin"),
         ("open", "open", "wide"), ("tired", "tired", "grin"), ("small", "small", "open"),
         ("dark", "open", "flat"), ("tired", "tired", "flat"), ("closed", "closed", "wide"),
         ("closed", "tired", "grin")]


def face(left, right, lips, colour=EYE):
    img = skull()
    eye(img, 7, left, colour)
    eye(img, 16, right, colour)
    mouth(img, lips)
    return outline(img)


def strained(n):
    img = skull()
    eye(img, 7, "dark")
    eye(img, 16, "open", STRAIN if n % 2 == 0 else EYE)
    rect(img, 15, 8 - n % 2, 18, 9, STRAIN)
    mouth(img, "grin")
    return outline(img)


def body(pose):
    """Rest (0), the slam poses (1 to 7: an arm raised, lowered or thrown sideways), hit (8),
    slumped (9)."""
    img = canvas(BODY_W, BODY_H)
    rect(img, 10, 3, 30, 24, COAT)
    rect(img, 17, 3, 23, 24, SHIRT)
    rect(img, 12, 1, 28, 4, COAT_DARK)
    arms = {0: ("down", "down"), 1: ("down", "down"), 2: ("up", "down"), 3: ("up", "up"),
            4: ("down", "low"), 5: ("low", "low"), 6: ("out", "down"), 7: ("down", "out"),
            8: ("down", "down"), 9: ("low", "low")}[pose]
    for side, arm in zip((-1, 1), arms):
        x0 = 4 if side < 0 else 30
        if arm == "down":
            rect(img, x0 + 2, 5, x0 + 6, 22, COAT)
            rect(img, x0 + 2, 22, x0 + 6, 24, BONE)
        elif arm == "low":
            rect(img, x0 + 2, 9, x0 + 6, 25, COAT)
            rect(img, x0 + 2, 24, x0 + 6, 26, BONE)
        elif arm == "up":
            rect(img, x0 + 2, 0, x0 + 6, 10, COAT)
            rect(img, x0 + 2, 0, x0 + 6, 2, BONE)
        elif arm == "out":
            xa = 0 if side < 0 else 30
            rect(img, xa, 5, xa + 10, 9, COAT)
            rect(img, xa if side < 0 else 38, 5, (xa + 2) if side < 0 else 40, 9, BONE)
    if pose == 8:
        for i in range(22):
            x, y = 8 + i, 2 + i
            if y < BODY_H:
                img[y][x] = RED
                if x + 1 < BODY_W:
                    img[y][x + 1] = RED
    if pose == 9:
        rect(img, 10, 0, 30, 3, CLEAR)
    return outline(img)


def legs(kneel):
    img = canvas(LEG_W, LEG_H)
    if kneel:
        rect(img, 4, 4, 24, 8, SHIRT)
        rect(img, 2, 8, 12, 11, SHOE)
        rect(img, 16, 8, 26, 11, SHOE)
    else:
        rect(img, 8, 0, 13, 10, SHIRT)
        rect(img, 15, 0, 20, 10, SHIRT)
        rect(img, 5, 10, 13, 13, SHOE)
        rect(img, 15, 10, 23, 13, SHOE)
    return outline(img)


def sweat(n):
    img = canvas(FACE_W, FACE_H)
    for i in range(n + 1):
        x, y = 20 - 3 * i, 2 + 2 * i
        ellipse(img, x, y + 1.5, 1.2, 2, SWEAT)
    return img


def pellet():
    img = canvas(10, 10)
    for y in range(10):
        for x in range(10):
            if abs(x - 4.5) + abs(y - 4.5) <= 5:
                img[y][x] = BONE
    return img


def strip(name, frames):
    w, h = len(frames[0][0]), len(frames[0])
    write_png(name + ".png", w * len(frames), h, lambda x, y: frames[x // w][y][x % w])


def paste(dst, src, x0, y0):
    for y, row in enumerate(src):
        for x, c in enumerate(row):
            if c != CLEAR and 0 <= y0 + y < len(dst) and 0 <= x0 + x < len(dst[0]):
                dst[y0 + y][x0 + x] = c


def whole_figure(kneeling):
    """The figure as the game draws it, at half size, its origin (20, 33) at the body's centre:
    the face 21.5 px above it, the legs' top 13.5 px below."""
    img = canvas(BODY_W, 62)
    paste(img, legs(kneeling), (BODY_W - LEG_W) // 2, 46)
    paste(img, body(9 if kneeling else 0), 0, 33 - BODY_H // 2)
    paste(img, face(*FACES[7 if kneeling else 0]), (BODY_W - FACE_W) // 2, 1)
    return img


def half_size(img):
    return [row[::2] for row in img[::2]]


def core_backdrop():
    w, h = 640, 250
    def pixel(x, y):
        glow = max(0.0, 1 - math.hypot((x - 320) / 150, (y - 120) / 110))
        base = (18 + int(40 * glow), 12 + int(20 * glow), 34 + int(60 * glow))
        if 250 <= x < 390 and 30 <= y < 230:  # the door
            if x in (250, 251, 388, 389) or y in (30, 31):
                return (120, 110, 140, 255)
            stripe = (y // 12) % 2
            return (60 + 30 * stripe, 40 + 10 * stripe, 90 + 40 * stripe, 255)
        for px in (70, 150, 490, 570):  # the pipes
            if px <= x < px + 14:
                shade = 70 + int(30 * math.sin((x - px) / 14 * math.pi))
                return (shade, shade - 10, shade + 20, 255) if (y // 40) % 3 else (140, 60, 30, 255)
        return base + (255,)
    write_png("spr_battle_bg_core.png", w, h, pixel)


def main():
    strip("spr_brom_face", [face(*f) for f in FACES])
    strip("spr_brom_face_strain", [strained(n) for n in range(4)])
    strip("spr_brom_body", [body(p) for p in range(10)])
    strip("spr_brom_leg", [legs(False)])
    strip("spr_brom_leg_kneel", [legs(True)])
    strip("spr_brom_sweat", [sweat(n) for n in range(3)])
    strip("spr_brom_pellet", [pellet()])
    strip("spr_brom_dust", [whole_figure(True)])
    strip("spr_brom_overworld", [half_size(whole_figure(False))])
    core_backdrop()


if __name__ == "__main__":
    main()
