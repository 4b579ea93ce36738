"""The pop-the-balloons layer's pictures: four bubbles (flat circles with a
rim and a shine), the spark of their pop particles, and the window-sized
sky behind them, a baseline JPEG.

make_art.py merges pictures(base) into its list of PNG pictures and writes
files() (name to bytes) as they are, base being make_art itself.
"""
import struct

BUBBLES = "images/bubbles/"
BACKGROUND = "images/Backgrounds/balloonsbackground.jpg"

# Face and rim of bubble_0 to bubble_3; the face is what a probe at a
# bubble's centre reads.
BUBBLE_COLOURS = [
    ((70, 140, 230, 255), (30, 70, 150, 255)),
    ((230, 70, 80, 255), (140, 30, 40, 255)),
    ((245, 200, 60, 255), (160, 120, 20, 255)),
    ((90, 190, 110, 255), (30, 110, 50, 255)),
]


def bubble(base, face, rim):
    p = base.canvas(128, 128)
    base.disc(p, 64, 64, 62, rim)
    base.disc(p, 64, 64, 56, face)
    base.disc(p, 44, 42, 12, (255, 255, 255, 200))  # shine, clear of the centre
    return p


def spark(base):
    p = base.canvas(16, 16)
    base.disc(p, 8, 8, 7, (255, 255, 255, 160))
    base.disc(p, 8, 8, 4, (255, 255, 255, 255))
    return p


def pictures(base):
    """Every PNG of the layer: file name inside content/ to drawing."""
    found = {BUBBLES + "spark.png": lambda: spark(base)}
    for index, (face, rim) in enumerate(BUBBLE_COLOURS):
        found[BUBBLES + "bubble_%d.png" % index] = (lambda f=face, r=rim: bubble(base, f, r))
    return found


# The sky, one colour per 8 x 8 block: light blue towards the horizon, a
# few clouds, a green hill along the bottom.
SKY_TOP = (100, 160, 230)
SKY_LOW = (190, 225, 250)
HILL = (110, 180, 90)
CLOUDS = [(20, 24, 7), (70, 40, 9), (40, 80, 6)]  # centre and radius, in blocks


def sky_block(bx, by, columns, rows):
    if by >= rows - 10 - (bx % 16 < 8):
        return HILL
    for cx, cy, radius in CLOUDS:
        if (bx - cx) ** 2 + ((by - cy) * 1.6) ** 2 <= radius * radius:
            return (245, 248, 252)
    k = by / (rows - 1)
    return tuple(round(a + (b - a) * k) for a, b in zip(SKY_TOP, SKY_LOW))


def jpeg_of_blocks(columns, rows, colour):
    """A baseline JPEG of columns x rows flat 8 x 8 blocks, colour(bx, by)
    giving each block's (r, g, b): only the DC terms are coded (quantiser 1,
    every AC term zero), which a flat block is exactly."""

    def segment(marker, body):
        return struct.pack(">BBH", 0xFF, marker, len(body) + 2) + body

    def ycc(r, g, b):
        y = 0.299 * r + 0.587 * g + 0.114 * b
        cb = -0.168736 * r - 0.331264 * g + 0.5 * b + 128
        cr = 0.5 * r - 0.418688 * g - 0.081312 * b + 128
        return [round(8 * (v - 128)) for v in (y, cb, cr)]

    # The usual DC table (categories 0 to 11); an AC table of one code, the
    # end of block, "0".
    dc_bits = [0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0]
    dc_values = list(range(12))
    codes = {}
    code = 0
    k = 0
    for length, count in enumerate(dc_bits, start=1):
        for _ in range(count):
            codes[dc_values[k]] = (code, length)
            code += 1
            k += 1
        code <<= 1

    out = bytearray()
    bits = [0, 0]  # accumulator, count

    def put(value, length):
        bits[0] = (bits[0] << length) | (value & ((1 << length) - 1))
        bits[1] += length
        while bits[1] >= 8:
            bits[1] -= 8
            byte = (bits[0] >> bits[1]) & 0xFF
            out.append(byte)
            if byte == 0xFF:
                out.append(0)
        bits[0] &= (1 << bits[1]) - 1

    previous = [0, 0, 0]
    for by in range(rows):
        for bx in range(columns):
            for component, dc in enumerate(ycc(*colour(bx, by))):
                diff = dc - previous[component]
                previous[component] = dc
                size = abs(diff).bit_length()
                put(*codes[size])
                if size:
                    put(diff if diff > 0 else diff + (1 << size) - 1, size)
                put(0, 1)  # end of block
    if bits[1]:
        put((1 << (8 - bits[1])) - 1, 8 - bits[1])

    height, width = rows * 8, columns * 8
    data = b"\xff\xd8"
    data += segment(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
    data += segment(0xDB, b"\x00" + b"\x01" * 64)
    data += segment(0xC0, struct.pack(">BHHB", 8, height, width, 3) + b"\x01\x11\x00\x02\x11\x00\x03\x11\x00")
    data += segment(0xC4, b"\x00" + bytes(dc_bits) + bytes(dc_values))
    data += segment(0xC4, b"\x10" + bytes([1] + [0] * 15) + b"\x00")
    data += segment(0xDA, b"\x03\x01\x00\x02\x00\x03\x00\x00\x3f\x00")
    return data + bytes(out) + b"\xff\xd9"


def files(base):
    """Files written as they are: name inside content/ to bytes."""
    columns, rows = 768 // 8, 1024 // 8
    return {BACKGROUND: jpeg_of_blocks(columns, rows, lambda bx, by: sky_block(bx, by, columns, rows))}
