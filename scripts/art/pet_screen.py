"""The pet screen's pictures: the six rooms, the pet in its five visual
states with its dirt and spikes, the care tools and their overlays, the
header (need bars, XP, level, coins), the screen's buttons, the drop-down
menu's sound switch and the home dialog.

make_art.py merges pictures(base) into its own list, base being make_art
itself (its canvas, disc, rect and round_button). Sizes: a picture that
fills the 768 x 1024 window is drawn at an eighth of it (96 x 128) and shown
at scale 8; the others are drawn at about the size they are shown.
"""
import math

NEEDS = ["Hunger", "Hygiene", "Energy", "Love", "Fun", "Health"]
NEED_COLOURS = {
    "Hunger": (240, 140, 40, 255),
    "Hygiene": (60, 160, 230, 255),
    "Energy": (240, 210, 40, 255),
    "Love": (235, 90, 140, 255),
    "Fun": (90, 190, 80, 255),
    "Health": (220, 60, 60, 255),
}
ROOMS = ["kitchen", "bathroom", "bedroom", "dressup", "playground", "clinic"]
# Wall, floor and the colour of the room's mark.
ROOM_COLOURS = {
    "kitchen": ((250, 230, 170, 255), (200, 120, 70, 255), (240, 140, 40, 255)),
    "bathroom": ((180, 225, 240, 255), (120, 170, 200, 255), (60, 160, 230, 255)),
    "bedroom": ((190, 170, 230, 255), (150, 110, 80, 255), (110, 80, 180, 255)),
    "dressup": ((250, 200, 220, 255), (180, 130, 100, 255), (235, 90, 140, 255)),
    "playground": ((150, 210, 250, 255), (110, 190, 80, 255), (90, 190, 80, 255)),
    "clinic": ((230, 245, 240, 255), (170, 200, 190, 255), (220, 60, 60, 255)),
}

SOUND = "ccb/ccbResources/ui/dropMenu/"
MAIN = "ccb/CCBs/UI/main/"
HEADER = "ccb/CCBs/UI/header/"
HOME = "ccb/CCBs/UI/dialogs/home/"
ROOMS_DIR = "ccb/CCBs/Scenes/rooms/"
TOOLS = "ccb/CCBs/Tools/"
BABY = "ccb/CCBs/babyTimelines/"

WHITE = (255, 255, 255, 255)
DARK = (40, 30, 50, 255)
PET_PINK = (250, 170, 200, 255)
PET_LIGHT = (255, 215, 230, 255)

# The font of the pet screen's countdowns and rewards: the digits font's
# glyphs and ":" and "+".
EXTRA_GLYPHS = {
    ":": ["     ", " ##  ", " ##  ", "     ", " ##  ", " ##  ", "     "],
    "+": ["     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "],
}


# ---- Shapes -------------------------------------------------------------------------------

def ellipse(p, cx, cy, rx, ry, colour):
    for y in range(max(0, int(cy - ry) - 1), min(len(p), int(cy + ry) + 2)):
        row = p[y]
        for x in range(max(0, int(cx - rx) - 1), min(len(row), int(cx + rx) + 2)):
            if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1:
                row[x] = colour


def polygon(p, points, colour):
    ys = [y for _, y in points]
    for y in range(max(0, int(min(ys))), min(len(p), int(max(ys)) + 1)):
        py = y + 0.5
        crossings = []
        for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
            if (y0 <= py < y1) or (y1 <= py < y0):
                crossings.append(x0 + (py - y0) * (x1 - x0) / (y1 - y0))
        crossings.sort()
        for a, b in zip(crossings[::2], crossings[1::2]):
            for x in range(max(0, int(round(a))), min(len(p[0]), int(round(b)))):
                p[y][x] = colour


