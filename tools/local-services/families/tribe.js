// The tribe battle: a timed event in which every participant belongs to one of five tribes and plays live
// one-against-one matches, each a race through the same match levels for as long as the match clock runs.
//
// Schedule: events follow one another on the services' clock, each running RUN_DAYS of every CYCLE_DAYS from EPOCH;
// between two events the last one's ranks are final and its rewards may be claimed once. State, under state/tribe/:
// one entry per event (`event-N`: the members with their tribe, score, matches and wins, and who has claimed).
// Residents take part too: a fixed share of them belongs to each event, their scores growing with the event's time.
//
// Matches: a player who searches is paired with another real player searching at once, or, after RESIDENT_WAIT_MS,
// with a resident who plays the same levels at a human pace. Both sides get the match and the match levels; each
// clear and finished level is scored and told to both. The match ends when its clock runs out (the server's own
// timer, or the client's report once the time has passed), when a side quits, or when a side's link drops (a quit).
// DATA/tribe/match.json ({ "matchSeconds": N, "residentWaitSeconds": W }) sets the match length and how long a
// search waits for a real player before a resident takes it, both read at each search.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { seeded, mix, between } = require('../lib/random');
const { residentPictureUrl } = require('../lib/pictures');

const NAME = 'tribe';
const TRIBES = 5;
const DAY_MS = 24 * 3600 * 1000;
const EPOCH = Date.UTC(2026, 0, 5);
const CYCLE_DAYS = 7;
const RUN_DAYS = 6;
const RESIDENTS_PER_EVENT = 60;
const RANKED_MEMBERS = 50;
const RESIDENT_WAIT_MS = 4000;
const MATCH_SECONDS = 120;
const LONGEST_MATCH_SECONDS = 3600;
// The server settles a match this long after its clock has run out, if no client has reported it by then.
const SETTLE_GRACE_MS = 1500;
// A report of the client's clock may come this early and still be taken as the end.
const REPORT_EARLY_MS = 2000;
const LEVEL_POINTS = 10;
const LARGEST_RUN = 200;
// A resident's pace: a run of pieces every few seconds, a level every few runs.
const RESIDENT_CLEAR_MS = [2500, 6000];
const RESIDENT_FIRST_CLEAR_MS = [1000, 3000];
const RESIDENT_RUN = [3, 12];
const RESIDENT_RUNS_PER_LEVEL = [5, 9];
const LEVELS_FOLDER = path.join(__dirname, '..', '..', '..', 'assets', 'events', 'tribe', 'levels');
const LEVEL_FILE = /^tribe level (\d+)\.level$/;

const eventNumberAt = (now) => Math.floor((now - EPOCH) / (CYCLE_DAYS * DAY_MS));
const eventStart = (number) => EPOCH + number * CYCLE_DAYS * DAY_MS;
const eventEnd = (number) => eventStart(number) + RUN_DAYS * DAY_MS;
const running = (number, now) => now >= eventStart(number) && now < eventEnd(number);
const keyOf = (number) => `event-${number}`;
const refused = (code, message) => ({ success: false, code, message });

function dateTimeOf(ms) {
    const date = new Date(ms);
    return {
        years: date.getUTCFullYear(), months: date.getUTCMonth() + 1, days: date.getUTCDate(),
        hours: date.getUTCHours(), minutes: date.getUTCMinutes(), seconds: date.getUTCSeconds(),
    };
}

/// The match levels that ship with the game, in number order, as the client reads server level files.
function matchLevels() {
    let names;
    try {
        names = fs.readdirSync(LEVELS_FOLDER);
    } catch {
        return [];
    }
    return names.filter((name) => LEVEL_FILE.test(name))
        .map((name) => ({ level: Number(LEVEL_FILE.exec(name)[1]), levelData: fs.readFileSync(path.join(LEVELS_FOLDER,
            name), 'utf8') }))
        .sort((a, b) => a.level - b.level);
}

function matchFile(data) {
    try {
        return JSON.parse(fs.readFileSync(path.join(data, 'tribe', 'match.json'), 'utf8'));
    } catch {
        // No file: the defaults.
        return null;
    }
}

function matchSeconds(data) {
    const read = matchFile(data);
    if (Number.isInteger(read?.matchSeconds) && read.matchSeconds >= 5 && read.matchSeconds <= LONGEST_MATCH_SECONDS) {
        return read.matchSeconds;
    }
    if (read) {
        console.error('local-services: tribe/match.json needs matchSeconds, a whole number from 5 to 3600');
    }
    return MATCH_SECONDS;
}

