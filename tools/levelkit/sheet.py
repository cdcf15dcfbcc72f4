"""`tools/levels sheet`: the boards of a range of levels side by side, as the designer sees them."""

import json
import math
import os
import subprocess
import tempfile

from . import hexgrid, levelfile

CELL = 220
COLUMNS = 8
PIECE = {"YELLOW": "#FFC93C", "RED": "#F5515F", "VIOLET": "#A566F0", "BLUE": "#3E8BFF", "CYAN": "#35D6E0",
         "GREEN": "#5CD150", "ORANGE": "#FF8F33", "BLACK": "#474B63"}
# Each kind's fill and its letter.
KIND_LOOK = {
    "plain": ("#FFF4DE", ""), "glass": ("#BFE8FF", "G"), "wood": ("#C48A4A", "W"), "stonegrass": ("#8DBF6A", "S"),
    "roof": ("#D96C4C", "R"), "lockchain": ("#9AA0B8", "L"), "colour": ("#F2E0B8", "C"), "point": ("#F2E0B8", "P"),
    "reverse": ("#FFE7A8", "V"), "pond": ("#5FB4E8", "~"), "portal": ("#7A5CE0", "O"), "statue": ("#B0A89A", "T"),
    "rune": ("#8F8AA8", "N"), "colourbox": ("#E8C6F0", "B"), "spinner": ("#FFB870", "@"), "teleport": ("#9DE0D8", "E"),
    "mushroom": ("#A07850", "M"), "moragora": ("#6E9A50", "A"), "ad": ("#D0D0D0", "$"),
}


def load(path):
    with open(path, encoding="utf-8") as file:
        return json.load(file)


def kind_of(tile):
    if "$type" not in tile:
        return "plain"
    return levelfile.KIND_OF_CLASS.get(levelfile.class_of(tile["$type"]), "plain")


def board_svg(level, x0, y0, title):
    tiles = level["Map"]["Tiles"]
    cells = [(t["coordinate"]["x"], t["coordinate"]["y"]) for t in tiles]
    points = [hexgrid.position(c) for c in cells]
    # Rows run up the screen.
    xs = [p[0] for p in points]
    ys = [-p[1] for p in points]
    span = max(max(xs) - min(xs) + 1.2, max(ys) - min(ys) + 1.2)
    scale = (CELL - 40) / span
    cx, cy = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2
    radius = scale * 0.57
    stacks = (level.get("Saved") or {}).get("stack", {})
    out = [f'<text x="{x0 + 8}" y="{y0 + 16}" class="t">{title}</text>']
    for i, (tile, (px, py)) in enumerate(zip(tiles, zip(xs, ys))):
        sx = x0 + CELL / 2 + (px - cx) * scale
        sy = y0 + CELL / 2 + 10 + (py - cy) * scale
        corners = " ".join(
            f"{sx + radius * math.cos(math.radians(60 * k)):.1f},{sy + radius * math.sin(math.radians(60 * k)):.1f}"
            for k in range(6))
        kind = kind_of(tile)
        fill, letter = KIND_LOOK[kind]
        out.append(f'<polygon points="{corners}" fill="{fill}" stroke="#27306B" stroke-width="1"/>')
        stack = stacks.get(str(i))
        if stack:
            top = levelfile.COLOURS[stack[-1]] if isinstance(stack[-1], int) else stack[-1]
            out.append(f'<circle cx="{sx:.1f}" cy="{sy:.1f}" r="{radius * 0.45:.1f}" fill="{PIECE.get(top, "#000")}"/>')
        if letter:
            out.append(f'<text x="{sx:.1f}" y="{sy + radius * 0.3:.1f}" class="k" font-size="{radius * 0.9:.1f}">'
                       f'{letter}</text>')
    colours = level["Spawn"].get("colors", {})
    swatch = "".join(
        f'<rect x="{x0 + 8 + 12 * k}" y="{y0 + CELL - 14}" width="10" height="10" fill="{PIECE.get(name, "#000")}"/>'
        for k, name in enumerate(colours))
    out.append(swatch)
    goals = ", ".join(f'{levelfile.GOAL_OF_CLASS.get(levelfile.class_of(g["$type"]), "?")} {g["count"]}'
                      for g in level.get("requirements", []))
    out.append(f'<text x="{x0 + CELL - 8}" y="{y0 + CELL - 5}" class="g">{goals}</text>')
    return out


def draw(root, first, last, path):
    from . import build

    numbers = [n for n in range(first, last + 1) if os.path.exists(build.level_path(root, n))]
    rows = max(1, math.ceil(len(numbers) / COLUMNS))
    width, height = COLUMNS * CELL, rows * CELL
    svg = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">',
           "<style>.t{font:bold 14px sans-serif;fill:#27306B}.k{font-family:sans-serif;font-weight:bold;"
           "text-anchor:middle;fill:#27306B}.g{font:11px sans-serif;fill:#27306B;text-anchor:end}</style>",
           f'<rect width="{width}" height="{height}" fill="#FFFFFF"/>']
    for k, number in enumerate(numbers):
        level = load(build.level_path(root, number))
        x0, y0 = (k % COLUMNS) * CELL, (k // COLUMNS) * CELL
        svg.append(f'<rect x="{x0 + 2}" y="{y0 + 2}" width="{CELL - 4}" height="{CELL - 4}" rx="10" '
                   f'fill="#FBF7EF" stroke="#E0D6C0"/>')
        title = f'{number} · {len(level["Map"]["Tiles"])} tiles · {level["TotalHexRequired"]}'
        svg += board_svg(level, x0, y0, title)
    svg.append("</svg>")
    text = "\n".join(svg)
    if path.endswith(".png"):
        with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as file:
            file.write(text)
        subprocess.run(["rsvg-convert", "-o", path, file.name], check=True)
        os.unlink(file.name)
    else:
        with open(path, "w", encoding="utf-8") as file:
            file.write(text)
    print(f"sheet: {len(numbers)} levels in {path}")
