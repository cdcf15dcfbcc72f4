// The two race events, the racing tour and the voyage treasure: one machine with two sets of numbers. While an
// event's weekly window runs on the services' clock (UTC), "..._start_challenge" puts the asking player into a race of
// three hours against four residents drawn for it; every "..._update_score" while the race runs is one more won level,
// up to the route's length; the residents win levels at their own pace on their turns (`eventRace` in
// DATA/world/pace.json). A race is over when its three hours have passed or someone has reached the end of the route;
// then the first places (one for the racing tour, three for the voyage) may claim, once, with "..._claim_reward".
// The list answers the others in the order they were drawn, the player apart. Kept under state/race/, one key
// `EVENT-CODE` for the race of each player and event.
'use strict';

const { residentPictureUrl } = require('../lib/pictures');
const { seeded, mix } = require('../lib/random');

const NAME = 'race';
const HOUR_MS = 3600 * 1000;
const DAY_MS = 24 * HOUR_MS;
const WEEK_MS = 7 * DAY_MS;
const CHALLENGE_MS = 3 * HOUR_MS;
const OTHERS = 4;

// Milestones count days from the week's Sunday (1) on; 8 and on fall in the following week.
const EVENTS = {
    racingTour: {
        length: 5, rewarded: 1, start: [6, 8], end: [10, 8], sendsTimes: true,
        check: ['cs_racing_tour_check_event', 'sc_racing_tour_check_event'],
        list: ['cs_racing_tour_list_users', 'sc_racing_tour_list_users'],
        begin: ['cs_racing_tour_start_challenge', 'sc_racing_tour_start_challenge'],
        score: 'cs_racing_tour_update_score',
        claim: 'cs_racing_tour_claim_reward',
    },
    voyageTreasure: {
        length: 15, rewarded: 3, start: [3, 8], end: [6, 8], sendsTimes: false,
        check: ['cs_voyage_treasure_check_event', 'sc_voyage_treasure_check_event'],
        list: ['cs_list_voyage_treasure_users', 'sc_list_voyage_treasure_users'],
        begin: ['cs_start_voyage_treasure_challenge', 'sc_start_voyage_treasure_challenge'],
        score: 'cs_update_voyage_treasure_score',
        claim: 'cs_claim_voyage_treasure_reward',
    },
};

const isInt = (value) => Number.isInteger(value) && value >= -(2 ** 31) && value < 2 ** 31;
const text = (value, longest) => (typeof value === 'string' ? value.slice(0, longest) : '');

/// Milliseconds since 1970 as the game's calendar record.
function calendar(ms) {
    const date = new Date(ms);
    return {
        years: date.getUTCFullYear(), months: date.getUTCMonth() + 1, days: date.getUTCDate(),
        hours: date.getUTCHours(), minutes: date.getUTCMinutes(), seconds: date.getUTCSeconds(),
    };
}

/// The window of the event that runs at `now`, or else the next one: { start, end } in milliseconds.
function windowAt(event, now) {
    const date = new Date(now);
    const midnight = Date.UTC(date.getUTCFullYear(), date.getUTCMonth(), date.getUTCDate());
    const at = ([day, hour]) => midnight + (day - date.getUTCDay() - 1) * DAY_MS + hour * HOUR_MS;
    let start = at(event.start);
    let end = at(event.end);
    if (now < end - WEEK_MS) {
        start -= WEEK_MS;
        end -= WEEK_MS;
    }
    if (now >= end) {
        start += WEEK_MS;
        end += WEEK_MS;
    }
    return { start, end };
}

const running = (event, now) => {
    const { start, end } = windowAt(event, now);
    return start <= now && now < end;
};

const raceKey = (eventName, code) => `${eventName}-${code}`;

function over(event, race, now) {
    const everyone = [race.player, ...Object.values(race.others)];
    return now >= race.started + CHALLENGE_MS || everyone.some((one) => one.levelCleared >= event.length);
}

/// Places from 0: by levels won, the player before equals, then by the last race's levels; ties keep the draw's order.
function placeOf(race, code) {
    const rows = [{ code: race.player.code, ...race.player, order: 1 },
        ...race.drawn.map((id) => ({ code: id, ...race.others[id], order: 0 }))];
    rows.sort((a, b) => b.levelCleared - a.levelCleared || b.order - a.order
        || b.recentLevelCleared - a.recentLevelCleared);
    return rows.findIndex((row) => row.code === code);
}

function canClaim(event, race, now) {
    return over(event, race, now) && !race.claimed && placeOf(race, race.player.code) < event.rewarded;
}

