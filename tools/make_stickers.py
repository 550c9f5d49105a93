#!/usr/bin/python3
"""Renders the sticker catalogue "Stickers/<Category>/<Name>.png" (512 pixels)
with its "<Name>_th.png" thumbnails (200 pixels) from Twemoji's SVG artwork
(CC-BY 4.0), installed by npm into tools/node_modules/@twemoji/svg.

Sticker names are plain words a child might type into the sticker filter.
"""
import os
import shutil
import sys

from art import RESOURCES, TOOLS, render_file

SOURCE = os.path.join(TOOLS, "node_modules", "@twemoji", "svg")
OUT = os.path.join(RESOURCES, "Stickers")
FULL, THUMB = 512, 200

CATALOGUE = {
    "Animals": {
        "Cat": "1f431", "Dog": "1f436", "Lion": "1f981", "Tiger": "1f42f", "Monkey": "1f435",
        "Panda": "1f43c", "Rabbit": "1f430", "Fox": "1f98a", "Bear": "1f43b", "Koala": "1f428",
        "Pig": "1f437", "Cow": "1f42e", "Frog": "1f438", "Elephant": "1f418", "Giraffe": "1f992",
        "Penguin": "1f427", "Owl": "1f989", "Turtle": "1f422", "Octopus": "1f419", "Whale": "1f433",
        "Butterfly": "1f98b", "Chick": "1f424", "Snail": "1f40c", "Horse": "1f434",
    },
    "Food": {
        "Apple": "1f34e", "Banana": "1f34c", "Strawberry": "1f353", "Watermelon": "1f349",
        "Grapes": "1f347", "Cherries": "1f352", "Carrot": "1f955", "Pizza": "1f355",
        "Hamburger": "1f354", "Ice Cream": "1f366", "Cupcake": "1f9c1", "Birthday Cake": "1f382",
        "Donut": "1f369", "Cookie": "1f36a", "Lollipop": "1f36d", "Popcorn": "1f37f",
        "Pineapple": "1f34d", "Hot Dog": "1f32d", "Bread": "1f35e", "Pear": "1f350",
    },
    "Nature": {
        "Tree": "1f333", "Palm Tree": "1f334", "Pine Tree": "1f332", "Cactus": "1f335",
        "Sunflower": "1f33b", "Tulip": "1f337", "Rose": "1f339", "Daisy": "1f33c",
        "Mushroom": "1f344", "Clover": "1f340", "Maple Leaf": "1f341", "Herb": "1f33f",
        "Seedling": "1f331", "Mountain": "26f0", "Volcano": "1f30b", "Shell": "1f41a",
        "Rock": "1faa8", "Log": "1fab5", "Hibiscus": "1f33a",
    },
    "Vehicles": {
        "Car": "1f697", "Bus": "1f68c", "Fire Engine": "1f692", "Police Car": "1f693",
        "Ambulance": "1f691", "Taxi": "1f695", "Tractor": "1f69c", "Train": "1f682",
        "Airplane": "2708", "Helicopter": "1f681", "Rocket": "1f680", "Sailboat": "26f5",
        "Ship": "1f6a2", "Bicycle": "1f6b2", "Scooter": "1f6f4", "Truck": "1f69a",
        "Racing Car": "1f3ce", "Motorcycle": "1f3cd", "Canoe": "1f6f6",
    },
    "People & Faces": {
        "Smiley": "1f600", "Laughing": "1f606", "Heart Eyes": "1f60d", "Wink": "1f609",
        "Cool": "1f60e", "Silly": "1f61c", "Surprised": "1f62e", "Sad": "1f622",
        "Angry": "1f620", "Sleepy": "1f634", "Thinking": "1f914", "Party Face": "1f973",
        "Baby": "1f476", "Girl": "1f467", "Boy": "1f466", "Woman": "1f469", "Man": "1f468",
        "Grandma": "1f475", "Grandpa": "1f474", "Waving Hand": "1f44b", "Thumbs Up": "1f44d",
    },
    "Fantasy": {
        "Unicorn": "1f984", "Dragon": "1f409", "Dragon Face": "1f432", "Fairy": "1f9da",
        "Mermaid": "1f9dc-200d-2640-fe0f", "Wizard": "1f9d9", "Genie": "1f9de", "Ghost": "1f47b",
        "Alien": "1f47d", "Robot": "1f916", "Flying Saucer": "1f6f8", "Crown": "1f451",
        "Castle": "1f3f0", "Crystal Ball": "1f52e", "Magic Wand": "1fa84", "Superhero": "1f9b8",
        "Princess": "1f478", "Prince": "1f934", "Elf": "1f9dd", "T-Rex": "1f996", "Dinosaur": "1f995",
    },
    "Weather & Sky": {
        "Sun": "2600", "Sun Face": "1f31e", "Cloud": "2601", "Rain Cloud": "1f327",
        "Snow Cloud": "1f328", "Lightning": "26a1", "Rainbow": "1f308", "Snowflake": "2744",
        "Snowman": "26c4", "Umbrella": "2602", "Tornado": "1f32a", "Moon": "1f319",
        "Full Moon": "1f31d", "Star": "2b50", "Glowing Star": "1f31f", "Comet": "2604",
        "Earth": "1f30d", "Planet": "1fa90", "Sun And Cloud": "26c5", "Raindrop": "1f4a7",
    },
    "Things": {
        "Balloon": "1f388", "Gift": "1f381", "Teddy Bear": "1f9f8", "Football": "26bd",
        "Basketball": "1f3c0", "Kite": "1fa81", "Books": "1f4da", "Pencil": "270f",
        "Crayon": "1f58d", "Paint Palette": "1f3a8", "Guitar": "1f3b8", "Drum": "1f941",
        "Trophy": "1f3c6", "Alarm Clock": "23f0", "Key": "1f511", "Light Bulb": "1f4a1",
        "Heart": "2764", "Party Popper": "1f389", "Backpack": "1f392", "Top Hat": "1f3a9",
        "Camera": "1f4f7",
    },
}


def source_svg(code):
    for candidate in (code, code.replace("-fe0f", ""), code + "-fe0f"):
        path = os.path.join(SOURCE, candidate + ".svg")
        if os.path.exists(path):
            return path
    sys.exit(f"make_stickers: no Twemoji artwork {code}.svg in {SOURCE} (run npm install in tools/)")


def main():
    shutil.rmtree(OUT, ignore_errors=True)
    for category, stickers in CATALOGUE.items():
        folder = os.path.join(OUT, category)
        for name, code in stickers.items():
            svg_path = source_svg(code)
            render_file(svg_path, os.path.join(folder, name + ".png"), FULL)
            render_file(svg_path, os.path.join(folder, name + "_th.png"), THUMB)


if __name__ == "__main__":
    main()
