#!/usr/bin/env python3
"""Writes souls.art: the soul's heart in every mode (normal and blink frames, and a slow variant
with a white core), its hit shape, the yellow shot and aiming mark, the green background and
shield, and the two platforms. Run from this folder; souls.art is committed beside it."""

HEART = [
    "................",
    "..XXXX....XXXX..",
    ".XHHXXX..XXXXXX.",
    "XXHXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXX",
    ".XXXXXXXXXXXXXX.",
    "..XXXXXXXXXXXX..",
    "...XXXXXXXXXX...",
    "....XXXXXXXX....",
    ".....XXXXXX.....",
    "......XXXX......",
    ".......XX.......",
    "................",
    "................",
]

# Each mode's colours, left to right in bands: the combinations show each of their colours.
MODES = {
    "red": ["#ff0000"],
    "aqua": ["#30d8ff"],
    "orange": ["#ff9a10"],
    "aqua_orange": ["#30d8ff", "#ff9a10"],
    "yellow": ["#ffee00"],
    "yellow_aqua": ["#ffee00", "#30d8ff"],
    "yellow_orange": ["#ffee00", "#ff9a10"],
    "yellow_aqua_orange": ["#ffee00", "#30d8ff", "#ff9a10"],
    "green": ["#10d040"],
    "green_aqua": ["#10d040", "#30d8ff"],
    "blue": ["#2050ff"],
    "blue_aqua": ["#2050ff", "#30d8ff"],
}
LETTERS = "ABC"


def inside(rows, x, y):
    return 0 <= y < len(rows) and 0 <= x < len(rows[0]) and rows[y][x] != "."


def heart_frame(bands, kind):
    out = []
    for y, row in enumerate(HEART):
        line = ""
        for x, c in enumerate(row):
            if c == ".":
                line += "."
                continue
            band = LETTERS[min(len(bands) - 1, x * len(bands) // 16)]
            edge = not all(inside(HEART, x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            if kind == "blink" and not edge:
                line += "."
            elif kind == "slow" and 6 <= x <= 9 and 5 <= y <= 8:
                line += "W"
            elif c == "H" and kind != "blink":
                line += "W"
            else:
                line += band
        out.append(line)
    return out


def sprite(name, origin, mask, palette, frames):
    text = [f"sprite {name}", f"origin {origin}", f"mask {mask}"]
    text += [f"colour {k} {v}" for k, v in palette.items()]
    for f in frames:
        text.append("frame")
        text += f
    return "\n".join(text) + "\n"


def box(w, h, fill):
    return [fill * w for _ in range(h)]


def ring(size, thickness):
    c = (size - 1) / 2
    rows = []
    for y in range(size):
        line = ""
        for x in range(size):
            d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
            line += "G" if c - thickness < d <= c else "."
        rows.append(line)
    return rows


def main():
    parts = ["# The soul in every mode and what it uses; written by make_souls.py.\n"]
    for mode, colours in MODES.items():
        palette = {LETTERS[i]: c for i, c in enumerate(colours)}
        palette["W"] = "#ffffff"
        frames = [heart_frame(colours, "normal"), heart_frame(colours, "blink")]
        parts.append(sprite(f"spr_battle_soul_{mode}", "center", "precise", palette, frames))
        slow = [heart_frame(colours, "slow"), heart_frame(colours, "blink")]
        parts.append(sprite(f"spr_battle_soul_{mode}_slow", "center", "precise", palette, slow))
    diamond = ["...WW...", "..WWWW..", ".WWWWWW.", "WWWWWWWW", "WWWWWWWW", ".WWWWWW.", "..WWWW..", "...WW..."]
    parts.append(sprite("spr_battle_soul_mask", "center", "precise", {"W": "#ffffff"}, [diamond]))
    parts.append(sprite("spr_battle_soul_yellow_bullet", "center", "rotated", {"Y": "#ffee00", "W": "#ffffff"},
                        [["WW", "YY", "YY", "YY", "YY", "YY"]]))
    target = ["......R......", "......R......", "....RRRRR....", "...R..R..R...", "..R...R...R..",
              "..R.......R..", "RRRRR...RRRRR", "..R.......R..", "..R...R...R..", "...R..R..R...",
              "....RRRRR....", "......R......", "......R......"]
    parts.append(sprite("spr_battle_soul_yellow_target", "center", "rectangle", {"R": "#ffee00"}, [target]))
    parts.append(sprite("spr_battle_soul_green_background", "center", "ellipse", {"G": "#0a6020"}, [ring(44, 2)]))
    # The shield's bar stands 24 px above its origin, on the soul's upper side at angle 0.
    bar = ["GGGGGGGGGGGGGGGGGGGGGGGGGGGG", "GLLLLLLLLLLLLLLLLLLLLLLLLLLG", "GGGGGGGGGGGGGGGGGGGGGGGGGGGG"]
    flash = [r.replace("L", "W").replace("G", "W") for r in bar]
    parts.append(sprite("spr_battle_soul_green_shield", "14 26", "rotated",
                        {"G": "#10d040", "L": "#80ffa0", "W": "#ffffff"}, [bar, flash]))
    parts.append(sprite("spr_battle_soul_green_shield_mask", "center", "rotated", {"W": "#ffffff"}, [box(28, 6, "W")]))
    # Platforms: a 2-px piece stretched along the platform (frame 1) and its end cap (frame 0).
    for name, edge, core in (("spr_battle_platform", "#10d040", "#063010"),
                             ("spr_battle_platform_sticky", "#c040ff", "#401060")):
        cap = ["E.", "EE", "EE", "EE", "EE", "E."]
        middle = ["EE", "CC", "CC", "CC", "CC", "EE"]
        parts.append(sprite(name, "1 3", "rotated", {"E": edge, "C": core}, [cap, middle]))
    with open("souls.art", "w") as f:
        f.write("\n".join(parts))


main()
