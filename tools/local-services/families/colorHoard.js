// The colour hoard: a weekly event in which a player collects pieces of one colour up a ladder of fifteen stages. An
// event starts every Monday at 00:00 UTC on the services' clock and runs six days, then a day passes without one.
// The game counts the pieces itself and sends its new place after each won level; the services keep, per player,
// the current place and the last one it has been paid up to, which a claim moves up to the current one. A finished
// event's unpaid stages are still answered until claimed; after that a new event starts at the foot of the ladder.
// Kept under state/colorHoard/ as `player-CODE`: { event, currentStage, currentScore, lastStage, lastScore }.
'use strict';

const NAME = 'colorHoard';
const DAY = 24 * 3600 * 1000;
const WEEK = 7 * DAY;
const RUNS = 6 * DAY;
// A Monday, 00:00 UTC: events are counted in weeks from here.
const FIRST_START = Date.UTC(2024, 0, 1);
// The ladder's stages and the requirement of its last one: a place beyond them is refused.
const STAGES = 15;
const LAST_REQUIREMENT = 7700;
const COLOURS = 6;

function eventAt(ms) {
    const id = Math.floor((ms - FIRST_START) / WEEK);
    const start = FIRST_START + id * WEEK;
    return { id, start, end: start + RUNS, running: ms < start + RUNS, color: 1 + (id % COLOURS) };
}

function dateTimeData(ms) {
    const at = new Date(ms);
    return {
        years: at.getUTCFullYear(), months: at.getUTCMonth() + 1, days: at.getUTCDate(),
        hours: at.getUTCHours(), minutes: at.getUTCMinutes(), seconds: at.getUTCSeconds(),
    };
}

const fresh = (event) => ({ event, currentStage: 0, currentScore: 0, lastStage: 0, lastScore: 0 });
const paid = (record) => record.currentStage === record.lastStage && record.currentScore === record.lastScore;

/// The player's progress as it stands now: an older event's while it has stages unpaid, else this week's.
function progressOf(store, player, now) {
    const event = eventAt(now);
    const record = store.get(`player-${player}`, null);
    if (record === null || (record.event !== event.id && paid(record))) {
        return fresh(event.id);
    }
    return record;
}

const self = (connection) => connection.account.code;
const refused = (code, message) => ({ success: false, code, message });
const isPlace = (stage, score) => Number.isInteger(stage) && stage >= 0 && stage < STAGES
    && Number.isInteger(score) && score >= 0 && score <= LAST_REQUIREMENT;

module.exports = {
    name: NAME,
    eventAt,
    events: {
        cs_color_hoard_check_event(connection, message, context) {
            const event = eventAt(context.clock.now());
            connection.send('sc_color_hoard_check_event', {
                event_exist: event.running, expire_time: dateTimeData(event.end), event_color: event.color,
            });
        },
        cs_color_hoard_get_data(connection, message, context) {
            const record = progressOf(context.familyStore.of(NAME), self(connection), context.clock.now());
            connection.send('sc_color_hoard_get_data', {
                current_stage: record.currentStage, current_score: record.currentScore,
                last_stage: record.lastStage, last_score: record.lastScore,
            });
        },
        cs_color_hoard_update_data(connection, message, context) {
            const { current_stage: stage, current_score: score } = message;
            if (!isPlace(stage, score)) {
                return refused('bad_place', 'That place is not on the ladder');
            }
            const event = eventAt(context.clock.now());
            if (!event.running) {
                return refused('no_event', 'No colour hoard runs now');
            }
            const store = context.familyStore.of(NAME);
            const record = progressOf(store, self(connection), context.clock.now());
            const kept = record.event === event.id ? record : fresh(event.id);
            store.put(`player-${self(connection)}`, { ...kept, currentStage: stage, currentScore: score });
            return undefined;
        },
        cs_color_hoard_claim_stage(connection, message, context) {
            const store = context.familyStore.of(NAME);
            const record = progressOf(store, self(connection), context.clock.now());
            store.put(`player-${self(connection)}`,
                { ...record, lastStage: record.currentStage, lastScore: record.currentScore });
        },
    },
};
