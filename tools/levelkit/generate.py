"""Builds one level from the plan: its board, tile kinds, goals, spawn rules, target and move limit."""

import math
import random

from . import hexgrid, levelfile

# Colours in the order they join the game.
COLOURS = ["RED", "BLUE", "GREEN", "YELLOW", "VIOLET", "ORANGE", "CYAN", "BLACK"]

# Stack tiers, gentlest first: colour groups in one stack, and the length of one group.
TIERS = {
    1: ((1, 2), (2, 4)),
    2: ((2, 3), (2, 4)),
    3: ((2, 4), (2, 4)),
    4: ((3, 4), (2, 4)),
    5: ((2, 4), (1, 3)),
    6: ((3, 4), (1, 3)),
}

# The score by which the bot has lost half its games on a plain board, measured with four games each on shapes of
# 19, 28 and 37 tiles: (tiles, colours, tier) to pieces cleared. SAFE stands for "hardly ever lost".
SAFE = 2000
MEASURED = {
    (19, 5, 5): 676, (19, 6, 3): 656, (19, 6, 4): 548, (19, 6, 5): 261, (19, 6, 6): 68,
    (19, 7, 2): 365, (19, 7, 3): 235, (19, 7, 4): 101, (19, 7, 5): 55, (19, 7, 6): 17,
    (19, 8, 2): 172, (19, 8, 3): 64, (19, 8, 4): 82, (19, 8, 5): 21, (19, 8, 6): 42,
    (28, 6, 5): 1319, (28, 6, 6): 1185, (28, 7, 4): 1169, (28, 7, 5): 155, (28, 7, 6): 91,
    (28, 8, 2): 310, (28, 8, 3): 478, (28, 8, 4): 266, (28, 8, 5): 48, (28, 8, 6): 38,
    (37, 6, 6): 1162, (37, 7, 5): 1143, (37, 7, 6): 142, (37, 8, 3): 377, (37, 8, 5): 102,
}
MEASURED_SIZES = (19, 28, 37)
# How much sooner the bot loses on the levels than on the plain boards measured, and how much a thin board counts
# for less than its tiles: the room is scaled by (neighbours / BROAD) ** THIN_POWER when a tile has fewer than
# BROAD neighbours on average. Fitted to the bot's games on 333 levels from 11 to 1150, three games each: the
# likelihood of what it won rose from e^-835 with the board's tiles alone (and a HAZARD of 4) to e^-603.
HAZARD = 1.0
BROAD = 4.5
THIN_POWER = 4
# Of the pieces placed, the share the target asks to clear: the rest stands on the board at the end.
TARGET_SHARE = 0.7
# Harder to lose per tile of room beyond the largest board measured, and easier below the smallest, on a log scale.
SLOPE = 0.12

# Tile kinds that cover a cell at the start: the bot cannot place there until the cover is gone.
COVERS = {"glass", "wood", "stonegrass", "roof", "lockchain", "statue", "rune", "colourbox"}
# Cells that never take a stack.
NEVER = {"pond", "portal", "spinner", "mushroom", "ad"}
# Kinds that open by progress elsewhere.
LOCKS = {"colour", "point", "moragora"}
# Kinds whose play counts towards a goal of the level.
GOAL_KINDS = {"glass", "wood", "stonegrass", "roof", "lockchain", "statue", "rune", "colourbox", "moragora",
              "mushroom", "pond", "portal"}
# Kinds that hold a stack from the level data.
STACKED = {"glass", "lockchain", "colourbox", "roof"}


def measured(tiles, colours, tier):
    if (tiles, colours, tier) in MEASURED:
        return MEASURED[(tiles, colours, tier)]
    # What was not measured was never lost: fewer colours or gentler stacks than a measured loss.
    return SAFE


def median_score(tiles, colours, tier):
    """The measured table read between its sizes on a log scale, and past them along SLOPE."""
    sizes = MEASURED_SIZES
    if tiles <= sizes[0]:
        value = math.log(measured(sizes[0], colours, tier)) - (sizes[0] - tiles) * SLOPE
    elif tiles >= sizes[-1]:
        value = math.log(measured(sizes[-1], colours, tier)) + (tiles - sizes[-1]) * SLOPE
    else:
        low = max(s for s in sizes if s <= tiles)
        high = min(s for s in sizes if s >= tiles)
        a, b = math.log(measured(low, colours, tier)), math.log(measured(high, colours, tier))
        value = a if low == high else a + (b - a) * (tiles - low) / (high - low)
    return min(SAFE, max(5.0, math.exp(value)))


class Level:
    """A level's design, before it is written."""

    def __init__(self, number):
        self.number = number
        self.shape = None
        self.board = None
        self.colours = []
        self.tier = 1
        self.target = 0
        self.moves = 0
        self.rate = 1.0
        self.difficulty = 0.0
        self.kinds = []
        self.goals = []
        self.late_colour = None
        self.intro = False
        self.ease = 0


