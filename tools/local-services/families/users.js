// Other players' public faces ("cs_user_basic_info"), for the game's player card: a real player's from the record
// its game last uploaded, a resident's from the world. Any logged-in player may ask about any other, as the answer
// holds only what every player sees; a code that names nobody gets no answer. A real player's counts (wins at the
// first try, lives given to and taken from clan mates) are kept here and by the levels family as they happen.
'use strict';

const { residentPictureUrl } = require('../lib/pictures');

const NAME = 'users';
const LONGEST_NAME = 64;

const integer = (value, fallback = 0) => (Number.isInteger(value) ? value : fallback);
const text = (value) => (typeof value === 'string' ? value.slice(0, 2048) : '');

function clanFields(world, clanId) {
    const clan = clanId === null || clanId === undefined ? null : world.clan(clanId);
    return clan ? { team_code: clan.id, team_name: clan.name, team_avatar: clan.badge } :
        { team_code: 0, team_name: '', team_avatar: 0 };
}

/// The answer for a real player, from its last upload; its own name until it has chosen one.
function playerInfo(account) {
    const record = account.record ?? {};
    const game = record.gameData ?? {};
    const profile = game.profile ?? {};
    const name = typeof profile.playerName === 'string' && profile.playerName.length > 0 ? profile.playerName :
        text(record.userInfo?.displayName);
    return {
        code: account.code,
        displayName: name.slice(0, LONGEST_NAME),
        avatar_id: integer(profile.avatarId, 1),
        avatar_url: text(profile.avatarURL),
        level: integer(game.level, 1),
        frame_id: integer(profile.frameId, 1),
        name_style: integer(profile.fontId),
        firstTryWins: 0,
        team_code: 0,
        team_name: '',
        team_avatar: 0,
    };
}

/// A resident's answer: its picture is served by the services' HTTP, so it shows the social avatar (0) with that
/// address; its frame is one of the six every player owns.
function residentInfo(resident, world, httpBase) {
    return {
        code: resident.id,
        displayName: String(resident.name).slice(0, LONGEST_NAME),
        avatar_id: 0,
        avatar_url: residentPictureUrl(httpBase, resident),
        level: integer(resident.level, 1),
        frame_id: 1 + (((integer(resident.frame) % 6) + 6) % 6),
        name_style: 0,
        firstTryWins: Math.floor(integer(resident.level, 1) * 0.6),
        ...clanFields(world, resident.clan),
    };
}

/// Lives given to and taken from clan mates, per player, as the clan help counts them.
function helpsOf(part, code) {
    const counts = part.get(String(code), {});
    return {
        helps_made: Number.isInteger(counts.helps_made) ? counts.helps_made : 0,
        helps_received: Number.isInteger(counts.helps_received) ? counts.helps_received : 0,
    };
}

/// `helper` gave `asker` a life; `storeOf` names a family's part of the store.
function countHelp(storeOf, helper, asker) {
    const part = storeOf(NAME);
    for (const [code, field] of [[helper, 'helps_made'], [asker, 'helps_received']]) {
        if (Number.isSafeInteger(code)) {
            const counts = helpsOf(part, code);
            part.put(String(code), { ...counts, [field]: counts[field] + 1 });
        }
    }
}

function countsOf(familyStore, code) {
    // Required here, as the levels family is loaded beside this one.
    return {
        firstTryWins: require('./levels').firstTryWinsOf(familyStore, code),
        ...helpsOf(familyStore.of(NAME), code),
    };
}

/// The clan `code` is in now, as the clans family keeps it, for players and residents alike, and whether `asker`'s
/// request to join that clan still waits.
function clanFieldsOf(familyStore, world, code, asker) {
    // Required here, as the clans family is loaded beside this one.
    const team = require('./team');
    const clan = team.clanFaceOfPlayer(familyStore.of('team'), world, code);
    return clan ? { team_code: clan.code, team_name: clan.name, team_avatar: clan.avatar,
        hasRequested: team.requestsAt(familyStore.of('team'), world, clan.code).includes(asker) } :
        { team_code: 0, team_name: '', team_avatar: 0, hasRequested: false };
}

const BLANK = {
    team_class: 0, hasRequested: false, created_day: '', country_code: '', helps_made: 0, helps_received: 0,
    friend_status: 0,
};

module.exports = {
    name: NAME,
    countHelp,
    playerInfo,
    residentInfo,
    events: {
        cs_user_basic_info(connection, message, { store, world, httpBase, familyStore }) {
            if (!Number.isInteger(message.code)) {
                return { success: false, code: 'bad_code', message: 'code is a whole number' };
            }
            const account = store.get(message.code);
            const resident = account ? null : world.resident(message.code);
            if (!account && !resident) {
                return { success: false, code: 'no_such_player', message: 'No player has this code' };
            }
            const info = account ? { ...playerInfo(account), ...countsOf(familyStore, account.code) } :
                residentInfo(resident, world, httpBase);
            const country = account ? '' : text(resident.country);
            // Required here, as the friends family builds its rows from this one's.
            const friendStatus = require('./friends').statusOf(familyStore, connection.account.code, message.code);
            connection.send('sc_user_basic_info', { userInfo: { ...BLANK, country_code: country, ...info,
                ...clanFieldsOf(familyStore, world, message.code, connection.account.code), friend_status: friendStatus } });
            return undefined;
        },
    },
};