def thick_line(p, x0, y0, x1, y1, width, colour):
    length = math.hypot(x1 - x0, y1 - y0) or 1
    nx, ny = -(y1 - y0) / length * width / 2, (x1 - x0) / length * width / 2
    polygon(p, [(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], colour)


def rounded(base, p, x0, y0, x1, y1, radius, colour):
    base.rect(p, x0 + radius, y0, x1 - radius, y1, colour)
    base.rect(p, x0, y0 + radius, x1, y1 - radius, colour)
    for cx, cy in ((x0 + radius, y0 + radius), (x1 - radius, y0 + radius), (x0 + radius, y1 - radius),
                   (x1 - radius, y1 - radius)):
        ellipse(p, cx, cy, radius, radius, colour)


def heart(p, cx, cy, size, colour):
    ellipse(p, cx - size * 0.5, cy - size * 0.2, size * 0.55, size * 0.55, colour)
    ellipse(p, cx + size * 0.5, cy - size * 0.2, size * 0.55, size * 0.55, colour)
    polygon(p, [(cx - size * 1.02, cy), (cx + size * 1.02, cy), (cx, cy + size * 1.1)], colour)


def star(p, cx, cy, outer, inner, colour):
    points = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = math.radians(-90 + 36 * i)
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    polygon(p, points, colour)


# ---- The pet ------------------------------------------------------------------------------

def pet(base, state):
    """The pet at visual state 1 (a baby) to 5: ears, arms and legs grow,
    a tuft of hair at 4, a bow at 5. 128 x 150, the mouth at (64, 75)."""
    def draw():
        p = base.canvas(128, 150)
        ear = 6 + 3 * state
        ellipse(p, 26, 26, ear, ear, PET_PINK)
        ellipse(p, 102, 26, ear, ear, PET_PINK)
        ellipse(p, 26, 26, ear * 0.5, ear * 0.5, PET_LIGHT)
        ellipse(p, 102, 26, ear * 0.5, ear * 0.5, PET_LIGHT)
        legs = 8 + 2 * state
        ellipse(p, 44, 136, 12, legs * 0.8, PET_PINK)
        ellipse(p, 84, 136, 12, legs * 0.8, PET_PINK)
        if state >= 2:
            arm = 6 + 2 * state
            ellipse(p, 22, 100, arm, 16, PET_PINK)
            ellipse(p, 106, 100, arm, 16, PET_PINK)
        ellipse(p, 64, 106, 42, 36, PET_PINK)
        ellipse(p, 64, 110, 26, 22, PET_LIGHT)  # the belly
        base.disc(p, 64, 56, 42, PET_PINK)
        if state >= 4:
            polygon(p, [(54, 18), (64, 2), (74, 18)], (200, 90, 140, 255))
        if state >= 5:
            heart(p, 92, 22, 8, (90, 120, 230, 255))
        for eye in (46, 82):
            base.disc(p, eye, 50, 10, WHITE)
            base.disc(p, eye + 1, 52, 5, DARK)
            base.disc(p, eye + 3, 49, 2, WHITE)
        ellipse(p, 34, 66, 7, 4, (245, 130, 160, 255))  # cheeks
        ellipse(p, 94, 66, 7, 4, (245, 130, 160, 255))
        ellipse(p, 64, 75, 11, 7, (160, 50, 80, 255))  # the mouth
        ellipse(p, 64, 78, 6, 3, (240, 110, 120, 255))
        return p
    return draw


def dirt(base):
    p = base.canvas(32, 32)
    for cx, cy, r in ((14, 16, 10), (21, 12, 7), (20, 22, 7), (9, 10, 5)):
        base.disc(p, cx, cy, r, (120, 80, 40, 255))
    base.disc(p, 13, 14, 3, (150, 105, 60, 255))
    return p


def spike(base):
    p = base.canvas(24, 32)
    polygon(p, [(12, 1), (17, 24), (7, 24)], (110, 90, 70, 255))
    polygon(p, [(12, 5), (14, 22), (10, 22)], (160, 135, 105, 255))
    base.disc(p, 12, 26, 5, (230, 80, 80, 255))
    return p


# ---- Rooms --------------------------------------------------------------------------------

def room_canvas(base, wall, floor, sky=None):
    """A room's back at 96 x 128: the wall (or a sky, sky(y) the colour of
    row y) above the floor from row 80, with a darker edge."""
    p = base.canvas(96, 128, wall)
    if sky is not None:
        for y in range(80):
            for x in range(96):
                p[y][x] = sky(y)
    base.rect(p, 0, 80, 96, 128, floor)
    base.rect(p, 0, 80, 96, 82, tuple(max(0, c - 40) for c in floor[:3]) + (255,))
    return p


def room_background(base, room):
    wall, floor, mark = ROOM_COLOURS[room]

    def draw():
        sky = (lambda y: (150 - y // 2, 210 - y // 4, 250, 255)) if room == "playground" else None
        p = room_canvas(base, wall, floor, sky)
        if room == "playground":
            base.disc(p, 78, 16, 9, (255, 230, 120, 255))
            ellipse(p, 24, 20, 12, 5, WHITE)
        if room == "kitchen":
            base.rect(p, 66, 14, 90, 36, (140, 200, 240, 255))  # window
            base.rect(p, 77, 14, 79, 36, WHITE)
            base.rect(p, 4, 30, 22, 82, (235, 240, 245, 255))  # fridge
            base.rect(p, 4, 48, 22, 49, (160, 170, 180, 255))
            for x in range(0, 96, 8):
                base.rect(p, x, 96 + (x // 8 % 2) * 8, x + 8, 104 + (x // 8 % 2) * 8, (220, 150, 100, 255))
        elif room == "bathroom":
            for x in range(0, 96, 12):
                base.rect(p, x, 0, x + 1, 80, (160, 205, 225, 255))
            ellipse(p, 82, 70, 16, 10, WHITE)  # basin
            base.rect(p, 80, 52, 84, 62, (180, 190, 200, 255))
            ellipse(p, 14, 20, 8, 10, (200, 230, 250, 255))  # mirror
        elif room == "bedroom":
            base.rect(p, 62, 58, 94, 82, (120, 90, 170, 255))  # bed
            base.rect(p, 62, 52, 74, 62, WHITE)
            base.disc(p, 16, 18, 9, (250, 240, 180, 255))  # moon picture
            base.disc(p, 20, 15, 8, wall)
        elif room == "dressup":
            base.rect(p, 4, 20, 26, 82, (170, 110, 80, 255))  # wardrobe
            base.rect(p, 14, 20, 16, 82, (120, 75, 50, 255))
            ellipse(p, 82, 40, 9, 14, (200, 230, 250, 255))  # mirror
        elif room == "playground":
            base.rect(p, 76, 40, 80, 82, (150, 100, 60, 255))  # tree
            base.disc(p, 78, 36, 13, (60, 150, 60, 255))
            base.rect(p, 6, 60, 8, 82, (200, 60, 60, 255))  # swing frame
            base.rect(p, 22, 60, 24, 82, (200, 60, 60, 255))
            base.rect(p, 6, 58, 24, 61, (200, 60, 60, 255))
        elif room == "clinic":
            base.rect(p, 40, 8, 56, 24, WHITE)
            base.rect(p, 46, 10, 50, 22, mark)
            base.rect(p, 42, 14, 54, 18, mark)
            base.rect(p, 70, 50, 92, 82, (200, 215, 225, 255))  # cabinet
            base.rect(p, 80, 50, 82, 82, (150, 165, 175, 255))
        return p
    return draw


def room_foreground(base, room):
    """Front pieces at the room's two sides (96 x 32 at scale 8: the lower
    256 points of the window), leaving the pet in the middle clear."""
    def draw():
        p = base.canvas(96, 32)
        if room == "kitchen":
            base.rect(p, 0, 10, 18, 14, (170, 100, 60, 255))  # table
            base.rect(p, 2, 14, 5, 32, (150, 85, 50, 255))
            base.rect(p, 13, 14, 16, 32, (150, 85, 50, 255))
            base.disc(p, 9, 8, 4, (240, 240, 240, 255))
        elif room == "bathroom":
            ellipse(p, 86, 20, 10, 5, (250, 210, 60, 255))  # a duck
            base.disc(p, 90, 13, 4, (250, 210, 60, 255))
            base.rect(p, 0, 26, 14, 32, (90, 150, 200, 255))
        elif room == "bedroom":
            base.rect(p, 78, 12, 92, 32, (160, 110, 70, 255))  # bedside table
            base.rect(p, 82, 4, 88, 12, (250, 230, 120, 255))
        elif room == "dressup":
            base.rect(p, 80, 8, 82, 32, (120, 120, 130, 255))  # clothes stand
            ellipse(p, 81, 10, 8, 6, (90, 120, 230, 255))
        elif room == "playground":
            for x in range(0, 20, 5):
                base.rect(p, x, 14, x + 3, 32, (240, 240, 230, 255))  # fence
            base.rect(p, 0, 18, 20, 20, (240, 240, 230, 255))
            base.disc(p, 88, 26, 5, (230, 70, 70, 255))
        elif room == "clinic":
            base.rect(p, 80, 10, 94, 32, WHITE)  # first-aid box
            base.rect(p, 86, 14, 88, 22, (220, 60, 60, 255))
            base.rect(p, 83, 17, 91, 19, (220, 60, 60, 255))
        return p
    return draw


# ---- Tools --------------------------------------------------------------------------------

def tool_bar(base):
    p = base.canvas(192, 36)
    base.rect(p, 0, 0, 192, 36, (150, 95, 55, 255))
    base.rect(p, 0, 0, 192, 4, (190, 130, 80, 255))
    for x in range(0, 192, 24):
        base.rect(p, x, 6, x + 1, 36, (130, 80, 45, 255))
    return p


def bottle(base):
    p = base.canvas(40, 64)
    polygon(p, [(16, 2), (24, 2), (26, 12), (14, 12)], (240, 120, 160, 255))  # teat
    base.rect(p, 10, 12, 30, 18, (90, 170, 230, 255))
    rounded(base, p, 8, 18, 32, 62, 6, (235, 245, 250, 255))
    rounded(base, p, 11, 32, 29, 59, 4, (255, 255, 255, 255))
    for y in (36, 44, 52):
        base.rect(p, 24, y, 30, y + 2, (150, 190, 220, 255))
    return p


def apple(base):
    p = base.canvas(56, 56)
    ellipse(p, 20, 32, 16, 20, (220, 40, 40, 255))
    ellipse(p, 36, 32, 16, 20, (220, 40, 40, 255))
    ellipse(p, 20, 26, 5, 7, (250, 120, 110, 255))
    base.rect(p, 27, 6, 30, 16, (110, 70, 30, 255))
    ellipse(p, 37, 9, 8, 4, (70, 170, 60, 255))
    return p


def sponge(base):
    p = base.canvas(64, 44)
    rounded(base, p, 2, 4, 62, 42, 8, (250, 215, 60, 255))
    base.rect(p, 2, 4, 62, 12, (120, 190, 90, 255))
    for cx, cy, r in ((16, 24, 4), (34, 30, 3), (48, 22, 4), (24, 36, 2), (52, 36, 2)):
        base.disc(p, cx, cy, r, (215, 170, 40, 255))
    return p


def tweezers(base):
    p = base.canvas(40, 72)
    thick_line(p, 20, 6, 10, 68, 6, (150, 160, 170, 255))
    thick_line(p, 20, 6, 30, 68, 6, (150, 160, 170, 255))
    thick_line(p, 20, 6, 12, 56, 2, (210, 215, 220, 255))
    base.disc(p, 20, 6, 5, (110, 120, 130, 255))
    return p


def tray(base):
    p = base.canvas(112, 56)
    ellipse(p, 56, 30, 54, 24, (120, 130, 140, 255))
    ellipse(p, 56, 28, 46, 18, (200, 210, 220, 255))
    ellipse(p, 50, 24, 22, 6, (235, 240, 245, 255))
    return p


def tray_glow(base):
    p = base.canvas(128, 72)
    ellipse(p, 64, 36, 63, 35, (255, 230, 90, 160))
    ellipse(p, 64, 36, 54, 26, (0, 0, 0, 0))
    return p


def warm_milk(base):
    p = base.canvas(48, 56)
    rounded(base, p, 6, 14, 36, 54, 6, (240, 240, 250, 255))
    base.rect(p, 9, 16, 33, 22, (250, 245, 225, 255))
    ellipse(p, 40, 32, 8, 10, (240, 240, 250, 255))
    ellipse(p, 40, 32, 4, 6, (0, 0, 0, 0))
    for x in (14, 24):
        thick_line(p, x, 12, x + 4, 2, 3, (220, 220, 230, 200))
    return p


def kiss(base):
    p = base.canvas(56, 56)
    heart(p, 28, 22, 16, (235, 60, 110, 255))
    heart(p, 22, 18, 5, (250, 150, 180, 255))
    return p


def play_ball(base):
    p = base.canvas(56, 56)
    base.disc(p, 28, 28, 26, (60, 110, 220, 255))
    base.rect(p, 2, 24, 54, 32, (250, 220, 60, 255))
    base.disc(p, 20, 18, 5, (160, 190, 250, 255))
    return p


def toss_button(base):
    p = base.canvas(72, 72)
    base.disc(p, 36, 36, 35, (120, 60, 20, 255))
    base.disc(p, 36, 36, 31, (230, 170, 20, 255))
    base.disc(p, 36, 36, 22, WHITE)
    base.disc(p, 36, 36, 12, (230, 40, 40, 255))
    return p


def ad_button(base):
    p = base.canvas(80, 64)
    rounded(base, p, 2, 2, 78, 62, 10, (40, 40, 60, 255))
    rounded(base, p, 8, 8, 72, 56, 6, (90, 190, 100, 255))
    polygon(p, [(30, 18), (54, 32), (30, 46)], WHITE)
    return p


def coming_soon(base):
    p = base.canvas(80, 64)
    rounded(base, p, 2, 2, 78, 62, 10, (110, 110, 120, 255))
    base.disc(p, 40, 32, 20, (220, 220, 225, 255))
    base.rect(p, 38, 16, 42, 33, DARK)
    base.rect(p, 38, 30, 52, 34, DARK)
    return p


# Overlays on tool, room and need-bar buttons (drawn at 32 x 32).
def badge(base, colour, mark=None):
    def draw():
        p = base.canvas(32, 32)
        base.disc(p, 16, 16, 15, DARK)
        base.disc(p, 16, 16, 13, colour)
        if mark:
            mark(p)
        return p
    return draw


def lock_mark(base):
    def mark(p):
        ellipse(p, 16, 12, 6, 7, WHITE)
        ellipse(p, 16, 12, 3, 4, (120, 120, 130, 255))
        base.rect(p, 9, 14, 23, 25, WHITE)
        base.rect(p, 15, 17, 17, 22, (120, 120, 130, 255))
    return mark


def coin_mark(base):
    def mark(p):
        base.disc(p, 16, 16, 8, (255, 225, 110, 255))
        base.rect(p, 15, 11, 17, 21, (200, 150, 20, 255))
    return mark


def new_mark(base):
    def mark(p):
        star(p, 16, 16, 11, 5, (255, 240, 120, 255))
    return mark


# ---- Header -------------------------------------------------------------------------------

def header_strip(base):
    p = base.canvas(192, 32)
    base.rect(p, 0, 0, 192, 32, (110, 70, 150, 255))
    base.rect(p, 0, 28, 192, 32, (80, 45, 115, 255))
    return p


def bar_frame(base):
    p = base.canvas(100, 22)
    rounded(base, p, 0, 0, 100, 22, 8, DARK)
    rounded(base, p, 3, 3, 97, 19, 6, (90, 80, 100, 255))
    return p


def bar_fill(base, colour, width=94, height=16):
    def draw():
        p = base.canvas(width, height)
        rounded(base, p, 0, 0, width, height, height // 2 - 1, colour)
        base.rect(p, 4, 2, width - 4, 5, tuple(min(255, c + 60) for c in colour[:3]) + (255,))
        return p
    return draw


def need_icon(base, need):
    colour = NEED_COLOURS[need]

    def draw():
        p = base.canvas(32, 32)
        base.disc(p, 16, 16, 15, DARK)
        base.disc(p, 16, 16, 13, colour)
        if need == "Hunger":  # a spoon
            ellipse(p, 16, 10, 5, 6, WHITE)
            base.rect(p, 15, 14, 18, 27, WHITE)
        elif need == "Hygiene":  # a drop
            base.disc(p, 16, 19, 7, WHITE)
            polygon(p, [(16, 5), (22, 16), (10, 16)], WHITE)
        elif need == "Energy":  # a bolt
            polygon(p, [(18, 4), (9, 18), (15, 18), (13, 28), (23, 13), (17, 13)], WHITE)
        elif need == "Love":
            heart(p, 16, 13, 7, WHITE)
        elif need == "Fun":
            star(p, 16, 16, 10, 4, WHITE)
        elif need == "Health":
            base.rect(p, 13, 7, 19, 25, WHITE)
            base.rect(p, 7, 13, 25, 19, WHITE)
        return p
    return draw


def level_star(base):
    p = base.canvas(64, 64)
    star(p, 32, 33, 31, 15, DARK)
    star(p, 32, 33, 26, 13, (250, 200, 40, 255))
    return p


def coin(base):
    p = base.canvas(40, 40)
    base.disc(p, 20, 20, 19, (170, 110, 10, 255))
    base.disc(p, 20, 20, 16, (250, 200, 40, 255))
    base.disc(p, 20, 20, 10, (255, 225, 110, 255))
    base.rect(p, 18, 12, 22, 28, (200, 150, 20, 255))
    return p


def trophy(base):
    p = base.canvas(56, 56)
    base.disc(p, 28, 28, 27, DARK)
    base.disc(p, 28, 28, 24, (90, 60, 140, 255))
    ellipse(p, 28, 22, 12, 10, (250, 200, 40, 255))
    base.rect(p, 16, 12, 40, 22, (250, 200, 40, 255))
    base.rect(p, 25, 30, 31, 38, (250, 200, 40, 255))
    base.rect(p, 18, 38, 38, 43, (250, 200, 40, 255))
    return p


# ---- The screen's buttons -------------------------------------------------------------------

def arrow_mark(base, left):
    def mark(p):
        if left:
            polygon(p, [(22, 48), (50, 24), (50, 72)], WHITE)
            base.rect(p, 48, 40, 74, 56, WHITE)
        else:
            polygon(p, [(74, 48), (46, 24), (46, 72)], WHITE)
            base.rect(p, 22, 40, 48, 56, WHITE)
    return mark


def lines_mark(base):
    def mark(p):
        for y in (32, 45, 58):
            base.rect(p, 28, y, 68, y + 7, WHITE)
    return mark


def house_mark(base):
    def mark(p):
        polygon(p, [(48, 22), (72, 46), (24, 46)], WHITE)
        base.rect(p, 31, 46, 65, 70, WHITE)
        base.rect(p, 43, 54, 53, 70, (60, 140, 200, 255))
    return mark


def podium_mark(base):
    def mark(p):
        base.rect(p, 24, 50, 40, 70, WHITE)
        base.rect(p, 40, 34, 56, 70, WHITE)
        base.rect(p, 56, 44, 72, 70, WHITE)
    return mark


def speaker(base, on):
    def mark(p):
        base.rect(p, 24, 38, 36, 58, WHITE)
        polygon(p, [(36, 38), (52, 24), (52, 72), (36, 58)], WHITE)
        if on:
            for r in (12, 20):
                for y in range(96):
                    for x in range(56, 80):
                        if abs(math.hypot(x + 0.5 - 50, y + 0.5 - 48) - r) < 2 and abs(y - 48) < r * 0.8:
                            p[y][x] = WHITE
        else:
            thick_line(p, 58, 36, 76, 60, 5, (230, 60, 60, 255))
            thick_line(p, 76, 36, 58, 60, 5, (230, 60, 60, 255))
    return mark


def dropdown_panel(base):
    p = base.canvas(56, 150)
    rounded(base, p, 0, 0, 56, 150, 14, (80, 45, 115, 255))
    rounded(base, p, 4, 4, 52, 146, 11, (150, 110, 190, 255))
    return p


def gift_box(base):
    p = base.canvas(64, 64)
    base.rect(p, 6, 24, 58, 62, (230, 70, 90, 255))
    base.rect(p, 2, 16, 62, 26, (245, 100, 120, 255))
    base.rect(p, 28, 16, 36, 62, (250, 220, 80, 255))
    ellipse(p, 22, 12, 9, 6, (250, 220, 80, 255))
    ellipse(p, 42, 12, 9, 6, (250, 220, 80, 255))
    return p


def room_disc(base, wall, floor):
    """A room's round button: a dark rim, the wall and a floor; 96 x 96."""
    p = base.canvas(96, 96)
    base.disc(p, 48, 48, 47, DARK)
    base.disc(p, 48, 48, 43, wall)
    ellipse(p, 48, 70, 38, 14, floor)
    return p


def room_icon(base, room):
    wall, floor, mark = ROOM_COLOURS[room]

    def draw():
        p = room_disc(base, wall, floor)
        if room == "kitchen":
            rounded(base, p, 38, 26, 58, 66, 5, WHITE)
            base.rect(p, 42, 18, 54, 26, mark)
        elif room == "bathroom":
            base.disc(p, 48, 52, 14, mark)
            polygon(p, [(48, 20), (61, 46), (35, 46)], mark)
        elif room == "bedroom":
            base.disc(p, 48, 44, 20, (250, 240, 180, 255))
            base.disc(p, 58, 38, 18, wall)
        elif room == "dressup":
            heart(p, 36, 44, 9, mark)
            heart(p, 60, 44, 9, mark)
            base.disc(p, 48, 48, 6, mark)
        elif room == "playground":
            base.disc(p, 48, 46, 18, (60, 110, 220, 255))
            base.rect(p, 30, 43, 66, 49, (250, 220, 60, 255))
        elif room == "clinic":
            base.rect(p, 42, 24, 54, 64, mark)
            base.rect(p, 28, 38, 68, 50, mark)
        return p
    return draw


def here_ring(base):
    p = base.canvas(112, 112)
    for y in range(112):
        for x in range(112):
            if 49 <= math.hypot(x + 0.5 - 56, y + 0.5 - 56) <= 55:
                p[y][x] = (255, 220, 60, 255)
    return p


def home_panel(base):
    p = base.canvas(320, 420)
    rounded(base, p, 0, 0, 320, 420, 24, (80, 45, 115, 255))
    rounded(base, p, 6, 6, 314, 414, 20, (250, 235, 210, 255))
    rounded(base, p, 6, 6, 314, 64, 20, (150, 110, 190, 255))
    base.rect(p, 6, 40, 314, 64, (150, 110, 190, 255))
    return p


def pictures(base):
    """Every picture of the pet screen: file name inside content/ to drawing."""
    out = {
        SOUND + "soundOn.png": base.round_button((60, 150, 230, 255), (20, 70, 120, 255), speaker(base, True)),
        SOUND + "soundOff.png": base.round_button((150, 150, 160, 255), (70, 70, 80, 255), speaker(base, False)),
        MAIN + "prev.png": base.round_button((240, 150, 50, 255), (120, 70, 20, 255), arrow_mark(base, True)),
        MAIN + "next.png": base.round_button((240, 150, 50, 255), (120, 70, 20, 255), arrow_mark(base, False)),
        MAIN + "dropDown.png": base.round_button((150, 110, 190, 255), (80, 45, 115, 255), lines_mark(base)),
        MAIN + "home.png": base.round_button((60, 140, 200, 255), (20, 70, 110, 255), house_mark(base)),
        MAIN + "help.png": base.round_button((60, 120, 220, 255), (20, 50, 120, 255), base.question_mark),
        MAIN + "gameCenter.png": base.round_button((90, 170, 90, 255), (30, 90, 40, 255), podium_mark(base)),
        MAIN + "panel.png": lambda: dropdown_panel(base),
        MAIN + "gift.png": lambda: gift_box(base),
        MAIN + "giftBar.png": bar_fill(base, (250, 220, 80, 255), 56, 10),
        MAIN + "hand.png": base.hand,
        HEADER + "strip.png": lambda: header_strip(base),
        HEADER + "barFrame.png": lambda: bar_frame(base),
        HEADER + "xpFill.png": bar_fill(base, (160, 90, 230, 255), 174, 16),
        HEADER + "star.png": lambda: level_star(base),
        HEADER + "coin.png": lambda: coin(base),
        HEADER + "reward.png": lambda: trophy(base),
        TOOLS + "toolBar.png": lambda: tool_bar(base),
        TOOLS + "bottle.png": lambda: bottle(base),
        TOOLS + "apple.png": lambda: apple(base),
        TOOLS + "sponge.png": lambda: sponge(base),
        TOOLS + "tweezers.png": lambda: tweezers(base),
        TOOLS + "tray.png": lambda: tray(base),
        TOOLS + "trayGlow.png": lambda: tray_glow(base),
        TOOLS + "warmMilk.png": lambda: warm_milk(base),
        TOOLS + "kiss.png": lambda: kiss(base),
        TOOLS + "ball.png": lambda: play_ball(base),
        TOOLS + "toss.png": lambda: toss_button(base),
        TOOLS + "rewardedAd.png": lambda: ad_button(base),
        TOOLS + "comingSoon.png": lambda: coming_soon(base),
        TOOLS + "lock.png": badge(base, (120, 120, 130, 255), lock_mark(base)),
        TOOLS + "levelBadge.png": badge(base, (60, 120, 220, 255)),
        TOOLS + "coinBadge.png": badge(base, (250, 200, 40, 255), coin_mark(base)),
        TOOLS + "countBadge.png": badge(base, (60, 170, 80, 255)),
        TOOLS + "newBadge.png": badge(base, (230, 60, 90, 255), new_mark(base)),
        BABY + "dirt.png": lambda: dirt(base),
        BABY + "spike.png": lambda: spike(base),
        HOME + "panel.png": lambda: home_panel(base),
        HOME + "here.png": lambda: here_ring(base),
        HOME + "close.png": base.round_button((200, 60, 60, 255), (100, 20, 20, 255), base.cross_mark),
    }
    for need in NEEDS:
        out[HEADER + "fill" + need + ".png"] = bar_fill(base, NEED_COLOURS[need])
        out[HEADER + "icon" + need + ".png"] = need_icon(base, need)
    for room in ROOMS:
        out[ROOMS_DIR + room + "Background.png"] = room_background(base, room)
        out[ROOMS_DIR + room + "Foreground.png"] = room_foreground(base, room)
        out[HOME + room + ".png"] = room_icon(base, room)
    for state in range(1, 6):
        out[BABY + "pet%d.png" % state] = pet(base, state)
    return out
