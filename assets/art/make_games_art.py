#!/usr/bin/env python3
"""Draws the game-selection screen's pictures as PNG files: the card frame spr_obj_game, the six
card pictures (two frames side by side: plain, highlighted), the arrow spr_game_selection_arrow,
the Quit button (two frames), the medal and the Emberlay logo. Run from this folder; the PNGs are
committed beside it."""
import math

from make_borders import write_png

CARD_W, CARD_H = 200, 150


def card_frame(x, y):
    edge = x < 4 or y < 4 or x >= CARD_W - 4 or y >= CARD_H - 4
    return (255, 255, 255, 255) if edge else (0, 0, 0, 0)


# Each picture: a background colour and a shape drawn in a second colour.
PICTURES = {
    "spr_game_shop": ((40, 60, 90), (230, 200, 80), "coin"),
    "spr_game_tollan": ((60, 30, 30), (220, 120, 90), "ring"),
    "spr_game_brom": ((30, 50, 40), (120, 220, 140), "diamond"),
    "spr_game_nimbra": ((50, 30, 70), (210, 150, 250), "star"),
    "spr_game_ravu": ((70, 50, 20), (250, 180, 60), "cross"),
    "spr_game_vosk": ((20, 40, 70), (120, 190, 250), "bars"),
}


def shape_hit(shape, dx, dy):
    r = math.hypot(dx, dy)
    if shape == "coin": return r < 40
    if shape == "ring": return 28 < r < 44
    if shape == "diamond": return abs(dx) + abs(dy) < 48
    if shape == "star": return r < 22 + 18 * abs(math.cos(2.5 * math.atan2(dy, dx)))
    if shape == "cross": return abs(dx) < 10 or abs(dy) < 10
    return abs(dx) < 50 and (int(dy + 60) // 12) % 2 == 0 and abs(dy) < 45


def picture(back, fore, shape):
    def pixel(x, y):
        frame, px = divmod(x, CARD_W)
        if not (4 <= px < CARD_W - 4 and 4 <= y < CARD_H - 4): return (0, 0, 0, 0)
        lift = 50 if frame == 1 else 0
        if shape_hit(shape, px - CARD_W / 2, y - CARD_H / 2):
            return tuple(min(255, c + lift) for c in fore) + (255,)
        return tuple(min(255, c + lift) for c in back) + (255,)
    return pixel


def arrow(x, y):  # points up; 9 wide, 5 high
    return (255, 255, 255, 255) if abs(x - 4) <= y else (0, 0, 0, 0)


def quit_button(x, y):
    frame, px = divmod(x, 62)
    edge = px < 2 or y < 2 or px >= 60 or y >= 44
    if edge: return (255, 255, 255, 255)
    return (90, 90, 30, 200) if frame == 1 else (20, 20, 20, 200)


def medal(x, y):
    r = math.hypot(x - 7.5, y - 9.5)
    if y < 5 and abs(x - 7.5) < 3: return (200, 40, 40, 255)
    if r < 5: return (255, 220, 80, 255)
    if r < 6.5: return (180, 130, 30, 255)
    return (0, 0, 0, 0)


def logo(x, y):  # drawn at 1/6: a flame over a bar
    dx, dy = x - 960, y - 540
    flame = dy < 100 and abs(dx) < (100 - dy) * 0.35 * (1 + 0.3 * math.sin(dy / 40))
    bar = 180 < dy < 260 and abs(dx) < 600
    if flame: return (250, 140 + min(100, max(0, -dy // 4)), 40, 255)
    if bar: return (240, 240, 240, 255)
    return (0, 0, 0, 0)


write_png("spr_obj_game.png", CARD_W, CARD_H, card_frame)
for name, (back, fore, shape) in PICTURES.items():
    write_png(name + ".png", CARD_W * 2, CARD_H, picture(back, fore, shape))
write_png("spr_game_selection_arrow.png", 9, 5, arrow)
write_png("spr_game_selection_quit.png", 124, 46, quit_button)
write_png("spr_medal.png", 15, 16, medal)
write_png("spr_logo_emberlay.png", 1920, 1080, logo)
