'use strict';

const assert = require('node:assert/strict');
const test = require('node:test');
const { temporaryFolder, startServer, loggedInPlayer } = require('./helpers');

async function setClock(server, set) {
    const response = await fetch(`http://127.0.0.1:${server.httpPort}/world/clock`,
        { method: 'POST', body: JSON.stringify({ set }) });
    assert.equal(response.status, 200);
}

async function hoardPlayer(t, server) {
    const made = await loggedInPlayer(t, server.port);
    const asking = (event, answer) => async () => {
        made.client.emit(event, {});
        const { _id, ts, r, ...fields } = await made.client.next(answer);
        return fields;
    };
    return {
        ...made,
        check: asking('cs_color_hoard_check_event', 'sc_color_hoard_check_event'),
        data: asking('cs_color_hoard_get_data', 'sc_color_hoard_get_data'),
    };
}

test('the player\'s place climbs with its updates, a claim pays up to it, and an ended event is paid once', async (t) => {
    const server = await startServer(t, temporaryFolder(t), ['--still']);
    await setClock(server, '2030-01-02T10:00:00Z');  // a Wednesday
    const me = await hoardPlayer(t, server);
    const check = await me.check();
    assert.equal(check.event_exist, true);
    assert.deepEqual(check.expire_time, { years: 2030, months: 1, days: 6, hours: 0, minutes: 0, seconds: 0 });
    assert.ok(check.event_color >= 1 && check.event_color <= 6);
    assert.deepEqual(await me.data(), { current_stage: 0, current_score: 0, last_stage: 0, last_score: 0 });

    assert.equal((await me.client.ask('cs_color_hoard_update_data', { current_stage: 2, current_score: 15 })).success,
        true);
    for (const bad of [{ current_stage: 15, current_score: 0 }, { current_stage: 1, current_score: -1 },
        { current_stage: '2', current_score: 1 }, {}]) {
        assert.equal((await me.client.ask('cs_color_hoard_update_data', bad)).code, 'bad_place', JSON.stringify(bad));
    }
    assert.deepEqual(await me.data(), { current_stage: 2, current_score: 15, last_stage: 0, last_score: 0 });
    assert.equal((await me.client.ask('cs_color_hoard_claim_stage')).success, true);
    assert.deepEqual(await me.data(), { current_stage: 2, current_score: 15, last_stage: 2, last_score: 15 });
    await me.client.ask('cs_color_hoard_update_data', { current_stage: 3, current_score: 4 });

    // The event is over: its unpaid stage is still answered, and no update lands.
    await setClock(server, '2030-01-06T12:00:00Z');
    assert.equal((await me.check()).event_exist, false);
    assert.equal((await me.client.ask('cs_color_hoard_update_data', { current_stage: 5, current_score: 0 })).code,
        'no_event');
    assert.deepEqual(await me.data(), { current_stage: 3, current_score: 4, last_stage: 2, last_score: 15 });
    await setClock(server, '2030-01-08T12:00:00Z');
    assert.deepEqual(await me.data(), { current_stage: 3, current_score: 4, last_stage: 2, last_score: 15 },
        'unpaid, it waits into the next week');
    await me.client.ask('cs_color_hoard_claim_stage');
    assert.deepEqual(await me.data(), { current_stage: 0, current_score: 0, last_stage: 0, last_score: 0 },
        'paid, the new event starts at the foot');
});
