'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');
const { temporaryFolder, startServer, WireClient } = require('./helpers');

function keptTotal(data, code) {
    const file = path.join(data, 'state', 'leaderboard', `${code}.json`);
    return fs.existsSync(file) ? JSON.parse(fs.readFileSync(file, 'utf8')).totalStar : null;
}

test('a player\'s star total is kept from its own record, never from the message', async (t) => {
    const data = temporaryFolder(t);
    const server = await startServer(t, data);
    const client = await WireClient.session(server.port, {});
    const account = await client.next('sc_new_account');
    const ask = (event, fields) => {
        client.emit(event, { ...fields, _id: `${event}-${Math.random()}`, r: 2 });
        return client.next('cs_sc_response');
    };
    const upload = (sequence, totalStar) => ask('cs_update_data', {
        clientData: { sequence, userInfo: { code: account.code, token: '' }, gameData: { totalStar } },
    });

    assert.equal((await ask('cs_update_leaderboard', {})).success, true);
    assert.equal(keptTotal(data, account.code), null, 'no record, no total');

    assert.equal((await upload(2, 40)).success, true);
    assert.equal((await ask('cs_update_leaderboard', { totalStar: 999 })).success, true);
    assert.equal(keptTotal(data, account.code), 40);

    // An upload that lands after the message still moves the total.
    assert.equal((await ask('cs_update_leaderboard', {})).success, true);
    assert.equal((await upload(3, 65)).success, true);
    assert.equal(keptTotal(data, account.code), 65);

    for (const [sequence, bad] of [[4, -5], [5, 'many'], [6, 1.5]]) {
        await upload(sequence, bad);
        await ask('cs_update_leaderboard', {});
        assert.equal(keptTotal(data, account.code), 65, JSON.stringify(bad));
    }

    client.close();
});

test('the star total waits for a login', async (t) => {
    const server = await startServer(t, temporaryFolder(t));
    const client = await WireClient.connect(server.port);
    t.after(() => client.close());
    client.emit('v_cs_init_session', { sessionId: 'anonymous' });
    await client.next('v_sc_init_session');
    client.emit('cs_update_leaderboard', { _id: 'early', r: 2 });
    assert.equal((await client.next('cs_sc_response')).success, false);
});
