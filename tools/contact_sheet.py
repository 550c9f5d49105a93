#!/usr/bin/python3
"""Lays every resource family out on one picture to judge them together.
Usage: contact_sheet.py [out.png]   (default /tmp/contact-sheet.png)"""
import glob
import json
import os
import sys

from PIL import Image, ImageDraw, ImageFont, ImageSequence

from art import RESOURCES

WIDTH = 2400
GROUND = (236, 240, 241)
LABEL_FONT = os.path.join(RESOURCES, "fonts", "Lato-Bold.ttf")


def load(path, box):
    img = Image.open(path).convert("RGBA")
    img.thumbnail(box, Image.LANCZOS)
    return img


class Sheet:
    def __init__(self):
        self.rows = []

    def title(self, text):
        img = Image.new("RGBA", (WIDTH, 64), GROUND)
        ImageDraw.Draw(img).text((20, 14), text, font=ImageFont.truetype(LABEL_FONT, 36), fill=(44, 62, 80))
        self.rows.append(img)

    def tiles(self, images, tile, ground=(255, 255, 255)):
        per_row = max(1, WIDTH // (tile[0] + 12))
        for start in range(0, len(images), per_row):
            row = Image.new("RGBA", (WIDTH, tile[1] + 12), GROUND)
            for i, img in enumerate(images[start:start + per_row]):
                x = 10 + i * (tile[0] + 12)
                cell = Image.new("RGBA", tile, ground)
                cell.alpha_composite(img, ((tile[0] - img.width) // 2, (tile[1] - img.height) // 2))
                row.alpha_composite(cell, (x, 6))
            self.rows.append(row)

    def save(self, path):
        height = sum(r.height for r in self.rows)
        out = Image.new("RGB", (WIDTH, height), GROUND)
        y = 0
        for r in self.rows:
            out.paste(r, (0, y), r)
            y += r.height
        out.save(path)


def files(pattern):
    return sorted(glob.glob(os.path.join(RESOURCES, pattern)))


def font_samples():
    mapping = json.load(open(os.path.join(RESOURCES, "fonts", "fonts.json")))
    samples = []
    for name, entry in sorted(mapping.items(), key=lambda kv: kv[0].lower()):
        img = Image.new("RGBA", (580, 60), (255, 255, 255, 255))
        draw = ImageDraw.Draw(img)
        draw.text((8, 8), name, font=ImageFont.truetype(os.path.join(RESOURCES, "fonts", entry["file"]), 30),
                  fill=(44, 62, 80))
        samples.append(img)
    return samples


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/contact-sheet.png"
    sheet = Sheet()
    sheet.title("Back/ backgrounds (thumbnails)")
    sheet.tiles([load(p, (230, 160)) for p in files("Back/*_th.png")], (230, 160))
    sheet.title("Book backdrops bg_N_front / bg_N / bg_N_back, N = 1 ... 10")
    backdrops = []
    for n in range(1, 11):
        backdrops += [load(os.path.join(RESOURCES, "images", f"bg_{n}{s}.png"), (150, 85)) for s in ("_front", "", "_back")]
    sheet.tiles(backdrops, (150, 85))
    sheet.title("Book frames, portraits, overlays")
    sheet.tiles([load(p, (150, 150)) for p in files("images/book_*.png") + files("images/*_overlay.png")
                 + files("images/user_anoymous.png") + files("images/btn_addphoto.png")], (150, 150), (180, 190, 200))
    sheet.title("Buttons, tools, shapes, check marks, fields")
    others = [p for p in files("images/*.png") if not os.path.basename(p).startswith(("bg_", "book_"))
              and "overlay" not in p and "anoymous" not in p and "addphoto" not in p]
    sheet.tiles([load(p, (100, 100)) for p in others + files("icons/fablewick-128.png")], (100, 100), (200, 208, 214))
    sheet.title("Stickers/ (a few of each category)")
    stickers = []
    for category in sorted(os.listdir(os.path.join(RESOURCES, "Stickers"))):
        stickers += [load(p, (100, 100)) for p in files(f"Stickers/{category}/*_th.png")[:10]]
    sheet.tiles(stickers, (100, 100))
    sheet.title("Tutorial animations (frames 5 and 20)")
    frames = []
    for path in files("tutorial/*.gif"):
        movie = [f.convert("RGBA") for f in ImageSequence.Iterator(Image.open(path))]
        frames += [load_frame(movie[5]), load_frame(movie[20])]
    sheet.tiles(frames, (260, 195))
    sheet.title("Fonts: each name in its bundled stand-in")
    sheet.tiles(font_samples(), (580, 60))
    sheet.save(out)
    print(out)


def load_frame(img):
    img = img.copy()
    img.thumbnail((260, 195), Image.LANCZOS)
    return img


if __name__ == "__main__":
    main()
