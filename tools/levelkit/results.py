"""The bot's results: what verify prints, and bot.txt, which make reads to set targets and move limits."""

import os
import statistics

FILE = os.path.join("tools", "levelkit", "bot.txt")
HEADER = "# level design target wins tries fewest-moves mean-moves most-moves: written by tools/levels verify\n"


def path(root):
    return os.path.join(root, FILE)


def load(root):
    found = {}
    if os.path.exists(path(root)):
        with open(path(root), encoding="utf-8") as file:
            for line in file:
                words = line.split("#", 1)[0].split()
                if len(words) == 8:
                    level, design, target, wins, tries, fewest, mean, most = words
                    found[int(level)] = (design, int(target), int(wins), int(tries), int(fewest), float(mean),
                                         int(most))
    return found


def save(root, played, prints):
    """Keeps the lines of levels not played now; a level that failed to run keeps its old line. `prints`: each
    level's design and target as they were played."""
    found = load(root)
    for level, games in played.items():
        if not isinstance(games, list):
            continue
        design, target = prints[level]
        wins = [moves for won, moves in games if won]
        found[level] = (design, target, len(wins), len(games), min(wins, default=0),
                        round(statistics.mean(wins), 1) if wins else 0.0, max(wins, default=0))
    with open(path(root), "w", encoding="utf-8") as file:
        file.write(HEADER)
        for level in sorted(found):
            design, target, wins, tries, fewest, mean, most = found[level]
            file.write(f"{level} {design} {target} {wins} {tries} {fewest} {mean} {most}\n")


def summarise(played):
    lines = {}
    for level, games in played.items():
        if not isinstance(games, list):
            lines[level] = f"level {level}: did not run: {games}"
            continue
        wins = [moves for won, moves in games if won]
        all_moves = [moves for _, moves in games]
        lines[level] = (
            f"level {level}: won {len(wins)}/{len(games)} ({100 * len(wins) // max(1, len(games))} %), moves "
            f"{min(all_moves, default=0)}-{max(all_moves, default=0)}, "
            f"{statistics.mean(wins) if wins else 0:.0f} on average in a win"
        )
    return lines


def per_hundred(played):
    """The mean win rate of each hundred levels played."""
    groups = {}
    for level, games in played.items():
        if isinstance(games, list) and games:
            groups.setdefault((level - 1) // 100, []).append(sum(won for won, _ in games) / len(games))
    return [
        f"levels {100 * g + 1}-{100 * g + 100}: {100 * statistics.mean(rates):.0f} % won ({len(rates)} levels)"
        for g, rates in sorted(groups.items())
    ]
