"""The designer's plan: which colours, tile kinds and difficulty each level gets. See plan.txt for the words."""

KINDS = (
    "glass wood stonegrass roof lockchain colour point reverse pond portal statue rune colourbox spinner teleport "
    "mushroom moragora ad"
).split()


class PlanError(Exception):
    pass


class Plan:
    def __init__(self):
        self.last = 0
        self.handmade = set()
        self.settled = set()
        self.repeat = (0, 0)
        self.colours = []  # (from level, fewest, most)
        self.sizes = []  # (from level, fewest tiles, most tiles)
        self.arrivals = []  # (level, kind)
        self.curve = []  # (level, difficulty)
        self.wave = []
        self.rates = []  # (difficulty, wanted win rate)
        self.least_rates = []  # (up to level, least win rate wanted)
        self.thin = (0, 0.0)  # (from level, fewest neighbours a tile has on average before it)
        self.moves = []  # (level, fewest, most)
        self.rewards = {}  # level: gift text
        self.reward_every = []  # (first, step, last, gift text)

    # Piecewise-linear reading of a (level, value) table.
    @staticmethod
    def _linear(table, x):
        if x <= table[0][0]:
            return table[0][1]
        for (x0, y0), (x1, y1) in zip(table, table[1:]):
            if x <= x1:
                return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
        return table[-1][1]

    @staticmethod
    def _step(table, level):
        chosen = table[0]
        for row in table:
            if row[0] <= level:
                chosen = row
        return chosen[1:]

    def base_difficulty(self, level):
        return self._linear(self.curve, level)

    def wave_offset(self, level):
        return self.wave[(level - 1) % len(self.wave)]

    def win_rate(self, difficulty):
        return self._linear(self.rates, difficulty)

    def least_rate(self, level):
        """The lowest win rate wanted at a level, whatever its difficulty: 0 where the plan sets none."""
        return max((rate for last, rate in self.least_rates if level <= last), default=0.0)

    def wanted_rate(self, level, difficulty):
        return max(self.win_rate(difficulty), self.least_rate(level))

    def allows(self, level, shape):
        """Whether a board may be used at a level: thin boards come late."""
        first, neighbours = self.thin
        return level >= first or shape.neighbours() >= neighbours

    def colour_range(self, level):
        return self._step(self.colours, level)

    def size_range(self, level):
        return self._step(self.sizes, level)

    def move_range(self, level):
        low = self._linear([(lv, a) for lv, a, _ in self.moves], level)
        high = self._linear([(lv, b) for lv, _, b in self.moves], level)
        return low, high

    def arrival(self, kind):
        return next(level for level, k in self.arrivals if k == kind)

    def known_kinds(self, level):
        return [k for lv, k in self.arrivals if lv <= level]

    def reward(self, level):
        if level in self.rewards:
            return self.rewards[level]
        for first, step, last, gifts in self.reward_every:
            if first <= level <= last and (level - first) % step == 0:
                return gifts
        return None


def load(path):
    plan = Plan()
    with open(path, encoding="utf-8") as file:
        for number, line in enumerate(file, 1):
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            where = f"{path}:{number}"
            word, args = words[0], words[1:]
            try:
                if word == "last":
                    (plan.last,) = map(int, args)
                elif word == "handmade":
                    plan.handmade.update(map(int, args))
                elif word == "settled":
                    first, last = map(int, args)
                    plan.settled.update(range(first, last + 1))
                elif word == "repeat":
                    plan.repeat = tuple(map(int, args))
                elif word == "colours":
                    plan.colours.append(tuple(map(int, args)))
                elif word == "size":
                    plan.sizes.append(tuple(map(int, args)))
                elif word == "moves":
                    plan.moves.append(tuple(map(int, args)))
                elif word == "arrive":
                    level, kind = int(args[0]), args[1]
                    if kind not in KINDS:
                        raise PlanError(f"{where}: '{kind}' is no tile kind; the kinds are {', '.join(KINDS)}")
                    plan.arrivals.append((level, kind))
                elif word == "curve":
                    plan.curve.append((int(args[0]), float(args[1])))
                elif word == "wave":
                    plan.wave = [float(a) for a in args]
                elif word == "rate":
                    plan.rates.append((float(args[0]), float(args[1])))
                elif word == "least-rate":
                    plan.least_rates.append((int(args[0]), float(args[1])))
                elif word == "thin":
                    plan.thin = (int(args[0]), float(args[1]))
                elif word == "reward":
                    plan.rewards[int(args[0])] = " ".join(args[1:])
                elif word == "reward-every":
                    first, step, last = map(int, args[:3])
                    plan.reward_every.append((first, step, last, " ".join(args[3:])))
                else:
                    raise PlanError(f"{where}: '{word}' is not a word of the plan")
            except (ValueError, IndexError, StopIteration):
                raise PlanError(f"{where}: cannot read '{line.strip()}'") from None
    missing = [k for k in KINDS if k not in {kind for _, kind in plan.arrivals}]
    if missing:
        raise PlanError(f"{path}: no level brings {', '.join(missing)}")
    for table, name in ((plan.colours, "colours"), (plan.sizes, "size"), (plan.curve, "curve"), (plan.moves, "moves"),
                        (plan.rates, "rate")):
        if not table:
            raise PlanError(f"{path}: the plan has no '{name}' line")
        table.sort()
    plan.arrivals.sort()
    if not plan.wave or not plan.last:
        raise PlanError(f"{path}: the plan needs a 'wave' and a 'last' line")
    return plan
