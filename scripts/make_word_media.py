#!/usr/bin/env python3
"""Draws the pictures and speaks the pronunciations of the word look-up.

Writes, under the data folder of the repository (or the folder given with
--data):
  imagenes/*.gif, *.jpg      simple illustrations with the word; "corteza" has
                             both a GIF and a JPEG, "epicentro.gif" is animated
                             and "manto.jpg" is deliberately not a picture
  sonidospalabras/*.wav      each word spoken by espeak-ng's Spanish voice,
                             16-bit PCM mono (Qt's sound effect refuses the
                             "extensible" header some tools write)

Needs Pillow (Debian: python3-pil) and espeak-ng; a missing espeak-ng skips
the sounds with a message. Run it with the system Python:
  /usr/bin/python3 scripts/make_word_media.py
"""

import argparse
import math
import shutil
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

from PIL import Image, ImageDraw

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_artwork import (PICTURES, centred_text, save_gif, save_jpeg,  # noqa: E402
                          sky)

INK = (40, 40, 40)


def card(width, height, title, colour, background=(255, 255, 255)):
    """A picture with the word as its caption at the bottom."""
    image = Image.new("RGB", (width, height), background)
    draw = ImageDraw.Draw(image)
    centred_text(draw, (width / 2, height - 14), title, 15, colour, bold=True)
    return image, draw


def draw_dna():
    image, draw = card(200, 240, "ADN", (30, 80, 160))
    for y in range(16, 206, 2):
        phase = (y - 16) / 190 * 3 * math.pi
        x1 = 100 + 55 * math.sin(phase)
        x2 = 100 - 55 * math.sin(phase)
        if y % 14 == 0:
            draw.line([(x1, y), (x2, y)], fill=(170, 170, 170), width=3)
        draw.ellipse([x1 - 3, y - 3, x1 + 3, y + 3], fill=(220, 60, 60))
        draw.ellipse([x2 - 3, y - 3, x2 + 3, y + 3], fill=(40, 110, 200))
    return image


def draw_oxygen():
    image, draw = card(240, 180, "OXÍGENO (O₂)", (200, 30, 30))
    for cx in (85, 155):
        draw.ellipse([cx - 42, 32, cx + 42, 116], fill=(235, 70, 70), outline=(150, 20, 20), width=3)
        centred_text(draw, (cx, 74), "O", 30, (255, 255, 255), bold=True)
    draw.line([(112, 66), (128, 66)], fill=(255, 255, 255), width=4)
    draw.line([(112, 82), (128, 82)], fill=(255, 255, 255), width=4)
    return image


def draw_root():
    image, draw = card(220, 240, "RAÍZ", (110, 70, 30))
    draw.rectangle([0, 0, 220, 80], fill=(200, 230, 255))
    draw.rectangle([0, 80, 220, 212], fill=(170, 120, 80))
    draw.line([(110, 80), (110, 20)], fill=(60, 150, 40), width=5)
    draw.ellipse([70, 20, 110, 44], fill=(80, 170, 60))
    draw.ellipse([110, 30, 150, 54], fill=(80, 170, 60))
    for end, width in (((110, 196), 5), ((60, 170), 3), ((165, 160), 3), ((85, 120), 2),
                       ((140, 125), 2), ((40, 130), 2), ((185, 196), 2)):
        draw.line([(110, 82), ((110 + end[0]) / 2, (82 + end[1]) / 2 + 8), end],
                  fill=(245, 225, 180), width=width)
    return image


def draw_lava():
    image = sky(260, 200, (60, 40, 50), (120, 70, 60))
    draw = ImageDraw.Draw(image)
    draw.polygon([(0, 120), (260, 90), (260, 200), (0, 200)], fill=(40, 30, 30))
    for k, colour in enumerate(((255, 80, 0), (255, 140, 0), (255, 210, 60))):
        points = [(x, 130 - k * 8 + 10 * math.sin(x / 19 + k)) for x in range(0, 261, 10)]
        draw.line(points, fill=colour, width=10 - 3 * k)
    centred_text(draw, (130, 30), "LAVA", 18, (255, 200, 80), bold=True)
    centred_text(draw, (130, 56), "roca fundida a más de 700 °C", 12, (255, 230, 200))
    return image


def draw_layers():
    image, draw = card(240, 240, "CORTEZA", (120, 70, 30))
    centre, y = (120, 110), 110
    for radius, colour, label in ((95, (130, 90, 50), ""), (88, (230, 120, 40), "manto"),
                                  (45, (250, 190, 50), "núcleo")):
        draw.ellipse([centre[0] - radius, y - radius, centre[0] + radius, y + radius], fill=colour)
        if label:
            centred_text(draw, (centre[0], y if label == "núcleo" else y - radius + 20), label,
                         12, INK)
    draw.pieslice([25, 15, 215, 205], 200, 250, fill=(255, 255, 255))
    centred_text(draw, (44, 40), "corteza", 12, INK, bold=True)
    return image


