"""The developer screen: its level dial, XP and need bars, the bars' track,
the white background the screen tints grey while the pet sleeps, its buttons
and the pet screen's developer button. Both editions' folders get the same
pictures.

make_art.py merges pictures(base) into its own list, base being make_art
itself (its canvas, disc, rect and round_button).
"""
import math

FOLDERS = ("", "edition2/")
DEBUG = "ccb/ccbResources/debugPlayer/"
MAIN = "ccb/CCBs/UI/main/"

WHITE = (255, 255, 255, 255)


def dial(base):
    # A ring, the radial dial's picture (the sweep shows a part of it).
    p = base.canvas(96, 96)
    for y in range(96):
        for x in range(96):
            r = math.hypot(x + 0.5 - 48, y + 0.5 - 48)
            if 34 <= r <= 47:
                p[y][x] = (250, 150, 40, 255)
    return p


def bar(base, colour):
    def draw():
        p = base.canvas(300, 24, colour)
        base.rect(p, 0, 0, 300, 4, tuple(min(255, c + 60) for c in colour[:3]) + (255,))
        return p
    return draw


def button(base, face, edge, width, height):
    def draw():
        p = base.canvas(width, height, edge)
        base.rect(p, 3, 3, width - 3, height - 3, face)
        return p
    return draw


def developer_mark(base):
    # Angle brackets: the tester's screen.
    def mark(p):
        for i in range(16):
            for x0, direction in ((22, 1), (74, -1)):
                x = x0 + direction * (16 - i)
                base.rect(p, x - 3, 32 + i, x + 3, 34 + i, WHITE)
                base.rect(p, x - 3, 62 - i, x + 3, 64 - i, WHITE)
        base.rect(p, 44, 30, 52, 66, WHITE)
    return mark


def pictures(base):
    """Every picture of the developer screen: file name inside content/ to drawing."""
    shared = {
        DEBUG + "level_progress.png": lambda: dial(base),
        DEBUG + "green_bar_progress.png": bar(base, (60, 180, 80, 255)),
        DEBUG + "blue_bar_progress.png": bar(base, (60, 120, 220, 255)),
        DEBUG + "barTrack.png": bar(base, (200, 200, 205, 255)),
        DEBUG + "background.png": lambda: base.canvas(8, 8, WHITE),
        DEBUG + "button.png": button(base, (235, 235, 240, 255), (90, 90, 110, 255), 170, 48),
        DEBUG + "modify.png": button(base, (255, 240, 200, 255), (150, 110, 40, 255), 80, 40),
    }
    drawn = {folder + name: draw for folder in FOLDERS for name, draw in shared.items()}
    drawn[MAIN + "debugPlayer.png"] = base.round_button((90, 90, 110, 255), (40, 40, 50, 255), developer_mark(base))
    return drawn
