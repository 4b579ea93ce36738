"""The painting's pictures and sounds: the colour ring and its frame, swatch,
glow and close button, the fireworks rocket, the colour drop, the particles'
spark and the shake-to-paint help pop-up; the painting screen's bar (buttons,
colour markers for each texture, the arrow), its brushes and texture
overlays, the colouring pages (closed shapes with soft black outlines on
transparency) with their thumbnail sheets, the pickers' icons and sheets, the
image editor's bar and buttons, a photo for the host's picks; silent sounds
under the painting's sound names.

make_art.py merges pictures(base) into its own list, base being make_art
itself (its canvas, disc and rect), writes files(base) (name to bytes) as
they are, and SOUNDS into its sounds.
"""
import math

from art import balloons  # its JPEG writer

RING = "Pintaluma/pallate_selection_screen/"
PAINTER = "Pintaluma/painter/"
POPUP = PAINTER + "shakeToPaintPopup/"
SOUND = "Pintaluma/sounds/painter/"
ICONS = PAINTER + "iconsMenu/"
MARKERS = PAINTER + "colorsMenu/"
TEXTURES = PAINTER + "textures/"
COLORINGS = "Pintaluma/colorings/"
SELECTION_SCREEN = "Pintaluma/drawing_selection_screen/"
SELECTION = SELECTION_SCREEN + "menu_icons/"
BACKGROUNDS = "Pintaluma/backgrounds_modal/menu_icons/"
BRUSHES_SHEET = "Pintaluma/more_brushes_modal/brushes_select"
CAMERA = "platform/camera/"
WINDOW = (768, 1024)

WHITE = (255, 255, 255, 255)
INK = (40, 30, 60, 255)

# The ring's six sectors, counter-clockwise from the right (+x), each a flat
# colour so a touch inside one reads exactly it.
RING_COLOURS = [(230, 40, 40), (250, 200, 30), (60, 180, 70), (40, 190, 220), (50, 80, 210), (200, 60, 190)]
RING_SIZE = 160
RING_INNER, RING_OUTER, RING_FAINT = 40, 72, 78


