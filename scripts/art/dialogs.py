"""The pet screen's awards, profile and saved-photo dialogs: the awards
list's rows, stars and claim button, the profile's panel and name field,
the saved photo's frame, and the drop-down's profile and photo buttons.

make_art.py merges pictures(base) into its own list, base being make_art
itself (its canvas, disc, rect, round_button and marks).
"""
import math

MAIN = "ccb/CCBs/UI/main/"
AWARDS = "ccb/CCBs/UI/dialogs/awards/"
PROFILE = "ccb/CCBs/UI/dialogs/profile/"

WHITE = (255, 255, 255, 255)
DARK = (40, 30, 50, 255)
PURPLE = (150, 110, 190, 255)
CREAM = (250, 235, 210, 255)
GOLD = (250, 200, 40, 255)


def star(base, colour, edge):
    def draw():
        p = base.canvas(32, 32)
        for y in range(32):
            for x in range(32):
                angle = math.atan2(y + 0.5 - 17, x + 0.5 - 16) + math.pi / 2
                r = math.hypot(x + 0.5 - 16, y + 0.5 - 17)
                # A five-pointed star: the radius swings between 6 and 15.
                limit = 6 + 9 * abs(math.cos(2.5 * angle)) ** 2
                if r <= limit + 1.5:
                    p[y][x] = edge
                if r <= limit:
                    p[y][x] = colour
        return p
    return draw


def row(base):
    # Drawn at a quarter of its 560 x 100 points.
    p = base.canvas(140, 25, PURPLE)
    base.rect(p, 1, 1, 139, 24, CREAM)
    base.rect(p, 1, 1, 4, 24, PURPLE)
    return p


def profile_panel(base):
    # Drawn at a quarter of its 560 x 520 points.
    p = base.canvas(140, 130, (80, 45, 115, 255))
    base.rect(p, 2, 2, 138, 128, CREAM)
    base.rect(p, 2, 2, 138, 22, PURPLE)
    return p


def name_field(base):
    p = base.canvas(30, 12, DARK)
    base.rect(p, 1, 1, 29, 11, WHITE)
    return p


def photo_frame(base):
    # A photo with a green tick: drawn at a quarter of its 320 x 360 points.
    p = base.canvas(80, 90, WHITE)
    base.rect(p, 0, 0, 80, 2, DARK)
    base.rect(p, 0, 88, 80, 90, DARK)
    base.rect(p, 0, 0, 2, 90, DARK)
    base.rect(p, 78, 0, 80, 90, DARK)
    base.rect(p, 8, 8, 72, 68, (150, 200, 240, 255))
    base.disc(p, 40, 44, 14, (250, 170, 200, 255))
    for i in range(10):
        base.rect(p, 26 + i, 74 + i // 2, 29 + i, 78 + i // 2, (60, 170, 80, 255))
    for i in range(16):
        base.rect(p, 35 + i, 79 - i // 2, 38 + i, 83 - i // 2, (60, 170, 80, 255))
    return p


def face_mark(base):
    def mark(p):
        base.disc(p, 48, 38, 13, WHITE)
        for y in range(54, 74):
            half = int(math.sqrt(max(0, 22 * 22 - (y - 76) ** 2)))
            base.rect(p, 48 - half, y, 48 + half, y + 1, WHITE)
    return mark


def camera_mark(base):
    def mark(p):
        base.rect(p, 24, 36, 72, 68, WHITE)
        base.rect(p, 38, 30, 58, 36, WHITE)
        base.disc(p, 48, 52, 11, (60, 60, 70, 255))
        base.disc(p, 48, 52, 6, WHITE)
    return mark


def pictures(base):
    """Every picture of the three dialogs: file name inside content/ to drawing."""
    return {
        MAIN + "profile.png": base.round_button((240, 120, 170, 255), (120, 50, 80, 255), face_mark(base)),
        MAIN + "photo.png": base.round_button((70, 160, 170, 255), (25, 80, 90, 255), camera_mark(base)),
        AWARDS + "row.png": lambda: row(base),
        AWARDS + "star.png": star(base, GOLD, (150, 100, 10, 255)),
        AWARDS + "starOff.png": star(base, (200, 195, 205, 255), (130, 125, 140, 255)),
        AWARDS + "claim.png": base.round_button((60, 170, 80, 255), (20, 90, 40, 255), base.coin_mark),
        PROFILE + "panel.png": lambda: profile_panel(base),
        PROFILE + "nameField.png": lambda: name_field(base),
        PROFILE + "photo.png": lambda: photo_frame(base),
    }
