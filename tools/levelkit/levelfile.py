"""The level-file form the game reads: one JSON object a level, written on one line."""

import json

from . import hexgrid

MODULE = "Tavimo"
COLOURS = ["NONE", "YELLOW", "RED", "VIOLET", "BLUE", "CYAN", "GREEN", "ORANGE", "BLACK"]
COLOUR_NUMBER = {name: number for number, name in enumerate(COLOURS)}

# Tile kind: (record class, saved-record class or None, the record's own members in file order).
_TE = "Tavimo.Runtime.TileEntities."
KINDS = {
    "plain": (None, None, ()),
    "glass": ("Tavimo.Runtime.GlassTile", None, ("glassCount",)),
    "roof": ("Tavimo.Runtime.RoofTile", None, ("roofCount",)),
    "stonegrass": ("Tavimo.Runtime.StoneGrassTile", None, ()),
    "lockchain": ("Tavimo.Runtime.LockChainTile", None, ("color1", "color2", "color3")),
    "pond": ("Tavimo.Runtime.PondTile", None, ("coinRate",)),
    "portal": ("Tavimo.Runtime.PortalTile", None, ("coinRate",)),
    "reverse": ("Tavimo.Runtime.ReverseTile", None, ("turns",)),
    "colour": ("Tavimo.Runtime.ColorTile", None, ("color", "point")),
    "point": ("Tavimo.Runtime.PointTile", None, ("point",)),
    "ad": ("Tavimo.Runtime.AdTile", None, ()),
    "spinner": ("Tavimo.Runtime.SpinningTile", None, ("clockwise", "turns")),
    "teleport": (_TE + "TeleportTileEntity.TeleportTile", None, ("id", "turns")),
    "wood": ("Tavimo.Runtime.WoodTile", None, ("woodCount",)),
    "statue": (_TE + "StatueTileEntity.StatueTile", None, ("statueHealth",)),
    "rune": (_TE + "RuneStoneEntity.RuneTile", None, ("stoneHealth",)),
    "mushroom": (_TE + "MushroomTileEntity.MushroomTile", None, ("mushroomState",)),
    "moragora": (_TE + "MoragoraTileEntity.MoragoraTile", None, ("moragoraState", "turnToHide")),
    "colourbox": (_TE + "ColorBoxTileEntity.ColorBoxTile", None, ("color", "point")),
}

# Goal kind: its record class, and the tile kind whose play counts towards it.
GOALS = {
    "glass": ("Tavimo.Runtime.GlassTileCountRequirement", "glass"),
    "lockchain": ("Tavimo.Runtime.LockChainCountRequirement", "lockchain"),
    "axe": ("Tavimo.Runtime.AxeCountRequirement", "pond"),
    "gem": ("Tavimo.Runtime.GemCountRequirement", "portal"),
    "roof": ("Tavimo.Runtime.RoofCountRequirement", "roof"),
    "stonegrass": ("Tavimo.Runtime.StoneGrassCountRequirement", "stonegrass"),
    "wood": ("Tavimo.Runtime.WoodTileCountRequirement", "wood"),
    "statue": (_TE + "StatueTileEntity.StatueCountRequirement", "statue"),
    "rune": (_TE + "RuneStoneEntity.RuneCountRequirement", "rune"),
    "mushroom": (_TE + "MushroomTileEntity.MushroomCountRequirement", "mushroom"),
    "moragora": (_TE + "MoragoraTileEntity.MoragoraCountRequirement", "moragora"),
    "colourbox": (_TE + "ColorBoxTileEntity.ColorBoxTileCountRequirement", "colourbox"),
}
KIND_OF_CLASS = {record: kind for kind, (record, _, _) in KINDS.items() if record}
GOAL_OF_CLASS = {record: goal for goal, (record, _) in GOALS.items()}


def type_name(record_class):
    return f"{record_class}, {MODULE}"


def class_of(type_text):
    return type_text.split(",", 1)[0].strip()


class Board:
    """What a level is made of before it is written: cells in file order, each with its kind and members."""

    def __init__(self, cells):
        self.cells = list(cells)
        self.index = {cell: i for i, cell in enumerate(self.cells)}
        self.kinds = ["plain"] * len(self.cells)
        self.members = [{} for _ in self.cells]
        self.stacks = {}

    def links(self, i):
        return [self.index[n] for n in hexgrid.neighbours(self.cells[i]) if n in self.index]


def tile_json(board, i):
    kind = board.kinds[i]
    x, y = board.cells[i]
    record_class, _, names = KINDS[kind]
    tile = {}
    if record_class:
        tile["$type"] = type_name(record_class)
    tile["coordinate"] = {"x": x, "y": y}
    tile["links"] = board.links(i)
    for name in names:
        tile[name] = board.members[i][name]
    return tile


def level_json(number, board, target, max_moves, spawn, goals):
    """`spawn` is (colours: [(name, point, ratio, min, max)], bands: [(score, min, max)], default (min, max)).
    `goals`: [(goal kind, count)]."""
    xs = [x for x, _ in board.cells]
    halves = [hexgrid.half_rows(cell) for cell in board.cells]
    ys = [y for _, y in board.cells]
    colours, bands, default = spawn
    level = {
        "Id": str(number),
        "TotalHexRequired": target,
        "maxMoves": max_moves,
        "Map": {
            "Bound": {"x": max(xs) - min(xs) + 1, "y": max(ys) - min(ys) + 1},
            # The board's centre, in half steps: the middle of its widest columns and rows.
            "Middle": {"X": min(xs) + max(xs), "Y": (min(halves) + max(halves)) / 2},
            "Tiles": [tile_json(board, i) for i in range(len(board.cells))],
        },
        "Spawn": {
            "colors": {
                name: {"point": point, "ratio": ratio, "range": {"min": low, "max": high}}
                for name, point, ratio, low, high in colours
            },
            "rangeByPoint": {str(score): {"min": low, "max": high} for score, low, high in bands},
            "defaultRange": {"min": default[0], "max": default[1]},
        },
        "Saved": None,
        "requirements": [{"$type": type_name(GOALS[goal][0]), "count": count} for goal, count in goals],
    }
    if board.stacks:
        level["Saved"] = {
            "Id": str(number),
            "tiles": [],
            "spawned": [],
            "stack": {str(i): [COLOUR_NUMBER[c] for c in board.stacks[i]] for i in sorted(board.stacks)},
            "requirementSaved": [],
        }
    return level


def dumps(level):
    return json.dumps(level, ensure_ascii=False)