function residentWaitMs(data) {
    const wait = matchFile(data)?.residentWaitSeconds;
    return Number.isInteger(wait) && wait >= 0 && wait <= LONGEST_MATCH_SECONDS ? wait * 1000 : RESIDENT_WAIT_MS;
}

/// The residents of event `number`, each in a tribe, with a score that grows with the event's time.
function residentMembers(world, number, now) {
    const random = seeded(mix(world.seed ?? 1, number, 7717));
    const pool = [...world.residents];
    const members = [];
    const elapsedHours = Math.max(0, Math.min(now, eventEnd(number)) - eventStart(number)) / 3600000;
    for (let index = 0; index < RESIDENTS_PER_EVENT && pool.length > 0; ++index) {
        const resident = pool.splice(Math.floor(random() * pool.length), 1)[0];
        const perHour = 1 + random() * 6;
        const matches = Math.floor(elapsedHours * perHour / 12);
        members.push({ resident, tribe: 1 + (index % TRIBES), score: Math.floor(elapsedHours * perHour * 4),
            num_match: matches, num_win: Math.floor(matches * random()) });
    }
    return members;
}

/// Event `number` as kept: `{ players: { CODE: { tribe, score, num_match, num_win, claimed } }, residents: { ID:
/// { score, num_match, num_win } } }`, where residents' entries hold what their matches added.
function eventState(store, number) {
    const kept = store.get(keyOf(number), null);
    return kept && typeof kept === 'object' ? { players: kept.players ?? {}, residents: kept.residents ?? {} } :
        { players: {}, residents: {} };
}

function profileOf(account) {
    return account?.record?.gameData?.profile ?? {};
}

const integer = (value, fallback = 0) => (Number.isInteger(value) ? value : fallback);
const text = (value, longest = 64) => (typeof value === 'string' ? value.slice(0, longest) : '');

/// Every member of event `number`, players and residents alike, as the ranking rows name them.
function membersOf(context, number) {
    const { store, world, httpBase, clock } = context;
    const state = eventState(context.familyStore.of(NAME), number);
    const rows = [];
    for (const [code, player] of Object.entries(state.players)) {
        const account = store.get(Number(code));
        const profile = profileOf(account);
        const name = text(profile.playerName) || `Player ${code}`;
        rows.push({ tribe: player.tribe, row: {
            code: Number(code), name, clan_code: 0, clan_name: '', avatar_id: integer(profile.avatarId, 1),
            avatar_url: text(profile.avatarURL, 2048), frame_id: integer(profile.frameId, 1),
            name_style: integer(profile.fontId), score: player.score, num_match: player.num_match,
            num_win: player.num_win,
        } });
    }
    for (const member of residentMembers(world, number, clock.now())) {
        const added = state.residents[member.resident.id] ?? {};
        const clan = member.resident.clan === null || member.resident.clan === undefined ? null :
            world.clan(member.resident.clan);
        rows.push({ tribe: member.tribe, row: residentRow(member.resident, httpBase, clan, {
            score: member.score + integer(added.score), num_match: member.num_match + integer(added.num_match),
            num_win: member.num_win + integer(added.num_win),
        }) });
    }
    return rows;
}

function residentRow(resident, httpBase, clan, counts) {
    return {
        code: resident.id, name: String(resident.name).slice(0, 64), clan_code: clan?.id ?? 0,
        clan_name: clan?.name ?? '', avatar_id: 0, avatar_url: residentPictureUrl(httpBase, resident),
        frame_id: 1 + (((integer(resident.frame) % 6) + 6) % 6), name_style: 0, ...counts,
    };
}

/// The five tribes, best first (ties by id), with their leaders, and the members of each, best first.
function rankingsOf(context, number) {
    const members = membersOf(context, number);
    const byScore = (a, b) => b.score - a.score || a.code - b.code;
    const tribes = [];
    for (let id = 1; id <= TRIBES; ++id) {
        const rows = members.filter((member) => member.tribe === id).map((member) => member.row).sort(byScore);
        tribes.push({ id, rows, score: rows.reduce((sum, row) => sum + row.score, 0), count: rows.length });
    }
    const ranked = [...tribes].sort((a, b) => b.score - a.score || a.id - b.id);
    return { tribes, ranked };
}

// Matches in play and the players searching, in memory: a restart ends them.
const searching = new Map();
const matches = new Map();
const links = new Map();

