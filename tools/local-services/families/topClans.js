// The clan board ("cs_top_clans"): every clan ranked by its score, highest first, then lowest code, with the asker's
// own clan and its place from 1 (0 and no clan for a player without one). Scores are the clan family's, which won
// levels raise.
'use strict';

const team = require('./team');

const MOST_ROWS = 200;
const MOST_MEMBERS = 50;

const integer = (value, fallback = 0) => (Number.isInteger(value) ? value : fallback);

function clanRow(clan) {
    return {
        code: clan.code,
        avatar_id: clan.avatar,
        name: clan.name,
        capacity: Math.min(clan.members.length, MOST_MEMBERS),
        score: clan.score,
    };
}

module.exports = {
    name: 'topClans',
    events: {
        cs_top_clans(connection, message, { familyStore, world }) {
            const amount = Math.min(Math.max(integer(message.amount), 0), MOST_ROWS);
            const teamStore = familyStore.of('team');
            const ranked = [...team.clanRecordsOf(teamStore, world)].sort((a, b) => b.score - a.score || a.code - b.code);
            const own = team.clanCodeOf(teamStore, world, connection.account.code);
            const place = ranked.findIndex((clan) => clan.code === own);
            connection.send('sc_top_clans', {
                clans: ranked.slice(0, amount).map(clanRow),
                my_clan: place >= 0 ? clanRow(ranked[place]) : null,
                my_rank: place + 1,
            });
        },
    },
};
