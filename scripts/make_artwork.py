#!/usr/bin/env python3
"""Draws Pluvarin's artwork and media from code.

Writes, under the data folder of the repository (or the folder given with
--data):
  cuadros.jpg                the background tile of the main window
  artwork/fondo.jpg          the notebook-paper backdrop behind the viewer
  desktop/icons/hicolor/NxN/apps/pluvarin.png
                             the menu icon at 48, 128 and 256 pixels, from artwork/pluvarin.svg

The pictures and sounds of the word look-up are made by make_word_media.py,
which takes some of its drawings from here.

Needs Pillow (Debian: python3-pil) and rsvg-convert (librsvg2-bin) for the
icon; a missing rsvg-convert skips the icon with a message. The SVG icons
themselves are hand-written files kept in the repository.
"""

import argparse
import math
import random
import shutil
import subprocess
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFilter, ImageFont

FONT_DIR = Path("/usr/share/fonts/truetype")
FONT_FILES = {
    False: ["dejavu/DejaVuSans.ttf", "liberation2/LiberationSans-Regular.ttf"],
    True: ["dejavu/DejaVuSans-Bold.ttf", "liberation2/LiberationSans-Bold.ttf"],
}

def font(size, bold=False):
    for name in FONT_FILES[bold]:
        path = FONT_DIR / name
        if path.exists():
            return ImageFont.truetype(str(path), size)
    return ImageFont.load_default()


def centred_text(draw, xy, text, size, fill, bold=False):
    face = font(size, bold)
    left, top, right, bottom = draw.textbbox((0, 0), text, font=face)
    x = xy[0] - (right - left) / 2 - left
    y = xy[1] - (bottom - top) / 2 - top
    draw.text((x, y), text, font=face, fill=fill)


def save_jpeg(image, path, quality, subsampling=0):
    path.parent.mkdir(parents=True, exist_ok=True)
    image.convert("RGB").save(path, "JPEG", quality=quality, optimize=True,
                              subsampling=subsampling, progressive=False)