def draw_layers_photo():
    image = sky(260, 200, (140, 190, 240), (220, 235, 250))
    draw = ImageDraw.Draw(image)
    bands = ((60, (110, 160, 70)), (90, (150, 110, 70)), (125, (180, 140, 90)),
             (160, (140, 100, 70)), (200, (110, 80, 60)))
    top = 50
    for bottom, colour in bands:
        draw.polygon([(0, top), (260, top - 12), (260, bottom - 12), (0, bottom)], fill=colour)
        top = bottom
    centred_text(draw, (130, 22), "CORTEZA: estratos de roca", 14, (40, 40, 80), bold=True)
    return image


def epicentre_frames():
    frames = []
    for step in range(8):
        image, draw = card(220, 220, "EPICENTRO", (200, 30, 30))
        draw.rectangle([0, 0, 220, 40], fill=(210, 235, 255))
        draw.rectangle([0, 40, 220, 200], fill=(200, 170, 120))
        draw.line([(110, 170), (110, 40)], fill=(120, 80, 40), width=1)
        for ring in range(3):
            radius = 12 + ((step * 6 + ring * 22) % 66)
            draw.arc([110 - radius, 40 - radius / 3, 110 + radius, 40 + radius / 3], 0, 360,
                     fill=(220, 40, 40), width=2)
        draw.ellipse([104, 164, 116, 176], fill=(90, 40, 20))
        centred_text(draw, (160, 170), "hipocentro", 11, INK)
        draw.ellipse([105, 35, 115, 45], fill=(220, 40, 40))
        frames.append(image)
    return frames


