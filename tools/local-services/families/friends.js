// Friends between any two players of the world, real or resident. "cs_send_request" asks a player to be friends,
// "cs_response_request" answers a request (accept 1 or 0; acknowledged, refused when no such request waits),
// "cs_remove_friend" ends a friendship or takes back a request not yet answered. "cs_list_friends_sort_by_level",
// "cs_friend_requests" and "cs_list_random_stranger" list friends, who waits for an answer, and strangers to suggest;
// "cs_search_user" finds a player by code. A player who is logged in hears at once of a new request to it, and of a
// friend gained or lost by another's doing, by the same answers unasked. Each player's part is kept under state/friends/friends-CODE.json as
// { friends, requests } (requests: who asked this player). Residents answer the requests made to them on their turns
// (`answerFriendRequest` in world/pace.json), and take them all. A link acts only as the player it logged in as.
'use strict';

const { playerInfo, residentInfo } = require('./users');
const { starsOf } = require('./leaderboard');
const { seeded, mix } = require('../lib/random');
const { linksOf } = require('./room');

const NAME = 'friends';
const MOST_FRIENDS = 200;
const MOST_REQUESTS = 100;
const MOST_STRANGERS = 30;
// friend_status of a search answer.
const NONE = 0;
const REQUESTED = 1;
const FRIENDS = 2;

const isCode = (value) => Number.isInteger(value) && value > 0 && value < 2 ** 31;
const keyOf = (player) => `friends-${player}`;

function partOf(friendsStore, player) {
    const part = friendsStore.get(keyOf(player), null);
    return { friends: Array.isArray(part?.friends) ? part.friends : [],
        requests: Array.isArray(part?.requests) ? part.requests : [] };
}

function keep(friendsStore, player, part) {
    friendsStore.put(keyOf(player), { friends: part.friends.slice(-MOST_FRIENDS),
        requests: part.requests.slice(-MOST_REQUESTS) });
}

const without = (list, code) => list.filter((one) => one !== code);

/// How `asker` stands to `other`: friends, asked and waiting, or neither.
function statusOf(friendsStore, asker, other) {
    if (partOf(friendsStore, asker).friends.includes(other)) {
        return FRIENDS;
    }
    return partOf(friendsStore, other).requests.includes(asker) ? REQUESTED : NONE;
}

function befriend(friendsStore, one, other) {
    for (const [player, mate] of [[one, other], [other, one]]) {
        const part = partOf(friendsStore, player);
        keep(friendsStore, player, { friends: [...without(part.friends, mate), mate],
            requests: without(part.requests, mate) });
    }
}

/// Takes `from`'s request to `to` away, answered or taken back.
function dropRequest(friendsStore, from, to) {
    const part = partOf(friendsStore, to);
    keep(friendsStore, to, { ...part, requests: without(part.requests, from) });
}

/// A player's row as the lists carry it (UserRank), or null for a code that names nobody.
function rowOf(code, { store, world, httpBase, familyStore }) {
    const account = store?.get(code) ?? null;
    const resident = account ? null : world.resident(code);
    if (!account && !resident) {
        return null;
    }
    const info = account ? playerInfo(account) : residentInfo(resident, world, httpBase);
    const clan = info.team_code ? world.clan(info.team_code) : null;
    return {
        code,
        rank: 0,
        level: info.level,
        star: account ? starsOf(code, familyStore) : Math.max(0, Math.floor(Number(resident.stars) || 0)),
        clan_code: String(info.team_code ?? 0),
        user_profile: { playerName: info.displayName, avatarId: info.avatar_id, frameId: info.frame_id,
            fontId: info.name_style, avatarURL: info.avatar_url, frameUnlocks: [] },
        avatar_url: info.avatar_url,
        clan_name: clan ? clan.name : '',
        clan_avatar_id: clan ? clan.badge : 0,
    };
}

/// Rows for `codes`, in that order and numbered from 0, leaving out codes that name nobody.
function rowsOf(codes, context) {
    return codes.map((code) => rowOf(code, context)).filter((row) => row !== null)
        .map((row, rank) => ({ ...row, rank }));
}

function friendsAnswer(me, context) {
    const friends = rowsOf(partOf(context.familyStore.of(NAME), me).friends, context)
        .sort((a, b) => b.level - a.level || b.star - a.star || a.code - b.code)
        .map((row, rank) => ({ ...row, rank }));
    const own = rowOf(me, context);
    if (own) {
        own.rank = friends.filter((row) => row.level > own.level).length;
    }
    return { friends, my_rank: own };
}

function requestsAnswer(me, context) {
    return { users: rowsOf(partOf(context.familyStore.of(NAME), me).requests, context) };
}

// The services' context, kept from the latest request, for the residents' acts, which are told only of the world.
let lastContext = null;

/// Tells `player`'s links what changed, when it is logged in.
function tell(player, event, answerOf, context) {
    const links = linksOf(player);
    if (links.length === 0 || !context) {
        return;
    }
    const answer = answerOf(player, context);
    for (const connection of links) {
        connection.send(event, answer);
    }
}