/// A resident's face: its picture is served by the services' HTTP, shown as the social avatar (0) with that address.
function residentProfile(resident, httpBase) {
    const frame = isInt(resident.frame) ? resident.frame : 0;
    return {
        playerName: String(resident.name).slice(0, 64), avatarId: 0, frameId: 1 + (((frame % 6) + 6) % 6),
        fontId: 0, avatarURL: residentPictureUrl(httpBase, resident), frameUnlocks: [],
    };
}

/// The player's own face, from the record its game last uploaded.
function playerProfile(account) {
    const profile = account?.record?.gameData?.profile ?? {};
    return {
        playerName: text(profile.playerName, 64), avatarId: isInt(profile.avatarId) ? profile.avatarId : 1,
        frameId: isInt(profile.frameId) ? profile.frameId : 1, fontId: isInt(profile.fontId) ? profile.fontId : 0,
        avatarURL: text(profile.avatarURL, 2048), frameUnlocks: [],
    };
}

function draw(world, seed) {
    const random = seeded(seed);
    const pool = [...world.residents];
    const drawn = [];
    while (drawn.length < OTHERS && pool.length > 0) {
        drawn.push(pool.splice(Math.floor(random() * pool.length), 1)[0]);
    }
    return { drawn, random };
}

function eventsOf(eventName) {
    const event = EVENTS[eventName];
    const state = (context) => context.familyStore.of(NAME);
    const raceOf = (connection, context) => state(context).get(raceKey(eventName, connection.account.code));
    const keep = (connection, context, race) => state(context).put(raceKey(eventName, connection.account.code), race);
    return {
        [event.check[0]](connection, message, context) {
            const now = context.clock.now();
            const exists = running(event, now);
            const answer = { eventExist: exists };
            if (event.sendsTimes) {
                const { start, end } = windowAt(event, now);
                answer.endTime = calendar(end);
                if (!exists) {
                    answer.nextTime = calendar(start);
                }
            }
            connection.send(event.check[1], answer);
        },
        [event.begin[0]](connection, message, context) {
            const now = context.clock.now();
            const kept = raceOf(connection, context);
            if (!running(event, now)) {
                return { success: false, code: 'closed', message: 'the event does not run now' };
            }
            if (kept && !over(event, kept, now)) {
                return { success: false, code: 'running', message: 'a race runs already' };
            }
            const code = connection.account.code;
            const { drawn, random } = draw(context.world, mix(code, now));
            const race = {
                started: now,
                claimed: false,
                player: { code, levelCleared: 0, recentLevelCleared: kept ? kept.player.levelCleared : 0 },
                drawn: drawn.map((one) => one.id),
                others: Object.fromEntries(drawn.map((one) => [one.id,
                    { levelCleared: 0, recentLevelCleared: Math.floor(random() * (event.length + 1)) }])),
            };
            keep(connection, context, race);
            connection.send(event.begin[1], {});
            return undefined;
        },
        [event.score](connection, message, context) {
            const race = raceOf(connection, context);
            if (race && !over(event, race, context.clock.now())) {
                race.player.levelCleared = Math.min(event.length, race.player.levelCleared + 1);
                keep(connection, context, race);
            }
        },
        [event.list[0]](connection, message, context) {
            const race = raceOf(connection, context);
            const now = context.clock.now();
            if (!race) {
                connection.send(event.list[1], { users: [], myData: { code: connection.account.code,
                    levelCleared: 0, recentLevelCleared: 0, profile: playerProfile(connection.account), order: 0 },
                onGoing: false, canClaim: false });
                return;
            }
            const users = race.drawn.map((id) => {
                const resident = context.world.resident(id);
                return { code: id, ...race.others[id], order: 0,
                    profile: resident ? residentProfile(resident, context.httpBase) : playerProfile(null) };
            });
            connection.send(event.list[1], {
                users,
                myData: { ...race.player, profile: playerProfile(context.store.get(race.player.code)), order: 0 },
                onGoing: !over(event, race, now),
                canClaim: canClaim(event, race, now),
            });
        },
        [event.claim](connection, message, context) {
            const race = raceOf(connection, context);
            if (!race || !canClaim(event, race, context.clock.now())) {
                return { success: false, code: 'nothing_to_claim', message: 'no prize waits' };
            }
            race.claimed = true;
            keep(connection, context, race);
            return undefined;
        },
    };
}

module.exports = {
    name: NAME,
    windowAt,
    events: { ...eventsOf('racingTour'), ...eventsOf('voyageTreasure') },
    residents: {
        /// A resident in a running race wins its next level.
        eventRace(resident, { now, store }) {
            for (const key of store.keys()) {
                const race = store.get(key);
                const event = EVENTS[key.split('-')[0]];
                const mine = race?.others?.[resident.id];
                if (!event || !mine || over(event, race, now)) {
                    continue;
                }
                mine.levelCleared = Math.min(event.length, mine.levelCleared + 1);
                store.put(key, race);
            }
        },
    },
};
