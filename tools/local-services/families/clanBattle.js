// The clan battle: a weekly contest between groups of clans. A battle starts every Monday at 08:00 UTC on the
// services' clock and runs six days, then a day passes without one, in which the finished battle's rewards are
// claimed. A player's clan enters when the player first asks for the ranking during a battle; it is put in a group
// with resident clans that have no group yet. Each level a member wins ("cs_update_team_score", through the team
// family) adds one to the clan's score and to the member's own, and residents win levels on their turns in the
// clans they belong to. Kept under state/clanBattle/: `battle-N` (the groups of battle N, the clans' and members'
// scores, who has claimed) and `player-CODE` (the last battle the player took part in, and for which clan).
'use strict';

const NAME = 'clanBattle';
const HOUR = 3600 * 1000;
const DAY = 24 * HOUR;
const WEEK = 7 * DAY;
const RUNS = 6 * DAY;
// A Monday, 08:00 UTC: battles are counted in weeks from here.
const FIRST_START = Date.UTC(2024, 0, 1, 8);
const GROUP_SIZE = 15;

const team = () => require('./team');

/// The battle of the week that holds `ms`.
function battleAt(ms) {
    const id = Math.floor((ms - FIRST_START) / WEEK);
    const start = FIRST_START + id * WEEK;
    return { id, start, end: start + RUNS, running: ms < start + RUNS };
}

function dateTimeData(ms) {
    const at = new Date(ms);
    return {
        years: at.getUTCFullYear(), months: at.getUTCMonth() + 1, days: at.getUTCDate(),
        hours: at.getUTCHours(), minutes: at.getUTCMinutes(), seconds: at.getUTCSeconds(),
    };
}

function stateOf(store, id) {
    return store.get(`battle-${id}`, { groups: [], clanScores: {}, memberScores: {}, claimed: [] });
}

const groupOf = (state, clanCode) => state.groups.find((group) => group.includes(clanCode)) ?? null;
const memberKey = (clanCode, player) => `${clanCode}:${player}`;

/// Puts the clan into a group of battle `id`, with clans that have none yet; its group either way.
function enter(store, teamStore, world, id, clanCode) {
    const state = stateOf(store, id);
    let group = groupOf(state, clanCode);
    if (group === null) {
        const grouped = new Set(state.groups.flat());
        // Each battle mixes the clans in another order, the same on every run.
        const order = (code) => ((code * 2654435761) ^ (id * 40503)) >>> 0;
        const others = team().clanCodes(teamStore, world).filter((code) => code !== clanCode && !grouped.has(code))
            .sort((a, b) => order(a) - order(b));
        group = [clanCode, ...others.slice(0, GROUP_SIZE - 1)];
        state.groups.push(group);
        store.put(`battle-${id}`, state);
    }
    return group;
}

/// Adds a won level to the clan and the member, when the clan takes part in the running battle.
function addWin(store, now, player, clanCode) {
    const battle = battleAt(now);
    if (!battle.running) {
        return;
    }
    const state = stateOf(store, battle.id);
    if (groupOf(state, clanCode) === null) {
        return;
    }
    state.clanScores[clanCode] = (state.clanScores[clanCode] ?? 0) + 1;
    const key = memberKey(clanCode, player);
    state.memberScores[key] = (state.memberScores[key] ?? 0) + 1;
    store.put(`battle-${battle.id}`, state);
}

/// The ranking of battle `id` as the player sees it: the clans of its clan's group and the members of its clan.
function rankingOf(context, id, player, clanCode) {
    const store = context.familyStore.of(NAME);
    const teamStore = context.familyStore.of('team');
    const state = stateOf(store, id);
    const group = groupOf(state, clanCode) ?? [];
    const clans = group.map((code) => team().clanFaceOf(teamStore, context.world, code))
        .filter((clan) => clan !== null)
        .map((clan) => ({ ...clan, score: state.clanScores[clan.code] ?? 0 }))
        .sort((a, b) => b.score - a.score);
    const members = team().memberCodesOf(teamStore, context.world, clanCode).map((code) => {
        const face = team().memberFaceOf(teamStore, context.world, context.store, code, context.httpBase);
        return {
            code, name: face.name, avatar_id: face.avatar_id, avatar_url: face.avatar_url, frame_id: face.frame_id,
            name_style: face.name_style, score: state.memberScores[memberKey(clanCode, code)] ?? 0,
        };
    }).sort((a, b) => b.score - a.score);
    return {
        clans,
        members,
        myClan: clans.find((clan) => clan.code === clanCode) ?? null,
        myData: members.find((member) => member.code === player) ?? null,
        clanRank: clans.findIndex((clan) => clan.code === clanCode) + 1,
        playerRank: members.findIndex((member) => member.code === player) + 1,
        claimed: state.claimed.includes(player),
    };
}