def choose_kinds(plan, number, rng, difficulty):
    """The tile kinds of a level: a new kind alone; then it stars for a few levels; later a mix."""
    known = plan.known_kinds(number)
    if not known:
        return []
    arrived = {kind: plan.arrival(kind) for kind in known}
    for kind, level in arrived.items():
        if level == number:
            return [kind]
    newest = max(known, key=lambda k: arrived[k])
    if number - arrived[newest] < 4 and rng.random() < 0.75:
        # The newest kind again, now and then beside one that came before.
        others = [k for k in known if k != newest]
        return [newest] + ([rng.choice(others)] if others and rng.random() < 0.4 else [])
    if rng.random() < 0.12:
        return []
    count = 1 + (rng.random() < 0.5) + (difficulty > 0.45 and rng.random() < 0.4) + (len(known) > 8 and rng.random() < 0.2)
    # Every kind recurs; those not seen for a while come first.
    weights = [1.0 + (number - arrived[k]) ** 0.3 for k in known]
    chosen = []
    while len(chosen) < min(count, len(known)):
        kind = rng.choices(known, weights)[0]
        if kind not in chosen:
            chosen.append(kind)
    return chosen


def placeable(kind):
    return kind not in COVERS and kind not in NEVER and kind not in LOCKS


def place_kinds(level, rng, kinds, colours, target):
    """Puts the level's kinds on its board. Returns the goals."""
    board = level.board
    cells = board.cells
    n = len(cells)
    goals = []
    free = list(range(n))
    rng.shuffle(free)

    def plain_neighbours(i):
        return [j for j in board.links(i) if board.kinds[j] == "plain"]

    def take(count, fits):
        taken = []
        for i in list(free):
            if len(taken) == count:
                break
            if board.kinds[i] == "plain" and fits(i):
                taken.append(i)
                free.remove(i)
        return taken

    def room_left(i):
        # Every special cell keeps a plain neighbour, and every plain cell keeps a free side.
        board.kinds[i] = "x"
        fine = all(
            any(board.kinds[k] == "plain" for k in board.links(j)) or board.kinds[j] == "plain"
            for j in board.links(i) + [i]
            if board.kinds[j] != "plain"
        )
        board.kinds[i] = "plain"
        return fine and len(plain_neighbours(i)) >= 1

    # Covers take at most a fifth of the board, and a kind that has just arrived a few cells.
    budget = max(2, round(n * 0.2))
    share = max(2, min(5, budget // max(1, len(kinds))))
    if len(kinds) == 1 and level.intro:
        share = min(share, 4)
    stack_colours = [c for c in colours]
    for kind in kinds:
        if kind == "spinner":
            def spins(i):
                ring = hexgrid.ring(cells[i])
                return all(c in board.index and board.kinds[board.index[c]] == "plain" for c in ring)

            # One at a time, so that a second spinner sees the ring of the first.
            for _ in range(1 + (n >= 40 and rng.random() < 0.5)):
                found = take(1, spins)
                if not found:
                    break
                i = found[0]
                board.kinds[i] = "spinner"
                board.members[i] = {"clockwise": rng.random() < 0.5, "turns": rng.randint(2, 4)}
                # Its ring stays plain, so that the stacks it turns are ordinary ones.
                for c in hexgrid.ring(cells[i]):
                    j = board.index[c]
                    if j in free:
                        free.remove(j)
            continue
        if kind == "teleport":
            pairs = 1 + (n >= 36 and rng.random() < 0.5)
            for pair in range(pairs):
                ends = take(2, lambda i: len(plain_neighbours(i)) >= 2)
                if len(ends) < 2:
                    for i in ends:
                        free.append(i)
                    break
                # The two ends far apart, where a swap changes most.
                turns = rng.randint(3, 6)
                for i in ends:
                    board.kinds[i] = "teleport"
                    board.members[i] = {"id": pair + 1, "turns": turns}
            continue
        count = {
            "pond": rng.randint(1, 2),
            "portal": rng.randint(1, 2),
            "ad": rng.randint(1, 2),
            "reverse": rng.randint(1, 3),
            "colour": rng.randint(1, 2),
            "point": rng.randint(1, 3),
            "mushroom": rng.randint(1, 3),
            "moragora": rng.randint(1, 3),
            "lockchain": rng.randint(1, min(3, share)),
        }.get(kind, rng.randint(max(2, share // 2), share))
        if kind == "ad":
            fits = lambda i: len(plain_neighbours(i)) <= 3 and room_left(i)  # noqa: E731
        elif kind in GOAL_KINDS:
            # Where ordinary play clears beside it: amid plain cells, not in a corner.
            fits = lambda i: len(plain_neighbours(i)) >= 4 and room_left(i)  # noqa: E731
        else:
            fits = room_left
        where = take(count, fits)
        if not where:
            continue
        for i in where:
            board.kinds[i] = kind
            member = {}
            if kind == "glass":
                member = {"glassCount": 1}
            elif kind == "wood":
                member = {"woodCount": rng.randint(1, 2)}
            elif kind == "roof":
                member = {"roofCount": rng.randint(1, 2)}
            elif kind == "statue":
                member = {"statueHealth": rng.randint(1, 2)}
            elif kind == "rune":
                member = {"stoneHealth": rng.randint(1, 2)}
            elif kind == "lockchain":
                chains = rng.sample(stack_colours, min(len(stack_colours), rng.randint(1, 2)))
                names = [levelfile.COLOUR_NUMBER[c] for c in chains] + [0, 0, 0]
                member = {"color1": names[0], "color2": names[1], "color3": names[2]}
            elif kind in ("colour", "colourbox"):
                member = {"color": levelfile.COLOUR_NUMBER[rng.choice(stack_colours)], "point": rng.choice((10, 15, 20))}
            elif kind == "point":
                member = {"point": max(10, round(target * rng.uniform(0.15, 0.6) / 5) * 5)}
            elif kind in ("pond", "portal"):
                member = {"coinRate": rng.choice((0.2, 0.25, 0.3, 0.35))}
            elif kind == "reverse":
                member = {"turns": rng.randint(3, 6)}
            elif kind == "mushroom":
                member = {"mushroomState": 0}
            elif kind == "moragora":
                member = {"moragoraState": 0, "turnToHide": 8}
            board.members[i] = member
            if kind in STACKED and (kind != "roof" or rng.random() < 0.5):
                board.stacks[i] = stack_of(rng, stack_colours)
        units = len(where)
        if kind == "roof":
            units = sum(board.members[i]["roofCount"] for i in where)
        elif kind in ("pond", "portal"):
            units = rng.randint(2, 2 + 2 * units)
        goal = {"pond": "axe", "portal": "gem"}.get(kind, kind) if kind in GOAL_KINDS else None
        goal = (goal, units) if goal else None
        if goal:
            goals.append(goal)
    return goals


def stack_of(rng, colours):
    """A stack from the level data: one to three runs, never two runs of one colour together."""
    stack, previous = [], None
    for _ in range(rng.randint(1, 3)):
        colour = rng.choice([c for c in colours if c != previous])
        stack += [colour] * rng.randint(1, 3)
        previous = colour
    return stack


def stack_size(tier):
    (g0, g1), (r0, r1) = TIERS[tier]
    return (g0 + g1) / 2 * (r0 + r1) / 2


def win_chance(tiles, colours, tier, target):
    """What the measurements say of the bot's chance to clear `target` pieces before the board fills up."""
    return 0.5 ** (HAZARD * target / median_score(tiles, colours, tier))


def tiers_for(number):
    return (1, 2) if number <= 10 else (1, 2, 3, 4) if number < 40 else (1, 2, 3, 4, 5, 6)


def design(plan, number, shapes, neighbour_cells, rng, ease=0, roomier=0):
    """Designs level `number`. `neighbour_cells`: the boards of the level before and after it, when known, which
    this one must not copy. `ease`: steps gentler than the measurements suggest, one colour or one stack tier
    each, for a level that the bot never won. Steps that find nothing left to take are spent on the board: it is
    designed again on a broad board from the larger part of those that fit (`roomier`: the steps so spent). A
    negative `ease` is as many steps harder, for a level won far too often whose wins are as long as the plan lets
    them be: one colour or one stack tier more each, with the same target."""
    start = rng.getstate()
    level = Level(number)
    level.intro = intro = any(lv == number for lv, _ in plan.arrivals)
    difficulty = plan.base_difficulty(number) + plan.wave_offset(number)
    if intro:
        difficulty = min(difficulty, 0.05)
    level.difficulty = difficulty = max(0.0, min(1.0, difficulty))
    level.rate = rate = plan.wanted_rate(number, difficulty)
    low, high = plan.move_range(number)
    level.moves = moves = rng.uniform(low, high)

    fewest, most = plan.colour_range(number)
    level.kinds = choose_kinds(plan, number, rng, difficulty)

    smallest, largest = plan.size_range(number)
    if intro:
        smallest = max(smallest, (smallest + largest) // 2)
    fitting = [s for s in shapes
               if smallest <= len(s) <= largest and s.cells not in neighbour_cells and plan.allows(number, s)]
    if roomier:
        broad = sorted((s for s in fitting if s.neighbours() >= BROAD), key=len) or sorted(fitting, key=len)
        fitting = broad[len(broad) - max(1, len(broad) // (1 + roomier)):]
    level.shape = rng.choice(fitting)
    level.board = levelfile.Board(level.shape.cells)

    # A first guess of the target for the kinds that need one; the real one follows from the free room.
    # Chains, boxes and coloured locks take the colours that every level of this stretch has.
    level.goals = place_kinds(level, rng, level.kinds, COLOURS[:fewest], round(moves * 6))
    blocked = sum(1 for k in level.board.kinds if k in COVERS or k in LOCKS or k in NEVER)
    room = (len(level.board.cells) - blocked) * min(1.0, level.shape.neighbours() / BROAD) ** THIN_POWER

    # The colours and stacks whose measured chance comes closest to the rate wanted; fewer colours on a tie.
    best = None
    for colour_count in range(fewest, most + 1):
        for tier in tiers_for(number):
            target = moves * stack_size(tier) * TARGET_SHARE
            chance = win_chance(room, colour_count, tier, target)
            miss = abs(math.log(max(chance, 1e-6)) - math.log(rate))
            if best is None or miss < best[0] - 0.02:
                best = (miss, colour_count, tier, target)
    _, colour_count, level.tier, target = best
    spare = 0
    for _ in range(ease):
        # Never below the colours that chains, boxes and coloured locks were given.
        if colour_count > max(4, fewest) and (colour_count >= level.tier or level.tier == 1):
            colour_count -= 1
        elif level.tier > 1:
            level.tier -= 1
        else:
            spare += 1
        target = min(target, moves * stack_size(level.tier) * TARGET_SHARE)
    for _ in range(-ease):
        if colour_count < most and (colour_count < level.tier or level.tier == max(tiers_for(number))):
            colour_count += 1
        elif level.tier < max(tiers_for(number)):
            level.tier += 1
    if spare and not roomier:
        rng.setstate(start)
        return design(plan, number, shapes, neighbour_cells, rng, ease, spare)
    level.ease = ease
    level.colours = COLOURS[:colour_count]
    level.chance = win_chance(room, colour_count, level.tier, target)
    level.target = clamp_target(plan, level, target)
    return level


def clamp_target(plan, level, target):
    """A target that takes the moves the plan allows, in fives."""
    low, high = plan.move_range(level.number)
    size = stack_size(level.tier)
    return int(max(size * low * 0.8, min(size * high, target)) // 5 * 5)


def retarget(plan, level, measured):
    """Moves the target by what the bot's results say, when they are well off the rate wanted or the wins too long.
    `measured`: the target played, the games won of those played and the mean moves of a win. Keeps the played
    target when the results are close enough, so that making the levels again after a run changes nothing."""
    old_target, wins, tries, mean_moves = measured
    won = wins / tries
    # Wins that take a tenth longer than the plan's most moves need a smaller target, whatever the rate; a larger
    # one may take them up to the most, and no further. Within a tenth of the most, the target stays.
    _, most = plan.move_range(level.number)
    longest = most / mean_moves if mean_moves > 0 else 2.5
    if 1 / 1.1 <= longest <= 1.1:
        longest = 1.0
    if longest >= 1 and wins > 0 and abs(won - level.rate) <= 0.2 and (level.rate < 0.9 or won >= 0.9):
        return old_target
    factor = target_factor(level, wins, tries) if abs(won - level.rate) > 0.2 or won < 0.9 <= level.rate else 1.0
    return clamp_target(plan, level, old_target * max(0.4, min(2.5, factor, longest)))


def target_factor(level, wins, tries):
    """The chance to survive falls off as a power of the target: keep the measured fall, aim at the rate."""
    won = min(max(wins, 0.5), tries - 0.5) / tries
    return math.log(level.rate) / math.log(won)


def too_hard(plan, level, measured):
    """Whether the bot's results ask for a gentler level than a lower target can give: never won, or won far too
    rarely at a target that the plan's fewest moves keep from falling as far as needed."""
    old_target, wins, tries = measured[:3]
    if wins == 0:
        return True
    if wins / tries >= level.rate - 0.2:
        return False
    wanted = old_target * target_factor(level, wins, tries)
    return clamp_target(plan, level, wanted) > wanted * 1.25


def too_easy(plan, level, measured):
    """Whether the bot's results ask for a harder level than a larger target can give: won far too often, with wins
    already so long that the plan's most moves keep the target from growing as far as needed."""
    old_target, wins, tries, mean_moves = measured
    if wins / tries <= level.rate + 0.2:
        return False
    _, most = plan.move_range(level.number)
    room = most / mean_moves if mean_moves > 0 else 2.5
    return min(2.5, room) * 1.25 < target_factor(level, wins, tries)


def finish(level):
    """What follows from the target: point tiles open by the middle of the level at the latest."""
    for i, kind in enumerate(level.board.kinds):
        if kind == "point":
            level.board.members[i]["point"] = max(10, min(level.board.members[i]["point"], level.target // 2 // 5 * 5))
