"""Board shapes drawn as hex art.

A shape is a name on a line of its own ("shape NAME") and the picture below it, up to the next blank line. Each `o`
is a tile; dots and blanks are holes. Columns are two characters apart and a column's tiles two lines apart, the
odd columns one line lower than the even ones, so the picture looks like the board:

    shape seed
    . o .
    o   o
      o
    o   o
    . o .
"""

from . import hexgrid

TILE = "o"
EMPTY = " ."
MIN_TILES = 7
MAX_TILES = 61


class ShapeError(Exception):
    pass


class Shape:
    def __init__(self, name, cells):
        self.name = name
        # Sorted by column, then row: the order of the tiles in the level file.
        self.cells = sorted(cells)

    def __len__(self):
        return len(self.cells)

    def neighbours(self):
        """How many neighbours a tile of the board has on average: thin boards merge and clear less often."""
        cells = set(self.cells)
        return sum(sum(1 for c in hexgrid.ring(cell) if c in cells) for cell in self.cells) / len(self.cells)


def parse_art(name, lines, where):
    marks = []
    for row, line in enumerate(lines):
        for column, char in enumerate(line):
            if char == TILE:
                marks.append((column, row))
            elif char not in EMPTY:
                raise ShapeError(f"{where(row)}: '{char}' is neither a tile ('{TILE}') nor a hole ('.' or blank)")
    if not marks:
        raise ShapeError(f"{where(0)}: shape {name} has no tiles")
    left = min(column for column, _ in marks)
    parity = (marks[0][0] - left) // 2 % 2 + marks[0][1]
    cells = []
    for column, row in marks:
        if (column - left) % 2:
            raise ShapeError(f"{where(row)}: column {column + 1} is between two columns of shape {name}")
        x = (column - left) // 2
        if (x % 2 + row - parity) % 2:
            raise ShapeError(f"{where(row)}: the tile in column {column + 1} sits half a row off its column")
        # Lines run down the screen; rows run up it.
        cells.append((x, (parity - row + x % 2) // 2))
    if not hexgrid.connected(cells):
        raise ShapeError(f"{where(0)}: shape {name} falls apart in pieces")
    if not MIN_TILES <= len(cells) <= MAX_TILES:
        raise ShapeError(f"{where(0)}: shape {name} has {len(cells)} tiles, not {MIN_TILES} to {MAX_TILES}")
    return Shape(name, cells)


def load(path):
    shapes, names = [], set()
    with open(path, encoding="utf-8") as file:
        lines = file.read().split("\n")
    number = 0
    while number < len(lines):
        words = lines[number].split()
        if not words or words[0].startswith("#"):
            number += 1
            continue
        if words[0] != "shape" or len(words) != 2:
            raise ShapeError(f"{path}:{number + 1}: expected 'shape NAME'")
        name, start = words[1], number + 1
        if name in names:
            raise ShapeError(f"{path}:{number + 1}: a second shape named {name}")
        names.add(name)
        end = start
        while end < len(lines) and lines[end].strip():
            end += 1
        shapes.append(parse_art(name, lines[start:end], lambda row, s=start: f"{path}:{s + row + 1}"))
        number = end
    return shapes


def draw(cells):
    """The hex art of a set of cells, as `load` reads it, with a dot for every hole inside its frame."""
    left = min(x for x, _ in cells)
    top = max(hexgrid.half_rows(cell) for cell in cells)
    marks = {((x - left) * 2, top - hexgrid.half_rows((x, y))) for x, y in cells}
    width = max(c for c, _ in marks) + 1
    height = max(r for _, r in marks) + 1
    parity = (marks_any := next(iter(marks)))[0] // 2 + marks_any[1]

    def char(c, r):
        if (c, r) in marks:
            return TILE
        return "." if c % 2 == 0 and (c // 2 + r - parity) % 2 == 0 else " "

    return ["".join(char(c, r) for c in range(width)).rstrip() for r in range(height)]
