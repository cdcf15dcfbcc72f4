"""`tools/levels make`: every generated level, the recording level and the win-reward table, from the plan."""

import hashlib
import json
import math
import os
import random

from . import generate, levelfile, plan, results, shapes

LEVELS = os.path.join("assets", "levels")
PATTERN = "level {}.level"
RECORDING = "level record objective.level"
REWARDS = os.path.join("assets", "session", "win-level-rewards.data.json")
KIT = os.path.join("tools", "levelkit")


def load_plan(root):
    return plan.load(os.path.join(root, KIT, "plan.txt"))


def level_path(root, number):
    return os.path.join(root, LEVELS, PATTERN.format(number))


def cells_of(path):
    with open(path, encoding="utf-8") as file:
        tiles = json.load(file)["Map"]["Tiles"]
    return sorted((t["coordinate"]["x"], t["coordinate"]["y"]) for t in tiles)


def normalised(cells):
    """A board's cells moved to a common origin, keeping the columns' parity."""
    left = min(x for x, _ in cells)
    left -= left % 2
    bottom = min(y for _, y in cells)
    return sorted((x - left, y - bottom) for x, y in cells)


def design_of(level_json):
    """What identifies a level's design, leaving out what make sets from the bot's results."""
    copy = json.loads(json.dumps(level_json))
    for key in ("Id", "TotalHexRequired", "maxMoves"):
        copy.pop(key, None)
    for tile in copy["Map"]["Tiles"]:
        if levelfile.class_of(tile.get("$type", "")) == levelfile.KINDS["point"][0]:
            tile.pop("point", None)
    if copy.get("Saved"):
        copy["Saved"].pop("Id", None)
    return hashlib.sha1(json.dumps(copy, sort_keys=True).encode()).hexdigest()[:12]


def fingerprint(root, number):
    with open(level_path(root, number), encoding="utf-8") as file:
        level = json.load(file)
    return design_of(level), level["TotalHexRequired"]


def max_moves(level, measured, target):
    """Room to spare over the longest win the bot needed, scaled to the target now set; a guess without one."""
    if measured and measured[6] > 0:
        most = measured[6] * target / measured[1]
        return int(math.ceil((most * 1.25 + 5) / 5) * 5)
    return int(math.ceil(level.moves * 2 / 5) * 5)


def make(root):
    the_plan = load_plan(root)
    bank = shapes.load(os.path.join(root, KIT, "shapes.txt"))
    bot = results.load(root)
    # Hand-made and settled levels are read, never written: their boards are the neighbours of the levels beside.
    kept = the_plan.handmade | the_plan.settled
    handmade = {n: normalised(cells_of(level_path(root, n))) for n in sorted(kept)
                if os.path.exists(level_path(root, n))}
    missing = sorted(kept - set(handmade))
    if missing:
        print(f"make: the hand-made or settled levels {', '.join(map(str, missing))} are missing")
    by_shape = {s.name: s for s in bank}
    for s in bank:
        s.cells = normalised(s.cells)

    written, seen, previous, counts = 0, {}, None, {}
    for number in range(1, the_plan.last + 1):
        if number in kept:
            previous = handmade.get(number)
            if number in the_plan.settled and previous:
                with open(level_path(root, number), encoding="utf-8") as file:
                    seen[design_of(json.load(file))] = number
            continue
        neighbours = [c for c in (previous, handmade.get(number + 1)) if c]
        level, measured = played_design(the_plan, number, bank, neighbours, bot.get(number))
        text_design = design_of(levelfile.level_json(number, level.board, 0, 0, spawn(level, rng_copy(number)),
                                                     level.goals))
        generate.finish(level)
        moves = max_moves(level, measured, level.target)
        data = levelfile.level_json(number, level.board, level.target, moves, spawn(level, rng_copy(number)),
                                    level.goals)
        spawned = {levelfile.COLOUR_NUMBER[c] for c in level.colours}
        for i, kind in enumerate(level.board.kinds):
            wanted = [level.board.members[i].get(m, 0) for m in ("color", "color1", "color2", "color3")]
            if any(c and c not in spawned for c in wanted):
                raise SystemExit(f"make: level {number} has a {kind} tile of a colour that never spawns")
        if text_design in seen:
            raise SystemExit(f"make: level {number} repeats level {seen[text_design]}")
        seen[text_design] = number
        for kind in set(level.board.kinds) - {"plain"}:
            counts.setdefault(kind, []).append(number)
        written += write(level_path(root, number), levelfile.dumps(data) + "\n")
        previous = level.board.cells
    written += write(os.path.join(root, LEVELS, RECORDING), levelfile.dumps(recording_level(bank)) + "\n")
    written += write(os.path.join(root, REWARDS), rewards_table(the_plan))
    late = [k for k in plan.KINDS if not any(n >= the_plan.repeat[0] for n in counts.get(k, []))]
    if late:
        raise SystemExit(f"make: {', '.join(late)} never come back in the levels that repeat")
    print(f"make: {written} files changed")


