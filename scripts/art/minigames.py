"""The mini-games' pictures on the pet screen: the playground's start
button of the tap game and the pause and game-over dialogs' panel and
buttons.

make_art.py merges pictures(base) into its own list, base being make_art
itself (its canvas, disc, rect, round_button and marks).
"""

TOOLS = "ccb/CCBs/Tools/"
DIALOGS = "ccb/CCBs/UI/dialogs/miniGame/"

WHITE = (255, 255, 255, 255)


def balloon_button(base):
    p = base.canvas(72, 72)
    base.disc(p, 36, 36, 35, (40, 90, 160, 255))
    base.disc(p, 36, 36, 31, (150, 210, 250, 255))
    base.disc(p, 36, 30, 16, (230, 50, 70, 255))
    base.disc(p, 31, 24, 4, (255, 170, 180, 255))
    base.rect(p, 35, 46, 37, 62, (60, 60, 70, 255))
    return p


def panel(base):
    # Drawn at a quarter of its 480 x 400 points.
    p = base.canvas(120, 100, (60, 40, 90, 255))
    base.rect(p, 4, 4, 116, 96, (250, 240, 220, 255))
    base.rect(p, 4, 4, 116, 24, (150, 110, 190, 255))
    return p


def retry_mark(base):
    def mark(p):
        for y in range(len(p)):
            for x in range(len(p[0])):
                d = (x + 0.5 - 48) ** 2 + (y + 0.5 - 48) ** 2
                if 14 * 14 <= d <= 22 * 22 and not (x > 48 and y < 48):
                    p[y][x] = WHITE
        for i in range(12):
            base.rect(p, 50 + i, 22 + i, 51 + i, 46 - i, WHITE)
    return mark


def pictures(base):
    """Every mini-game picture of the pet screen: file name inside content/ to drawing."""
    return {
        TOOLS + "balloons.png": lambda: balloon_button(base),
        DIALOGS + "panel.png": lambda: panel(base),
        DIALOGS + "close.png": base.round_button((200, 60, 60, 255), (100, 20, 20, 255), base.cross_mark),
        DIALOGS + "resume.png": base.round_button((60, 180, 80, 255), (20, 90, 40, 255), base.play_mark),
        DIALOGS + "retry.png": base.round_button((240, 150, 50, 255), (120, 70, 20, 255), retry_mark(base)),
    }
