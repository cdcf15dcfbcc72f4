// The streak quest's other participants. "cs_ra_list_random_players" draws that many residents of the world for the
// asking player's next quest and keeps the group; residents in a kept group then climb or fall at their own pace on
// their turns (`streakQuest` in DATA/world/pace.json): each turn a resident still in it wins its next level or loses
// and falls, until it stands on the last rock. "cs_ra_list_player_profiles" answers the faces of the codes asked.
'use strict';

const { residentPictureUrl } = require('../lib/pictures');
const { seeded, mix } = require('../lib/random');

const MOST_PARTICIPANTS = 99;
const LAST_STAGE = 7;
const MOST_CODES = 200;
// A resident wins its next level at these odds; otherwise it falls and leaves the quest.
const WIN_ODDS = 0.8;
// A group is forgotten a day after it was drawn, when its quest is over in any case.
const GROUP_DAYS = 1;

const integer = (value, fallback = 0) => (Number.isInteger(value) ? value : fallback);

/// A resident as a participant: its picture comes from the services' HTTP (the social avatar 0 with an address).
function participant(resident, httpBase) {
    return {
        userCode: resident.id,
        profile: {
            playerName: String(resident.name).slice(0, 64),
            avatarId: 0,
            frameId: 1 + (((integer(resident.frame) % 6) + 6) % 6),
            fontId: 0,
            avatarURL: residentPictureUrl(httpBase, resident),
            frameUnlocks: [],
        },
    };
}

const groupKey = (code) => `group-${code}`;

/// `amount` distinct residents, drawn afresh for each request.
function draw(world, amount, seed) {
    const random = seeded(seed);
    const pool = [...world.residents];
    const drawn = [];
    while (drawn.length < amount && pool.length > 0) {
        drawn.push(pool.splice(Math.floor(random() * pool.length), 1)[0]);
    }
    return drawn;
}

module.exports = {
    name: 'streakQuest',
    events: {
        cs_ra_list_random_players(connection, message, context) {
            if (!Number.isInteger(message.amount) || message.amount < 0) {
                return { success: false, code: 'bad_amount', message: 'amount is a whole number from 0' };
            }
            const amount = Math.min(message.amount, MOST_PARTICIPANTS);
            const player = connection.account.code;
            const now = context.clock.now();
            const drawn = draw(context.world, amount, mix(player, now));
            const state = context.familyStore.of('streakQuest');
            state.put(groupKey(player), {
                drawn: now,
                results: Object.fromEntries(drawn.map((one) => [one.id, { stage: 0, fallen: false }])),
            });
            connection.send('sc_ra_list_random_players', { users: drawn.map((one) => participant(one, context.httpBase)) });
            return undefined;
        },
        cs_ra_list_player_profiles(connection, message, context) {
            if (!Array.isArray(message.codes) || message.codes.length > MOST_CODES
                || !message.codes.every(Number.isInteger)) {
                return { success: false, code: 'bad_codes', message: `codes is a list of at most ${MOST_CODES} codes` };
            }
            const profiles = message.codes.map((code) => context.world.resident(code)).filter(Boolean)
                .map((one) => participant(one, context.httpBase));
            connection.send('sc_ra_list_player_profiles', { profiles });
            return undefined;
        },
    },
    residents: {
        streakQuest(resident, { now, random, store }) {
            for (const key of store.keys()) {
                const group = store.get(key);
                if (!group || now - group.drawn > GROUP_DAYS * 24 * 3600 * 1000) {
                    store.remove(key);
                    continue;
                }
                const result = group.results?.[resident.id];
                if (!result || result.fallen || result.stage >= LAST_STAGE) {
                    continue;
                }
                if (random() < WIN_ODDS) {
                    result.stage += 1;
                } else {
                    result.fallen = true;
                }
                store.put(key, group);
            }
        },
    },
};
