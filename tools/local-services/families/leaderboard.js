// The player boards: every player and resident ranked by star total, highest first ("cs_top_users_sort_by_star"), and
// the same among those of the asker's country ("cs_top_users_sort_by_star_local"). The game keeps a player's total in
// its record and says "cs_update_leaderboard" when it has changed; the total is taken from the account's stored
// record, never from the message, and also after every upload, since the upload of the changed record may come after
// the message. Residents start from their world's stars and climb on their turns (`climbBoards`), each climb a won
// level that also counts for the resident's clan. Totals are kept under state/leaderboard/, one key a player code.
// A real player's country is the world's most common one, since the game tells none.
'use strict';

const { residentPictureUrl } = require('../lib/pictures');
const team = require('./team');

const NAME = 'leaderboard';
const MOST_ROWS = 200;
const LONGEST_NAME = 64;
// Stars a resident wins on one climb: between these.
const CLIMB_STARS = [1, 3];

const integer = (value, fallback = 0) => (Number.isInteger(value) ? value : fallback);
const text = (value) => (typeof value === 'string' ? value.slice(0, 2048) : '');

/// The account's star total in its stored record, or null when it has none that can be one.
function totalOf(account) {
    const total = account.record?.gameData?.totalStar;
    return Number.isSafeInteger(total) && total >= 0 ? total : null;
}

/// Keeps the account's total when its stored record holds one that differs from the kept one.
function refreshTotal(account, familyStore) {
    const total = totalOf(account);
    if (total === null) {
        return;
    }
    const totals = familyStore.of(NAME);
    const key = String(account.code);
    if (totals.get(key)?.totalStar !== total) {
        totals.put(key, { code: account.code, totalStar: total });
    }
}

/// The kept total of the player `code`, 0 when none was ever kept.
function starsOf(code, familyStore) {
    return familyStore.of(NAME).get(String(code))?.totalStar ?? 0;
}

const homeCountries = new WeakMap();
/// The country most residents live in, which real players are counted in.
function homeCountry(world) {
    if (!homeCountries.has(world)) {
        const counts = new Map();
        for (const resident of world.residents) {
            counts.set(resident.country, (counts.get(resident.country) ?? 0) + 1);
        }
        const [best] = [...counts.entries()].sort((a, b) => b[1] - a[1] || String(a[0]).localeCompare(b[0]))[0] ?? [''];
        homeCountries.set(world, best);
    }
    return homeCountries.get(world);
}

/// Everyone on the boards as `{ code, stars, country, resident, account }`, highest total first, then lowest code.
/// The asker is always among them, with 0 stars until a total is kept.
function everyone({ world, store, familyStore }, asker) {
    const totals = familyStore.of(NAME);
    const rows = world.residents.map((resident) => ({
        code: resident.id,
        stars: totals.get(String(resident.id))?.totalStar ?? integer(resident.stars),
        country: resident.country,
        resident,
    }));
    const players = new Set(totals.keys().map(Number).filter((code) => !world.resident(code)));
    players.add(asker.code);
    for (const code of players) {
        const account = code === asker.code ? asker : store.get(code);
        if (account) {
            rows.push({ code, stars: starsOf(code, familyStore), country: homeCountry(world), account });
        }
    }
    return rows.sort((a, b) => b.stars - a.stars || a.code - b.code);
}

/// A board row as the game reads it (`UserRank`), at place `rank` from 0.
function userRank(row, rank, { world, familyStore, httpBase }) {
    const clanCode = team.clanCodeOf(familyStore.of('team'), world, row.code);
    const clan = team.clanFaceOf(familyStore.of('team'), world, row.code);
    let profile;
    let level;
    if (row.resident) {
        profile = {
            playerName: String(row.resident.name).slice(0, LONGEST_NAME),
            avatarId: 0,
            frameId: 1 + (((integer(row.resident.frame) % 6) + 6) % 6),
            fontId: 0,
            avatarURL: residentPictureUrl(httpBase, row.resident),
            frameUnlocks: [],
        };
        level = integer(row.resident.level, 1);
    } else {
        const record = row.account.record ?? {};
        const game = record.gameData ?? {};
        const own = game.profile ?? {};
        const name = typeof own.playerName === 'string' && own.playerName.length > 0 ? own.playerName :
            text(record.userInfo?.displayName);
        profile = {
            playerName: name.slice(0, LONGEST_NAME),
            avatarId: integer(own.avatarId, 1),
            frameId: integer(own.frameId, 1),
            fontId: integer(own.fontId),
            avatarURL: text(own.avatarURL),
            frameUnlocks: [],
        };
        level = integer(game.level, 1);
    }
    return {
        code: row.code,
        rank,
        level,
        star: row.stars,
        clan_code: clan ? String(clanCode) : '',
        user_profile: profile,
        avatar_url: profile.avatarURL,
        clan_name: clan ? clan.name : '',
        clan_avatar_id: clan ? clan.avatar : 0,
    };
}

/// Answers a board request: the first `amount` rows and the asker's own with its place.
function answerBoard(connection, message, context, event, local) {
    const amount = Math.min(Math.max(integer(message.amount), 0), MOST_ROWS);
    refreshTotal(connection.account, context.familyStore);
    let rows = everyone(context, connection.account);
    if (local) {
        const country = homeCountry(context.world);
        rows = rows.filter((row) => row.country === country);
    }
    const mine = rows.findIndex((row) => row.code === connection.account.code);
    connection.send(event, {
        users: rows.slice(0, amount).map((row, index) => userRank(row, index, context)),
        my_rank: userRank(rows[mine], mine, context),
    });
}

module.exports = {
    name: NAME,
    refreshTotal,
    starsOf,
    events: {
        cs_update_leaderboard(connection, message, { familyStore }) {
            refreshTotal(connection.account, familyStore);
        },
        cs_top_users_sort_by_star(connection, message, context) {
            answerBoard(connection, message, context, 'sc_top_users_sort_by_star', false);
        },
        cs_top_users_sort_by_star_local(connection, message, context) {
            answerBoard(connection, message, context, 'sc_top_users_sort_by_star_local', true);
        },
    },
    residents: {
        climbBoards(resident, { world, random, store, storeOf }) {
            const won = CLIMB_STARS[0] + Math.floor(random() * (CLIMB_STARS[1] - CLIMB_STARS[0] + 1));
            const key = String(resident.id);
            const before = store.get(key)?.totalStar ?? integer(resident.stars);
            store.put(key, { code: resident.id, totalStar: before + won });
            const clanCode = team.clanCodeOf(storeOf('team'), world, resident.id);
            if (clanCode !== 0) {
                team.addClanScore(storeOf('team'), world, clanCode, 1);
            }
        },
    },
};
