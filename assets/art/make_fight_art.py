#!/usr/bin/env python3
"""Draws the FIGHT and HUD pictures as PNG strips: the aim's target background, the aim line (two
blink frames), the slash, the damage digits and code words, and the HUD's HP and KR labels.
Run from this folder; the PNGs are committed beside it."""
from make_borders import write_png
from make_battle_buttons import GLYPHS

GLYPHS = dict(GLYPHS)
GLYPHS.update({
    "0": [".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "3": ["####.", "....#", "....#", ".###.", "....#", "....#", "####."],
    "4": ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."],
    "5": ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
    "6": [".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."],
    "7": ["#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."],
    "8": [".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."],
    "9": [".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."],
    "+": [".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."],
    "-": [".....", ".....", ".....", "#####", ".....", ".....", "....."],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    " ": [".....", ".....", ".....", ".....", ".....", ".....", "....."],
})
WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)


def text_pixels(text, scale):
    lit = set()
    for i, ch in enumerate(text):
        for gy, row in enumerate(GLYPHS[ch]):
            for gx, c in enumerate(row):
                if c == "#":
                    for sy in range(scale):
                        for sx in range(scale):
                            lit.add(((i * 6 + gx) * scale + sx, gy * scale + sy))
    return lit


def word(name, text, scale):
    lit = text_pixels(text, scale)
    w, h = (len(text) * 6 - 1) * scale, 7 * scale
    write_png(name + ".png", w, h, lambda x, y: WHITE if (x, y) in lit else CLEAR)


def digits():
    scale, g = 3, 15
    frames = [text_pixels(str(d), scale) for d in range(10)]
    write_png("spr_battle_damage.png", g * 10, 21,
              lambda x, y: WHITE if (x % g, y) in frames[x // g] else CLEAR)


def target():
    w, h = 546, 116
    def pixel(x, y):
        dx, dy = (x - w / 2) / (w / 2), (y - h / 2) / (h / 2)
        r = dx * dx + dy * dy
        if r > 1:
            return CLEAR
        ring = int((1 - abs(dx)) * 6)
        shade = 40 + ring * 30
        return (shade, shade, shade, 255) if ring % 2 == 0 else (0, 120, 0, 255)
    write_png("spr_battle_menu_fight_bg.png", w, h, pixel)


def aim():
    w, h = 14, 128
    def pixel(x, y):
        frame, fx = divmod(x, w)
        edge = fx < 2 or fx >= w - 2 or y < 2 or y >= h - 2
        if frame == 0:
            return WHITE
        return WHITE if edge else (0, 0, 0, 255)
    write_png("spr_battle_menu_fight_aim.png", w * 2, h, pixel)


def slash():
    s, n = 40, 6
    def pixel(x, y):
        frame, fx = divmod(x, s)
        reach = (frame + 1) * s // n
        on_line = abs(fx - (s - 1 - y)) <= 2 and fx < reach
        return (255, 0, 0, 255) if on_line else CLEAR
    write_png("spr_battle_menu_fight_anim_knife.png", s * n, s, pixel)


if __name__ == "__main__":
    target()
    aim()
    slash()
    digits()
    word("spr_battle_damage_miss", "MISS", 3)
    word("spr_battle_damage_block", "BLOCK", 3)
    word("spr_battle_damage_no_effect", "NO EFFECT", 3)
    word("spr_battle_damage_parry", "PARRY", 3)
    word("spr_battle_ui_hp", "HP", 2)
    word("spr_battle_ui_kr", "KR", 2)
    word("spr_battle_ui_krplus", "KR+", 2)
    word("spr_battle_ui_krminu", "KR-", 2)