function linkOf(code) {
    return links.get(code) ?? null;
}

function sendTo(code, event, fields) {
    linkOf(code)?.send(event, fields);
}

class Match {
    constructor(context, number, sides) {
        this.context = context;
        this.number = number;
        this.sides = sides;
        this.lengthMs = matchSeconds(context.data) * 1000;
        this.start = Date.now();
        this.scores = new Map(sides.map((side) => [side.code, 0]));
        this.timers = [];
        this.over = false;
    }

    remainMs() {
        return Math.max(0, this.start + this.lengthMs - Date.now());
    }

    other(code) {
        return this.sides.find((side) => side.code !== code);
    }

    begin(levels) {
        for (const side of this.sides) {
            if (side.resident) {
                continue;
            }
            matches.set(side.code, this);
            sendTo(side.code, 'sc_tribe_battle_find_match_success', { my_data: side.row,
                opponent_data: this.other(side.code).row });
            sendTo(side.code, 'sc_tribe_battle_update_levels', { levels_data: levels });
        }
        this.timers.push(setTimeout(() => this.settle(), this.lengthMs + SETTLE_GRACE_MS));
        const resident = this.sides.find((side) => side.resident);
        if (resident) {
            this.playAs(resident);
        }
    }

    /// The resident clears runs of pieces at a human pace, finishing a level every few runs.
    playAs(side) {
        const random = seeded(mix(side.code, this.start % 100000));
        let runsLeft = between(random, ...RESIDENT_RUNS_PER_LEVEL);
        const next = () => {
            if (this.over) {
                return;
            }
            const run = between(random, ...RESIDENT_RUN);
            this.score(side.code, run, 'clear');
            if (--runsLeft === 0) {
                runsLeft = between(random, ...RESIDENT_RUNS_PER_LEVEL);
                this.score(side.code, LEVEL_POINTS, 'level');
            }
            this.timers.push(setTimeout(next, between(random, ...RESIDENT_CLEAR_MS)));
        };
        this.timers.push(setTimeout(next, between(random, ...RESIDENT_FIRST_CLEAR_MS)));
    }

    score(code, points, kind) {
        if (this.over) {
            return;
        }
        const total = this.scores.get(code) + points;
        this.scores.set(code, total);
        const opponent = this.other(code).code;
        if (kind === 'clear') {
            sendTo(code, 'sc_tribe_battle_clear_hex', { player_score: total });
            sendTo(opponent, 'sc_tribe_battle_opponent_clear_hex', { opponent_score: total, num_hex: points });
        } else {
            sendTo(code, 'sc_tribe_battle_complete_level', { player_score: total });
            sendTo(opponent, 'sc_tribe_battle_opponent_complete_level', { opponent_score: total });
        }
    }

    /// The clock has run out: both sides hear the final scores, and the event keeps the result.
    settle() {
        if (this.over) {
            return;
        }
        const [a, b] = this.sides;
        const scoreA = this.scores.get(a.code);
        const scoreB = this.scores.get(b.code);
        this.finish(new Map([[a.code, scoreA > scoreB], [b.code, scoreB > scoreA]]));
        sendTo(a.code, 'sc_tribe_battle_match_time_out', { my_score: scoreA, opponent_score: scoreB });
        sendTo(b.code, 'sc_tribe_battle_match_time_out', { my_score: scoreB, opponent_score: scoreA });
    }

    /// `code` has left the match: it loses, and its opponent hears of it and wins.
    quit(code) {
        if (this.over) {
            return;
        }
        const opponent = this.other(code).code;
        this.finish(new Map([[code, false], [opponent, true]]));
        sendTo(opponent, 'sc_tribe_battle_opponent_quit_match', { opponent_score: this.scores.get(code) });
    }

    finish(won) {
        this.over = true;
        for (const timer of this.timers) {
            clearTimeout(timer);
        }
        const store = this.context.familyStore.of(NAME);
        const state = eventState(store, this.number);
        for (const side of this.sides) {
            const kept = side.resident ? (state.residents[side.code] ??= {}) : state.players[side.code];
            if (kept) {
                kept.score = integer(kept.score) + this.scores.get(side.code);
                kept.num_match = integer(kept.num_match) + 1;
                kept.num_win = integer(kept.num_win) + (won.get(side.code) ? 1 : 0);
            }
            if (!side.resident && matches.get(side.code) === this) {
                matches.delete(side.code);
            }
        }
        store.put(keyOf(this.number), state);
    }
}

