#!/usr/bin/python3
"""Writes resources/CREDITS.md: every third-party asset with its source and
licence. The grown-up area shows this file."""
import json
import os
from collections import defaultdict

from art import RESOURCES, TOOLS
from make_fonts import FALLBACK_FONTS, FALLBACK_ROLE, FONTS, origin
from make_stickers import CATALOGUE

HEADER = """# Credits

Fablewick's pictures, backgrounds, book backdrops, buttons, icons, tutorial
animations and sounds are drawn and synthesised by the project's own scripts
in tools/ and are part of Fablewick.

## Stickers

The {count} stickers in `Stickers/` are Twemoji graphics, rendered to PNG at
512 and 200 pixels by tools/make_stickers.py.

- Twemoji, Copyright 2019 Twitter, Inc and other contributors; maintained by
  the jdecked/twemoji project. Graphics licensed under CC-BY 4.0
  (https://creativecommons.org/licenses/by/4.0/).
- Source: npm package @twemoji/svg {twemoji_version}.

## Fonts

Each font ships unchanged (fonts from npm are unwrapped from WOFF to plain
TrueType/OpenType) with its copyright notice and licence text in
`fonts/licenses/`. The right-hand column lists the font names the application
maps to the file (see `fonts/fonts.json`).

| file | source | licence | stands in for |
|---|---|---|---|
"""


def main():
    twemoji = json.load(open(os.path.join(TOOLS, "node_modules", "@twemoji", "svg", "package.json")))
    mapping = json.load(open(os.path.join(RESOURCES, "fonts", "fonts.json")))
    names_by_file = defaultdict(list)
    source_by_file = {}
    for name, entry in sorted(mapping.items()):
        names_by_file[entry["file"]].append(name)
        source_by_file[entry["file"]] = FONTS[name]
    for file_name, source in FALLBACK_FONTS.items():
        names_by_file[file_name].append(FALLBACK_ROLE[file_name])
        source_by_file[file_name] = source
    text = HEADER.format(count=sum(len(s) for s in CATALOGUE.values()), twemoji_version=twemoji["version"])
    for file_name in sorted(names_by_file):
        where, licence, _, key = origin(source_by_file[file_name])
        names = ", ".join(names_by_file[file_name])
        text += f"| {file_name} | {where} | {licence} (`fonts/licenses/{key}.txt`) | {names} |\n"
    with open(os.path.join(RESOURCES, "CREDITS.md"), "w") as f:
        f.write(text)


if __name__ == "__main__":
    main()
