#!/usr/bin/env python3
"""Draws the Ravu and Vosk-Zhel fights' pictures as PNG strips from the small letter grids below:
the Ravu figure (three frames), and the knife wielder's legs, body (four frames, the last with the
hand raised), face (seven frames), spinning knife and throwing hand. Each grid pixel
becomes SCALE x SCALE pixels. Run from this folder; the PNGs are committed beside it."""
from make_borders import write_png

PALETTE = {
    ".": (0, 0, 0, 0),
    "W": (255, 255, 255, 255),
    "K": (0, 0, 0, 255),
    "G": (150, 150, 160, 255),
    "D": (70, 70, 84, 255),
    "P": (168, 60, 200, 255),
    "V": (96, 30, 130, 255),
    "R": (230, 40, 60, 255),
    "S": (238, 200, 170, 255),
    "B": (60, 110, 190, 255),
    "N": (30, 50, 100, 255),
    "Y": (250, 210, 70, 255),
}


def strip(name, frames, scale=1):
    h = len(frames[0])
    w = len(frames[0][0])
    for f in frames:
        assert len(f) == h and all(len(row) == w for row in f), name

    def pixel(x, y):
        f = frames[x // (w * scale)]
        return PALETTE[f[y // scale][(x % (w * scale)) // scale]]

    write_png(name + ".png", w * scale * len(frames), h * scale, pixel)


def overlay(base, patch, at_x, at_y):
    rows = [list(r) for r in base]
    for dy, line in enumerate(patch):
        for dx, c in enumerate(line):
            if c != " ":
                rows[at_y + dy][at_x + dx] = c
    return ["".join(r) for r in rows]


# Ravu: a hooded figure in a long coat with a scarf, drawn at half scale in the cutscene and the
# battle. Frame 2 is how she first stands; frame 1, from the purple flash on, has glowing eyes
# and a torn scarf; frame 0 is a plain silhouette.
RAVU = [
    "..............VVVVVVVVVV..............",
    "............VVPPPPPPPPPPVV............",
    "...........VPPPPPPPPPPPPPPV...........",
    "..........VPPPPPPPPPPPPPPPPV..........",
    ".........VPPPPPDDDDDDDDPPPPPV.........",
    ".........VPPPPDDSSSSSSDDPPPPV.........",
    "........VPPPPDSSSSSSSSSSDPPPPV........",
    "........VPPPPDSSSSSSSSSSDPPPPV........",
    "........VPPPDSSKKSSSSKKSSDPPPV........",
    "........VPPPDSSKKSSSSKKSSDPPPV........",
    "........VPPPDSSSSSSSSSSSSDPPPV........",
    "........VPPPPDSSSSKKSSSSDPPPPV........",
    ".........VPPPPDSSSSSSSSDPPPPV.........",
    ".........VPPPPPDDSSSSDDPPPPPV.........",
    "..........VRRRRRRRRRRRRRRRRV..........",
    ".........VRRRRRRRRRRRRRRRRRRV.........",
    "........VPPRRRRRRRRRRRRRRRRPPV........",
    ".......VPPPPPPPRRRRRPPPPPPPPPPV.......",
    "......VPPPPPPPPPRRRRPPPPPPPPPPPV......",
    ".....VPPPPPPPPPPRRRRPPPPPPPPPPPPV.....",
    "....VPPPPVPPPPPPPRRRPPPPPPPVPPPPPV....",
    "....VPPPVVPPPPPPPPRRRPPPPPPVVPPPPV....",
    "...VPPPV.VPPPPPPPPPRRPPPPPPV.VPPPPV...",
    "...VPPPV.VPPPPPPPPPPRPPPPPPV.VPPPPV...",
    "...VPPV..VPPPPPPPPPPPPPPPPPV..VPPPV...",
    "..VPPPV..VPPPPPPPPPPPPPPPPPV..VPPPPV..",
    "..VSSSV..VPPPPPPPPPPPPPPPPPV..VSSSSV..",
    "..VSSSV..VPPPPPPPPPPPPPPPPPV..VSSSSV..",
    "...VVV...VPPPPPPPPPPPPPPPPPV...VVVV...",
    ".........VPPPPPPPPPPPPPPPPPV..........",
    "........VPPPPPPPPPPPPPPPPPPPV.........",
    "........VPPPPPPPPVVPPPPPPPPPV.........",
    ".......VPPPPPPPPV..VPPPPPPPPPV........",
    ".......VPPPPPPPV....VPPPPPPPPV........",
    "......VPPPPPPPPV....VPPPPPPPPPV.......",
    "......VPPPPPPPV......VPPPPPPPPV.......",
    ".....VPPPPPPPPV......VPPPPPPPPPV......",
    ".....VVVVVVVVVV......VVVVVVVVVVV......",
    "........VDDV............VDDV..........",
    "........VDDV............VDDV..........",
    ".......VDDDDV..........VDDDDV.........",
    "......VVVVVVVV........VVVVVVVV........",
]


def ravu_frames():
    first = RAVU
    # Glowing eyes and a scarf torn into ribbons over the coat.
    awake = overlay(RAVU, ["YY    YY", "YY    YY"], 15, 8)
    awake = overlay(awake, ["R", "R", "R", "R"], 30, 16)
    awake = overlay(awake, ["R", "R", "R"], 33, 18)
    silhouette = ["".join("." if c == "." else "V" for c in row) for row in RAVU]
    return [silhouette, awake, first]


# The knife wielder, at scale 2: legs below the body, body centred on its origin, face above.
ZELK_LEGS = [
    "....NNNNNNNNNNNN....",
    "....NNNNNNNNNNNN....",
    "....NNNNNNNNNNNN....",
    "....NNNNN..NNNNN....",
    "....NNNNN..NNNNN....",
    "....NNNN....NNNN....",
    "....NNNN....NNNN....",
    "....NNNN....NNNN....",
    "....NNNN....NNNN....",
    "....NNNN....NNNN....",
    "....NNNN....NNNN....",
    "....NNNN....NNNN....",
    "....NNNN....NNNN....",
    "...KKKKK....KKKKK...",
    "..KKKKKK....KKKKKK..",
    "..KKKKKK....KKKKKK..",
]

ZELK_BODY = [
    "............SSSS............",
    "........BBBBSSSSBBBB........",
    "......BBBBBBBBBBBBBBBB......",
    ".....BBBBBBBBBBBBBBBBBB.....",
    "....BBBBBBBBBBBBBBBBBBBB....",
    "....BBBBNBBBBBBBBBBNBBBB....",
    "...BBBBBNBBBBBBBBBBNBBBBB...",
    "...BBBBBNBBBBBBBBBBNBBBBB...",
    "...BBBBBNBBBBBBBBBBNBBBBB...",
    "..BBBBB.NBBBBBBBBBBN.BBBBB..",
    "..BBBB..NBBBBBBBBBBN..BBBB..",
    "..BBBB..NBBBBBBBBBBN..BBBB..",
    "..BBBB..NBBBBBBBBBBN..BBBB..",
    "..BBBB..NBBBBBBBBBBN..BBBB..",
    "..BBBB..NBBBBBBBBBBN..BBBB..",
    "..BBBB..NBBBBBBBBBBN..BBBB..",
    "..BBBB..NBBBBBBBBBBN..BBBB..",
    "..SSSS..NBBBBBBBBBBN..SSSS..",
    "..SSSS..NBBBBBBBBBBN..SSSS..",
    "..GGG...NBBBBBBBBBBN...GGG..",
    "..GGG...NNNNNNNNNNNN...GGG..",
    "..GGG...KKKKKKKKKKKK...GGG..",
    "..GWG...NNNNNNNNNNNN...GWG..",
    "...W....NNNNNNNNNNNN....W...",
    "...W....NNNNNNNNNNNN....W...",
    "...W....NNNNNNNNNNNN....W...",
    "........NNNNNNNNNNNN........",
    "........NNNNNNNNNNNN........",
]


def zelk_body_frames():
    # Frames 1 and 2 lean the knives a little; frame 3 raises the right hand over the head.
    lean = overlay(ZELK_BODY, ["W", "W"], 2, 25)
    lean2 = overlay(ZELK_BODY, ["W", "W"], 25, 25)
    raised = [row[:22] + "......" for row in ZELK_BODY[:17]] + [row[:22] + "......" for row in ZELK_BODY[17:]]
    raised = overlay(raised, ["...W", "..GW", ".GG.", "SS..", "SS..", "BB..", "BB..", "BB..", "BB.."], 22, 0)
    return [ZELK_BODY, lean, lean2, raised]


ZELK_HEAD = [
    "......KKKKKKKK......",
    "....KKKKKKKKKKKK....",
    "...KKKKKKKKKKKKKK...",
    "..KKKKSSSSSSSSKKKK..",
    "..KKKSSSSSSSSSSKKK..",
    "..KKSSSSSSSSSSSSKK..",
    ".KKSSSSSSSSSSSSSSKK.",
    ".KKSSSSSSSSSSSSSSKK.",
    ".KKSSSSSSSSSSSSSSKK.",
    ".KKSSSSSSSSSSSSSSKK.",
    ".KKSSSSSSSSSSSSSSKK.",
    ".KKSSSSSSSSSSSSSSKK.",
    "..KSSSSSSSSSSSSSSK..",
    "..KSSSSSSSSSSSSSSK..",
    "...SSSSSSSSSSSSSS...",
    "....SSSSSSSSSSSS....",
    ".....SSSSSSSSSS.....",
    "......SSSSSSSS......",
    "........SSSS........",
    "........SSSS........",
]

EYES = {
    "open": ["KK    KK", "KK    KK"],
    "narrow": ["KK    KK", "        "],
    "glare": ["KKK  KKK", " KR  RK "],
    "closed": ["        ", "KK    KK"],
}
MOUTHS = {
    "flat": ["KKKK"],
    "smile": ["K  K", " KK "],
    "grin": ["KKKK", "KWWK"],
    "frown": [" KK ", "K  K"],
}
# Face frames by number: 0 calm, 1 amused, 2 annoyed, 3 tired, 4 smug, 5 shouting, 6 glaring.
ZELK_FACES = [("open", "flat"), ("open", "smile"), ("narrow", "frown"), ("closed", "flat"),
              ("narrow", "smile"), ("open", "grin"), ("glare", "grin")]


def zelk_face_frames():
    frames = []
    for eyes, mouth in ZELK_FACES:
        face = overlay(ZELK_HEAD, EYES[eyes], 6, 8)
        frames.append(overlay(face, MOUTHS[mouth], 8, 13))
    return frames


# The knife spinning in the raised hand: four turns of a quarter.
SPIN = [
    ["....W...", "...WW...", "...WW...", "...WW...", "...GG...", "..DDDD..", "...DD...", "...DD..."],
    ["......W.", ".....WW.", "....WW..", "...WW...", "..GG....", ".DDD....", "DD......", "D......."],
    ["........", "........", "D.......", "DDDGWWWW", "DDDGWWWW", "D.......", "........", "........"],
    ["D.......", "DD......", ".DDD....", "..GG....", "...WW...", "....WW..", ".....WW.", "......W."],
]

# The hand on its own: raised (0), thrown forward (1), followed through (2), lowering (3).
HAND = [
    ["..SS..", "..SS..", "..BB..", "..BB..", "..BB..", "..BB.."],
    ["......", "SS....", "SBB...", ".BBB..", "..BB..", "..BB.."],
    ["......", "......", "SSBB..", "SSBBB.", "...BB.", "...BB."],
    ["......", "......", "......", "..BB..", "..BB..", "..SS.."],
]

def main():
    strip("spr_ravu", ravu_frames(), scale=4)
    strip("spr_zelk_legs", [ZELK_LEGS])
    strip("spr_zelk_body", zelk_body_frames())
    strip("spr_zelk_face", zelk_face_frames())
    strip("spr_zelk_spin_knife", SPIN)
    strip("spr_zelk_hand", HAND)


if __name__ == "__main__":
    main()
