'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');
const { temporaryFolder, startServer, loggedInPlayer } = require('./helpers');

// Inside an event: the first one runs from 2026-01-05 for six days.
const DURING = '2026-01-06T12:00:00Z';
const AFTER = '2026-01-11T12:00:00Z';

async function setClock(server, iso) {
    const answer = await fetch(`http://127.0.0.1:${server.httpPort}/world/clock`, {
        method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ set: iso }),
    });
    assert.equal(answer.status, 200);
}

async function servicesWithMatches(t, matchSeconds, extra = ['--still']) {
    const data = temporaryFolder(t);
    fs.mkdirSync(path.join(data, 'tribe'), { recursive: true });
    fs.writeFileSync(path.join(data, 'tribe', 'match.json'), JSON.stringify({ matchSeconds }));
    const server = await startServer(t, data, extra);
    await setClock(server, DURING);
    return server;
}

async function joined(t, server, tribe) {
    const player = await loggedInPlayer(t, server.port);
    assert.equal((await player.client.ask('cs_tribe_battle_join', { tribe_id: tribe })).success, true);
    return player;
}

test('the event runs on the services\' clock, and a player joins one tribe of five', async (t) => {
    const server = await servicesWithMatches(t, 30);
    const { client, code } = await loggedInPlayer(t, server.port);

    client.emit('cs_tribe_battle_check_event', {});
    const check = await client.next('sc_tribe_battle_check_event');
    assert.equal(check.event_exist, true);
    assert.equal(check.my_tribe, 0);
    assert.deepEqual(check.end_time, { years: 2026, months: 1, days: 11, hours: 0, minutes: 0, seconds: 0 });

    client.emit('cs_tribe_battle_get_event_data', {});
    const before = await client.next('sc_tribe_battle_get_event_data');
    assert.equal(before.my_tribe_id, 0);
    assert.ok(before.fewest_player_tribe_id >= 1 && before.fewest_player_tribe_id <= 5);
    assert.equal(before.ranking_tribes.length, 5);

    for (const bad of [0, 6, 'two', 2.5]) {
        assert.equal((await client.ask('cs_tribe_battle_join', { tribe_id: bad })).success, false, String(bad));
    }
    assert.equal((await client.ask('cs_tribe_battle_join', { tribe_id: 3 })).success, true);
    assert.equal((await client.ask('cs_tribe_battle_join', { tribe_id: 3 })).success, true, 'the same tribe again');
    assert.equal((await client.ask('cs_tribe_battle_join', { tribe_id: 4 })).success, false, 'one tribe an event');

    client.emit('cs_tribe_battle_get_event_data', {});
    const after = await client.next('sc_tribe_battle_get_event_data');
    assert.equal(after.my_tribe_id, 3);
    assert.equal(after.fewest_player_tribe_id, 0);
    assert.equal(after.my_ranking.code, code);
    assert.ok(after.ranking_participants.some((row) => row.code === code));
    const scores = after.ranking_tribes.map((tribe) => tribe.tribe_score);
    assert.deepEqual(scores, [...scores].sort((a, b) => b - a), 'tribes come best first');

    await setClock(server, AFTER);
    assert.equal((await client.ask('cs_tribe_battle_join', { tribe_id: 3 })).success, false, 'no join after the end');
});

test('two players searching at once meet, see each other\'s clears, and both hear the time-out once', async (t) => {
    const server = await servicesWithMatches(t, 5);
    const one = await joined(t, server, 1);
    const two = await joined(t, server, 2);

    assert.equal((await one.client.ask('cs_tribe_battle_find_match')).success, true);
    assert.equal((await two.client.ask('cs_tribe_battle_find_match')).success, true);
    const found = await one.client.next('sc_tribe_battle_find_match_success');
    assert.equal(found.my_data.code, one.code);
    assert.equal(found.opponent_data.code, two.code);
    assert.equal((await two.client.next('sc_tribe_battle_find_match_success')).opponent_data.code, one.code);
    const levels = (await one.client.next('sc_tribe_battle_update_levels')).levels_data;
    assert.ok(levels.length >= 3);
    assert.deepEqual((await two.client.next('sc_tribe_battle_update_levels')).levels_data, levels);

    one.client.emit('cs_tribe_battle_clear_hex', { num_hex: 12 });
    assert.equal((await one.client.next('sc_tribe_battle_clear_hex')).player_score, 12);
    assert.deepEqual(pick(await two.client.next('sc_tribe_battle_opponent_clear_hex'), 'opponent_score', 'num_hex'),
        { opponent_score: 12, num_hex: 12 });
    two.client.emit('cs_tribe_battle_complete_level', {});
    assert.equal((await two.client.next('sc_tribe_battle_complete_level')).player_score, 10);
    assert.equal((await one.client.next('sc_tribe_battle_opponent_complete_level')).opponent_score, 10);
    for (const bad of [0, -3, 5000, 'many']) {
        assert.equal((await one.client.ask('cs_tribe_battle_clear_hex', { num_hex: bad })).success, false);
    }

    one.client.emit('cs_tribe_battle_get_match_remain_time', {});
    const remain = await one.client.next('sc_tribe_battle_get_match_remain_time');
    assert.equal(remain.match_time_in_ms, 5000);
    assert.ok(remain.remain_time_in_ms > 0 && remain.remain_time_in_ms <= 5000);

    // A report before the time has passed settles nothing.
    one.client.emit('cs_tribe_battle_match_time_out', {});
    const early = await one.client.settle();
    assert.ok(!early.includes('sc_tribe_battle_match_time_out'));

    // The client's report once its clock has run out settles the match at once.
    await sleep(remain.remain_time_in_ms);
    one.client.emit('cs_tribe_battle_match_time_out', {});
    const end = await one.client.next('sc_tribe_battle_match_time_out');
    assert.deepEqual(end, { ...end, my_score: 12, opponent_score: 10 });
    const other = await two.client.next('sc_tribe_battle_match_time_out');
    assert.deepEqual(other, { ...other, my_score: 10, opponent_score: 12 });
    one.client.emit('cs_tribe_battle_match_time_out', {});
    assert.ok(!(await one.client.settle()).includes('sc_tribe_battle_match_time_out'), 'settled once');

    one.client.emit('cs_tribe_battle_get_event_data', {});
    const ranking = await one.client.next('sc_tribe_battle_get_event_data');
    assert.deepEqual(pick(ranking.my_ranking, 'score', 'num_match', 'num_win'), { score: 12, num_match: 1,
        num_win: 1 });
});