const entryOf = (store, player) => store.get(`player-${player}`, null);

/// The battle the player took part in that has ended, with its clan then; null when there is none.
function finishedEntry(store, now, player) {
    const entry = entryOf(store, player);
    if (entry === null) {
        return null;
    }
    const battle = battleAt(now);
    return entry.battle < battle.id || (entry.battle === battle.id && !battle.running) ? entry : null;
}

const self = (connection) => connection.account.code;
const clanOf = (context, player) => team().clanCodeOf(context.familyStore.of('team'), context.world, player);

module.exports = {
    name: NAME,
    battleAt,
    credit(context, player, clanCode) {
        addWin(context.familyStore.of(NAME), context.clock.now(), player, clanCode);
    },
    events: {
        cs_check_clan_battle_event_exist(connection, message, context) {
            const store = context.familyStore.of(NAME);
            const player = self(connection);
            const now = context.clock.now();
            const finished = finishedEntry(store, now, player);
            const ranks = finished ? rankingOf(context, finished.battle, player, finished.clan) : null;
            connection.send('sc_check_clan_battle_event_exist', {
                eventExist: battleAt(now).running && clanOf(context, player) !== 0,
                myClanRank: ranks?.clanRank ?? 0,
                myPlayerRank: ranks?.playerRank ?? 0,
                hasClaim: ranks?.claimed ?? false,
            });
        },
        cs_clan_battle_ranking(connection, message, context) {
            const store = context.familyStore.of(NAME);
            const player = self(connection);
            const now = context.clock.now();
            const battle = battleAt(now);
            const finished = finishedEntry(store, now, player);
            let shown;
            if (finished && !rankingOf(context, finished.battle, player, finished.clan).claimed) {
                shown = { id: finished.battle, clan: finished.clan, onGoing: false };
            } else {
                const clan = clanOf(context, player);
                if (clan === 0) {
                    shown = null;
                } else if (battle.running) {
                    enter(store, context.familyStore.of('team'), context.world, battle.id, clan);
                    store.put(`player-${player}`, { battle: battle.id, clan });
                    shown = { id: battle.id, clan, onGoing: true };
                } else {
                    shown = { id: battle.id, clan, onGoing: false };
                }
            }
            const ranking = shown ? rankingOf(context, shown.id, player, shown.clan) : null;
            connection.send('sc_clan_battle_ranking', {
                clansRanking: ranking?.clans ?? [],
                membersRanking: ranking?.members ?? [],
                myClan: ranking?.myClan ?? null,
                myData: ranking?.myData ?? null,
                onGoing: shown?.onGoing ?? false,
            });
        },
        cs_clan_battle_rank(connection, message, context) {
            const store = context.familyStore.of(NAME);
            const player = self(connection);
            const entry = entryOf(store, player);
            const ranks = entry ? rankingOf(context, entry.battle, player, entry.clan) : null;
            connection.send('sc_clan_battle_rank', {
                clanRank: ranks?.clanRank ?? 0, playerRank: ranks?.playerRank ?? 0,
            });
        },
        cs_clan_battle_schedule(connection, message, context) {
            const battle = battleAt(context.clock.now());
            connection.send('sc_clan_battle_schedule', {
                startTime: dateTimeData(battle.start), endTime: dateTimeData(battle.end),
            });
        },
        cs_clan_battle_claim_rewards(connection, message, context) {
            const store = context.familyStore.of(NAME);
            const player = self(connection);
            const finished = finishedEntry(store, context.clock.now(), player);
            if (finished === null) {
                return { success: false, code: 'nothing_to_claim', message: 'No finished battle to claim' };
            }
            const state = stateOf(store, finished.battle);
            if (!state.claimed.includes(player)) {
                state.claimed.push(player);
                store.put(`battle-${finished.battle}`, state);
            }
            return undefined;
        },
        cs_update_clan_battle_score() {
            // The game counts wins through "cs_update_team_score".
        },
    },
    residents: {
        /// A resident wins a level: it counts for its clan while that clan takes part in the running battle.
        clanBattle(resident, { world, now, store, storeOf }) {
            const clan = team().clanCodeOf(storeOf('team'), world, resident.id);
            if (clan !== 0) {
                addWin(store, now, resident.id, clan);
            }
        },
    },
};
