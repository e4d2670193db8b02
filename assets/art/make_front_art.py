#!/usr/bin/env python3
"""Draws the pictures of the boot screens and the touch controls as PNG files.

spr_logo (the title logo), the four touch buttons (two frames each: idle, held), the stick's
ring spr_left_analog and the screen-zone pad control_joy. Run from this folder; the PNGs are
committed beside it."""
import math

from make_borders import write_png

# A 5x7 pixel font for the few letters drawn here.
GLYPHS = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "C": [".####", "#....", "#....", "#....", "#....", "#....", ".####"],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "G": [".####", "#....", "#....", "#.###", "#...#", "#...#", ".###."],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "I": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "N": ["#...#", "##..#", "#.#.#", "#.#.#", "#..##", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"],
    "X": ["#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"],
    "Z": ["#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"],
    "_": [".....", ".....", ".....", ".....", ".....", "#...#", "#####"],
    " ": [".....", ".....", ".....", ".....", ".....", ".....", "....."],
}


def text_pixels(text):
    """The lit pixels of TEXT in the 5x7 font, one column between letters."""
    lit = set()
    for i, letter in enumerate(text):
        for y, row in enumerate(GLYPHS[letter]):
            for x, c in enumerate(row):
                if c == "#":
                    lit.add((i * 6 + x, y))
    return lit


def logo():
    word, sub = text_pixels("HARROWICK"), text_pixels("ENGINE")
    scale, w, h = 4, 220, 64
    def pixel(x, y):
        wx, wy = (x - 4) // scale, (y - 2) // scale
        if (wx, wy) in word:
            return (255, 255, 255, 255)
        if ((x - 6) // scale, (y - 4) // scale) in word:
            return (200, 40, 40, 255)  # a red shadow under the letters
        sx, sy = (x - 75) // 2, (y - 46) // 2
        if (sx, sy) in sub:
            return (255, 200, 40, 255)
        return (0, 0, 0, 0)
    write_png("spr_logo.png", w, h, pixel)


def button(name, letter, colour):
    """Two 18x18 frames: a ring with the key's letter; the held frame filled."""
    size, lit = 18, text_pixels(letter)
    def pixel(x, y):
        frame, fx = divmod(x, size)
        d = math.hypot(fx - 8.5, y - 8.5)
        if d > 8.6:
            return (0, 0, 0, 0)
        if (fx - 6, y - 5) in lit:
            return (0, 0, 0, 255) if frame else (255, 255, 255, 255)
        if d > 7.2:
            return (*colour, 255)
        return (*colour, 255) if frame else (40, 40, 40, 200)
    write_png(name + ".png", size * 2, size, pixel)


def ring():
    size, r = 164, 81.5
    def pixel(x, y):
        d = math.hypot(x - r, y - r)
        if r - 3 <= d <= r:
            return (255, 255, 255, 255)
        if d < r - 3:
            return (255, 255, 255, 90)
        return (0, 0, 0, 0)
    write_png("spr_left_analog.png", size, size, pixel)


def pad():
    size = 60
    def pixel(x, y):
        arm = 20 <= x < 40 or 20 <= y < 40
        if not arm:
            return (0, 0, 0, 0)
        edge = x in (0, 59, 20, 39) or y in (0, 59, 20, 39)
        return (255, 255, 255, 255) if edge else (120, 120, 120, 255)
    write_png("control_joy.png", size, size, pixel)


if __name__ == "__main__":
    logo()
    button("spr_button_x", "C", (80, 200, 80))
    button("spr_button_y", "_", (220, 200, 60))
    button("spr_button_a", "X", (220, 70, 70))
    button("spr_button_b", "Z", (70, 130, 230))
    ring()
    pad()
