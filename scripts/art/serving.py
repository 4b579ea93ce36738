"""The serving game's pictures and silent sounds: the two level backgrounds
(a street behind the stand), the hot-dog stand (counter, grill, trash can
and its front), the hot dog raw, done, burnt and exploded, the bun empty and
full with the three dressings drawn on it, the ketchup, mustard and mayo
bottles, the red, green and yellow drinks, the help hand, three customer
types in their four moods with open and closed eyes, the order bubble, the
hearts and the order pictures, the money bar, the coin and the flying money,
the timer dial (and its alarm face), the start pop-up and its button, and
the coin particle.

make_art.py merges pictures(base) into its own list, base being make_art
itself (its canvas, disc and rect), and writes SOUNDS as silence.
"""
from art.eating import go_button, panel, pointing_hand
from art.pet_screen import ellipse, polygon

GAME = "miniGames/serving/"
IMAGES = GAME + "images/"
UI = IMAGES + "UI/"
MAKING = IMAGES + "hotdogMaking/"
CUSTOMERS = IMAGES + "customers/"
ORDERS = IMAGES + "orders/"

WHITE = (255, 255, 255, 255)
DARK = (45, 35, 30, 255)
BUN = (225, 160, 80, 255)
BUN_DARK = (190, 120, 55, 255)
RAW = (235, 140, 140, 255)
DONE = (180, 70, 40, 255)
BURNT = (70, 40, 30, 255)
KETCHUP = (220, 30, 30, 255)
MUSTARD = (250, 205, 30, 255)
MAYO = (250, 248, 230, 255)
RED_SODA = (220, 50, 60, 255)
GREEN_SODA = (70, 190, 80, 255)
YELLOW_SODA = (245, 210, 50, 255)
GOLD = (250, 200, 40, 255)

SOUNDS = [GAME + "sounds/" + name + ".mp3" for name in [
    "new_costumer_arrive", "costumer_leaving", "Losing_heart", "thank_you_1", "thank_you_2", "thank_you_3",
    "general_button1", "clock_1_sec", "fill_up_bar", "success", "failure", "winningLevel", "losingLevel",
    "sizeling_sound", "oven_ready", "poof", "put_bun_in_hot_dog", "squeez_bottle", "trash", "dressing_picking",
    "pick_up_soda"]]


def background(base, sky, ground):
    # An eighth of the window: sky, a row of houses, the pavement.
    def draw():
        p = base.canvas(96, 128, sky)
        for i, x in enumerate(range(0, 96, 24)):
            top = 40 + (i % 2) * 8
            base.rect(p, x + 2, top, x + 22, 90, (200 - i * 15, 150 + i * 10, 130, 255))
            for wy in range(top + 6, 84, 12):
                base.rect(p, x + 6, wy, x + 10, wy + 5, (250, 240, 190, 255))
                base.rect(p, x + 14, wy, x + 18, wy + 5, (250, 240, 190, 255))
        base.rect(p, 0, 90, 96, 128, ground)
        base.rect(p, 0, 90, 96, 92, (120, 120, 120, 255))
        return p
    return draw


def stand(base):
    # Shown at scale 8 below the customers: an awning edge, the counter top
    # and the cart's front.
    p = base.canvas(96, 70)
    base.rect(p, 0, 0, 96, 10, (170, 110, 60, 255))
    base.rect(p, 0, 8, 96, 11, (110, 70, 35, 255))
    base.rect(p, 2, 11, 94, 70, (230, 80, 60, 255))
    for x in range(2, 94, 12):
        base.rect(p, x, 11, x + 6, 70, (245, 235, 220, 255))
    base.rect(p, 0, 66, 96, 70, (80, 50, 30, 255))
    return p


def grill(base):
    p = base.canvas(220, 90, DARK)
    base.rect(p, 4, 4, 216, 86, (90, 90, 95, 255))
    for y in range(14, 80, 12):
        base.rect(p, 10, y, 210, y + 4, (40, 40, 45, 255))
    for x in range(30, 200, 40):  # glowing coals between the bars
        base.disc(p, x, 72, 6, (250, 120, 30, 255))
    return p


def trash_can(base, front):
    def draw():
        p = base.canvas(100, 120)
        colour = (110, 140, 110, 255) if not front else (140, 170, 140, 255)
        base.rect(p, 10, 20, 90, 120, colour)
        for x in range(22, 90, 18):
            base.rect(p, x, 28, x + 5, 112, (80, 100, 80, 255))
        if front:
            base.rect(p, 0, 0, 100, 20, (90, 120, 90, 255))  # the lid flips open
        else:
            base.rect(p, 4, 10, 96, 22, (80, 100, 80, 255))
        return p
    return draw