const tellFriends = (player, context) => tell(player, 'sc_list_friends_sort_by_level', friendsAnswer, context);
const tellRequests = (player, context) => tell(player, 'sc_friend_requests', requestsAnswer, context);

function exists(code, { store, world }) {
    return Boolean(store.get(code)) || Boolean(world.resident(code));
}

module.exports = {
    name: NAME,
    statusOf: (familyStore, asker, other) => statusOf(familyStore.of(NAME), asker, other),
    events: {
        cs_send_request(connection, message, context) {
            lastContext = context;
            const me = connection.account.code;
            const other = message.code;
            if (!isCode(other) || other === me || !exists(other, context)) {
                return { success: false, code: 'no_such_player', message: 'No other player has this code' };
            }
            const friendsStore = context.familyStore.of(NAME);
            if (statusOf(friendsStore, me, other) === FRIENDS) {
                return undefined;
            }
            if (partOf(friendsStore, me).requests.includes(other)) {
                // Each asked the other: they are friends.
                befriend(friendsStore, me, other);
                tellFriends(other, context);
                return undefined;
            }
            const part = partOf(friendsStore, other);
            keep(friendsStore, other, { ...part, requests: [...without(part.requests, me), me] });
            tellRequests(other, context);
            return undefined;
        },
        cs_response_request(connection, message, context) {
            lastContext = context;
            const me = connection.account.code;
            if (!isCode(message.code) || (message.accept !== 0 && message.accept !== 1)) {
                return { success: false, code: 'bad_answer', message: 'An answer names a player and accept 1 or 0' };
            }
            const friendsStore = context.familyStore.of(NAME);
            if (!partOf(friendsStore, me).requests.includes(message.code)) {
                return { success: false, code: 'no_request', message: 'That player has not asked to be friends' };
            }
            if (message.accept === 1) {
                befriend(friendsStore, me, message.code);
                tellFriends(message.code, context);
            } else {
                dropRequest(friendsStore, message.code, me);
            }
            return undefined;
        },
        cs_remove_friend(connection, message, context) {
            lastContext = context;
            const me = connection.account.code;
            if (!isCode(message.code)) {
                return { success: false, code: 'bad_code', message: 'code is a player code' };
            }
            const friendsStore = context.familyStore.of(NAME);
            for (const [player, mate] of [[me, message.code], [message.code, me]]) {
                const part = partOf(friendsStore, player);
                keep(friendsStore, player, { ...part, friends: without(part.friends, mate) });
            }
            dropRequest(friendsStore, me, message.code);
            tellFriends(message.code, context);
            tellRequests(message.code, context);
            return undefined;
        },
        cs_list_friends_sort_by_level(connection, message, context) {
            lastContext = context;
            connection.send('sc_list_friends_sort_by_level', friendsAnswer(connection.account.code, context));
        },
        cs_friend_requests(connection, message, context) {
            lastContext = context;
            connection.send('sc_friend_requests', requestsAnswer(connection.account.code, context));
        },
        cs_list_random_stranger(connection, message, context) {
            const me = connection.account.code;
            const amount = Number.isInteger(message.amount) ? Math.min(Math.max(message.amount, 0), MOST_STRANGERS) : 0;
            const friendsStore = context.familyStore.of(NAME);
            const random = seeded(mix(context.world.seed, me, Math.floor(context.clock.now() / 60000)));
            const strangers = context.world.residents.filter((resident) => statusOf(friendsStore, me, resident.id) === NONE
                && !partOf(friendsStore, me).requests.includes(resident.id));
            const picked = [];
            while (picked.length < amount && strangers.length > 0) {
                picked.push(strangers.splice(Math.floor(random() * strangers.length), 1)[0].id);
            }
            connection.send('sc_list_random_stranger', { users: rowsOf(picked, context) });
        },
        cs_search_user(connection, message, context) {
            const me = connection.account.code;
            const search = typeof message.search === 'string' ? message.search.trim() : '';
            const code = /^[0-9]{1,10}$/.test(search) ? Number(search) : 0;
            const row = isCode(code) ? rowOf(code, context) : null;
            const friendsStore = context.familyStore.of(NAME);
            const users = row ? [{ code: row.code, rank: 0, level: row.level, star: row.star, clan_code: row.clan_code,
                user_profile: row.user_profile, avatar_url: row.avatar_url,
                friend_status: code === me ? NONE : statusOf(friendsStore, me, code) }] : [];
            connection.send('sc_search_user', { users });
        },
    },
    residents: {
        // Residents are a friendly lot: on its turn a resident takes the oldest request made to it.
        answerFriendRequest(resident, { store }) {
            const waiting = partOf(store, resident.id).requests;
            if (waiting.length > 0) {
                befriend(store, resident.id, waiting[0]);
                tellFriends(waiting[0], lastContext);
            }
        },
    },
};