/// The row a real player shows in a match.
function playerRow(context, code, player) {
    const profile = profileOf(context.store.get(code));
    return {
        code, name: text(profile.playerName) || `Player ${code}`, clan_code: 0, clan_name: '',
        avatar_id: integer(profile.avatarId, 1), avatar_url: text(profile.avatarURL, 2048),
        frame_id: integer(profile.frameId, 1), name_style: integer(profile.fontId), score: 0,
        num_match: player.num_match, num_win: player.num_win,
    };
}

function stopSearching(code) {
    const search = searching.get(code);
    if (search) {
        clearTimeout(search.timer);
        searching.delete(code);
    }
}

/// Pairs `code` with a resident of the event who is not in the player's tribe.
function matchWithResident(context, number, code) {
    const search = searching.get(code);
    if (!search) {
        return;
    }
    searching.delete(code);
    const members = residentMembers(context.world, number, context.clock.now());
    const player = eventState(context.familyStore.of(NAME), number).players[code];
    const others = members.filter((member) => member.tribe !== player.tribe);
    const pool = others.length > 0 ? others : members;
    if (pool.length === 0) {
        // A world without residents: the search waits for a real player, and the game gives up on its own.
        searching.set(code, search);
        return;
    }
    const member = pool[Math.floor(Math.random() * pool.length)];
    const clan = member.resident.clan === null || member.resident.clan === undefined ? null :
        context.world.clan(member.resident.clan);
    const row = residentRow(member.resident, context.httpBase, clan, { score: 0, num_match: member.num_match,
        num_win: member.num_win });
    new Match(context, number, [search.side, { code: member.resident.id, resident: true, row }])
        .begin(matchLevels());
}

function currentMember(connection, context) {
    const number = eventNumberAt(context.clock.now());
    if (!running(number, context.clock.now())) {
        return { refusal: refused('event_ended', 'The tribe battle has ended') };
    }
    const player = eventState(context.familyStore.of(NAME), number).players[connection.account.code];
    if (!player) {
        return { refusal: refused('no_tribe', 'Join a tribe first') };
    }
    return { number, player };
}

function matchOf(connection) {
    const match = matches.get(connection.account.code);
    return match && !match.over ? match : null;
}

function leave(code) {
    stopSearching(code);
    const match = matches.get(code);
    if (match && !match.over) {
        match.quit(code);
    }
}

