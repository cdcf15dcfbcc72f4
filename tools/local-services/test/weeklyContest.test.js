'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');
const { temporaryFolder, startServer, loggedInPlayer } = require('./helpers');
const { weekOf } = require('../families/weeklyContest');

async function moveClock(server, body) {
    const response = await fetch(`http://127.0.0.1:${server.httpPort}/world/clock`,
        { method: 'POST', body: JSON.stringify(body) });
    assert.equal(response.status, 200);
}

test('weeks begin on Monday 00:00 UTC', () => {
    const monday = Date.parse('2026-03-02T00:00:00Z');
    assert.equal(weekOf(monday - 1), weekOf(monday) - 1);
    assert.equal(weekOf(Date.parse('2026-03-08T23:59:59Z')), weekOf(monday));
    assert.equal(weekOf(Date.parse('2026-03-09T00:00:00Z')), weekOf(monday) + 1);
    // A week across the new year is one week.
    assert.equal(weekOf(Date.parse('2026-12-31T12:00:00Z')), weekOf(Date.parse('2027-01-03T12:00:00Z')));
});

test('a group of nine residents stays the player\'s for the week, counts the residents\' wins, and turns them into '
    + 'the week before\'s at Monday', async (t) => {
    const data = temporaryFolder(t);
    fs.mkdirSync(path.join(data, 'world'), { recursive: true });
    // Every resident wins one level a turn, at once.
    fs.writeFileSync(path.join(data, 'world', 'pace.json'), JSON.stringify({
        tickSeconds: 3600, actions: { weeklyContest: { odds: 1, delaySeconds: [0, 0] },
            chat: { odds: 0, delaySeconds: [0, 0] }, askLives: { odds: 0, delaySeconds: [0, 0] },
            sendLives: { odds: 0, delaySeconds: [0, 0] }, answerJoinRequest: { odds: 0, delaySeconds: [0, 0] } },
    }));
    const server = await startServer(t, data);
    await moveClock(server, { set: '2027-03-03T12:00:00Z' });
    const { client, code } = await loggedInPlayer(t, server.port);

    client.emit('cs_weekly_contest_init_data', { amount: 9 });
    const { users } = await client.next('sc_weekly_contest_init_data');
    assert.equal(users.length, 9);
    assert.equal(new Set(users.map((one) => one.code)).size, 9);
    assert.ok(users.every((one) => one.code !== code && typeof one.profile.playerName === 'string'));
    const opponents = users.map((one) => one.code);

    client.emit('cs_weekly_contest_init_data', { amount: 9 });
    assert.deepEqual((await client.next('sc_weekly_contest_init_data')).users.map((one) => one.code), opponents);

    // Two turns later each resident has won two levels this week.
    await moveClock(server, { advanceSeconds: 2 * 3600 });
    assert.equal((await client.ask('cs_update_data', {
        clientData: { sequence: 2, userInfo: { code, token: '' }, gameData: { weeklyLevel: 3, lastWeekScore: 8 } },
    })).success, true);
    client.emit('cs_weekly_contest_rank', { code: [...opponents, code, 424242] });
    const ranks = (await client.next('sc_weekly_contest_rank')).users;
    assert.equal(ranks.length, 10, 'a code of nobody has no row');
    const own = ranks.find((one) => one.code === code);
    assert.equal(own.weeklyLevel, 3);
    assert.equal(own.lastWeekScore, 8);
    for (const resident of ranks.filter((one) => one.code !== code)) {
        assert.equal(resident.weeklyLevel, 2, JSON.stringify(resident));
        assert.equal(resident.lastWeekScore, 0);
    }

    // Next Monday, before any win of the new week: the counts have moved to the week before, and a new group is drawn.
    fs.writeFileSync(path.join(data, 'world', 'pace.json'), JSON.stringify({ tickSeconds: 3600, actions: {
        weeklyContest: { odds: 0, delaySeconds: [0, 0] } } }));
    await moveClock(server, { set: '2027-03-08T00:30:00Z' });
    client.emit('cs_weekly_contest_rank', { code: opponents });
    for (const resident of (await client.next('sc_weekly_contest_rank')).users) {
        assert.ok(resident.weeklyLevel === 0 && resident.lastWeekScore >= 2, JSON.stringify(resident));
    }
    client.emit('cs_weekly_contest_init_data', { amount: 9 });
    assert.notDeepEqual((await client.next('sc_weekly_contest_init_data')).users.map((one) => one.code), opponents);

    for (const bad of [{ code: 'all' }, { code: [1.5] }, { code: new Array(101).fill(1) }]) {
        assert.equal((await client.ask('cs_weekly_contest_rank', bad)).success, false, JSON.stringify(bad));
    }
});
