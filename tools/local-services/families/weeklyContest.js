// The weekly contest: groups of ten who count the levels they win in a week. "cs_weekly_contest_init_data" gives the
// asker nine opponents, residents of the world, drawn once for that player and week and the same when asked again
// within it; "cs_weekly_contest_rank" answers the rows of the codes asked, with each one's count of this week and of
// the week before. Weeks begin on Monday 00:00 UTC of the services' clock. A real player's counts are those of the
// record its game last uploaded; the game keeps them and decides for itself when its week ends. A resident wins
// levels at its own pace (the world's `weeklyContest` action), counted in the week of the services' clock when it
// wins. Kept under state/weeklyContest/: `group-CODE` for each player's group, `resident-ID` for each resident's counts.
'use strict';

const { seeded, mix } = require('../lib/random');
const { residentPictureUrl } = require('../lib/pictures');
const team = require('./team');

const NAME = 'weeklyContest';
const OPPONENTS = 9;
const MOST_CODES = 100;
const DAY_MS = 24 * 3600 * 1000;
const WEEK_MS = 7 * DAY_MS;
// 1970-01-01 was a Thursday; Monday 1969-12-29 starts week 0.
const FIRST_MONDAY_MS = -3 * DAY_MS;

const isInt = (value) => Number.isInteger(value) && value >= -(2 ** 31) && value < 2 ** 31;
const count = (value) => (Number.isSafeInteger(value) && value >= 0 && value < 2 ** 31 ? value : 0);
const text = (value, longest) => (typeof value === 'string' ? value.slice(0, longest) : '');

/// The number of the week that holds `ms` on the services' clock, counted from Monday 1969-12-29 UTC.
function weekOf(ms) {
    return Math.floor((ms - FIRST_MONDAY_MS) / WEEK_MS);
}

/// A resident's counts in `week`: a count kept for an earlier week is the week before's, or nothing.
function residentCounts(store, id, week) {
    const kept = store.get(`resident-${id}`);
    if (!kept || !Number.isInteger(kept.week)) {
        return { weeklyLevel: 0, lastWeekScore: 0 };
    }
    if (kept.week === week) {
        return { weeklyLevel: count(kept.weeklyLevel), lastWeekScore: count(kept.lastWeekScore) };
    }
    return { weeklyLevel: 0, lastWeekScore: kept.week === week - 1 ? count(kept.weeklyLevel) : 0 };
}

/// One more won level for the resident, in the week that holds `now`.
function residentWon(store, id, now) {
    const week = weekOf(now);
    const { weeklyLevel, lastWeekScore } = residentCounts(store, id, week);
    store.put(`resident-${id}`, { week, weeklyLevel: weeklyLevel + 1, lastWeekScore });
}

function clanFields(context, code) {
    const clan = team.clanFaceOfPlayer(context.familyStore.of('team'), context.world, code);
    return clan ? { clanName: clan.name, clanAvatarID: clan.avatar } : { clanName: '', clanAvatarID: 0 };
}

/// A real player's row, from its last upload.
function playerRow(account, context) {
    const game = account.record?.gameData ?? {};
    const profile = game.profile ?? {};
    return {
        code: account.code,
        profile: {
            playerName: text(profile.playerName, 64) || null,
            avatarId: isInt(profile.avatarId) ? profile.avatarId : 1,
            frameId: isInt(profile.frameId) ? profile.frameId : 1,
            fontId: isInt(profile.fontId) ? profile.fontId : 0,
            avatarURL: text(profile.avatarURL, 2048),
            frameUnlocks: [],
        },
        weeklyLevel: count(game.weeklyLevel),
        lastWeekScore: count(game.lastWeekScore),
        ...clanFields(context, account.code),
    };
}

/// A resident's row: its picture is served by the services' HTTP, shown as the social avatar (0) with that address.
function residentRow(resident, context) {
    const frame = Number.isInteger(resident.frame) ? resident.frame : 0;
    return {
        code: resident.id,
        profile: {
            playerName: String(resident.name).slice(0, 64),
            avatarId: 0,
            frameId: 1 + (((frame % 6) + 6) % 6),
            fontId: 0,
            avatarURL: residentPictureUrl(context.httpBase, resident),
            frameUnlocks: [],
        },
        ...residentCounts(context.familyStore.of(NAME), resident.id, weekOf(context.clock.now())),
        ...clanFields(context, resident.id),
    };
}

function rowOf(code, context) {
    const account = context.store.get(code);
    if (account) {
        return playerRow(account, context);
    }
    const resident = context.world.resident(code);
    return resident ? residentRow(resident, context) : null;
}

/// The residents of `player`'s group in `week`: drawn from the world's seed, the player and the week alone.
function drawOpponents(world, player, week, amount) {
    const random = seeded(mix(world.seed, player, week));
    const pool = world.residents.map((resident) => resident.id);
    const drawn = [];
    while (drawn.length < amount && pool.length > 0) {
        drawn.push(pool.splice(Math.floor(random() * pool.length), 1)[0]);
    }
    return drawn;
}

module.exports = {
    name: NAME,
    weekOf,
    drawOpponents,
    events: {
        cs_weekly_contest_init_data(connection, message, context) {
            const amount = isInt(message.amount) ? Math.min(Math.max(message.amount, 1), OPPONENTS) : OPPONENTS;
            const store = context.familyStore.of(NAME);
            const player = connection.account.code;
            const week = weekOf(context.clock.now());
            let group = store.get(`group-${player}`);
            if (!group || group.week !== week || !Array.isArray(group.opponents)) {
                group = { week, opponents: drawOpponents(context.world, player, week, amount) };
                store.put(`group-${player}`, group);
            }
            const users = group.opponents.slice(0, amount).map((code) => rowOf(code, context)).filter(Boolean);
            connection.send('sc_weekly_contest_init_data', { users });
        },
        cs_weekly_contest_rank(connection, message, context) {
            if (!Array.isArray(message.code) || message.code.length > MOST_CODES || !message.code.every(isInt)) {
                return { success: false, code: 'bad_codes', message: `code is a list of at most ${MOST_CODES} user codes` };
            }
            const users = [...new Set(message.code)].map((code) => rowOf(code, context)).filter(Boolean);
            connection.send('sc_weekly_contest_rank', { users });
            return undefined;
        },
    },
    residents: {
        weeklyContest(resident, { now, store }) {
            residentWon(store, resident.id, now);
        },
    },
};