module.exports = {
    name: NAME,
    matchLevels,
    eventNumberAt,
    eventEnd,
    events: {
        cs_tribe_battle_check_event(connection, message, context) {
            const now = context.clock.now();
            let number = eventNumberAt(now);
            const exists = running(number, now);
            if (!exists && now < eventStart(number)) {
                number -= 1;
            }
            const state = eventState(context.familyStore.of(NAME), number);
            const code = connection.account.code;
            const player = state.players[code];
            let tribeRank = 0;
            let rank = 0;
            if (player) {
                const { tribes, ranked } = rankingsOf(context, number);
                tribeRank = 1 + ranked.findIndex((tribe) => tribe.id === player.tribe);
                rank = 1 + tribes[player.tribe - 1].rows.findIndex((row) => row.code === code);
            }
            connection.send('sc_tribe_battle_check_event', {
                event_exist: exists, my_tribe_rank: tribeRank, my_rank: rank, has_claim: player?.claimed === true,
                num_match: player?.num_match ?? 0, end_time: dateTimeOf(eventEnd(number)), my_tribe: player?.tribe ?? 0,
            });
        },
        cs_tribe_battle_get_event_data(connection, message, context) {
            const number = eventNumberAt(context.clock.now());
            const code = connection.account.code;
            const { tribes, ranked } = rankingsOf(context, number);
            const player = eventState(context.familyStore.of(NAME), number).players[code];
            const fewest = [...tribes].sort((a, b) => a.count - b.count || a.id - b.id)[0].id;
            const mine = player ? tribes[player.tribe - 1].rows : [];
            const myRow = mine.find((row) => row.code === code) ?? null;
            const shown = mine.slice(0, RANKED_MEMBERS);
            if (myRow && !shown.includes(myRow)) {
                shown.push(myRow);
            }
            connection.send('sc_tribe_battle_get_event_data', {
                ranking_tribes: ranked.map((tribe) => ({ tribe_id: tribe.id, leader_name: tribe.rows[0]?.name ?? '',
                    leader_code: tribe.rows[0]?.code ?? 0, tribe_score: tribe.score })),
                ranking_participants: shown, my_ranking: myRow, my_tribe_id: player?.tribe ?? 0,
                fewest_player_tribe_id: player ? 0 : fewest,
            });
        },
        cs_tribe_battle_join(connection, message, context) {
            const tribe = message.tribe_id;
            if (!Number.isInteger(tribe) || tribe < 1 || tribe > TRIBES) {
                return refused('bad_tribe', 'A tribe is one of 1 to 5');
            }
            const now = context.clock.now();
            const number = eventNumberAt(now);
            if (!running(number, now)) {
                return refused('event_ended', 'The tribe battle has ended');
            }
            const store = context.familyStore.of(NAME);
            const state = eventState(store, number);
            const code = connection.account.code;
            const player = state.players[code];
            if (player) {
                return player.tribe === tribe ? undefined : refused('in_tribe', 'You belong to another tribe');
            }
            state.players[code] = { tribe, score: 0, num_match: 0, num_win: 0, claimed: false };
            store.put(keyOf(number), state);
            return undefined;
        },
        cs_tribe_battle_find_match(connection, message, context) {
            const { refusal, number, player } = currentMember(connection, context);
            if (refusal) {
                return refusal;
            }
            const code = connection.account.code;
            if (matchOf(connection)) {
                return refused('in_match', 'You are in a match already');
            }
            stopSearching(code);
            const side = { code, row: playerRow(context, code, player) };
            const waiting = [...searching.values()].find((one) => one.number === number && one.side.code !== code);
            if (waiting) {
                stopSearching(waiting.side.code);
                setImmediate(() => new Match(context, number, [waiting.side, side]).begin(matchLevels()));
                return undefined;
            }
            const timer = setTimeout(() => matchWithResident(context, number, code),
                residentWaitMs(context.data));
            searching.set(code, { number, side, timer });
            return undefined;
        },
        cs_tribe_battle_cancel_find_match(connection) {
            stopSearching(connection.account.code);
        },
        cs_tribe_battle_check_levels(connection) {
            connection.send('sc_tribe_battle_update_levels', { levels_data: matchLevels() });
        },
        cs_tribe_battle_clear_hex(connection, message) {
            const match = matchOf(connection);
            const run = message.num_hex;
            if (!match || !Number.isInteger(run) || run < 1 || run > LARGEST_RUN) {
                return refused('no_match', 'No match takes that clear');
            }
            match.score(connection.account.code, run, 'clear');
            return undefined;
        },
        cs_tribe_battle_complete_level(connection) {
            const match = matchOf(connection);
            if (!match) {
                return refused('no_match', 'No match takes that level');
            }
            match.score(connection.account.code, LEVEL_POINTS, 'level');
            return undefined;
        },
        cs_tribe_battle_get_match_remain_time(connection, message, context) {
            const match = matchOf(connection);
            const length = match ? match.lengthMs : matchSeconds(context.data) * 1000;
            connection.send('sc_tribe_battle_get_match_remain_time', { remain_time_in_ms: match ? match.remainMs() : 0,
                match_time_in_ms: length });
        },
        cs_tribe_battle_match_time_out(connection) {
            const match = matchOf(connection);
            if (match && match.remainMs() <= REPORT_EARLY_MS) {
                match.settle();
            }
        },
        cs_tribe_battle_quit_match(connection) {
            leave(connection.account.code);
        },
        cs_tribe_battle_claim_reward(connection, message, context) {
            const now = context.clock.now();
            let number = eventNumberAt(now);
            if (running(number, now) || now < eventStart(number)) {
                number -= 1;
            }
            const store = context.familyStore.of(NAME);
            const state = eventState(store, number);
            const player = state.players[connection.account.code];
            if (!player || player.num_match < 1) {
                return refused('nothing_to_claim', 'No reward waits');
            }
            if (player.claimed) {
                return refused('claimed', 'The reward was claimed already');
            }
            player.claimed = true;
            store.put(keyOf(number), state);
            return undefined;
        },
    },
    afterLogin(connection) {
        const code = connection.account.code;
        links.set(code, connection);
    },
    /// A link that drops leaves its search and its match; the opponent wins.
    onDisconnect(connection) {
        const code = connection.account?.code;
        if (code === undefined || links.get(code) !== connection) {
            return;
        }
        links.delete(code);
        leave(code);
    },
};