def save_animated_gif(frames, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    palette = [f.convert("RGB").quantize(colors=32, method=Image.Quantize.MEDIANCUT,
                                         dither=Image.Dither.NONE) for f in frames]
    palette[0].save(path, "GIF", save_all=True, append_images=palette[1:], duration=120, loop=0)


def draw_aqueduct():
    image = sky(300, 200, (120, 180, 240), (235, 230, 215))
    draw = ImageDraw.Draw(image)
    stone, dark = (205, 175, 130), (120, 95, 70)
    draw.rectangle([0, 180, 300, 200], fill=(150, 150, 110))
    draw.rectangle([0, 60, 300, 78], fill=stone, outline=dark)
    for k in range(7):
        x = 6 + k * 42
        draw.rectangle([x, 78, x + 12, 180], fill=stone, outline=dark)
        draw.pieslice([x + 12, 84, x + 42, 114], 180, 360, fill=stone)
    for k in range(14):
        x = 4 + k * 21
        draw.pieslice([x + 6, 38, x + 20, 52], 180, 360, fill=dark)
    centred_text(draw, (150, 18), "ACUEDUCTO de Segovia", 15, (90, 50, 20), bold=True)
    return image


def draw_syllable():
    image, draw = card(260, 150, "SÍLABA", (30, 90, 150))
    for k, (part, colour) in enumerate((("sí", (220, 70, 70)), ("la", (60, 150, 60)),
                                        ("ba", (60, 90, 200)))):
        x = 50 + k * 80
        draw.rounded_rectangle([x - 34, 36, x + 34, 96], 12, fill=(245, 245, 250), outline=colour,
                               width=3)
        centred_text(draw, (x, 66), part, 26, colour, bold=True)
    return image


def draw_accent():
    image, draw = card(260, 150, "TILDE", (170, 30, 90))
    for k, vowel in enumerate("áéíóú"):
        centred_text(draw, (34 + k * 48, 66), vowel, 40, (170, 30, 90) if k % 2 else INK, bold=True)
    return image


def draw_hypotenuse():
    image, draw = card(250, 210, "HIPOTENUSA", (200, 30, 30))
    a, b, c = (60, 160), (220, 160), (60, 30)
    draw.polygon([a, b, c], fill=(240, 245, 255))
    draw.line([a, b], fill=(30, 60, 160), width=3)
    draw.line([a, c], fill=(30, 60, 160), width=3)
    draw.line([b, c], fill=(220, 30, 30), width=5)
    draw.rectangle([60, 145, 75, 160], outline=(30, 60, 160), width=2)
    centred_text(draw, (140, 174), "cateto", 13, (30, 60, 160))
    centred_text(draw, (30, 96), "cateto", 13, (30, 60, 160))
    return image


def draw_perimeter():
    image, draw = card(250, 190, "PERÍMETRO", (30, 110, 60))
    draw.rectangle([50, 40, 200, 130], fill=(235, 250, 235))
    draw.rectangle([50, 40, 200, 130], outline=(30, 140, 60), width=5)
    centred_text(draw, (125, 26), "6 cm", 13, INK)
    centred_text(draw, (125, 146), "6 cm", 13, INK)
    centred_text(draw, (28, 85), "3 cm", 13, INK)
    centred_text(draw, (222, 85), "3 cm", 13, INK)
    centred_text(draw, (125, 85), "P = 18 cm", 15, (30, 110, 60), bold=True)
    return image


def draw_chlorophyll():
    image, draw = card(220, 220, "CLOROFILA", (30, 120, 40), background=(235, 250, 235))
    draw.ellipse([30, 30, 190, 170], fill=(60, 170, 60), outline=(20, 100, 20), width=3)
    draw.line([(40, 160), (180, 40)], fill=(200, 240, 180), width=3)
    for k in range(1, 6):
        x, y = 40 + k * 23, 160 - k * 20
        draw.line([(x, y), (x - 20, y - 24)], fill=(170, 225, 150), width=2)
        draw.line([(x, y), (x + 24, y + 18)], fill=(170, 225, 150), width=2)
    return image


def draw_glucose():
    image, draw = card(220, 200, "GLUCOSA", (150, 60, 150))
    points = [(110 + 58 * math.cos(math.pi / 6 + k * math.pi / 3),
               88 + 58 * math.sin(math.pi / 6 + k * math.pi / 3)) for k in range(6)]
    draw.polygon(points, fill=(250, 235, 250), outline=(150, 60, 150))
    draw.line(points + points[:1], fill=(150, 60, 150), width=3)
    centred_text(draw, (110, 88), "C₆H₁₂O₆", 18, INK, bold=True)
    return image


def draw_microscope():
    image, draw = card(200, 240, "MICROSCOPIO", (60, 60, 120), background=(245, 245, 255))
    dark, metal = (50, 50, 70), (150, 155, 170)
    draw.rectangle([40, 196, 160, 212], fill=dark)
    draw.arc([60, 40, 170, 200], 270, 90, fill=dark, width=12)
    draw.rectangle([60, 140, 140, 148], fill=dark)
    draw.polygon([(78, 30), (100, 24), (118, 120), (96, 126)], fill=metal, outline=dark)
    draw.rectangle([74, 18, 100, 30], fill=dark)
    draw.rectangle([98, 118, 112, 136], fill=dark)
    return image


def draw_caesar():
    image, draw = card(220, 220, "JULIO CÉSAR", (120, 40, 20), background=(250, 245, 230))
    for side in (-1, 1):
        for k in range(9):
            angle = math.pi / 2 + side * (0.35 + k * 0.3)
            x, y = 110 + 70 * math.cos(angle), 100 + 70 * math.sin(angle)
            draw.ellipse([x - 9, y - 5, x + 9, y + 5], fill=(80, 140, 50), outline=(40, 90, 30))
    centred_text(draw, (110, 92), "SPQR", 26, (150, 30, 30), bold=True)
    centred_text(draw, (110, 124), "100-44 a. C.", 13, INK)
    return image


def draw_roman_road():
    image, draw = card(240, 180, "CALZADA", (110, 90, 60), background=(215, 235, 250))
    draw.rectangle([0, 60, 240, 150], fill=(120, 170, 90))
    top, bottom = 60, 150

    def edge(x_far, x_near, y):
        return x_far + (x_near - x_far) * (y - top) / (bottom - top)

    draw.polygon([(112, top), (128, top), (225, bottom), (15, bottom)], fill=(165, 155, 140))
    # Rows of paving stones, closer together towards the horizon.
    y = float(top)
    row = 0
    while y < bottom:
        height = 2 + (y - top) / 9
        left, right = edge(112, 15, y), edge(128, 225, y)
        draw.line([(left, y), (right, y)], fill=(105, 98, 88), width=1)
        joints = 5
        for k in range(joints):
            x = left + (right - left) * (k + (0.5 if row % 2 else 0.0)) / joints
            draw.line([(x, y), (x, min(bottom, y + height))], fill=(105, 98, 88), width=1)
        y += height
        row += 1
    # A milestone beside the road.
    draw.rectangle([200, 96, 210, 132], fill=(205, 200, 190), outline=(120, 115, 105))
    return image


def draw_temple():
    image, draw = card(220, 200, "TEMPLO", (130, 60, 20), background=(250, 240, 215))
    draw.polygon([(20, 62), (110, 18), (200, 62)], fill=(225, 215, 190), outline=(120, 100, 70))
    draw.rectangle([24, 62, 196, 72], fill=(215, 205, 180), outline=(120, 100, 70))
    for x in range(34, 196, 28):
        draw.rectangle([x, 72, x + 12, 148], fill=(240, 235, 220), outline=(120, 100, 70))
    for k, y in enumerate(range(148, 172, 8)):
        draw.rectangle([16 - 4 * k, y, 204 + 4 * k, y + 8], fill=(210, 200, 175),
                       outline=(120, 100, 70))
    return image


# Word, kind and how each picture is drawn; the first six come from make_artwork.
PICTURE_WORDS = [
    ("célula", "gif", PICTURES["célula"]),
    ("triángulo", "gif", PICTURES["triángulo"]),
    ("terremoto", "gif", PICTURES["terremoto"]),
    ("volcán", "jpg", PICTURES["volcán"]),
    ("fotosíntesis", "jpg", PICTURES["fotosíntesis"]),
    ("roma", "jpg", PICTURES["roma"]),
    ("ADN", "gif", draw_dna),
    ("oxígeno", "jpg", draw_oxygen),
    ("raíz", "gif", draw_root),
    ("lava", "jpg", draw_lava),
    ("corteza", "gif", draw_layers),
    ("corteza", "jpg", draw_layers_photo),
    ("acueducto", "jpg", draw_aqueduct),
    ("sílaba", "gif", draw_syllable),
    ("tilde", "gif", draw_accent),
    ("hipotenusa", "gif", draw_hypotenuse),
    ("perímetro", "gif", draw_perimeter),
    ("clorofila", "jpg", draw_chlorophyll),
    ("glucosa", "gif", draw_glucose),
    ("microscopio", "jpg", draw_microscope),
    ("César", "jpg", draw_caesar),
    # Base forms that the notes use inflected ("las calzadas", "los templos").
    ("calzada", "jpg", draw_roman_road),
    ("templo", "gif", draw_temple),
]

# Words with a spoken pronunciation.
SPOKEN_WORDS = [
    "célula", "fotosíntesis", "volcán", "roma", "verbo", "triángulo", "terremoto", "núcleo",
    "ecuación", "magma", "citoplasma", "membrana", "oxígeno", "raíz", "lava", "corteza",
    "epicentro", "César", "acueducto", "sílaba", "tilde", "hipotenusa", "glucosa", "clorofila",
    "calzada", "gladiador", "emperador", "conquistar", "templo",
]


def draw_pictures(data, only):
    folder = data / "imagenes"
    for word, kind, drawer in PICTURE_WORDS:
        if only and word not in only:
            continue
        if kind == "gif":
            save_gif(drawer(), folder / f"{word}.gif")
        else:
            save_jpeg(drawer(), folder / f"{word}.jpg", 88)
    if only:
        return
    save_animated_gif(epicentre_frames(), folder / "epicentro.gif")
    # A file named like a picture that no decoder accepts.
    (folder / "manto.jpg").write_bytes(b"Esto no es una imagen JPEG: el manto es la capa "
                                       b"intermedia de la Tierra.\r\n")


def speak_words(data, only):
    speaker = shutil.which("espeak-ng")
    if speaker is None:
        print("espeak-ng not found: sounds not made", file=sys.stderr)
        return
    folder = data / "sonidospalabras"
    folder.mkdir(parents=True, exist_ok=True)
    for word in SPOKEN_WORDS:
        if only and word not in only:
            continue
        with tempfile.TemporaryDirectory() as scratch:
            raw = Path(scratch) / "word.wav"
            subprocess.run([speaker, "-v", "es", "-s", "130", "-w", str(raw), word.lower()],
                           check=True)
            write_trimmed_wav(raw, folder / f"{word}.wav")


def write_trimmed_wav(source, target):
    """Copies a 16-bit mono WAV as plain PCM, dropping the silence around the word."""
    with wave.open(str(source), "rb") as reader:
        assert reader.getsampwidth() == 2 and reader.getnchannels() == 1
        rate = reader.getframerate()
        frames = reader.readframes(reader.getnframes())
    samples = [int.from_bytes(frames[i:i + 2], "little", signed=True)
               for i in range(0, len(frames), 2)]
    loud = [i for i, s in enumerate(samples) if abs(s) > 300]
    margin = rate // 20
    first = max(0, (loud[0] if loud else 0) - margin)
    last = min(len(samples), (loud[-1] if loud else len(samples)) + margin)
    # The wave module writes the plain PCM header (format 1), never the extensible one.
    with wave.open(str(target), "wb") as writer:
        writer.setnchannels(1)
        writer.setsampwidth(2)
        writer.setframerate(rate)
        writer.writeframes(frames[first * 2:last * 2])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", type=Path,
                        default=Path(__file__).resolve().parent.parent / "data")
    parser.add_argument("--no-sounds", action="store_true", help="draw the pictures only")
    parser.add_argument("--words", nargs="+", default=[],
                        help="make only these words' media, leaving the others as they are")
    args = parser.parse_args()
    only = set(args.words)
    draw_pictures(args.data, only)
    if not args.no_sounds:
        speak_words(args.data, only)


if __name__ == "__main__":
    main()