def hot_dog(base, colour, exploded=False):
    def draw():
        p = base.canvas(120, 40)
        if exploded:
            for cx, cy, r in ((20, 20, 12), (45, 12, 9), (62, 26, 13), (86, 14, 10), (104, 24, 11)):
                base.disc(p, cx, cy, r, BURNT)
                base.disc(p, cx, cy, r // 2, (120, 60, 40, 255))
            return p
        ellipse(p, 60, 20, 56, 16, colour)
        ellipse(p, 60, 14, 46, 5, tuple(min(255, c + 35) for c in colour[:3]) + (255,))
        return p
    return draw


def bun(base, full):
    def draw():
        p = base.canvas(150, 70)
        ellipse(p, 75, 45, 72, 24, BUN_DARK)
        ellipse(p, 75, 40, 68, 22, BUN)
        if full:
            ellipse(p, 75, 34, 62, 13, DONE)
            ellipse(p, 75, 30, 50, 4, (210, 100, 60, 255))
        else:
            ellipse(p, 75, 34, 58, 9, (250, 215, 150, 255))
        return p
    return draw


def dressing(base, colour):
    # A zig-zag squeezed along the hot dog.
    def draw():
        p = base.canvas(110, 24)
        for i, x in enumerate(range(4, 100, 12)):
            y = 4 if i % 2 == 0 else 12
            base.rect(p, x, y, x + 14, y + 7, colour)
        return p
    return draw


def bottle(base, colour):
    def draw():
        p = base.canvas(54, 120)
        base.rect(p, 22, 0, 32, 16, WHITE)  # the nozzle
        base.rect(p, 16, 14, 38, 26, (235, 235, 235, 255))
        ellipse(p, 27, 74, 25, 46, colour)
        base.rect(p, 10, 60, 44, 80, WHITE)  # the label
        base.rect(p, 14, 66, 40, 74, colour)
        return p
    return draw


def drink(base, colour, size=(64, 96)):
    def draw():
        w, h = size
        p = base.canvas(w, h)
        base.rect(p, w // 2 - 2, 0, w // 2 + 3, h // 4, (240, 240, 240, 255))  # the straw
        polygon(p, [(2, h // 5), (w - 2, h // 5), (w - 8, h - 1), (8, h - 1)], colour)
        base.rect(p, 6, h // 5, w - 6, h // 5 + 6, WHITE)
        base.rect(p, 10, h // 2, w - 10, h // 2 + 10, WHITE)  # the cup's band
        return p
    return draw


CUSTOMER_COLOURS = [(120, 180, 230, 255), (240, 170, 110, 255), (180, 140, 220, 255)]
MOOD_TINTS = {"normal": (0, 0, 0), "angry": (40, -40, -40), "veryAngry": (90, -90, -90), "happy": (0, 20, 0)}


def customer(base, index, mood):
    def draw():
        tint = MOOD_TINTS[mood]
        colour = tuple(max(0, min(255, c + t)) for c, t in zip(CUSTOMER_COLOURS[index][:3], tint)) + (255,)
        p = base.canvas(160, 200)
        ellipse(p, 80, 150, 70, 52, colour)  # the body
        ellipse(p, 80, 60, 58, 54, colour)  # the head
        for ex in (34, 126):  # ears (or horns for type 2)
            base.disc(p, ex, 14 if index == 2 else 22, 14, colour)
        if mood == "happy":
            ellipse(p, 80, 88, 22, 12, DARK)
            ellipse(p, 80, 82, 22, 8, colour)
        elif mood == "normal":
            base.rect(p, 64, 86, 96, 91, DARK)
        else:
            ellipse(p, 80, 96, 20, 10, DARK)
            ellipse(p, 80, 102, 20, 8, colour)
            for bx, dy in ((52, 1), (108, -1)):  # frowning brows
                for i in range(18):
                    base.rect(p, bx - 9 + i, 34 + (i * dy) // 3, bx - 8 + i, 38 + (i * dy) // 3, DARK)
        if mood == "veryAngry":
            base.rect(p, 120, 0, 124, 14, (250, 250, 250, 255))  # steam
            base.rect(p, 36, 0, 40, 14, (250, 250, 250, 255))
        return p
    return draw


def eyes(base, opened):
    def draw():
        p = base.canvas(90, 34)
        for cx in (24, 66):
            if opened:
                base.disc(p, cx, 17, 15, WHITE)
                base.disc(p, cx + 2, 19, 7, DARK)
            else:
                base.rect(p, cx - 13, 15, cx + 13, 20, DARK)
        return p
    return draw


def bubble(base):
    p = base.canvas(200, 80)
    ellipse(p, 100, 38, 98, 36, DARK)
    ellipse(p, 100, 38, 94, 32, WHITE)
    polygon(p, [(40, 64), (64, 64), (36, 80)], WHITE)
    return p


def heart(base, colour):
    def draw():
        p = base.canvas(28, 26)
        base.disc(p, 8, 8, 7, colour)
        base.disc(p, 20, 8, 7, colour)
        polygon(p, [(1, 10), (27, 10), (14, 25)], colour)
        return p
    return draw


def order_hot_dog(base, topping):
    def draw():
        p = base.canvas(60, 36)
        ellipse(p, 30, 22, 28, 12, BUN)
        ellipse(p, 30, 17, 25, 7, DONE)
        if topping is not None:
            for x in range(8, 52, 8):
                base.rect(p, x, 13 + (x // 8) % 2 * 3, x + 6, 17 + (x // 8) % 2 * 3, topping)
        return p
    return draw


def money_bar(base, full):
    def draw():
        p = base.canvas(300, 30, DARK if not full else (0, 0, 0, 0))
        if full:
            base.rect(p, 0, 0, 300, 30, (60, 190, 80, 255))
            base.rect(p, 0, 4, 300, 10, (130, 230, 140, 255))
        else:
            base.rect(p, 3, 3, 297, 27, (235, 225, 200, 255))
        return p
    return draw


def coin(base, size):
    def draw():
        p = base.canvas(size, size)
        half = size / 2
        base.disc(p, half, half, half - 1, (190, 140, 20, 255))
        base.disc(p, half, half, half - 4, GOLD)
        base.rect(p, int(half) - 2, int(half * 0.5), int(half) + 2, int(half * 1.5), (190, 140, 20, 255))
        return p
    return draw


def money(base):
    # A banknote with a coin on it.
    p = base.canvas(90, 50, (40, 130, 60, 255))
    base.rect(p, 4, 4, 86, 46, (110, 200, 120, 255))
    base.disc(p, 45, 25, 14, (40, 130, 60, 255))
    base.disc(p, 45, 25, 10, GOLD)
    return p


def timer(base, face):
    def draw():
        p = base.canvas(96, 96)
        base.disc(p, 48, 48, 47, DARK)
        base.disc(p, 48, 48, 42, face)
        base.rect(p, 40, 0, 56, 8, DARK)
        return p
    return draw


def timer_fill(base):
    p = base.canvas(80, 80)
    base.disc(p, 40, 40, 38, (90, 170, 230, 255))
    return p


def pictures(base):
    """Every picture of the serving game: file name inside content/ to drawing."""
    drawings = {
        IMAGES + "background1.png": background(base, (150, 210, 245, 255), (170, 170, 165, 255)),
        IMAGES + "background2.png": background(base, (250, 190, 130, 255), (150, 145, 140, 255)),
        MAKING + "stand.png": lambda: stand(base),
        MAKING + "grill.png": lambda: grill(base),
        MAKING + "trashCan.png": trash_can(base, False),
        MAKING + "trashFront.png": trash_can(base, True),
        MAKING + "hotDogNotReady.png": hot_dog(base, RAW),
        MAKING + "HD_stage1.png": hot_dog(base, DONE),
        MAKING + "HD_stage2.png": hot_dog(base, BURNT),
        MAKING + "HD_stage3.png": hot_dog(base, BURNT, exploded=True),
        MAKING + "emptyBunOpen.png": bun(base, False),
        MAKING + "bunFull.png": bun(base, True),
        MAKING + "ketchupDressing.png": dressing(base, KETCHUP),
        MAKING + "mustardDressing.png": dressing(base, MUSTARD),
        MAKING + "mayoDressing.png": dressing(base, MAYO),
        MAKING + "ketchupBottle.png": bottle(base, KETCHUP),
        MAKING + "mustardBottle.png": bottle(base, MUSTARD),
        MAKING + "mayoBottle.png": bottle(base, MAYO),
        MAKING + "redDrink.png": drink(base, RED_SODA),
        MAKING + "greenDrink.png": drink(base, GREEN_SODA),
        MAKING + "yellowDrink.png": drink(base, YELLOW_SODA),
        MAKING + "helpHand.png": lambda: pointing_hand(base),
        CUSTOMERS + "eyesOpened.png": eyes(base, True),
        CUSTOMERS + "eyesClosed.png": eyes(base, False),
        CUSTOMERS + "bubble.png": lambda: bubble(base),
        CUSTOMERS + "heart.png": heart(base, (230, 40, 70, 255)),
        CUSTOMERS + "served.png": heart(base, GOLD),
        ORDERS + "hotdog.png": order_hot_dog(base, None),
        ORDERS + "hotdogKetchup.png": order_hot_dog(base, KETCHUP),
        ORDERS + "hotdogMustard.png": order_hot_dog(base, MUSTARD),
        ORDERS + "redSoda.png": drink(base, RED_SODA, (32, 48)),
        ORDERS + "greenSoda.png": drink(base, GREEN_SODA, (32, 48)),
        ORDERS + "yellowSoda.png": drink(base, YELLOW_SODA, (32, 48)),
        UI + "bar_empty.png": money_bar(base, False),
        UI + "bar_full.png": money_bar(base, True),
        UI + "coin.png": coin(base, 48),
        UI + "money.png": lambda: money(base),
        UI + "timer.png": timer(base, (245, 235, 215, 255)),
        UI + "timer_alarm.png": timer(base, (250, 90, 70, 255)),
        UI + "timer_fill.png": lambda: timer_fill(base),
        UI + "popup.png": panel(base, GOLD),
        UI + "go.png": lambda: go_button(base),
        GAME + "particles/coin.png": coin(base, 16),
    }
    for index in range(3):
        for mood in MOOD_TINTS:
            drawings[CUSTOMERS + "customer%d_%s.png" % (index + 1, mood)] = customer(base, index, mood)
    return drawings
