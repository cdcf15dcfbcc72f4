"""Plays levels with the bot in the real game, headless, many games at once."""

import json
import os
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor, as_completed

# A player who has seen the announcements and tutorials before: the bot plays the board, nothing else. A fresh
# player is asked for privacy consent before anything else.
SEEN = (
    "HammerHasShown RefreshHasShown SwapTileHasShown TUT_COLOR_BOX_TILE TUT_GLASS_TILE TUT_LOCK_CHAIN_TILE "
    "TUT_MORAGORA_TILE TUT_MUSHROOM_TILE TUT_POND_TILE TUT_PORTAL_TILE TUT_RAINBOW_POWER_UP TUT_REVERSE_TILE "
    "TUT_ROOF_TILE TUT_RUNE_TILE TUT_SPINNING_TILE TUT_STATUE_TILE TUT_STONE_GRASS_TILE TUT_TELEPORT_TILE TUT_WOOD_TILE"
).split()
DONE = "isCompetedHammerTutorial isCompetedRefreshTutorial isCompetedSwapTutorial".split()
START = (
    "until StandInDialogPopUp\ntap Decline\n"
    + "".join(f"pref {key} 1\n" for key in SEEN)
    + "".join(f"set gameData.{field} true\n" for field in DONE)
)


# Long enough for a slow sanitizer build on a busy machine; a level that takes longer has a fault.
GAME_SECONDS = 240
# The game's settings set no move limit, so a game goes on for as long as clears keep room: one still going after
# this many moves is counted as a game not won, and the next game is played.
MOST_MOVES = 1000


def play(game, opener, tries, seed):
    """Opens a level `tries` times in one run of the game and lets the bot play it each time. `opener` is the
    driver command that opens it ("level 12", "level-file FILE"). Returns [(won, moves)], or an error text."""
    # Each game starts without a win streak, which would bring a rainbow booster and the popup that announces it.
    script = START + "".join(
        f"set gameData.winStreakRainbowPowerUp 0\n{opener}\nautoplay {MOST_MOVES}\n" for _ in range(tries)
    )
    with tempfile.TemporaryDirectory(prefix="tavimo-levels-") as data:
        path = os.path.join(data, "play.drive")
        with open(path, "w", encoding="utf-8") as file:
            file.write(script)
        try:
            run = subprocess.run(
                [game, "--drive", "--no-draw", "--seed", str(seed), "--data", os.path.join(data, "data"), path],
                capture_output=True,
                text=True,
                timeout=GAME_SECONDS * tries,
                # One drawing thread, as nothing is drawn; and a sanitizer build leaves the graphics libraries'
                # leaks, as the journeys do.
                env=dict(os.environ, LP_NUM_THREADS="1",
                         ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0"),
            )
        except subprocess.TimeoutExpired:
            return f"{tries} games took more than {GAME_SECONDS * tries} s"
    results = []
    for line in run.stdout.splitlines():
        try:
            answer = json.loads(line)
        except ValueError:
            continue
        if isinstance(answer, dict) and "result" in answer:
            results.append((answer["result"] == "won", answer["moves"]))
    if run.returncode != 0 or len(results) != tries:
        problem = [line for line in run.stderr.splitlines() if "play.drive:" in line or "rror" in line]
        return (problem[-1] if problem else f"the game stopped with code {run.returncode}")[:300]
    return results


class Progress:
    """A bar on standard error with the time left."""

    def __init__(self, total, what):
        self.total, self.done, self.what, self.start = total, 0, what, time.monotonic()
        self.shown = sys.stderr.isatty()

    def step(self):
        self.done += 1
        # Into a log, a line at every tenth.
        if not self.shown and self.done * 10 // self.total == (self.done - 1) * 10 // self.total:
            return
        elapsed = time.monotonic() - self.start
        left = elapsed / self.done * (self.total - self.done)
        filled = self.done * 30 // self.total
        sys.stderr.write(
            f"\r[{'#' * filled}{'.' * (30 - filled)}] {self.done}/{self.total} {self.what}, "
            f"{int(left) // 60}m{int(left) % 60:02d}s left "
        )
        if self.done == self.total or not self.shown:
            sys.stderr.write("\n")
        sys.stderr.flush()


def play_all(game, jobs, workers, what, done=None):
    """`jobs`: {key: (opener, tries, seed)}. Returns {key: results or error text}; `done` hears of each as it
    comes."""
    progress = Progress(len(jobs), what)
    answers = {}
    with ThreadPoolExecutor(max_workers=workers) as pool:
        futures = {pool.submit(play, game, *job): key for key, job in jobs.items()}
        for future in as_completed(futures):
            answers[futures[future]] = future.result()
            if done:
                done(futures[future], answers[futures[future]])
            progress.step()
    return answers
