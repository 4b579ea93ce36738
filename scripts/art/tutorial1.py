"""The first edition's tutorial pictures: the stork that guides the
stages, the next and skip buttons, the skip dialog's panel with its yes and
no buttons, and the tutorial market's panel with the pacifier.

make_art.py merges pictures(base) into its own list, base being make_art
itself (its canvas, disc, rect, round_button and marks).
"""
from art.pet_screen import ellipse, polygon

TUTORIAL = "ccb/CCBs/tutorial/"

WHITE = (255, 255, 255, 255)
STORK = (250, 250, 252, 255)
BEAK = (240, 140, 40, 255)
WING = (60, 60, 80, 255)


def stork(base):
    """The stork, 128 x 128: a white body, a dark wing tip, a long orange
    beak and two thin legs."""
    p = base.canvas(128, 128)
    ellipse(p, 60, 70, 34, 22, STORK)
    polygon(p, [(40, 62), (88, 56), (100, 74), (56, 80)], WING)
    base.rect(p, 84, 30, 92, 62, STORK)  # the neck
    base.disc(p, 92, 26, 12, STORK)
    base.disc(p, 96, 22, 3, WING)  # the eye
    polygon(p, [(102, 24), (126, 30), (102, 32)], BEAK)
    base.rect(p, 50, 90, 54, 124, BEAK)
    base.rect(p, 66, 90, 70, 124, BEAK)
    return p


def next_mark(p, base):
    for x in range(30, 58):
        half = (58 - x) * 16 // 28
        base.rect(p, x, 48 - half, x + 1, 48 + half + 1, WHITE)
    base.rect(p, 60, 32, 68, 65, WHITE)


def check_mark(p, base):
    for i in range(12):
        base.rect(p, 28 + i, 46 + i, 34 + i, 52 + i, WHITE)
    for i in range(26):
        base.rect(p, 40 + i, 56 - i, 46 + i, 62 - i, WHITE)


def panel(base, face, edge):
    """A rounded panel, 160 x 120."""
    def draw():
        p = base.canvas(160, 120)
        base.rect(p, 8, 0, 152, 120, edge)
        base.rect(p, 0, 8, 160, 112, edge)
        base.rect(p, 10, 6, 150, 114, face)
        base.rect(p, 6, 10, 154, 110, face)
        return p
    return draw


def pacifier(base):
    """The pacifier, 64 x 64: a ring, a shield and a teat."""
    p = base.canvas(64, 64)
    base.disc(p, 32, 14, 10, (120, 180, 240, 255))
    base.disc(p, 32, 14, 6, (0, 0, 0, 0))
    ellipse(p, 32, 36, 24, 10, (120, 180, 240, 255))
    ellipse(p, 32, 50, 8, 10, (250, 220, 150, 255))
    return p


def pictures(base):
    """Every picture of the first tutorial: file name inside content/ to drawing."""
    return {
        TUTORIAL + "stork.png": lambda: stork(base),
        TUTORIAL + "next.png": base.round_button((80, 190, 110, 255), (30, 110, 60, 255), lambda p: next_mark(p, base)),
        TUTORIAL + "skip.png": base.round_button((240, 170, 60, 255), (160, 90, 20, 255), base.play_mark),
        TUTORIAL + "yes.png": base.round_button((80, 190, 110, 255), (30, 110, 60, 255), lambda p: check_mark(p, base)),
        TUTORIAL + "no.png": base.round_button((230, 90, 90, 255), (140, 40, 40, 255), base.cross_mark),
        TUTORIAL + "panel.png": panel(base, (255, 250, 235, 255), (170, 120, 70, 255)),
        TUTORIAL + "pacifier.png": lambda: pacifier(base),
    }
