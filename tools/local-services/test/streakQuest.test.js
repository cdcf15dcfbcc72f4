'use strict';

const assert = require('node:assert/strict');
const test = require('node:test');
const { temporaryFolder, startServer, loggedInPlayer } = require('./helpers');
const streakQuest = require('../families/streakQuest');
const { FamilyStore } = require('../lib/familyStore');

test('a quest draws 99 distinct residents with their faces, at most 99, and refuses a bad amount', async (t) => {
    const server = await startServer(t, temporaryFolder(t), ['--still']);
    const { client } = await loggedInPlayer(t, server.port);
    client.emit('cs_ra_list_random_players', { amount: 500, fb_rate: 0 });
    const { users } = await client.next('sc_ra_list_random_players');
    assert.equal(users.length, 99);
    assert.equal(new Set(users.map((one) => one.userCode)).size, 99);
    for (const one of users) {
        assert.ok(one.profile.playerName.length > 0);
        assert.equal(one.profile.avatarId, 0);
        assert.match(one.profile.avatarURL, /^http:\/\/127\.0\.0\.1:\d+\/pictures\//);
    }

    client.emit('cs_ra_list_player_profiles', { codes: [users[0].userCode, 999999999] });
    const { profiles } = await client.next('sc_ra_list_player_profiles');
    assert.deepEqual(profiles.map((one) => one.userCode), [users[0].userCode]);

    assert.equal((await client.ask('cs_ra_list_random_players', { amount: -1 })).code, 'bad_amount');
});

test('residents in a drawn group climb or fall on their turns and stop at the last rock', (t) => {
    const store = new FamilyStore(temporaryFolder(t)).of('streakQuest');
    const results = { 7: { stage: 0, fallen: false }, 8: { stage: 6, fallen: false }, 9: { stage: 2, fallen: true } };
    store.put('group-100001', { drawn: 0, results });
    const act = (id, roll) => streakQuest.residents.streakQuest({ id }, { now: 1000, random: () => roll, store });
    act(7, 0.1);
    act(8, 0.1);
    act(8, 0.1);
    act(9, 0.1);
    act(7, 0.95);
    act(7, 0.1);
    assert.deepEqual(store.get('group-100001').results,
        { 7: { stage: 1, fallen: true }, 8: { stage: 7, fallen: false }, 9: { stage: 2, fallen: true } });
    streakQuest.residents.streakQuest({ id: 7 }, { now: 2 * 24 * 3600 * 1000, random: () => 0.1, store });
    assert.equal(store.has('group-100001'), false, 'a group a day old is forgotten');
});
