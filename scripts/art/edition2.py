"""The second edition's pictures (content/edition2/, the edition's own asset
root): its seven rooms in winter, the pet Tovik in three looks with its
holiday outfit and mouths, the foods, towel, speakers and outfits, the room
buttons, the level-up panel, the wants icons of the rooms without a need, a
holiday cover and splash. SHARED names the first edition's pictures that the
edition's layouts use as they are (written into its folder too: the Java side
serves one folder).

make_art.py writes pictures(base) and SHARED into content/edition2/.
"""
import math

from art import pet_screen as ps

ROOMS = ["kitchen", "bathroom", "bedroom", "dressup", "livingroom", "kitchenMarket", "playground"]
# Wall, floor and the room's mark colour.
ROOM_COLOURS = {
    "kitchen": ((250, 225, 180, 255), (170, 110, 70, 255), (230, 80, 60, 255)),
    "bathroom": ((190, 230, 235, 255), (110, 170, 190, 255), (60, 160, 230, 255)),
    "bedroom": ((60, 70, 130, 255), (130, 90, 70, 255), (240, 210, 90, 255)),
    "dressup": ((240, 200, 230, 255), (170, 120, 110, 255), (200, 70, 150, 255)),
    "livingroom": ((200, 80, 70, 255), (120, 80, 50, 255), (60, 150, 80, 255)),
    "kitchenMarket": ((245, 240, 220, 255), (150, 150, 160, 255), (230, 120, 40, 255)),
    "playground": ((170, 200, 240, 255), (245, 250, 255, 255), (90, 160, 220, 255)),
}
TOVIK = (90, 180, 190, 255)
TOVIK_LIGHT = (170, 225, 225, 255)
HOLIDAY_RED = (210, 50, 60, 255)
HOLIDAY_GREEN = (40, 140, 70, 255)
SNOW = (250, 252, 255, 255)
WHITE = ps.WHITE
DARK = ps.DARK

ROOMS_DIR = "ccb/CCBs/Scenes/rooms/"
TOVIKS = "ccb/CCBs/Toviks/"
TOOLS = "ccb/CCBs/Tools/"
MAIN = "ccb/CCBs/UI/main/"

# The first edition's pictures the edition's layouts show unchanged.
SHARED = [
    "ccb/CCBs/UI/cover/" + name + ".png" for name in ("start", "tutorial", "intro", "info", "store", "moreApps")
] + [
    "ccb/CCBs/UI/intro/background.png", "ccb/CCBs/UI/intro/egg.png", "ccb/CCBs/UI/intro/skip.png",
    "ccb/CCBs/UI/dialogs/InApp/panel.png", "ccb/CCBs/UI/dialogs/InApp/pack.png", "ccb/CCBs/UI/dialogs/InApp/close.png",
    "ccb/CCBs/UI/dialogs/awards/claim.png", "ccb/CCBs/UI/dialogs/awards/row.png",
    "ccb/CCBs/UI/dialogs/awards/star.png", "ccb/CCBs/UI/dialogs/awards/starOff.png",
    "ccb/CCBs/UI/dialogs/home/close.png", "ccb/CCBs/UI/dialogs/home/here.png", "ccb/CCBs/UI/dialogs/home/panel.png",
    "ccb/CCBs/UI/dialogs/home/playground.png",
    "ccb/CCBs/UI/dialogs/miniGame/close.png", "ccb/CCBs/UI/dialogs/miniGame/panel.png",
    "ccb/CCBs/UI/dialogs/miniGame/resume.png", "ccb/CCBs/UI/dialogs/miniGame/retry.png",
    "ccb/CCBs/UI/dialogs/profile/nameField.png", "ccb/CCBs/UI/dialogs/profile/panel.png",
    "ccb/CCBs/UI/dialogs/profile/photo.png",
    "ccb/CCBs/UI/header/barFrame.png", "ccb/CCBs/UI/header/coin.png", "ccb/CCBs/UI/header/reward.png",
    "ccb/CCBs/UI/header/star.png", "ccb/CCBs/UI/header/strip.png", "ccb/CCBs/UI/header/xpFill.png",
] + [
    "ccb/CCBs/UI/header/%s%s.png" % (kind, need) for need in ("Hunger", "Hygiene", "Energy", "Fun")
    for kind in ("fill", "icon")
] + [
    MAIN + name + ".png" for name in ("debugPlayer", "dropDown", "gameCenter", "gift", "giftBar", "hand", "help",
                                      "next", "panel", "photo", "profile")
] + [
    TOOLS + name + ".png" for name in ("balloons", "coinBadge", "countBadge", "levelBadge", "lock", "newBadge",
                                       "rewardedAd", "sponge", "toolBar")
] + [
    "ccb/CCBs/babyTimelines/pet1.png", "ccb/CCBs/babyWants/bubble.png",
    "ccb/ccbResources/ui/dropMenu/soundOn.png", "ccb/ccbResources/ui/dropMenu/soundOff.png",
    "particles/particle.png",
]


