'use strict';

const assert = require('node:assert/strict');
const test = require('node:test');
const { temporaryFolder, startServer, loggedInPlayer } = require('./helpers');
const race = require('../families/race');
const { FamilyStore } = require('../lib/familyStore');

async function moveClock(server, body) {
    const response = await fetch(`http://127.0.0.1:${server.httpPort}/world/clock`,
        { method: 'POST', body: JSON.stringify(body) });
    assert.equal(response.status, 200);
}

const iso = (calendar) => new Date(Date.UTC(calendar.years, calendar.months - 1, calendar.days, calendar.hours,
    calendar.minutes, calendar.seconds)).toISOString();

test('each event\'s window is the one running, or the next, on every day of the week', () => {
    const cases = [
        // Sunday to Tuesday 08:00, the racing tour that began on Friday still runs.
        ['2026-03-08T12:00:00Z', '2026-03-06T08:00:00Z', '2026-03-10T08:00:00Z', '2026-03-13T08:00:00Z'],
        ['2026-03-10T08:00:00Z', '2026-03-13T08:00:00Z', '2026-03-10T08:00:00Z', '2026-03-13T08:00:00Z'],
        ['2026-03-04T12:00:00Z', '2026-03-06T08:00:00Z', '2026-03-03T08:00:00Z', '2026-03-06T08:00:00Z'],
        ['2026-03-07T12:00:00Z', '2026-03-06T08:00:00Z', '2026-03-10T08:00:00Z', '2026-03-13T08:00:00Z'],
    ];
    for (const [now, racingStart, voyageStart, voyageEnd] of cases) {
        const at = Date.parse(now);
        const racing = race.windowAt({ start: [6, 8], end: [10, 8] }, at);
        const voyage = race.windowAt({ start: [3, 8], end: [6, 8] }, at);
        assert.equal(racing.start, Date.parse(racingStart), now);
        assert.equal(voyage.start, Date.parse(voyageStart), now);
        assert.equal(voyage.end, Date.parse(voyageEnd), now);
    }
});

test('a racing week: the player races four residents, leads with its wins, claims the prize once after three '
    + 'hours, and the event closes on Tuesday', async (t) => {
    const server = await startServer(t, temporaryFolder(t), ['--still']);
    await moveClock(server, { set: '2026-03-06T10:00:00Z' });
    const { client, code } = await loggedInPlayer(t, server.port);

    client.emit('cs_racing_tour_check_event', {});
    const check = await client.next('sc_racing_tour_check_event');
    assert.equal(check.eventExist, true);
    assert.equal(iso(check.endTime), '2026-03-10T08:00:00.000Z');
    assert.equal(check.nextTime, undefined, 'a running window sends no reset time');

    assert.equal((await client.ask('cs_racing_tour_claim_reward')).code, 'nothing_to_claim');
    client.emit('cs_racing_tour_start_challenge', {});
    await client.next('sc_racing_tour_start_challenge');
    assert.equal((await client.ask('cs_racing_tour_start_challenge')).code, 'running');
    client.emit('cs_racing_tour_update_score', {});
    client.emit('cs_racing_tour_update_score', {});
    client.emit('cs_racing_tour_list_users', {});
    let list = await client.next('sc_racing_tour_list_users');
    assert.equal(list.users.length, 4);
    assert.equal(new Set(list.users.map((one) => one.code)).size, 4);
    assert.ok(list.users.every((one) => one.levelCleared === 0 && one.profile.playerName.length > 0));
    assert.deepEqual([list.myData.code, list.myData.levelCleared, list.onGoing, list.canClaim], [code, 2, true, false]);

    await moveClock(server, { advanceSeconds: 3 * 3600 });
    client.emit('cs_racing_tour_update_score', {});
    client.emit('cs_racing_tour_list_users', {});
    list = await client.next('sc_racing_tour_list_users');
    assert.deepEqual([list.myData.levelCleared, list.onGoing, list.canClaim], [2, false, true], 'over: no more wins');
    assert.equal((await client.ask('cs_racing_tour_claim_reward')).success, true);
    assert.equal((await client.ask('cs_racing_tour_claim_reward')).code, 'nothing_to_claim');
    client.emit('cs_racing_tour_list_users', {});
    list = await client.next('sc_racing_tour_list_users');
    assert.deepEqual([list.onGoing, list.canClaim], [false, false]);

    await moveClock(server, { set: '2026-03-10T08:00:00Z' });
    client.emit('cs_racing_tour_check_event', {});
    const closed = await client.next('sc_racing_tour_check_event');
    assert.equal(closed.eventExist, false);
    assert.equal(iso(closed.nextTime), '2026-03-13T08:00:00.000Z');
    assert.equal((await client.ask('cs_racing_tour_start_challenge')).code, 'closed');
});

test('the voyage rewards three places, answers no times, and a player without a race hears of nobody',
    async (t) => {
        const server = await startServer(t, temporaryFolder(t), ['--still']);
        await moveClock(server, { set: '2026-03-04T12:00:00Z' });
        const { client } = await loggedInPlayer(t, server.port);
        client.emit('cs_voyage_treasure_check_event', {});
        const check = await client.next('sc_voyage_treasure_check_event');
        assert.deepEqual([check.eventExist, check.endTime, check.nextTime], [true, undefined, undefined]);
        client.emit('cs_list_voyage_treasure_users', {});
        assert.deepEqual((await client.next('sc_list_voyage_treasure_users')).users, []);

        client.emit('cs_start_voyage_treasure_challenge', {});
        await client.next('sc_start_voyage_treasure_challenge');
        for (let i = 0; i < 16; ++i) {
            client.emit('cs_update_voyage_treasure_score', {});
        }
        client.emit('cs_list_voyage_treasure_users', {});
        const list = await client.next('sc_list_voyage_treasure_users');
        assert.deepEqual([list.myData.levelCleared, list.onGoing, list.canClaim], [15, false, true],
            'the end of the route ends the race');
    });

test('residents in a running race win a level each turn up to the route\'s end, and rest once it is over', (t) => {
    const store = new FamilyStore(temporaryFolder(t)).of('race');
    store.put('racingTour-100001', { started: 0, claimed: false, player: { code: 100001, levelCleared: 0 },
        drawn: [7, 8], others: { 7: { levelCleared: 3, recentLevelCleared: 0 }, 8: { levelCleared: 0 } } });
    const turn = (id, now) => race.residents.eventRace({ id }, { now, store });
    turn(7, 1000);
    assert.equal(store.get('racingTour-100001').others[7].levelCleared, 4);
    turn(7, 1000);
    assert.equal(store.get('racingTour-100001').others[7].levelCleared, 5);
    turn(8, 1000);
    assert.equal(store.get('racingTour-100001').others[8].levelCleared, 0, 'the race is over once one finished');
});