def played_design(the_plan, number, bank, neighbours, measured):
    """The design the bot's results speak of, eased a step further when it won it far too rarely for a lower target
    to mend (two steps when never), made a step harder when it won it far too often for a larger target to mend, or
    with its target moved when it won too often or too rarely; the first design when no results fit. Gives the
    design and the results that still describe it."""

    def attempt(ease):
        level = generate.design(the_plan, number, bank, neighbours, random.Random(f"tavimo level {number}"), ease)
        data = levelfile.level_json(number, level.board, 0, 0, spawn(level, rng_copy(number)), level.goals)
        return level, design_of(data)

    for ease in [*range(MAX_EASE + 1), *range(-1, -MAX_HARDEN - 1, -1)]:
        level, design = attempt(ease)
        if not measured or measured[0] != design:
            continue
        played = measured[1], measured[2], measured[3], measured[5]
        # A level made harder and then never won is eased past where it started, and one eased is never made harder
        # again: so no level goes back and forth between two designs from one make to the next.
        step = None
        if ease < MAX_EASE and generate.too_hard(the_plan, level, played) and (ease >= 0 or played[1] == 0):
            step = min(MAX_EASE, max(1, ease + 2) if played[1] == 0 else ease + 1)
        elif -MAX_HARDEN < ease <= 0 and generate.too_easy(the_plan, level, played):
            step = ease - 1
        if step is not None:
            changed, changed_design = attempt(step)
            # A level at its fewest colours and gentlest stacks has no gentler form, and one at its most colours and
            # hardest stacks no harder one: its target moves instead.
            if changed_design != design:
                return changed, None
        level.target = generate.retarget(the_plan, level, played)
        return level, measured
    return attempt(0)[0], None


# A level the bot never wins loses two colours or stack tiers at a time, one far too hard one, up to this many in all.
MAX_EASE = 4
# A level the bot wins far too often, with wins as long as the plan allows, gains a colour or a stack tier at a time,
# up to this many.
MAX_HARDEN = 3


def rng_copy(number):
    return random.Random(f"tavimo spawn {number}")


def spawn(level, rng):
    """The spawn rules: the level's colours with their weights and runs, and how many groups a stack holds."""
    groups, runs = generate.TIERS[level.tier]
    colours = [(name, 0, rng.choice((0.8, 0.9, 1.0, 1.0, 1.1, 1.2)), runs[0], runs[1]) for name in level.colours]
    return colours, [], groups


def write(path, text):
    if os.path.exists(path):
        with open(path, encoding="utf-8") as file:
            if file.read() == text:
                return 0
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as file:
        file.write(text)
    return 1


def recording_level(bank):
    """The level the game records its showcase with: a roomy board with a sample of the goal kinds."""
    rng = random.Random("tavimo recording level")
    board = levelfile.Board(next(s for s in bank if s.name == "honeycomb").cells)
    level = generate.Level("record objective")
    level.board = board
    level.colours = generate.COLOURS[:5]
    goals = generate.place_kinds(level, rng, ["glass", "wood", "lockchain", "colourbox"], level.colours, 200)
    level.tier = 2
    return levelfile.level_json("record objective", board, 200, 0, spawn(level, rng), goals)


def rewards_table(the_plan):
    gift_class = {"coin": "CoinGift", "hammer": "Tavimo.Runtime.Reward.HammerGift",
                  "swap": "Tavimo.Runtime.Reward.SwapGift", "refresh": "Tavimo.Runtime.Reward.RefreshGift",
                  "undo": "Tavimo.Runtime.Reward.UndoGift", "heart": "Tavimo.Runtime.Reward.AddHeartGift",
                  "inf": "Tavimo.Runtime.Reward.InfHeartGift"}
    table = {}
    for number in range(1, the_plan.last + 1):
        gifts = the_plan.reward(number)
        if not gifts:
            continue
        rewards = []
        for gift in gifts.split(","):
            amount, key = gift.split()
            rewards.append({"$type": gift_class[key], "amount": int(amount)})
        table[str(number)] = {"level": number, "rewards": rewards}
    lines = ",\n".join(f'    "{level}": {json.dumps(entry)}' for level, entry in table.items())
    return (
        "// Written by tools/levels make from tools/levelkit/plan.txt: what winning a level the first time gives.\n"
        f'{{\n  "rewardsMap": {{\n{lines}\n  }}\n}}\n'
    )
