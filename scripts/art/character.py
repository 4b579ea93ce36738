"""The pet's own pictures and sounds on the pet screen: the bedroom's lamp
(lit and dark) and mobile, the spots the visual states lacked (bruises,
cuts, lice and the dirty mouth), the wants bubble, and the flying reward's
silent sounds.

make_art.py merges pictures(base) into its own list, base being make_art
itself (its canvas, disc and rect), and writes SOUNDS as silence.
"""
from art.pet_screen import ellipse

ROOMS = "ccb/CCBs/Scenes/rooms/"
PET = "ccb/CCBs/babyTimelines/"
WANTS = "ccb/CCBs/babyWants/"

WHITE = (255, 255, 255, 255)
DARK = (50, 40, 60, 255)

SOUNDS = ["sounds/pet/rewardFly.wav", "sounds/pet/rewardCollect.wav"]


def lamp(base, lit):
    """A bedside lamp, 48 x 64: the shade, the stand and the foot; lit, the
    shade glows yellow with a halo."""
    def draw():
        p = base.canvas(48, 64)
        if lit:
            base.disc(p, 24, 16, 23, (255, 245, 170, 120))
        shade = (255, 220, 80, 255) if lit else (120, 110, 130, 255)
        for y in range(4, 26):
            half = 8 + (y - 4) * 9 // 22
            base.rect(p, 24 - half, y, 24 + half, y + 1, shade)
        base.rect(p, 6, 25, 42, 27, DARK)
        base.rect(p, 22, 27, 26, 54, (90, 70, 50, 255))
        ellipse(p, 24, 57, 14, 5, (90, 70, 50, 255))
        return p
    return draw


def mobile(base):
    """The cot mobile, 96 x 96: a string from the top, a bar and three toys
    (a star, a moon and a cloud) hanging from it."""
    def draw():
        p = base.canvas(96, 96)
        string = (70, 60, 80, 255)
        base.rect(p, 47, 0, 49, 28, string)
        base.rect(p, 8, 28, 88, 31, (160, 110, 70, 255))
        for x, length in ((14, 20), (48, 34), (82, 20)):
            base.rect(p, x - 1, 31, x + 1, 31 + length, string)
        base.disc(p, 14, 60, 10, (250, 200, 40, 255))  # a star's round
        base.disc(p, 48, 78, 12, (250, 240, 180, 255))  # the moon
        base.disc(p, 53, 74, 10, (0, 0, 0, 0))
        for cx in (76, 82, 88):
            base.disc(p, cx, 60, 7, WHITE)  # the cloud
        return p
    return draw


def bruise(base):
    p = base.canvas(28, 24)
    ellipse(p, 14, 12, 13, 11, (110, 70, 150, 200))
    ellipse(p, 14, 12, 8, 6, (80, 50, 120, 230))
    return p


def cut(base):
    p = base.canvas(32, 16)
    for x in range(3, 29):
        y = 8 + (1 if x % 6 < 3 else -1)
        base.rect(p, x, y - 1, x + 1, y + 2, (200, 40, 50, 255))
    for x in (8, 16, 24):
        base.rect(p, x, 3, x + 1, 13, (230, 120, 120, 255))
    return p


def louse(base):
    p = base.canvas(16, 16)
    ellipse(p, 8, 9, 5, 6, (60, 50, 40, 255))
    base.disc(p, 8, 3, 3, (60, 50, 40, 255))
    for y in (6, 9, 12):
        base.rect(p, 1, y, 15, y + 1, (60, 50, 40, 255))
    return p


def mouth_dirt(base):
    p = base.canvas(40, 20)
    for cx, cy, r in ((10, 10, 6), (20, 12, 7), (31, 9, 5)):
        base.disc(p, cx, cy, r, (190, 110, 50, 230))
    return p


def bubble(base):
    """The wants bubble, 64 x 64 (drawn at twice that): a round white
    speech bubble with a tail to the lower left, the need's icon goes in
    its middle."""
    p = base.canvas(64, 64)
    base.disc(p, 34, 30, 29, DARK)
    base.disc(p, 34, 30, 27, WHITE)
    for i in range(12):
        base.rect(p, 6 + i, 52 - i, 14 + i // 2, 54 - i, WHITE)
    base.rect(p, 4, 54, 8, 58, WHITE)
    return p


def pictures(base):
    """Every picture of the pet's own: file name inside content/ to drawing."""
    return {
        ROOMS + "lampOn.png": lamp(base, True),
        ROOMS + "lampOff.png": lamp(base, False),
        ROOMS + "mobile.png": mobile(base),
        PET + "bruise.png": lambda: bruise(base),
        PET + "cut.png": lambda: cut(base),
        PET + "louse.png": lambda: louse(base),
        PET + "mouthDirt.png": lambda: mouth_dirt(base),
        WANTS + "bubble.png": lambda: bubble(base),
    }