# ---- Rooms --------------------------------------------------------------------------------

def snowy_window(base, p, x0, y0, x1, y1):
    base.rect(p, x0 - 2, y0 - 2, x1 + 2, y1 + 2, WHITE)
    base.rect(p, x0, y0, x1, y1, (70, 100, 170, 255))
    for n, (sx, sy) in enumerate(((3, 4), (9, 12), (15, 6), (6, 17), (18, 15))):
        if x0 + sx < x1 and y0 + sy < y1:
            base.rect(p, x0 + sx, y0 + sy, x0 + sx + 1 + n % 2, y0 + sy + 1 + n % 2, SNOW)
    base.rect(p, x0, y1 - 4, x1, y1, SNOW)
    base.rect(p, (x0 + x1) // 2, y0, (x0 + x1) // 2 + 1, y1, WHITE)


def garland(base, p, y):
    for x in range(0, len(p[0]), 6):
        ps.ellipse(p, x + 3, y + (x // 6 % 2), 2, 2, (HOLIDAY_RED, HOLIDAY_GREEN, (240, 200, 60, 255))[x // 6 % 3])


def room_background(base, room):
    wall, floor, mark = ROOM_COLOURS[room]

    def draw():
        sky = (lambda y: (170 - y // 3, 200 - y // 5, 240, 255)) if room == "playground" else None
        p = ps.room_canvas(base, wall, floor, sky)
        if room == "playground":
            for n in range(12):
                base.rect(p, (n * 37) % 96, (n * 23) % 76, (n * 37) % 96 + 1, (n * 23) % 76 + 1, SNOW)
        if room != "playground" and room != "kitchenMarket":
            garland(base, p, 4)
        if room == "kitchen":
            snowy_window(base, p, 60, 16, 86, 40)
            base.rect(p, 4, 46, 30, 82, (90, 90, 100, 255))  # stove
            base.rect(p, 6, 56, 28, 76, (40, 40, 50, 255))
            ps.ellipse(p, 12, 46, 4, 1, (200, 60, 40, 255))
            ps.ellipse(p, 22, 46, 4, 1, (200, 60, 40, 255))
        elif room == "bathroom":
            for x in range(0, 96, 12):
                for y in range(0, 80, 12):
                    base.rect(p, x, y, x + 11, y + 11, (210, 240, 245, 255))
            ps.ellipse(p, 70, 74, 22, 10, WHITE)  # tub
            base.rect(p, 48, 64, 92, 74, WHITE)
            ps.ellipse(p, 70, 64, 20, 3, (140, 200, 235, 255))
        elif room == "bedroom":
            snowy_window(base, p, 14, 14, 40, 40)
            ps.star(p, 70, 20, 5, 2, (250, 230, 120, 255))
            ps.star(p, 84, 34, 4, 2, (250, 230, 120, 255))
            base.rect(p, 54, 58, 94, 82, (180, 60, 80, 255))  # bed
            base.rect(p, 56, 52, 70, 60, WHITE)
        elif room == "dressup":
            base.rect(p, 4, 18, 30, 82, (160, 100, 70, 255))  # wardrobe
            base.rect(p, 16, 18, 18, 82, (110, 70, 45, 255))
            ps.ellipse(p, 78, 42, 10, 16, (200, 230, 250, 255))  # mirror
            ps.ellipse(p, 78, 42, 8, 14, (220, 240, 255, 255))
        elif room == "livingroom":
            base.rect(p, 8, 44, 40, 82, (150, 140, 130, 255))  # fireplace
            base.rect(p, 14, 56, 34, 82, (40, 30, 30, 255))
            ps.ellipse(p, 24, 76, 6, 6, (250, 150, 40, 255))
            ps.ellipse(p, 24, 78, 3, 3, (250, 230, 90, 255))
            ps.polygon(p, [(74, 20), (90, 76), (58, 76)], HOLIDAY_GREEN)  # the tree
            base.rect(p, 72, 76, 77, 82, (110, 70, 40, 255))
            ps.star(p, 74, 20, 5, 2, (250, 220, 60, 255))
            for bx, by, c in ((70, 44, HOLIDAY_RED), (80, 58, (60, 120, 220, 255)), (66, 64, (240, 200, 60, 255))):
                base.disc(p, bx, by, 2, c)
        elif room == "kitchenMarket":
            for y in (20, 42):
                base.rect(p, 4, y, 92, y + 3, (160, 110, 70, 255))  # shelves, the market node's food on them
            garland(base, p, 4)
        elif room == "playground":
            ps.ellipse(p, 30, 84, 30, 6, SNOW)
            base.rect(p, 64, 50, 66, 82, (200, 60, 60, 255))  # swing frame
            base.rect(p, 86, 50, 88, 82, (200, 60, 60, 255))
            base.rect(p, 64, 48, 88, 51, (200, 60, 60, 255))
            base.rect(p, 70, 70, 82, 72, (150, 100, 60, 255))
            base.disc(p, 20, 70, 8, SNOW)  # a snowman
            base.disc(p, 20, 58, 6, SNOW)
            base.rect(p, 20, 58, 24, 59, (240, 140, 40, 255))
        return p
    return draw


def room_foreground(base, room):
    """Front pieces at the room's two sides (96 x 32 at scale 8: the lower
    256 points of the window), leaving the pet in the middle clear."""
    wall, floor, mark = ROOM_COLOURS[room]

    def draw():
        p = base.canvas(96, 32)
        if room == "kitchen":
            base.rect(p, 0, 22, 96, 25, (190, 130, 80, 255))  # the table's edge under the foods
            base.rect(p, 0, 25, 96, 32, (160, 100, 60, 255))
        elif room == "bathroom":
            base.rect(p, 0, 26, 96, 32, (90, 150, 200, 255))  # bath mat
        elif room == "bedroom":
            ps.ellipse(p, 48, 30, 40, 4, (200, 150, 90, 255))  # rug
            base.rect(p, 80, 10, 92, 32, (180, 60, 80, 255))  # foot of the bed
        elif room == "dressup":
            base.rect(p, 0, 0, 8, 32, (160, 100, 70, 255))
            base.rect(p, 88, 0, 96, 32, (160, 100, 70, 255))
        elif room == "livingroom":
            base.rect(p, 0, 8, 14, 32, (90, 60, 140, 255))  # sofa arms
            base.rect(p, 82, 8, 96, 32, (90, 60, 140, 255))
        elif room == "kitchenMarket":
            base.rect(p, 0, 16, 96, 32, (160, 110, 70, 255))  # counter
            base.rect(p, 0, 16, 96, 18, (200, 150, 100, 255))
        elif room == "playground":
            for x in range(0, 96, 6):
                base.rect(p, x, 16, x + 3, 32, (240, 240, 230, 255))  # fence
            ps.ellipse(p, 48, 32, 48, 5, SNOW)
        return p
    return draw


# ---- Tovik ----------------------------------------------------------------------------------

def tovik(base, look):
    """Tovik in look 1 to 3: a round teal creature whose horns and ears grow.
    128 x 150, the mouth at (64, 78)."""
    def draw():
        p = base.canvas(128, 150)
        horn = 8 + 4 * look
        ps.polygon(p, [(34, 30), (26, 30 - horn), (44, 26)], (240, 220, 170, 255))
        ps.polygon(p, [(94, 30), (102, 30 - horn), (84, 26)], (240, 220, 170, 255))
        ear = 6 + 2 * look
        ps.ellipse(p, 16, 56, ear, ear * 0.6, TOVIK)
        ps.ellipse(p, 112, 56, ear, ear * 0.6, TOVIK)
        ps.ellipse(p, 44, 140, 13, 8, TOVIK)
        ps.ellipse(p, 84, 140, 13, 8, TOVIK)
        ps.ellipse(p, 64, 104, 42 + 2 * look, 38, TOVIK)
        ps.ellipse(p, 64, 108, 26, 24, TOVIK_LIGHT)
        base.disc(p, 64, 60, 40, TOVIK)
        for eye in (48, 80):
            base.disc(p, eye, 54, 9, WHITE)
            base.disc(p, eye, 56, 5, DARK)
            base.disc(p, eye + 2, 53, 2, WHITE)
        ps.ellipse(p, 36, 70, 6, 4, (240, 150, 160, 255))
        ps.ellipse(p, 92, 70, 6, 4, (240, 150, 160, 255))
        return p
    return draw


def outfit(base):
    """The holiday sweater: red with a white hem and a green tree."""
    p = base.canvas(96, 64)
    ps.ellipse(p, 48, 34, 46, 30, HOLIDAY_RED)
    base.rect(p, 4, 50, 92, 58, WHITE)
    ps.polygon(p, [(48, 14), (60, 42), (36, 42)], HOLIDAY_GREEN)
    base.disc(p, 48, 14, 3, (250, 220, 60, 255))
    return p


def portrait(base):
    """The profile's portrait: Tovik (look 1) in his holiday sweater, placed
    as the look's layout wears it. 128 x 156."""
    p = base.canvas(128, 156)
    for y, line in enumerate(tovik(base, 1)()):
        p[y][:] = line
    for y, line in enumerate(outfit(base)):
        for x, colour in enumerate(line):
            if colour[3] > 0:
                p[88 + y][16 + x] = colour
    return p


def mouth(base, eating):
    p = base.canvas(32, 24)
    if eating:
        ps.ellipse(p, 16, 12, 12, 10, (120, 30, 50, 255))
        ps.ellipse(p, 16, 16, 7, 4, (240, 110, 120, 255))
    else:
        ps.ellipse(p, 16, 10, 11, 6, (120, 30, 50, 255))
        base.rect(p, 4, 4, 28, 9, (0, 0, 0, 0))
        ps.ellipse(p, 16, 12, 6, 2, (240, 110, 120, 255))
    return p


# ---- Tools ----------------------------------------------------------------------------------

def carrot(base):
    p = base.canvas(48, 64)
    ps.polygon(p, [(16, 16), (32, 16), (24, 62)], (240, 130, 40, 255))
    for x in (18, 24, 30):
        ps.thick_line(p, 24, 16, x, 2, 3, HOLIDAY_GREEN)
    return p


def broccoli(base):
    p = base.canvas(56, 56)
    base.rect(p, 24, 28, 32, 54, (150, 200, 110, 255))
    for cx, cy in ((18, 22), (38, 22), (28, 12), (28, 26)):
        base.disc(p, cx, cy, 11, (60, 150, 60, 255))
    return p


def peas(base):
    p = base.canvas(56, 40)
    ps.ellipse(p, 28, 20, 26, 12, (110, 180, 70, 255))
    for x in (14, 24, 34, 44):
        base.disc(p, x, 20, 5, (160, 220, 100, 255))
    return p


def meal(base):
    p = base.canvas(64, 48)
    ps.ellipse(p, 32, 20, 28, 8, (240, 200, 120, 255))
    ps.ellipse(p, 32, 26, 30, 16, (230, 230, 240, 255))
    base.rect(p, 2, 14, 62, 26, (0, 0, 0, 0))
    ps.ellipse(p, 32, 20, 28, 9, (250, 210, 130, 255))
    ps.ellipse(p, 32, 30, 29, 12, (220, 225, 235, 255))
    return p


def cup(base):
    p = base.canvas(48, 56)
    base.rect(p, 8, 14, 36, 52, WHITE)
    base.rect(p, 10, 14, 34, 20, (150, 90, 60, 255))  # cocoa
    ps.ellipse(p, 40, 32, 6, 9, WHITE)
    ps.ellipse(p, 40, 32, 3, 5, (0, 0, 0, 0))
    for x in (16, 24):
        ps.thick_line(p, x, 12, x + 2, 2, 2, (230, 230, 240, 255))  # steam
    return p


def candy_cane(base):
    p = base.canvas(40, 64)
    for n in range(10):
        colour = HOLIDAY_RED if n % 2 == 0 else WHITE
        ps.thick_line(p, 22, 62 - n * 5, 22, 57 - n * 5, 8, colour)
    for a in range(0, 180, 20):
        x = 14 + 8 * math.cos(math.radians(a))
        y = 14 - 8 * math.sin(math.radians(a))
        base.disc(p, x, y, 4, HOLIDAY_RED if a // 20 % 2 == 0 else WHITE)
    return p


def towel(base):
    p = base.canvas(56, 56)
    base.rect(p, 6, 8, 50, 50, (250, 250, 255, 255))
    for y in range(8, 50, 8):
        base.rect(p, 6, y, 50, y + 2, (150, 200, 235, 255))
    base.rect(p, 6, 8, 50, 12, (230, 80, 90, 255))
    return p


def speaker_box(base):
    p = base.canvas(64, 80)
    ps.rounded(base, p, 4, 4, 60, 76, 6, (60, 50, 70, 255))
    base.disc(p, 32, 50, 18, (30, 25, 35, 255))
    base.disc(p, 32, 50, 8, (120, 110, 130, 255))
    base.disc(p, 32, 20, 8, (30, 25, 35, 255))
    return p


def outfit_item(base, colour, trim):
    def draw():
        p = base.canvas(64, 64)
        ps.polygon(p, [(14, 10), (50, 10), (60, 24), (52, 28), (50, 58), (14, 58), (12, 28), (4, 24)], colour)
        base.rect(p, 14, 50, 50, 58, trim)
        base.disc(p, 32, 12, 6, (0, 0, 0, 0))
        return p
    return draw


def hat(base):
    p = base.canvas(64, 64)
    ps.polygon(p, [(10, 48), (54, 48), (44, 10)], HOLIDAY_RED)
    base.rect(p, 6, 46, 58, 56, WHITE)
    base.disc(p, 44, 10, 6, WHITE)
    return p


def scarf(base):
    """The accessory: a striped winter scarf."""
    p = base.canvas(64, 64)
    for n in range(8):
        colour = HOLIDAY_GREEN if n % 2 == 0 else SNOW
        base.rect(p, 6 + n * 6, 14, 12 + n * 6, 26, colour)
    for n in range(5):
        colour = HOLIDAY_GREEN if n % 2 == 0 else SNOW
        base.rect(p, 38, 26 + n * 6, 50, 32 + n * 6, colour)
    return p


def beard(base):
    """A white holiday beard with a moustache."""
    p = base.canvas(64, 64)
    ps.ellipse(p, 32, 36, 26, 24, SNOW)
    base.rect(p, 6, 8, 58, 24, (0, 0, 0, 0))
    ps.ellipse(p, 22, 24, 12, 5, (235, 235, 240, 255))
    ps.ellipse(p, 42, 24, 12, 5, (235, 235, 240, 255))
    return p


def worn_hat(base):
    """The hat as it sits on Tovik's head, tipped to the side."""
    p = base.canvas(80, 64)
    ps.polygon(p, [(8, 50), (66, 50), (70, 8)], HOLIDAY_RED)
    base.rect(p, 4, 46, 72, 58, WHITE)
    base.disc(p, 70, 8, 7, WHITE)
    return p


def forelock(base):
    """Tovik's tuft of hair over the forehead, hidden under a hat."""
    p = base.canvas(40, 28)
    for x, h in ((10, 20), (20, 26), (30, 18)):
        ps.polygon(p, [(x - 7, 27), (x + 7, 27), (x + 2, 27 - h)], (60, 140, 150, 255))
    return p


def available_badge(base):
    """The tick of an owned item."""
    p = base.canvas(32, 32)
    base.disc(p, 16, 16, 15, (40, 160, 80, 255))
    ps.thick_line(p, 8, 16, 14, 23, 4, WHITE)
    ps.thick_line(p, 14, 23, 25, 9, 4, WHITE)
    return p


def buy_badge(base):
    """An item to buy, none of it yet: an orange disc with a plus."""
    p = base.canvas(32, 32)
    base.disc(p, 16, 16, 15, (240, 140, 40, 255))
    base.rect(p, 8, 14, 24, 18, WHITE)
    base.rect(p, 14, 8, 18, 24, WHITE)
    return p


def slider_arrow(base, right):
    """The kitchen row's arrow: a white triangle on a round red button."""
    p = base.canvas(64, 64)
    base.disc(p, 32, 32, 30, (150, 40, 50, 255))
    base.disc(p, 32, 32, 26, HOLIDAY_RED)
    tip, back = (46, 20) if right else (18, 44)
    ps.polygon(p, [(tip, 32), (back, 16), (back, 48)], WHITE)
    return p


def market_sign(base):
    """The go-to-market sign in an empty place of the row: a cart on a post."""
    p = base.canvas(64, 80)
    base.rect(p, 29, 40, 35, 80, (140, 90, 50, 255))
    ps.rounded(base, p, 4, 4, 60, 44, 6, (250, 240, 210, 255))
    ps.rounded(base, p, 4, 4, 60, 8, 3, (230, 120, 40, 255))
    base.rect(p, 16, 16, 46, 30, (230, 120, 40, 255))  # the cart
    base.rect(p, 12, 14, 18, 16, DARK)
    base.disc(p, 22, 35, 3, DARK)
    base.disc(p, 40, 35, 3, DARK)
    return p


def market_bag(base):
    """The market bag: a brown paper bag with greens sticking out."""
    p = base.canvas(64, 72)
    for x in (22, 32, 42):
        ps.thick_line(p, x, 24, x + 4, 4, 4, HOLIDAY_GREEN)
    base.rect(p, 10, 24, 54, 70, (190, 140, 90, 255))
    base.rect(p, 10, 24, 54, 30, (160, 110, 70, 255))
    return p


def moon_garland(base):
    """A bedroom decoration: three moons on a string."""
    p = base.canvas(64, 64)
    ps.thick_line(p, 4, 12, 60, 12, 2, (200, 190, 160, 255))
    for x in (14, 32, 50):
        base.disc(p, x, 30, 10, (250, 230, 120, 255))
        base.disc(p, x + 5, 26, 9, (0, 0, 0, 0))
        ps.thick_line(p, x, 12, x, 20, 1, (200, 190, 160, 255))
    return p


def quilt(base):
    """A bedroom decoration: a patchwork quilt for the bed."""
    p = base.canvas(64, 64)
    for row in range(4):
        for col in range(4):
            colour = (HOLIDAY_RED, SNOW, HOLIDAY_GREEN, (250, 220, 60, 255))[(row + col) % 4]
            base.rect(p, 4 + col * 14, 10 + row * 11, 17 + col * 14, 20 + row * 11, colour)
    return p


def alarm_clock(base):
    """A bedroom decoration: a round alarm clock with two bells."""
    p = base.canvas(64, 64)
    base.disc(p, 18, 14, 8, (250, 200, 60, 255))
    base.disc(p, 46, 14, 8, (250, 200, 60, 255))
    base.disc(p, 32, 36, 22, (230, 80, 60, 255))
    base.disc(p, 32, 36, 17, SNOW)
    ps.thick_line(p, 32, 36, 32, 24, 3, DARK)
    ps.thick_line(p, 32, 36, 41, 36, 3, DARK)
    return p


def lamp(base):
    """A bedroom decoration: a bedside lamp."""
    p = base.canvas(64, 64)
    ps.polygon(p, [(18, 30), (46, 30), (40, 8), (24, 8)], (250, 200, 120, 255))
    base.rect(p, 30, 30, 34, 54, (120, 90, 60, 255))
    ps.ellipse(p, 32, 56, 14, 4, (120, 90, 60, 255))
    return p


def wall_stars(base):
    """A bedroom decoration: the wall's starry paper, shown as a swatch."""
    p = base.canvas(64, 64)
    ps.rounded(base, p, 4, 4, 60, 60, 6, (70, 80, 150, 255))
    for x, y in ((16, 18), (40, 14), (28, 34), (48, 44), (14, 48)):
        ps.star(p, x, y, 6, 2, (250, 230, 120, 255))
    return p


def utensils(base):
    """A kitchen decoration: a ladle and a whisk on a rail."""
    p = base.canvas(64, 64)
    base.rect(p, 4, 6, 60, 10, (150, 150, 160, 255))
    ps.thick_line(p, 20, 10, 20, 44, 3, (180, 180, 190, 255))
    base.disc(p, 20, 48, 7, (180, 180, 190, 255))
    ps.thick_line(p, 44, 10, 44, 34, 3, (180, 180, 190, 255))
    ps.ellipse(p, 44, 46, 6, 12, (200, 200, 210, 255))
    ps.ellipse(p, 44, 46, 3, 9, (0, 0, 0, 0))
    return p


def tablecloth(base):
    """A kitchen decoration: a checked tablecloth."""
    p = base.canvas(64, 64)
    for row in range(5):
        for col in range(6):
            colour = HOLIDAY_RED if (row + col) % 2 == 0 else SNOW
            base.rect(p, 2 + col * 10, 12 + row * 8, 12 + col * 10, 20 + row * 8, colour)
    return p


def cookie_jar(base):
    """A kitchen decoration: a cookie jar for the counter."""
    p = base.canvas(64, 64)
    ps.rounded(base, p, 14, 16, 50, 60, 8, (200, 230, 240, 255))
    base.rect(p, 18, 8, 46, 16, (200, 120, 70, 255))
    for x, y in ((24, 36), (38, 44), (30, 52)):
        base.disc(p, x, y, 5, (210, 160, 90, 255))
    return p


def potted_plant(base):
    """A kitchen decoration: the poinsettia in its pot (the plant target's plant)."""
    p = base.canvas(64, 64)
    ps.polygon(p, [(18, 40), (46, 40), (42, 62), (22, 62)], (190, 100, 60, 255))
    for a in range(0, 360, 60):
        x = 32 + 14 * math.cos(math.radians(a))
        y = 24 + 12 * math.sin(math.radians(a))
        ps.ellipse(p, x, y, 8, 5, HOLIDAY_RED)
    base.disc(p, 32, 24, 4, (250, 220, 60, 255))
    return p


def tiles(base):
    """A kitchen decoration: the wall's blue tiles, shown as a swatch."""
    p = base.canvas(64, 64)
    for row in range(4):
        for col in range(4):
            colour = (90, 150, 210, 255) if (row + col) % 2 == 0 else SNOW
            base.rect(p, 4 + col * 14, 4 + row * 14, 17 + col * 14, 17 + row * 14, colour)
    return p


def swatch(base, face, spot):
    """A room's wallpaper, shown as a framed swatch: spots on a colour."""
    def draw():
        p = base.canvas(64, 64)
        ps.rounded(base, p, 4, 4, 60, 60, 6, face)
        for x, y in ((16, 16), (40, 16), (28, 32), (16, 48), (44, 46)):
            base.disc(p, x, y, 4, spot)
        return p
    return draw


def bath_toys(base):
    """A bathroom decoration: a tub of bubbles."""
    p = base.canvas(64, 64)
    ps.ellipse(p, 32, 44, 28, 14, (240, 240, 250, 255))
    base.rect(p, 4, 28, 60, 44, (0, 0, 0, 0))
    for x, y in ((18, 30), (30, 24), (44, 30), (36, 16)):
        base.disc(p, x, y, 7, (200, 230, 250, 255))
    return p


def duck(base):
    """A bathroom decoration: a yellow rubber duck."""
    p = base.canvas(64, 64)
    ps.ellipse(p, 34, 44, 22, 14, (250, 210, 40, 255))
    base.disc(p, 22, 24, 12, (250, 210, 40, 255))
    ps.polygon(p, [(10, 24), (2, 28), (10, 30)], (240, 130, 40, 255))
    base.disc(p, 20, 20, 2, DARK)
    return p


def logs(base):
    """A living-room decoration: a basket of logs for the fire."""
    p = base.canvas(64, 64)
    for y, x in ((30, 14), (30, 34), (20, 24)):
        ps.ellipse(p, x + 8, y, 12, 6, (140, 90, 50, 255))
        base.disc(p, x - 2, y, 5, (210, 170, 110, 255))
    base.rect(p, 6, 36, 58, 58, (170, 120, 60, 255))
    return p


def feathers(base):
    """A living-room decoration: a garland of white feathers."""
    p = base.canvas(64, 64)
    ps.thick_line(p, 4, 14, 60, 14, 2, HOLIDAY_GREEN)
    for x in (12, 26, 40, 54):
        ps.ellipse(p, x, 30, 5, 14, SNOW)
        ps.thick_line(p, x, 16, x, 42, 1, (200, 200, 210, 255))
    return p


def plant_target(base):
    """The sparkle over the standing plant: a drop to water it."""
    p = base.canvas(32, 40)
    ps.polygon(p, [(16, 2), (27, 24), (5, 24)], (80, 170, 230, 255))
    base.disc(p, 16, 26, 11, (80, 170, 230, 255))
    base.disc(p, 12, 24, 3, SNOW)
    return p


def decorations_button(base):
    """The footer's room-decorations button: a paint roller on a round button."""
    def mark(p):
        base.rect(p, 24, 26, 72, 44, WHITE)
        base.rect(p, 70, 32, 76, 56, WHITE)
        base.rect(p, 44, 52, 76, 58, WHITE)
        base.rect(p, 44, 52, 50, 76, WHITE)
    return base.round_button((200, 70, 150, 255), (120, 30, 90, 255), mark)


def item_card(base):
    """The card under each item of an inventory grid."""
    p = base.canvas(100, 100)
    ps.rounded(base, p, 0, 0, 100, 100, 14, (120, 70, 110, 255))
    ps.rounded(base, p, 4, 4, 96, 96, 11, (255, 248, 235, 255))
    return p


def room_button(base, room):
    wall, floor, mark = ROOM_COLOURS[room]

    def draw():
        p = ps.room_disc(base, wall, floor)
        if room == "kitchen":
            ps.ellipse(p, 48, 52, 20, 10, (230, 230, 240, 255))
            base.rect(p, 30, 40, 66, 52, (0, 0, 0, 0))
            ps.ellipse(p, 48, 46, 18, 5, (240, 200, 120, 255))
        elif room == "bathroom":
            base.disc(p, 48, 54, 14, mark)
            ps.polygon(p, [(48, 20), (61, 48), (35, 48)], mark)
        elif room == "bedroom":
            base.disc(p, 48, 44, 20, (250, 240, 180, 255))
            base.disc(p, 58, 38, 18, wall)
        elif room == "dressup":
            outfit_p = outfit_item(base, (200, 70, 150, 255), WHITE)()
            for y, row in enumerate(outfit_p):
                for x, c in enumerate(row):
                    if c[3]:
                        p[16 + y][16 + x] = c
        elif room == "livingroom":
            ps.polygon(p, [(48, 16), (68, 70), (28, 70)], HOLIDAY_GREEN)
            ps.star(p, 48, 18, 7, 3, (250, 220, 60, 255))
        elif room == "playground":
            base.disc(p, 48, 60, 14, SNOW)
            base.disc(p, 48, 38, 10, SNOW)
            base.rect(p, 48, 37, 56, 39, (240, 140, 40, 255))
        return p
    return draw


def main_house(base):
    def mark(p):
        ps.polygon(p, [(48, 20), (74, 44), (22, 44)], WHITE)
        base.rect(p, 30, 44, 66, 72, WHITE)
        base.rect(p, 42, 54, 54, 72, (60, 140, 90, 255))
    return base.round_button((60, 150, 90, 255), (20, 80, 40, 255), mark)


def level_up_panel(base):
    p = base.canvas(320, 320)
    ps.rounded(base, p, 0, 0, 320, 320, 24, (60, 40, 100, 255))
    ps.rounded(base, p, 8, 8, 312, 312, 18, (250, 240, 220, 255))
    garland(base, p, 20)
    return p


def wants_icon(base, room):
    """The room's button at 40 x 40, the size of the need icons in a bubble."""
    def draw():
        big = room_button(base, room)()
        return [[big[y * 96 // 40][x * 96 // 40] for x in range(40)] for y in range(40)]
    return draw


def cover_background(base):
    """Drawn at 96 x 128 and written at 384 x 512, the size of the first
    edition's cover (shown at scale 2)."""
    p = base.canvas(96, 128, (40, 60, 120, 255))
    for y in range(96):
        for x in range(96):
            p[y][x] = (40 + y // 4, 60 + y // 4, 120 + y // 3, 255)
    for n in range(30):
        base.rect(p, (n * 41) % 96, (n * 29) % 90, (n * 41) % 96 + 1, (n * 29) % 90 + 1, SNOW)
    ps.ellipse(p, 48, 118, 70, 26, SNOW)
    ps.polygon(p, [(78, 40), (92, 100), (64, 100)], HOLIDAY_GREEN)
    ps.star(p, 78, 40, 5, 2, (250, 220, 60, 255))
    return [[p[y // 4][x // 4] for x in range(384)] for y in range(512)]


def splash(base):
    p = base.canvas(384, 512, (40, 60, 120, 255))
    for n in range(60):
        base.disc(p, (n * 97) % 384, (n * 61) % 400, 2, SNOW)
    ps.ellipse(p, 192, 500, 260, 90, SNOW)
    big = tovik(base, 2)()
    for y, row in enumerate(big):
        for x, c in enumerate(row):
            if c[3]:
                for dy in (0, 1):
                    for dx in (0, 1):
                        p[150 + 2 * y + dy][64 + 2 * x + dx] = c
    return p


def empty(base):
    return base.canvas(4, 4)


def pictures(base):
    """Every picture of the edition's own: file name inside content/edition2/ to drawing."""
    out = {
        "Default.png": lambda: splash(base),
        "ccb/CCBs/UI/cover/background.png": lambda: cover_background(base),
        "ccb/ccbResources/ui/dialogs/profile/empty.png": lambda: empty(base),
        TOVIKS + "outfit.png": lambda: outfit(base),
        "ccb/CCBs/UI/dialogs/profile/tovik.png": lambda: portrait(base),
        TOVIKS + "mouthRegular.png": lambda: mouth(base, False),
        TOVIKS + "mouthEat.png": lambda: mouth(base, True),
        TOVIKS + "dirt.png": lambda: ps.dirt(base),
        TOOLS + "veg1.png": lambda: carrot(base),
        TOOLS + "veg2.png": lambda: broccoli(base),
        TOOLS + "veg3.png": lambda: peas(base),
        TOOLS + "meal1.png": lambda: meal(base),
        TOOLS + "drink1.png": lambda: cup(base),
        TOOLS + "sweet1.png": lambda: candy_cane(base),
        TOOLS + "towel.png": lambda: towel(base),
        TOOLS + "speaker.png": lambda: speaker_box(base),
        TOOLS + "outfit1.png": outfit_item(base, HOLIDAY_RED, WHITE),
        TOOLS + "outfit4.png": outfit_item(base, HOLIDAY_GREEN, (250, 220, 60, 255)),
        TOOLS + "hatHair1.png": lambda: hat(base),
        TOOLS + "outfit13.png": outfit_item(base, (60, 110, 210, 255), SNOW),
        TOOLS + "outfit14.png": outfit_item(base, (240, 190, 40, 255), HOLIDAY_RED),
        TOOLS + "accessory1.png": lambda: scarf(base),
        TOOLS + "beard1.png": lambda: beard(base),
        TOOLS + "availableBadge.png": lambda: available_badge(base),
        TOOLS + "buyBadge.png": lambda: buy_badge(base),
        TOVIKS + "hatHair1.png": lambda: worn_hat(base),
        TOVIKS + "forelock.png": lambda: forelock(base),
        MAIN + "itemCard.png": lambda: item_card(base),
        MAIN + "roomDecorations.png": decorations_button(base),
        TOOLS + "kitchenTools1.png": lambda: utensils(base),
        TOOLS + "kitchenTables1.png": lambda: tablecloth(base),
        TOOLS + "kitchenCounter1.png": lambda: cookie_jar(base),
        TOOLS + "kitchenPlant6.png": lambda: potted_plant(base),
        TOOLS + "kitchenKitchenWall1.png": lambda: tiles(base),
        TOOLS + "plantTarget.png": lambda: plant_target(base),
        TOOLS + "bathroomBaths1.png": lambda: bath_toys(base),
        TOOLS + "bathroomAnimal1.png": lambda: duck(base),
        TOOLS + "bathroomBathWall1.png": swatch(base, (120, 190, 220, 255), SNOW),
        TOOLS + "livingroomBurnts1.png": lambda: logs(base),
        TOOLS + "livingroomFeathers1.png": lambda: feathers(base),
        TOOLS + "livingroomLivingroomWalls1.png": swatch(base, (160, 60, 60, 255), (250, 220, 60, 255)),
        TOOLS + "bedroomMoons1.png": lambda: moon_garland(base),
        TOOLS + "bedroomBeds1.png": lambda: quilt(base),
        TOOLS + "bedroomAlarms1.png": lambda: alarm_clock(base),
        TOOLS + "bedroomLamps1.png": lambda: lamp(base),
        TOOLS + "bedroomBedroomWalls1.png": lambda: wall_stars(base),
        TOOLS + "sliderLeft.png": lambda: slider_arrow(base, False),
        TOOLS + "sliderRight.png": lambda: slider_arrow(base, True),
        TOOLS + "marketSign.png": lambda: market_sign(base),
        TOOLS + "marketBag.png": lambda: market_bag(base),
        MAIN + "mainHouse.png": main_house(base),
        "ccb/CCBs/UI/dialogs/levelUp/panel.png": lambda: level_up_panel(base),
        "ccb/CCBs/babyWants/iconDressup.png": wants_icon(base, "dressup"),
        "ccb/CCBs/babyWants/iconPlayground.png": wants_icon(base, "playground"),
    }
    for room in ROOMS:
        out[ROOMS_DIR + room + "Background.png"] = room_background(base, room)
        out[ROOMS_DIR + room + "Foreground.png"] = room_foreground(base, room)
    for room in ("kitchen", "bathroom", "bedroom", "livingroom", "dressup", "playground"):
        out[MAIN + "room_" + room + ".png"] = room_button(base, room)
    for look in (1, 2, 3):
        out[TOVIKS + "tovik%d.png" % look] = tovik(base, look)
    return out
