// Lives that clan mates sent a player, which wait until the player takes them: "cs_free_lives_data" asks for the
// list ("sc_free_lives_data"), "cs_free_live" takes the first life from that sender (acknowledged: refused when there
// is none). Kept under state/freeLives/lives-CODE.json; a player who is logged in hears of each new life at once.
'use strict';

const { linksOf } = require('./room');

const MOST_WAITING = 50;
const isInt = (value) => Number.isInteger(value) && value >= -(2 ** 31) && value < 2 ** 31;
const keyOf = (player) => `lives-${player}`;

/// Gives `player` a life from `sender` ({ code, name, nameStyle }) and tells its links.
function give(freeLivesStore, player, sender) {
    const waiting = freeLivesStore.get(keyOf(player), []);
    waiting.push({ player_code: sender.code, player_name: sender.name, name_style: sender.nameStyle });
    const kept = waiting.slice(-MOST_WAITING);
    freeLivesStore.put(keyOf(player), kept);
    for (const connection of linksOf(player)) {
        connection.send('sc_free_lives_data', { data: kept });
    }
}

module.exports = {
    name: 'freeLives',
    give,
    events: {
        cs_free_lives_data(connection, message, { familyStore }) {
            connection.send('sc_free_lives_data', { data: familyStore.of('freeLives').get(keyOf(connection.account.code), []) });
        },
        cs_free_live(connection, message, { familyStore }) {
            const store = familyStore.of('freeLives');
            const waiting = store.get(keyOf(connection.account.code), []);
            const at = isInt(message.player_code) ? waiting.findIndex((one) => one.player_code === message.player_code) : -1;
            if (at < 0) {
                return { success: false, code: 'no_life', message: 'That life has been taken already' };
            }
            waiting.splice(at, 1);
            store.put(keyOf(connection.account.code), waiting);
            return undefined;
        },
    },
};