def save_gif(image, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    image.convert("RGB").quantize(colors=64, method=Image.Quantize.MEDIANCUT,
                                  dither=Image.Dither.NONE).save(path, "GIF")


# ---------------------------------------------------------------- tile


def draw_tile():
    """A 48 x 48 pink and lilac check that repeats without seams."""
    size, half = 48, 24
    pink, lilac = (255, 192, 255), (240, 200, 255)
    tile = Image.new("RGB", (size, size), pink)
    draw = ImageDraw.Draw(tile)
    draw.rectangle([half, 0, size - 1, half - 1], fill=lilac)
    draw.rectangle([0, half, half - 1, size - 1], fill=lilac)
    # Soft woven threads along the middle of every square.
    thread = (255, 222, 255)
    for c in (half // 2, half + half // 2):
        draw.line([(0, c), (size - 1, c)], fill=thread)
        draw.line([(c, 0), (c, size - 1)], fill=thread)
    # A small white diamond where four squares meet (tile corners and centre).
    for cx, cy in ((0, 0), (size, 0), (0, size), (size, size), (half, half)):
        draw.polygon([(cx, cy - 3), (cx + 3, cy), (cx, cy + 3), (cx - 3, cy)],
                     fill=(255, 245, 255))
    return tile


# ---------------------------------------------------------------- backdrop


def draw_backdrop(width=2560, height=1600):
    """Notebook paper: a warm gradient, ruled lines, a margin and punched holes."""
    top, bottom = (255, 253, 246), (253, 240, 250)
    column = Image.new("RGB", (1, height))
    for y in range(height):
        t = y / (height - 1)
        column.putpixel((0, y), tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)))
    paper = column.resize((width, height))

    # A faint grain so that the paper does not look flat.
    rng = random.Random(1972)
    grain = Image.new("L", (width // 4, height // 4))
    grain.putdata([128 + rng.randint(-14, 14) for _ in range(grain.width * grain.height)])
    grain = grain.resize((width, height), Image.BILINEAR).filter(ImageFilter.GaussianBlur(2))
    paper = Image.composite(Image.new("RGB", paper.size, (246, 236, 240)), paper,
                            grain.point(lambda v: max(0, 128 - v) * 2))

    draw = ImageDraw.Draw(paper)
    for y in range(64, height, 32):
        draw.line([(0, y), (width, y)], fill=(208, 225, 243), width=1)
    draw.line([(31, 0), (31, height)], fill=(244, 160, 190), width=2)
    for y in range(40, height, 80):
        draw.ellipse([7, y - 7, 21, y + 7], fill=(232, 222, 232), outline=(214, 200, 214))
    return paper


# ---------------------------------------------------------------- pictures


def draw_cell():
    image = Image.new("RGB", (260, 262), (255, 255, 255))
    draw = ImageDraw.Draw(image)
    draw.ellipse([14, 14, 246, 204], fill=(255, 224, 230), outline=(200, 60, 110), width=4)
    for x, y in ((60, 70), (180, 150), (200, 80), (70, 150), (130, 175), (110, 40)):
        draw.ellipse([x - 2, y - 2, x + 2, y + 2], fill=(120, 90, 170))
    for box in ([40, 95, 88, 120], [168, 160, 216, 185]):
        draw.ellipse(box, fill=(255, 170, 70), outline=(190, 90, 0), width=2)
        x0, y0, x1, y1 = box
        points = [(x0 + 6 + i * 6, (y0 + y1) / 2 + (5 if i % 2 else -5)) for i in range(7)]
        draw.line(points, fill=(190, 90, 0), width=2)
    draw.ellipse([150, 40, 190, 66], fill=(200, 230, 255), outline=(70, 120, 190), width=2)
    draw.ellipse([100, 80, 166, 146], fill=(190, 150, 230), outline=(100, 40, 150), width=3)
    draw.ellipse([124, 104, 142, 122], fill=(100, 40, 150))
    label = (60, 60, 60)
    draw.line([(133, 113), (232, 30)], fill=label)
    centred_text(draw, (226, 20), "núcleo", 13, label)
    draw.line([(64, 108), (40, 214)], fill=label)
    centred_text(draw, (46, 222), "mitocondria", 13, label)
    draw.line([(232, 150), (222, 214)], fill=label)
    centred_text(draw, (214, 222), "membrana", 13, label)
    centred_text(draw, (130, 248), "CÉLULA", 15, (200, 60, 110), bold=True)
    return image


def draw_triangle():
    image = Image.new("RGB", (260, 230), (255, 255, 255))
    draw = ImageDraw.Draw(image)
    a, b, c = (40, 180), (220, 180), (40, 40)
    draw.polygon([a, b, c], fill=(255, 243, 200), outline=(30, 60, 160))
    draw.line([a, b, c, a], fill=(30, 60, 160), width=4, joint="curve")
    draw.rectangle([40, 160, 60, 180], outline=(30, 60, 160), width=2)
    ink = (30, 30, 30)
    centred_text(draw, (130, 196), "b", 18, ink, bold=True)
    centred_text(draw, (24, 110), "c", 18, ink, bold=True)
    centred_text(draw, (142, 98), "a", 18, ink, bold=True)
    centred_text(draw, (130, 218), "a² = b² + c²", 16, (200, 30, 30), bold=True)
    centred_text(draw, (180, 40), "TRIÁNGULO", 15, (30, 60, 160), bold=True)
    centred_text(draw, (180, 60), "rectángulo", 13, (30, 60, 160))
    return image


def draw_seismogram():
    image = Image.new("RGB", (280, 200), (255, 255, 255))
    draw = ImageDraw.Draw(image)
    draw.rectangle([10, 30, 270, 170], fill=(255, 252, 235), outline=(150, 140, 110), width=2)
    for y in range(45, 170, 20):
        draw.line([(12, y), (268, y)], fill=(230, 222, 190))
    points = []
    for x in range(14, 267):
        t = (x - 14) / 252
        envelope = 4 + 60 * math.exp(-((t - 0.45) / 0.12) ** 2) + 25 * math.exp(-((t - 0.7) / 0.08) ** 2)
        points.append((x, 100 + envelope * math.sin(x * 1.3) * math.cos(x * 0.31)))
    draw.line(points, fill=(200, 30, 30), width=2)
    centred_text(draw, (140, 15), "TERREMOTO: sismograma", 14, (60, 60, 60), bold=True)
    centred_text(draw, (140, 186), "ondas sísmicas registradas por el sismógrafo", 11, (90, 90, 90))
    return image


def sky(width, height, top, bottom):
    column = Image.new("RGB", (1, height))
    for y in range(height):
        t = y / (height - 1)
        column.putpixel((0, y), tuple(round(p + (q - p) * t) for p, q in zip(top, bottom)))
    return column.resize((width, height))


def draw_volcano():
    image = sky(280, 220, (120, 170, 230), (230, 240, 250))
    draw = ImageDraw.Draw(image)
    for cx, cy, r, g in ((140, 40, 26, 110), (116, 28, 20, 130), (166, 24, 22, 120), (140, 14, 16, 150)):
        draw.ellipse([cx - r, cy - r, cx + r, cy + r], fill=(g, g, g + 5))
    draw.polygon([(10, 200), (110, 72), (170, 72), (270, 200)], fill=(120, 85, 60))
    draw.polygon([(110, 72), (170, 72), (160, 84), (120, 84)], fill=(230, 80, 20))
    draw.polygon([(126, 82), (154, 82), (176, 150), (164, 200), (150, 140), (136, 200), (120, 160)],
                 fill=(255, 110, 20))
    draw.line([(140, 84), (150, 140), (156, 200)], fill=(255, 210, 60), width=3)
    draw.rectangle([0, 200, 280, 220], fill=(90, 140, 60))
    centred_text(draw, (50, 30), "VOLCÁN", 15, (255, 255, 255), bold=True)
    return image


def draw_photosynthesis():
    image = sky(280, 230, (150, 200, 250), (225, 245, 255))
    draw = ImageDraw.Draw(image)
    draw.ellipse([14, 14, 66, 66], fill=(255, 214, 0), outline=(255, 160, 0), width=3)
    for k in range(12):
        angle = k * math.pi / 6
        draw.line([(40 + 32 * math.cos(angle), 40 + 32 * math.sin(angle)),
                   (40 + 42 * math.cos(angle), 40 + 42 * math.sin(angle))], fill=(255, 180, 0), width=3)
    draw.rectangle([0, 190, 280, 230], fill=(140, 95, 60))
    draw.line([(150, 190), (150, 80)], fill=(60, 140, 40), width=6)
    for (x0, y0, x1, y1) in ((150, 150, 95, 120), (150, 120, 205, 95), (150, 95, 108, 70)):
        draw.ellipse([min(x0, x1), min(y0, y1) - 8, max(x0, x1), max(y0, y1) + 8],
                     fill=(70, 170, 60), outline=(30, 110, 30), width=2)
    draw.line([(150, 190), (130, 212), (150, 200), (168, 222)], fill=(230, 210, 170), width=3)
    for start, end in (((66, 62), (112, 104)),):
        draw.line([start, end], fill=(255, 160, 0), width=3)
        draw.polygon([end, (end[0] - 12, end[1] - 2), (end[0] - 4, end[1] - 12)], fill=(255, 160, 0))
    draw.line([(256, 70), (210, 100)], fill=(90, 90, 90), width=3)
    draw.polygon([(210, 100), (216, 89), (222, 99)], fill=(90, 90, 90))
    centred_text(draw, (246, 58), "CO₂", 14, (60, 60, 60), bold=True)
    draw.line([(200, 130), (246, 150)], fill=(30, 120, 200), width=3)
    draw.polygon([(246, 150), (234, 151), (238, 141)], fill=(30, 120, 200))
    centred_text(draw, (256, 164), "O₂", 14, (30, 120, 200), bold=True)
    centred_text(draw, (70, 212), "H₂O", 14, (200, 230, 255), bold=True)
    centred_text(draw, (160, 20), "FOTOSÍNTESIS", 15, (20, 90, 20), bold=True)
    return image


def draw_colosseum():
    image = sky(300, 210, (110, 170, 235), (240, 230, 210))
    draw = ImageDraw.Draw(image)
    stone, shade = (222, 190, 140), (150, 110, 70)
    draw.rectangle([0, 180, 300, 210], fill=(170, 160, 130))
    draw.polygon([(20, 180), (20, 62), (150, 46), (280, 62), (280, 180)], fill=stone, outline=shade)
    for row, (y0, y1) in enumerate(((145, 178), (110, 140), (75, 105))):
        draw.line([(20, y1 + 2), (280, y1 + 2)], fill=shade, width=2)
        for k in range(10):
            x0 = 26 + k * 25.4
            draw.rectangle([x0, y0 + 9, x0 + 14, y1], fill=(90, 60, 40))
            draw.pieslice([x0, y0 + 2, x0 + 14, y0 + 16], 180, 360, fill=(90, 60, 40))
    draw.rectangle([20, 48, 280, 68], fill=(208, 176, 128), outline=shade)
    for k in range(26):
        draw.rectangle([24 + k * 10, 54, 28 + k * 10, 62], fill=shade)
    centred_text(draw, (150, 22), "ROMA: el Coliseo", 15, (120, 40, 20), bold=True)
    return image


PICTURES = {
    "célula": draw_cell,
    "triángulo": draw_triangle,
    "terremoto": draw_seismogram,
    "volcán": draw_volcano,
    "fotosíntesis": draw_photosynthesis,
    "roma": draw_colosseum,
}


# ---------------------------------------------------------------- icon


# Sizes of the menu icon's pictures beside the scalable one, for desktops and
# software centres that take a bitmap.
DESKTOP_ICON_SIZES = [48, 128, 256]


def render_icon(data):
    converter = shutil.which("rsvg-convert")
    if converter is None:
        print("rsvg-convert not found: the PNG icons are not rendered", file=sys.stderr)
        return
    svg = str(data / "artwork" / "pluvarin.svg")
    targets = []
    for size in DESKTOP_ICON_SIZES:
        targets.append((size, data / "desktop" / "icons" / "hicolor" / f"{size}x{size}" / "apps" / "pluvarin.png"))
    for size, target in targets:
        target.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run([converter, "-w", str(size), "-h", str(size), "-o", str(target), svg], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", type=Path, default=Path(__file__).resolve().parent.parent / "data")
    args = parser.parse_args()
    data = args.data

    save_jpeg(draw_tile(), data / "cuadros.jpg", 92)
    # 4:2:0 colour: the backdrop is decoded at every start, and halving its colour
    # detail cuts that work by a third without a visible difference on soft paper.
    save_jpeg(draw_backdrop(), data / "artwork" / "fondo.jpg", 80, subsampling=2)
    render_icon(data)


if __name__ == "__main__":
    main()