test('a player who quits or drops loses, and the other hears it', async (t) => {
    const server = await servicesWithMatches(t, 60);
    const one = await joined(t, server, 1);
    const two = await joined(t, server, 2);
    await one.client.ask('cs_tribe_battle_find_match');
    await two.client.ask('cs_tribe_battle_find_match');
    await one.client.next('sc_tribe_battle_find_match_success');
    await two.client.next('sc_tribe_battle_find_match_success');
    one.client.emit('cs_tribe_battle_quit_match', {});
    await two.client.next('sc_tribe_battle_opponent_quit_match');
    assert.equal((await two.client.ask('cs_tribe_battle_complete_level')).success, false, 'the match is over');

    await one.client.ask('cs_tribe_battle_find_match');
    await two.client.ask('cs_tribe_battle_find_match');
    await two.client.next('sc_tribe_battle_find_match_success');
    one.client.close();
    await two.client.next('sc_tribe_battle_opponent_quit_match');
    two.client.emit('cs_tribe_battle_get_event_data', {});
    const ranking = await two.client.next('sc_tribe_battle_get_event_data');
    assert.deepEqual(pick(ranking.my_ranking, 'num_match', 'num_win'), { num_match: 2, num_win: 2 });
});

test('a lone searcher meets a resident who plays, and a search is only for members of a running event',
    async (t) => {
        const server = await servicesWithMatches(t, 60);
        const outsider = await loggedInPlayer(t, server.port);
        assert.equal((await outsider.client.ask('cs_tribe_battle_find_match')).success, false);

        const one = await joined(t, server, 1);
        assert.equal((await one.client.ask('cs_tribe_battle_find_match')).success, true);
        const found = await one.client.next('sc_tribe_battle_find_match_success');
        assert.ok(found.opponent_data.code < one.code, 'a resident');
        assert.ok(found.opponent_data.name.length > 0);
        const clear = await one.client.next('sc_tribe_battle_opponent_clear_hex');
        assert.ok(clear.num_hex >= 3 && clear.num_hex <= 12);
        assert.equal(clear.opponent_score, clear.num_hex);
    });

test('after the event the ranks are final and the claim is taken once', async (t) => {
    const server = await servicesWithMatches(t, 5);
    const one = await joined(t, server, 1);
    const two = await joined(t, server, 2);
    await one.client.ask('cs_tribe_battle_find_match');
    await two.client.ask('cs_tribe_battle_find_match');
    await one.client.next('sc_tribe_battle_find_match_success');
    one.client.emit('cs_tribe_battle_clear_hex', { num_hex: 5 });
    // Without any report the server settles the match itself once its clock has run out.
    await sleep(2000);
    await one.client.next('sc_tribe_battle_match_time_out');

    assert.equal((await one.client.ask('cs_tribe_battle_claim_reward')).success, false, 'not while it runs');
    await setClock(server, AFTER);
    one.client.emit('cs_tribe_battle_check_event', {});
    const check = await one.client.next('sc_tribe_battle_check_event');
    assert.equal(check.event_exist, false);
    assert.equal(check.my_tribe, 1);
    assert.equal(check.num_match, 1);
    assert.equal(check.has_claim, false);
    assert.ok(check.my_tribe_rank >= 1 && check.my_tribe_rank <= 5);
    assert.ok(check.my_rank >= 1);

    assert.equal((await one.client.ask('cs_tribe_battle_claim_reward')).success, true);
    assert.equal((await one.client.ask('cs_tribe_battle_claim_reward')).success, false);
    one.client.emit('cs_tribe_battle_check_event', {});
    assert.equal((await one.client.next('sc_tribe_battle_check_event')).has_claim, true);
});

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function pick(object, ...keys) {
    return Object.fromEntries(keys.map((key) => [key, object[key]]));
}
