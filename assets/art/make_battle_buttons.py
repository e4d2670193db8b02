#!/usr/bin/env python3
"""Draws the four battle buttons (and the ITEM button's empty-bag picture) as PNG strips.

Each picture has four 110x42 frames: English, English lit, Chinese, Chinese lit. A button is a
framed box with a small icon on the left and its word on the right. Run from this folder; the
PNGs are committed beside it."""
from make_borders import write_png
from make_front_art import GLYPHS

GLYPHS = dict(GLYPHS)
GLYPHS.update({
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "Y": ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."],
})

# Nine-pixel drawings of the Chinese words, two signs each.
HANZI = {
    "zhan": [".#....#.#", ".#....#..", ".###..###", ".#...##..", ".#.....#.",
             "####..##.", "#..#..#..", "#..#.#.#.", "####.#..#"],
    "dou": ["..#...#..", "...#..#..", "..#...#..", "...#..#..", "......###",
            "#######..", "......#..", "......#..", "......#.."],
    "xing": ["..#.#####", ".#.......", "#..#.....", "..#.#####", ".##....#.",
             "#.#....#.", "..#....#.", "..#....#.", "..#...##."],
    "dong": ["####..#..", "......#..", ".....####", "#####.#.#", "..#...#.#",
             ".#....#.#", "#..#.#..#", "####.#..#", "....#..##"],
    "wu": [".#..#....", ".#.######", "###.#.#.#", ".#.#.#..#", "####.#..#",
           ".#..#..#.", ".#.#..#.#", ".#....#.#", ".#...#.##"],
    "pin": ["..#####..", "..#...#..", "..#####..", ".........", "####.####",
            "#..#.#..#", "#..#.#..#", "####.####", "........."],
    "ren": ["..#......", "..#.####.", ".#.......", ".#.......", "##.......",
            ".#.......", ".#.......", ".#.######", ".#......."],
    "ci": [".#....#..", "#########", "..#...#..", ".#.#.#.#.", "#####..##",
           ".........", "..#.#....", "#..#...#.", "#..####.#"],
}

ICONS = {
    "fight": ["......##", ".....##.", "....##..", "#..##...", ".###....", "..#.....", ".#.#....", "#...#..."],
    "act": [".######.", "#......#", "#.#..#.#", "#......#", ".######.", "...#....", "..#.....", ".#......"],
    "item": ["..####..", ".#....#.", "########", "#......#", "#.####.#", "#......#", "#......#", "########"],
    "mercy": ["#......#", ".#....#.", "..#..#..", "...##...", "...##...", "..#..#..", ".#....#.", "#......#"],
}

W, H = 110, 42
ORANGE, YELLOW = (255, 128, 32), (255, 255, 64)
GRAY, LIGHT_GRAY = (110, 110, 110), (190, 190, 190)


def lit_pixels(rows, scale, left, top):
    lit = set()
    for y, row in enumerate(rows):
        for x, c in enumerate(row):
            if c == "#":
                for dy in range(scale):
                    for dx in range(scale):
                        lit.add((left + x * scale + dx, top + y * scale + dy))
    return lit


def word_pixels(word):
    lit = set()
    for i, letter in enumerate(word):
        lit |= lit_pixels(GLYPHS[letter], 2, 36 + i * 12, 14)
    return lit


def hanzi_pixels(signs):
    lit = set()
    for i, sign in enumerate(signs):
        lit |= lit_pixels(HANZI[sign], 2, 40 + i * 24, 12)
    return lit


def button(name, icon, word, signs, colours):
    faces = [word_pixels(word), hanzi_pixels(signs)]
    symbol = lit_pixels(ICONS[icon], 2, 10, 13)

    def pixel(x, y):
        frame, fx = divmod(x, W)
        colour = colours[frame % 2]
        face = faces[frame // 2]
        edge = fx < 2 or fx >= W - 2 or y < 2 or y >= H - 2
        corner = (fx < 2 or fx >= W - 2) and (y < 2 or y >= H - 2)
        if corner:
            return (0, 0, 0, 0)
        if edge or (fx, y) in face or (fx, y) in symbol:
            return (*colour, 255)
        return (0, 0, 0, 255)
    write_png(name + ".png", W * 4, H, pixel)


if __name__ == "__main__":
    lit = (ORANGE, YELLOW)
    button("spr_button_fight", "fight", "FIGHT", ["zhan", "dou"], lit)
    button("spr_button_act", "act", "ACT", ["xing", "dong"], lit)
    button("spr_button_item", "item", "ITEM", ["wu", "pin"], lit)
    button("spr_button_item_empty", "item", "ITEM", ["wu", "pin"], (GRAY, LIGHT_GRAY))
    button("spr_button_mercy", "mercy", "MERCY", ["ren", "ci"], lit)