def colour_ring(base):
    # Opaque sectors between the inner and outer radius; a faint band
    # (alpha 80) outside them; transparent in the middle and beyond.
    p = base.canvas(RING_SIZE, RING_SIZE)
    c = RING_SIZE / 2
    for y in range(RING_SIZE):
        for x in range(RING_SIZE):
            dx, dy = x + 0.5 - c, c - (y + 0.5)
            d = math.hypot(dx, dy)
            sector = int((math.degrees(math.atan2(dy, dx)) % 360) // 60)
            r, g, b = RING_COLOURS[sector]
            if RING_INNER <= d < RING_OUTER:
                p[y][x] = (r, g, b, 255)
            elif RING_OUTER <= d < RING_FAINT:
                p[y][x] = (r, g, b, 80)
    return p


def ring_frame(base):
    p = base.canvas(176, 176)
    base.disc(p, 88, 88, 87, (90, 60, 40, 255))
    base.disc(p, 88, 88, 81, (0, 0, 0, 0))
    return p


def swatch(base):
    p = base.canvas(64, 64)
    base.disc(p, 32, 32, 31, WHITE)
    return p


def circle_effect(base):
    p = base.canvas(96, 96)
    for y in range(96):
        for x in range(96):
            d = math.hypot(x + 0.5 - 48, y + 0.5 - 48)
            if 34 <= d < 46:
                p[y][x] = (255, 255, 255, int(120 * (1 - abs(d - 40) / 6)))
    return p


def close_button(base):
    p = base.canvas(40, 40)
    base.disc(p, 20, 20, 19, (200, 60, 60, 255))
    for i in range(20):
        base.rect(p, 10 + i, 10 + i, 12 + i, 12 + i, WHITE)
        base.rect(p, 28 - i, 10 + i, 30 - i, 12 + i, WHITE)
    return p


def rocket(base):
    # White, so the tint is the rocket's colour.
    p = base.canvas(16, 40)
    base.rect(p, 4, 8, 12, 34, WHITE)
    for y in range(8):
        base.rect(p, 8 - y // 2, y, 8 + (y + 1) // 2, y + 1, WHITE)
    base.rect(p, 0, 28, 4, 38, (220, 220, 220, 255))
    base.rect(p, 12, 28, 16, 38, (220, 220, 220, 255))
    return p


def drop(base):
    p = base.canvas(24, 32)
    base.disc(p, 12, 20, 11, WHITE)
    for y in range(12):
        half = y * 9 // 12
        base.rect(p, 12 - half, y, 12 + half + 1, y + 1, WHITE)
    return p


def spark(base):
    p = base.canvas(32, 32)
    for y in range(32):
        for x in range(32):
            d = math.hypot(x + 0.5 - 16, y + 0.5 - 16) / 16
            if d < 1:
                p[y][x] = (255, 255, 255, int(255 * (1 - d) ** 2))
    return p


def banner(base):
    # "Shake to paint": a sign with three wavy lines for the words.
    p = base.canvas(240, 64)
    base.rect(p, 0, 0, 240, 64, (250, 120, 40, 255))
    base.rect(p, 4, 4, 236, 60, (255, 230, 150, 255))
    for i, x0 in enumerate((20, 90, 160)):
        for x in range(x0, x0 + 60):
            y = 32 + int(6 * math.sin((x - x0) / 6.0 + i))
            base.rect(p, x, y - 3, x + 1, y + 3, INK)
    return p


def hand(base, mirrored):
    p = base.canvas(64, 80)
    skin = (250, 205, 165, 255)
    base.disc(p, 32, 50, 24, skin)
    for i, x in enumerate((14, 26, 38, 50)):
        base.rect(p, x - 4, 8 + abs(i - 1) * 4, x + 4, 44, skin)
    base.rect(p, 26, 70, 38, 80, skin)
    return [list(reversed(row)) for row in p] if mirrored else p


def fingers(base, mirrored):
    # The motion lines beside a shaking hand.
    p = base.canvas(32, 64)
    for i, y in enumerate((12, 32, 52)):
        base.rect(p, 4 + (i % 2) * 6, y - 2, 28, y + 2, INK)
    return [list(reversed(row)) for row in p] if mirrored else p


# The painting screen ---------------------------------------------------------

def soft_disc(base, size, radius):
    # A white brush stamp whose edge fades over two pixels.
    p = base.canvas(size, size)
    c = size / 2
    for y in range(size):
        for x in range(size):
            d = math.hypot(x + 0.5 - c, y + 0.5 - c)
            if d < radius:
                p[y][x] = (255, 255, 255, 255 if d < radius - 2 else int(255 * (radius - d) / 2))
    return p


def button(base, face, mark, selected=False):
    # A round bar button; the selected one has a yellow ring.
    p = base.canvas(80, 80)
    base.disc(p, 40, 40, 39, (250, 210, 40, 255) if selected else (70, 50, 90, 255))
    base.disc(p, 40, 40, 34, face)
    mark(p)
    return p


def bucket_mark(p):
    for y in range(30, 58):
        half = 12 + (y - 30) // 4
        for x in range(40 - half, 40 + half):
            p[y][x] = WHITE
    for x in range(26, 54):
        p[26][x] = p[27][x] = WHITE


def brush_mark(radius):
    def mark(p):
        for y in range(80):
            for x in range(80):
                if math.hypot(x + 0.5 - 40, y + 0.5 - 40) < radius:
                    p[y][x] = WHITE
    return mark


def bars_mark(p):
    for i in range(3):
        for y in range(24 + i * 12, 30 + i * 12):
            for x in range(22, 58):
                p[y][x] = WHITE


def frame_mark(p):
    for y in range(22, 58):
        for x in range(20, 60):
            if y < 26 or y > 53 or x < 24 or x > 55:
                p[y][x] = WHITE
    for y in range(40, 54):
        for x in range(28, 28 + (y - 40) * 2):
            p[y][x] = WHITE


def camera_mark(p):
    for y in range(30, 56):
        for x in range(20, 60):
            p[y][x] = WHITE
    for y in range(80):
        for x in range(80):
            if math.hypot(x + 0.5 - 40, y + 0.5 - 43) < 8:
                p[y][x] = INK


def cross(p, x0, y0, size, colour):
    for i in range(size):
        for t in range(3):
            if 0 <= y0 + i < len(p):
                p[y0 + i][min(len(p[0]) - 1, x0 + i + t)] = colour
                p[y0 + i][min(len(p[0]) - 1, x0 + size - i + t)] = colour


def trash_mark(p):
    for y in range(28, 58):
        for x in range(26, 54):
            if x < 30 or x > 49 or y > 53 or (x - 26) % 8 < 2:
                p[y][x] = WHITE
    for x in range(22, 58):
        p[24][x] = p[25][x] = WHITE


def dots_mark(p):
    for cx in (26, 40, 54):
        for y in range(36, 44):
            for x in range(cx - 4, cx + 4):
                p[y][x] = WHITE


def arrow_up(base):
    # The bar's arrow, pointing down at rest (the raised bar turns it 180);
    # large, since only its half above the bar's top line takes a touch.
    p = base.canvas(72, 44)
    for y in range(44):
        half = (44 - y) * 36 // 44
        for x in range(36 - half, 36 + half):
            p[y][x] = (70, 50, 90, 255) if y < 38 else WHITE
    return p


def marker_top(base, stripe):
    # A crayon's outline and tip: transparent where the colour below shows.
    p = base.canvas(64, 96)
    for y in range(96):
        for x in range(64):
            inside = 10 <= x < 54 and 20 <= y < 92
            tip = y < 20 and abs(x + 0.5 - 32) < y * 22 / 20
            edge = (inside and (x < 14 or x >= 50 or y >= 88)) or (tip and abs(x + 0.5 - 32) > y * 22 / 20 - 4)
            if edge:
                p[y][x] = INK
            elif inside and stripe(y):
                p[y][x] = (255, 255, 255, 110)
    return p


def marker_bottom(base):
    # The crayon's colour: white, tinted by the screen.
    p = base.canvas(64, 96)
    for y in range(96):
        for x in range(64):
            if (10 <= x < 54 and 20 <= y < 92) or (y < 20 and abs(x + 0.5 - 32) < y * 22 / 20):
                p[y][x] = WHITE
    return p


def special_marker(base, draw, window=False):
    # A card with the colour's sign; with a window (rows 62 to 86) the
    # colour's own sprite below shows through it.
    p = base.canvas(64, 96)
    base.rect(p, 8, 16, 56, 92, INK)
    base.rect(p, 12, 20, 52, 88, (250, 250, 245, 255))
    draw(p)
    if window:
        base.rect(p, 14, 62, 50, 86, (0, 0, 0, 0))
    return p


def window_colour(base):
    # The colour brush's swatch behind the card's window: white, tinted
    # with the player's colour.
    p = base.canvas(64, 96)
    base.rect(p, 12, 60, 52, 88, WHITE)
    return p


def magic_mark(p):
    for i in range(26):
        p[58 - i][20 + i // 2] = INK
        p[58 - i][21 + i // 2] = INK
    for y in range(24, 40):
        for x in range(30, 46):
            if abs(x - 38) + abs(y - 32) < 8:
                p[y][x] = (250, 200, 30, 255)



def rocket_mark(p):
    for y in range(30, 58):
        for x in range(28, 36):
            p[y][x] = (230, 40, 40, 255)
    for y in range(22, 30):
        for x in range(32 - (y - 22) // 2, 32 + (y - 22) // 2 + 1):
            p[y][x] = (230, 40, 40, 255)



def eraser_mark(p):
    for y in range(28, 58):
        for x in range(16, 48):
            p[y][x] = (240, 140, 160, 255) if y < 46 else (120, 140, 220, 255)


def wheel_mark(p):
    for y in range(96):
        for x in range(64):
            d = math.hypot(x + 0.5 - 32, y + 0.5 - 38)
            if 12 <= d < 22:
                sector = int((math.degrees(math.atan2(y - 38, x - 32)) % 360) // 60)
                p[y][x] = RING_COLOURS[sector] + (255,)


def texture_overlay(base, grain):
    # A window-sized, mostly transparent grain over the painting: white
    # where the background colour tints it.
    width, height = WINDOW
    p = base.canvas(width, height)
    for y in range(height):
        row = p[y]
        for x in range(width):
            a = grain(x, y)
            if a:
                row[x] = (255, 255, 255, a)
    return p


def crayon_grain(x, y):
    return 40 if (x * 7 + y * 3) % 23 < 3 else 0


def chalk_grain(x, y):
    return 60 if (x * 13 + y * 29) % 41 < 4 else 0


# The colouring pages: closed shapes drawn as soft black outlines on a
# transparent page of PAGE points (shown at 1.5 times).
PAGE = (480, 560)
OUTLINE = 6


def outlined(base, circles=(), polygons=(), segments=()):
    """A page whose ink is the outlines of circles (cx, cy, r), closed
    polygons and open segments; full ink within OUTLINE/2 of a line and a
    soft edge fading over two pixels beyond it."""
    width, height = PAGE
    lines = list(segments)
    for poly in polygons:
        lines += [(poly[i], poly[(i + 1) % len(poly)]) for i in range(len(poly))]
    p = base.canvas(width, height)
    half = OUTLINE / 2
    reach = half + 2
    boxes = [(cx - r - reach, cy - r - reach, cx + r + reach, cy + r + reach) for cx, cy, r in circles]
    boxes += [(min(a[0], b[0]) - reach, min(a[1], b[1]) - reach, max(a[0], b[0]) + reach, max(a[1], b[1]) + reach)
              for a, b in lines]
    for y in range(height):
        for x in range(width):
            px, py = x + 0.5, y + 0.5
            d = reach
            for i, (cx, cy, r) in enumerate(circles):
                b = boxes[i]
                if b[0] <= px <= b[2] and b[1] <= py <= b[3]:
                    d = min(d, abs(math.hypot(px - cx, py - cy) - r))
            for j, (a, b) in enumerate(lines):
                box = boxes[len(circles) + j]
                if not (box[0] <= px <= box[2] and box[1] <= py <= box[3]):
                    continue
                ax, ay = a
                bx, by = b
                vx, vy = bx - ax, by - ay
                t = max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy)))
                d = min(d, math.hypot(px - ax - t * vx, py - ay - t * vy))
            if d < half:
                p[y][x] = (0, 0, 0, 255)
            elif d < reach:
                p[y][x] = (0, 0, 0, int(255 * (reach - d) / 2))
    return p


# Page shapes in page pixels, y down (row 0 at the top).
PAGES = {
    "animals0": {  # a cat's face: head, two ears, two eyes, a nose
        "circles": [(240, 320, 160), (180, 290, 30), (300, 290, 30), (240, 370, 18)],
        "polygons": [[(110, 230), (130, 80), (210, 170)], [(370, 230), (350, 80), (270, 170)]],
    },
    "animals1": {  # a fish: body, tail, eye, fin
        "circles": [(210, 280, 140), (150, 240, 22)],
        "polygons": [[(345, 280), (460, 170), (460, 390)], [(200, 420), (240, 520), (280, 420)]],
    },
    "animals2": {  # a bird: body, head, eye, beak, wing
        "circles": [(260, 360, 130), (160, 190, 70), (140, 180, 14)],
        "polygons": [[(92, 195), (30, 210), (92, 225)], [(230, 330), (380, 300), (300, 420)]],
    },
    "shapes0": {  # a circle, a square and a triangle
        "circles": [(130, 140, 100)],
        "polygons": [[(270, 50), (450, 50), (450, 230), (270, 230)], [(240, 300), (420, 530), (60, 530)]],
    },
    "shapes1": {  # the corridor: two rooms joined by a corridor 12 points wide
        "polygons": [[(20, 20), (460, 20), (460, 540), (20, 540)]],
        "segments": [((20, 280), (234, 280)), ((246, 280), (460, 280)), ((234, 280), (234, 160)),
                     ((246, 280), (246, 160))],
    },
}


def page(base, name):
    shape = PAGES[name]
    return outlined(base, shape.get("circles", ()), shape.get("polygons", ()), shape.get("segments", ()))


THUMB = (120, 140)
ICON = (200, 200)


def colour_blocks(size):
    # The background colours side by side.
    colours = list(BG_COLOURS.values())
    return [[colours[x * len(colours) // size[0]] + (255,) for x in range(size[0])] for _ in range(size[1])]


def thumbnail(pixels, size=THUMB):
    # The page on white, shrunk by sampling (each thumbnail pixel the mean
    # of its block's ink).
    width, height = len(pixels[0]), len(pixels)
    tw, th = size
    out = [[(255, 255, 255, 255)] * tw for _ in range(th)]
    for ty in range(th):
        for tx in range(tw):
            total = 0
            count = 0
            for y in range(ty * height // th, (ty + 1) * height // th, 2):
                for x in range(tx * width // tw, (tx + 1) * width // tw, 2):
                    total += pixels[y][x][3]
                    count += 1
            v = 255 - total // max(1, count)
            out[ty][tx] = (v, v, v, 255)
    return out


def flat(size, colour):
    return [[colour] * size[0] for _ in range(size[1])]


def bordered(pixels, colour=INK):
    h, w = len(pixels), len(pixels[0])
    for y in range(h):
        for x in range(w):
            if x < 3 or y < 3 or x >= w - 3 or y >= h - 3:
                pixels[y][x] = colour
    return pixels


def sheet(base, name, frames):
    """A sheet: the frames (name to pixels) side by side in one PNG and the
    property list naming each one's rectangle. Answers {file: bytes}."""
    width = sum(len(f[0]) for f in frames.values())
    height = max(len(f) for f in frames.values())
    p = base.canvas(width, height)
    entries = []
    x0 = 0
    for frame, pixels in frames.items():
        w, h = len(pixels[0]), len(pixels)
        for y in range(h):
            p[y][x0:x0 + w] = pixels[y]
        entries.append("<key>%s</key><dict><key>frame</key><string>{{%d,0},{%d,%d}}</string>"
                       "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                       "<key>sourceSize</key><string>{%d,%d}</string></dict>" % (frame, x0, w, h, w, h))
        x0 += w
    leaf = name.split("/")[-1]
    plist = ('<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n<dict><key>frames</key><dict>\n'
             + "\n".join(entries) + '\n</dict><key>metadata</key><dict><key>textureFileName</key><string>'
             + leaf + '.png</string></dict></dict>\n</plist>\n')
    return {name + ".png": base.png_bytes(width, height, p), name + ".plist": plist.encode()}


# Background colours of the sample configuration, in its order ("bgColors").
BG_COLOURS = {"white": (255, 255, 255), "sky": (190, 225, 250), "yellow": (250, 210, 40), "green": (60, 180, 70)}
TEXTURE_NAMES = ["plain", "crayon", "chalk"]


def brush_icon(name):
    def draw(p):
        grain = {"plain": lambda x, y: False, "crayon": lambda x, y: (x * 7 + y * 3) % 9 < 2,
                 "chalk": lambda x, y: (x * 13 + y * 29) % 11 < 3}[name]
        for y in range(30, 70):
            for x in range(200, 560):
                p[y][x] = (250, 250, 250, 255) if grain(x, y) else (60, 120, 200, 255)
    return draw


def selection_block(bx, by, rows):
    # A warm gradient from the top down.
    k = by / (rows - 1)
    return tuple(round(a + (b - a) * k) for a, b in zip((255, 236, 200), (250, 200, 150)))


def camera_menu_block(bx, by, rows):
    # The same, with a band across the top for the picture buttons.
    return (120, 80, 160) if by < rows * 0.26 else selection_block(bx, by, rows)


def files(base):
    """Files written as they are (the thumbnail and texture sheets, the
    JPEGs of flat 8 x 8 blocks): name inside content/ to bytes."""
    columns, rows = WINDOW[0] // 8, WINDOW[1] // 8
    found = {
        PAINTER + "white_bg.jpg": balloons.jpeg_of_blocks(columns, rows, lambda bx, by: (255, 255, 255)),
        SELECTION_SCREEN + "selection_page_bg.jpg": balloons.jpeg_of_blocks(
            columns, rows, lambda bx, by: selection_block(bx, by, rows)),
        SELECTION_SCREEN + "selection_page_bg_camera_menu.jpg": balloons.jpeg_of_blocks(
            columns, rows, lambda bx, by: camera_menu_block(bx, by, rows)),
    }
    for category, count in (("animals", 3), ("shapes", 2)):
        frames = {"%s_reduced%d.png" % (category, i): bordered(thumbnail(page(base, "%s%d" % (category, i))))
                  for i in range(count)}
        found.update(sheet(base, COLORINGS + category + "/" + category + "_reduced", frames))
    frames = {name + "_reduced.png": bordered(flat(THUMB, rgb + (255,))) for name, rgb in BG_COLOURS.items()}
    found.update(sheet(base, COLORINGS + "bg_colors/bg_colors_reduced", frames))
    item = (768, 95)
    brushes = {}
    for name in TEXTURE_NAMES:
        p = base.canvas(*item)
        brush_icon(name)(p)
        brushes[name + "_brush.png"] = p
    selected = base.canvas(48, 48)
    base.disc(selected, 24, 24, 22, (60, 180, 70, 255))
    empty = base.canvas(48, 48)
    base.disc(empty, 24, 24, 22, INK)
    base.disc(empty, 24, 24, 18, (0, 0, 0, 0))
    border = base.canvas(*item)
    base.rect(border, 0, 0, item[0], item[1], (250, 210, 40, 255))
    base.rect(border, 6, 6, item[0] - 6, item[1] - 6, (0, 0, 0, 0))
    brushes.update({"brush_selected.png": selected, "empty_selection.png": empty,
                    "brush_selected_border.png": border})
    found.update(sheet(base, BRUSHES_SHEET, brushes))
    return found


def photo(base):
    # The host's picked picture: a landscape of sun, sky and hills (no alpha
    # matters: every pixel opaque).
    width, height = 640, 480
    p = base.canvas(width, height, (150, 200, 245, 255))
    base.disc(p, 480, 110, 60, (250, 210, 60, 255))
    for y in range(300, height):
        for x in range(width):
            if y > 330 + 30 * math.sin(x / 60.0):
                p[y][x] = (90, 170, 80, 255)
    base.rect(p, 100, 250, 180, 340, (150, 90, 50, 255))
    return p


def editor_button(base, face, mark):
    p = base.canvas(96, 72)
    base.rect(p, 4, 4, 92, 68, face)
    mark(p)
    return p


def tick(p):
    for i in range(16):
        base_y = 36 + i
        p[base_y][30 + i] = p[base_y][31 + i] = WHITE
    for i in range(24):
        p[51 - i][46 + i] = p[51 - i][47 + i] = WHITE


def back_arrow(p):
    for y in range(24, 48):
        for x in range(24, 72):
            if x > 40 and 32 <= y < 40:
                p[y][x] = WHITE
            elif x <= 40 and abs(y - 36) < (x - 24):
                p[y][x] = WHITE


def pictures(base):
    """Every painting picture: file name inside content/ to drawing."""
    found = {
        RING + "color_ring.png": lambda: colour_ring(base),
        RING + "ring_frame.png": lambda: ring_frame(base),
        RING + "current_color.png": lambda: swatch(base),
        RING + "circle_effect.png": lambda: circle_effect(base),
        RING + "close.png": lambda: close_button(base),
        PAINTER + "fireworks_rocket.png": lambda: rocket(base),
        PAINTER + "drop.png": lambda: drop(base),
        "Pintaluma/fire.png": lambda: spark(base),
        POPUP + "shake_to_paint.png": lambda: banner(base),
        POPUP + "hand_left.png": lambda: hand(base, False),
        POPUP + "hand_right.png": lambda: hand(base, True),
        POPUP + "fingers_left.png": lambda: fingers(base, False),
        POPUP + "fingers_right.png": lambda: fingers(base, True),
    }
    pink = (240, 120, 160, 255)
    faces = {"bucket": (60, 160, 220, 255), "small": pink, "medium": pink, "big": pink}
    marks = {"bucket": bucket_mark, "small": brush_mark(6), "medium": brush_mark(11), "big": brush_mark(17)}
    for name, base_name in (("bucket", "bucket_button"), ("small", "small_brush_button"),
                            ("medium", "medium_brush_button"), ("big", "big_brush_button")):
        for suffix, selected in (("", False), ("_selected", True)):
            found[ICONS + base_name + suffix + ".png"] = (
                lambda f=faces[name], m=marks[name], s=selected: button(base, f, m, s))
    for name, face, mark in (("textures_button", (150, 90, 200, 255), bars_mark),
                             ("gallery_button", (60, 180, 70, 255), frame_mark),
                             ("backgrounds_button", (250, 150, 40, 255), frame_mark),
                             ("save_button", (40, 170, 200, 255), camera_mark),
                             ("trash_button", (200, 60, 60, 255), trash_mark),
                             ("more_button", (120, 120, 120, 255), dots_mark)):
        found[ICONS + name + ".png"] = lambda f=face, m=mark: button(base, f, m)
    found[PAINTER + "menu_arrow.png"] = lambda: arrow_up(base)
    found[PAINTER + "brush_stick.png"] = lambda: rocket(base)
    for size, radius in ((1, 6), (2, 11), (4, 18)):
        found[PAINTER + "brush%d.png" % size] = lambda r=radius: soft_disc(base, 2 * r + 2, r)
    stripes = {"plain": lambda y: False, "crayon": lambda y: y % 12 < 2, "chalk": lambda y: y % 8 < 3}
    for name in TEXTURE_NAMES:
        found[MARKERS + name + "_top.png"] = lambda st=stripes[name]: marker_top(base, st)
        found[MARKERS + name + "_bottom.png"] = lambda: marker_bottom(base)
    found[MARKERS + "crayon_selected_top.png"] = lambda: marker_top(base, lambda y: y % 6 < 3)
    found[MARKERS + "magic_wand_overlay.png"] = lambda: special_marker(base, magic_mark)
    found[MARKERS + "fireworks_overlay.png"] = lambda: special_marker(base, rocket_mark)
    found[MARKERS + "color_brush_color.png"] = lambda: window_colour(base)
    found[MARKERS + "eraser_overlay.png"] = lambda: special_marker(base, eraser_mark)
    found[MARKERS + "color_brush_overlay.png"] = lambda: special_marker(base, wheel_mark, window=True)
    found[TEXTURES + "plain_texture.png"] = lambda: texture_overlay(base, lambda x, y: 0)
    found[TEXTURES + "crayon_texture.png"] = lambda: texture_overlay(base, crayon_grain)
    found[TEXTURES + "chalk_texture.png"] = lambda: texture_overlay(base, chalk_grain)
    found[PAINTER + "close_button.png"] = lambda: close_button(base)
    found[PAINTER + "close_button_selected.png"] = lambda: close_button(base)
    for category, count in (("animals", 3), ("shapes", 2)):
        for i in range(count):
            found[COLORINGS + "%s/%s%d.png" % (category, category, i)] = (
                lambda n="%s%d" % (category, i): page(base, n))
    # The categories' icons: a page of each, an empty page, the colours.
    found[SELECTION + "animals.png"] = lambda: bordered(thumbnail(page(base, "animals0"), ICON))
    found[SELECTION + "shapes.png"] = lambda: bordered(thumbnail(page(base, "shapes0"), ICON))
    found[SELECTION + "clear.png"] = lambda: bordered(flat(ICON, WHITE))
    found[SELECTION + "bg_colors.png"] = lambda: bordered(colour_blocks(ICON))
    found[BACKGROUNDS + "color_button.png"] = lambda: flat((150, 150), WHITE)
    found[BACKGROUNDS + "color_button_overlay.png"] = lambda: bordered(base.canvas(180, 178))
    found[BACKGROUNDS + "camera_button.png"] = lambda: button(base, (40, 170, 200, 255), camera_mark)
    found[BACKGROUNDS + "gallery_button.png"] = lambda: button(base, (60, 180, 70, 255), frame_mark)
    found[CAMERA + "bar.png"] = lambda: flat((WINDOW[0], 96), (40, 30, 60, 255))
    found[CAMERA + "ok_button.png"] = lambda: editor_button(base, (60, 180, 70, 255), tick)
    found[CAMERA + "back.png"] = lambda: editor_button(base, (200, 60, 60, 255), back_arrow)
    found[CAMERA + "back_press.png"] = lambda: editor_button(base, (150, 40, 40, 255), back_arrow)
    found["pictures/photo.png"] = lambda: photo(base)
    return found


COLOUR_NAMES = ["red", "orange", "yellow", "green", "blue", "purple", "magic_wand", "fireworks", "eraser",
                "color_brush"]
SOUNDS = [SOUND + name + ".mp3" for name in (
    "color_bar_up", "color_bar_down", "brush_select", "drop_color", "drop_anim_0", "drop_anim_1", "drop_anim_2",
    "drop_anim_3", "drop_anim_4", "firework_shoot", "firework_boom", "shake_to_paint", "textures_menu",
    "coloring_menu", "camera", "trash", "select_draw", "paint_down", "back_button", "pick_category")] + [
    SOUND + "ColorNames/" + name + ".mp3" for name in COLOUR_NAMES] + [
    "Pintaluma/sounds/sfx/" + name + ".mp3" for name in ("open_app", "eraser_sfx", "sfx0", "sfx1", "sfx2")] + [
    "Pintaluma/sounds/drawing_selection_screen/" + name + ".mp3" for name in ("animals", "shapes", "clear",
                                                                              "bg_colors")] + [
    "Pintaluma/sounds/more_brushes_modal/" + name + "_texture.mp3" for name in TEXTURE_NAMES]
