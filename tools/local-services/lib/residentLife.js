// The residents' turns. Every `tickSeconds` of the services' clock each resident gets one turn, and in it each action
// that a family offers happens with that action's odds, after a delay drawn between its two bounds; both come from
// DATA/world/pace.json, which a person may edit while the services run (it is read again when it changes). A family
// offers an action by exporting `residents: { NAME(resident, life) }`; `life` gives it the world, the clock's time,
// a random generator, the family's own store and `storeOf(name)` for a family whose state it shares. With `still` nothing happens, whatever the clock does.
//
// Turns depend only on the world's seed and the turn's number, so the same folder and the same clock moves give the
// same acts. Time that passed while the services were down is not made up; a clock moved far ahead makes up at most
// MOST_TURNS_AT_ONCE turns, the latest ones.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { seeded, mix } = require('./random');
const { writeUnlessPresent } = require('./files');

const CHECK_MS = 1000;
const MOST_TURNS_AT_ONCE = 2000;
const MOST_WAITING = 20000;

// How often residents act and how fast. Odds are per resident and turn; delays are seconds of the services' clock.
const DEFAULT_PACE = {
    tickSeconds: 60,
    actions: {
        chat: { odds: 0.004, delaySeconds: [5, 120] },
        askLives: { odds: 0.002, delaySeconds: [0, 60] },
        sendLives: { odds: 0.01, delaySeconds: [30, 900] },
        answerJoinRequest: { odds: 0.02, delaySeconds: [60, 1800] },
        climbBoards: { odds: 0.01, delaySeconds: [0, 600] },
        weeklyContest: { odds: 0.005, delaySeconds: [0, 3600] },
        eventRace: { odds: 0.008, delaySeconds: [0, 1800] },
        tribeBattle: { odds: 0.003, delaySeconds: [2, 9] },
        answerFriendRequest: { odds: 0.02, delaySeconds: [30, 600] },
        clanBattle: { odds: 0.005, delaySeconds: [0, 600] },
        streakQuest: { odds: 0.004, delaySeconds: [0, 1800] },
    },
};

function paceFile(dataFolder) {
    return path.join(dataFolder, 'world', 'pace.json');
}

/// Writes the default pace unless there is one; a person's edits are never overwritten.
function preparePace(dataFolder) {
    return writeUnlessPresent(paceFile(dataFolder), `${JSON.stringify(DEFAULT_PACE, null, 4)}\n`);
}

/// The pace in `text`, with what is missing or unusable taken from the defaults; `problems` names what was.
function readPace(text, problems = []) {
    let read;
    try {
        read = JSON.parse(text);
    } catch (error) {
        problems.push(`not JSON: ${error.message}`);
        return DEFAULT_PACE;
    }
    const tick = read?.tickSeconds;
    const pace = { tickSeconds: DEFAULT_PACE.tickSeconds, actions: {} };
    if (Number.isFinite(tick) && tick >= 1) {
        pace.tickSeconds = tick;
    } else if (tick !== undefined) {
        problems.push('tickSeconds is a number of seconds from 1');
    }
    const actions = read?.actions !== null && typeof read?.actions === 'object' ? read.actions : {};
    for (const [name, fallback] of Object.entries({ ...DEFAULT_PACE.actions, ...actions })) {
        const action = actions[name] ?? fallback;
        const [low, high] = Array.isArray(action?.delaySeconds) ? action.delaySeconds : [];
        if (!Number.isFinite(action?.odds) || action.odds < 0 || action.odds > 1 || !Number.isFinite(low)
            || !Number.isFinite(high) || low < 0 || high < low) {
            problems.push(`${name} needs odds from 0 to 1 and delaySeconds [low, high]`);
            pace.actions[name] = DEFAULT_PACE.actions[name] ?? { odds: 0, delaySeconds: [0, 0] };
        } else {
            pace.actions[name] = { odds: action.odds, delaySeconds: [low, high] };
        }
    }
    return pace;
}

class ResidentLife {
    /// `families` are the family modules; `storeOf(name)` gives a family's store.
    constructor({ dataFolder, world, clock, families, storeOf, still }) {
        this.world = world;
        this.clock = clock;
        this.still = still;
        this.file = preparePace(dataFolder);
        this.paceRead = null;
        this.pace = DEFAULT_PACE;
        this.actions = [];
        this.storeOf = storeOf;
        for (const family of families) {
            for (const [name, act] of Object.entries(family.residents ?? {})) {
                if (this.actions.some((action) => action.name === name)) {
                    throw new Error(`${family.name} offers the residents' ${name}, which another family offers too`);
                }
                this.actions.push({ name, act, store: storeOf(family.name) });
            }
        }
        this.waiting = [];
        this.scheduled = 0;
        this.lastTurn = this.turnAt(clock.now());
        this.timer = null;
        clock.onMove(() => this.catchUp());
    }

    start() {
        if (!this.still && this.actions.length > 0) {
            this.timer = setInterval(() => this.catchUp(), CHECK_MS);
            this.timer.unref();
        }
    }

    stop() {
        clearInterval(this.timer);
        this.timer = null;
    }

    turnAt(ms) {
        return Math.floor(ms / (this.currentPace().tickSeconds * 1000));
    }

    currentPace() {
        let stamp;
        try {
            stamp = fs.statSync(this.file).mtimeMs;
        } catch {
            return this.pace;
        }
        if (stamp !== this.paceRead) {
            this.paceRead = stamp;
            const problems = [];
            this.pace = readPace(fs.readFileSync(this.file, 'utf8'), problems);
            for (const problem of problems) {
                console.error(`local-services: ${this.file}: ${problem}; the default stands`);
            }
        }
        return this.pace;
    }

    /// Runs the turns that the clock has passed, then every act that has come due, in time order.
    catchUp() {
        if (this.still) {
            return;
        }
        const now = this.clock.now();
        const pace = this.currentPace();
        const turn = this.turnAt(now);
        for (let next = Math.max(this.lastTurn + 1, turn - MOST_TURNS_AT_ONCE + 1); next <= turn; ++next) {
            this.takeTurn(next, pace);
        }
        this.lastTurn = Math.max(this.lastTurn, turn);
        this.waiting.sort((a, b) => a.at - b.at || a.order - b.order);
        let due = 0;
        while (due < this.waiting.length && this.waiting[due].at <= now) {
            ++due;
        }
        for (const { at, resident, action, seed } of this.waiting.splice(0, due)) {
            try {
                action.act(resident, {
                    world: this.world, now: at, random: seeded(seed), store: action.store, storeOf: this.storeOf,
                });
            } catch (error) {
                console.error(`local-services: resident ${resident.id}'s ${action.name} failed: ${error.stack}`);
            }
        }
    }

    takeTurn(turn, pace) {
        const random = seeded(mix(this.world.seed, turn));
        const start = turn * pace.tickSeconds * 1000;
        for (const resident of this.world.residents) {
            for (const action of this.actions) {
                const { odds, delaySeconds } = pace.actions[action.name] ?? { odds: 0, delaySeconds: [0, 0] };
                const roll = random();
                if (roll >= odds || this.waiting.length >= MOST_WAITING) {
                    continue;
                }
                const [low, high] = delaySeconds;
                this.waiting.push({
                    at: start + Math.round((low + random() * (high - low)) * 1000),
                    order: this.scheduled++,
                    resident,
                    action,
                    seed: mix(this.world.seed, turn, resident.id, Math.floor(roll * 1e9)),
                });
            }
        }
    }
}

module.exports = { ResidentLife, DEFAULT_PACE, readPace, paceFile };
