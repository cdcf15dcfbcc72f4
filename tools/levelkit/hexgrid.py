"""The board grid: columns x and rows y, odd columns half a row lower, as the level files have it."""

import math

# The six neighbours of a tile, as (dx, dy), for even and for odd columns.
EVEN_NEIGHBOURS = ((0, -1), (0, 1), (-1, 0), (-1, 1), (1, 0), (1, 1))
ODD_NEIGHBOURS = ((0, -1), (0, 1), (-1, -1), (-1, 0), (1, -1), (1, 0))

# A spinning tile's ring, in the order its stacks travel (the game's own offsets).
RING_ODD = ((1, 0), (1, -1), (0, -1), (-1, -1), (-1, 0), (0, 1))
RING_EVEN = ((1, 1), (1, 0), (0, -1), (-1, 0), (-1, 1), (0, 1))


def neighbours(cell):
    x, y = cell
    return [(x + dx, y + dy) for dx, dy in (ODD_NEIGHBOURS if x % 2 else EVEN_NEIGHBOURS)]


def ring(cell):
    x, y = cell
    return [(x + dx, y + dy) for dx, dy in (RING_ODD if x % 2 else RING_EVEN)]


def half_rows(cell):
    """Twice the tile's row as drawn: odd columns sit half a row lower."""
    x, y = cell
    return 2 * y - (x % 2)


def position(cell):
    """Centre in the plane, in units of one row; columns are sqrt(3)/2 rows apart."""
    return (cell[0] * math.sqrt(3) / 2, half_rows(cell) / 2)


def axial(cell):
    x, y = cell
    return (x, y - (x + (x % 2)) // 2)


def from_axial(q, r):
    return (q, r + (q + (q % 2)) // 2)


def distance(a, b):
    (q1, r1), (q2, r2) = axial(a), axial(b)
    dq, dr = q1 - q2, r1 - r2
    return (abs(dq) + abs(dr) + abs(dq + dr)) // 2


def connected(cells):
    cells = set(cells)
    if not cells:
        return True
    seen, todo = set(), [next(iter(cells))]
    while todo:
        cell = todo.pop()
        if cell in seen:
            continue
        seen.add(cell)
        todo.extend(n for n in neighbours(cell) if n in cells and n not in seen)
    return seen == cells
