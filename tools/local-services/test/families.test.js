'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');
const zlib = require('node:zlib');
const { pack, unpack, MAX_UNPACKED_BYTES } = require('../lib/compression');
const { temporaryFolder, startServer, WireClient } = require('./helpers');

function record(code, sequence, coin) {
    return { sequence, userInfo: { code, token: 'kept-by-the-device', device_id: 'device-1' }, gameData: { coin } };
}

function accountFile(data, code) {
    return JSON.parse(fs.readFileSync(path.join(data, 'accounts', `${code}.json`), 'utf8'));
}

async function newAccount(port) {
    const client = await WireClient.session(port, {});
    const account = await client.next('sc_new_account');
    return { client, account };
}

test('the session handshake tells new sessions from old ones and answers pings', async (t) => {
    const server = await startServer(t, temporaryFolder(t));
    const client = await WireClient.connect(server.port);
    t.after(() => client.close());
    client.emit('v_ping', { _id: 'early', r: 2 });
    assert.deepEqual(await client.next('cs_sc_response'), {
        success: false, code: 'no_session', message: 'The session handshake comes first', _id: 'early', ts: 0, r: 0,
    });
    client.emit('v_cs_init_session', { sessionId: 'same' });
    assert.equal((await client.next('v_sc_init_session')).state, 0);
    client.emit('v_cs_init_session', { sessionId: 'same' });
    assert.equal((await client.next('v_sc_init_session')).state, 1);
    client.emit('v_ping', {});
    assert.deepEqual(await client.next('v_pong'), { _id: null, ts: 0, r: 0 });
});

test('a login needs the token of its account, and accounts survive a restart', async (t) => {
    const data = temporaryFolder(t);
    let server = await startServer(t, data);
    const { client, account } = await newAccount(server.port);
    client.close();
    assert.ok(account.code > 0);
    assert.ok(account.token.length >= 16);

    const wrong = await WireClient.session(server.port, { code: account.code, token: `${account.token}x` });
    assert.deepEqual(await wrong.next('sc_login'), {
        login_status: 1, update_status: 0, error_message: 'Wrong token', _id: null, ts: 0, r: 0,
    });
    wrong.emit('cs_update_data', { clientData: record(account.code, 5, 1), _id: 'upload', r: 2 });
    assert.equal((await wrong.next('cs_sc_response')).code, 'not_logged_in');
    wrong.close();

    await server.stop();
    server = await startServer(t, data);
    const again = await WireClient.session(server.port, { code: account.code, token: account.token });
    t.after(() => again.close());
    // Nothing uploaded yet: the server asks for the record.
    assert.equal((await again.next('sc_login')).login_status, 0);
    const second = await WireClient.session(server.port, {});
    t.after(() => second.close());
    assert.notEqual((await second.next('sc_new_account')).code, account.code);
    const stat = fs.statSync(path.join(data, 'accounts', `${account.code}.json`));
    assert.equal(stat.mode & 0o077, 0, 'an account file is for its owner only');
});

test('a won level is answered with its own facts, and a report that cannot be one is refused', async (t) => {
    const server = await startServer(t, temporaryFolder(t));
    const { client, account } = await newAccount(server.port);
    client.close();
    const player = await WireClient.session(server.port, { code: account.code, token: account.token });
    t.after(() => player.close());
    await player.next('sc_login');
    player.emit('cs_complete_level_tavimo', { level: 12, durationInSec: 48.25, moveCount: 17 });
    const answer = await player.next('sc_complete_level_tavimo');
    assert.deepEqual([answer.level, answer.durationInSec, answer.moveCount], [12, 48.25, 17]);
    player.emit('cs_complete_level_tavimo', { level: '12', durationInSec: 1, moveCount: 1, _id: 'bad', r: 2 });
    assert.equal((await player.next('cs_sc_response')).code, 'bad_level_report');
});

test('uploads in both forms are stored, and what cannot be a record is refused', async (t) => {
    const data = temporaryFolder(t);
    const server = await startServer(t, data);
    const { client, account } = await newAccount(server.port);
    t.after(() => client.close());
    const upload = (event, clientData) => {
        client.emit(event, { clientData, _id: `${event}-${Math.random()}`, r: 2 });
        return client.next('cs_sc_response');
    };

    assert.equal((await upload('cs_update_data', record(account.code, 2, 10))).success, true);
    assert.equal(accountFile(data, account.code).record.gameData.coin, 10);
    assert.equal((await upload('cs_update_data_encoded', pack(JSON.stringify(record(account.code, 3, 20))))).success, true);
    const stored = accountFile(data, account.code).record;
    assert.equal(stored.gameData.coin, 20);
    assert.equal(stored.userInfo.token, undefined, 'the token stays in the account alone');

    const bomb = zlib.gzipSync(Buffer.alloc(MAX_UNPACKED_BYTES + 1, 32)).toString('base64');
    const refused = [
        ['cs_update_data', { sequence: 4, userInfo: { code: account.code } }],
        ['cs_update_data', record(account.code + 1, 4, 30)],
        ['cs_update_data_encoded', 'not base64!'],
        ['cs_update_data_encoded', Buffer.from('not gzip').toString('base64')],
        ['cs_update_data_encoded', bomb],
    ];
    for (const [event, clientData] of refused) {
        const verdict = await upload(event, clientData);
        assert.equal(verdict.success, false, `${event} ${String(JSON.stringify(clientData)).slice(0, 60)}`);
    }
    assert.equal(accountFile(data, account.code).record.gameData.coin, 20);
    const log = fs.readFileSync(path.join(data, 'received.log'), 'utf8');
    assert.ok(log.includes('cs_update_data_encoded'));
    assert.ok(!log.includes(account.token) && !log.includes('kept-by-the-device'), 'the log holds no token');
});

for (const [form, event] of [
    ['full', 'sc_update_all_data'],
    ['encoded', 'sc_update_all_data_decoded'],
    ['game', 'sc_update_game_data'],
]) {
    test(`a login behind the server's copy gets it back as ${event}`, async (t) => {
        const data = temporaryFolder(t);
        const server = await startServer(t, data, ['--replace-with', form]);
        const { client, account } = await newAccount(server.port);
        client.emit('cs_update_data', { clientData: record(account.code, 40, 77) });
        await client.settle();
        client.close();

        const behind = await WireClient.session(server.port, { ...account, sequence: 12 });
        t.after(() => behind.close());
        assert.deepEqual(await behind.next('sc_login'), {
            login_status: 0, update_status: 0, error_message: '', _id: null, ts: 0, r: 0,
        });
        const replacement = await behind.next(event);
        const received = form === 'encoded' ? JSON.parse(unpack(replacement.clientData)) : replacement.clientData;
        if (form === 'game') {
            assert.equal(replacement.sequence, 40);
            assert.equal(replacement.gameData.coin, 77);
        } else {
            assert.equal(received.sequence, 40);
            assert.equal(received.gameData.coin, 77);
            assert.equal(received.userInfo.token, account.token);
        }

        const ahead = await WireClient.session(server.port, { ...account, sequence: 41 });
        t.after(() => ahead.close());
        assert.equal((await ahead.next('sc_login')).update_status, 1);
        // No replacement: only what every login gets, the question and the previous login.
        assert.deepEqual((await ahead.settle()).sort(), ['sc_get_remote_config', 'sc_last_login']);
    });
}

test('an outside account binds to one game account, and naming it from another hands over nothing', async (t) => {
    const server = await startServer(t, temporaryFolder(t));
    const first = await newAccount(server.port);
    t.after(() => first.client.close());
    first.client.emit('cs_update_data', { clientData: record(first.account.code, 2, 5) });
    const bind = {
        bind_type: 'facebook',
        bind_id: 'fb-1',
        bind_data: JSON.stringify({ fb_id: 'fb-1', google_id: '', apple_id: '', avatar_url: 'a' }),
    };
    first.client.emit('cs_bind_data', bind);
    assert.equal((await first.client.next('sc_bind_data_rsp')).bind_status, 'FIRST_TIME');
    first.client.emit('cs_bind_data', bind);
    assert.equal((await first.client.next('sc_bind_data_rsp')).bind_status, 'ALREADY_BOUND');

    // Anyone may name an outside id: the binding proves nothing, so the owner's record and token stay its own.
    const other = await newAccount(server.port);
    t.after(() => other.client.close());
    other.client.emit('cs_bind_data', { ...bind, _id: 'steal', r: 2 });
    assert.equal((await other.client.next('sc_bind_data_rsp')).bind_status, 'BOUND_ELSEWHERE');
    assert.equal((await other.client.next('cs_sc_response')).code, 'bound_elsewhere');
    await other.client.settle();
    const seen = JSON.stringify(other.client.events);
    assert.ok(!seen.includes(first.account.token) && !seen.includes('sc_bind_data_update'), seen.slice(0, 300));
});

test('the HTTP registry serves its modules and refuses a route served twice', async (t) => {
    const { startHttpServer } = require('../http');
    const module = { name: 'echo', routes: { 'POST /echo': async (request, body) => ({ body: body.toString() }) } };
    const http = await startHttpServer({ httpPort: 0 }, [module]);
    t.after(() => http.close());
    const answer = await fetch(`http://127.0.0.1:${http.port}/echo?x=1`, { method: 'POST', body: 'hello' });
    assert.equal(await answer.text(), 'hello');
    assert.equal((await fetch(`http://127.0.0.1:${http.port}/other`)).status, 404);
    await assert.rejects(startHttpServer({ httpPort: 0 }, [module, module]), /a second time/);
    assert.equal(await startHttpServer({ httpPort: 0 }, []), null);
});

test('every login asks for the configuration in force and keeps the answer, refusing one that is not all texts',
    async (t) => {
        const data = temporaryFolder(t);
        const server = await startServer(t, data);
        const { client, account } = await newAccount(server.port);
        t.after(() => client.close());
        await client.next('sc_get_remote_config');
        client.emit('cs_remote_config_rsp', { remote_configs: { MaxLevel: '1150', homeBuilding: 'True' }, _id: 'a', r: 2 });
        assert.equal((await client.next('cs_sc_response')).success, true);
        const kept = JSON.parse(fs.readFileSync(path.join(data, 'config', 'in-force', `${account.code}.json`), 'utf8'));
        assert.deepEqual(kept, { MaxLevel: '1150', homeBuilding: 'True' });

        for (const remote_configs of [{ MaxLevel: 1150 }, ['1150'], null]) {
            client.emit('cs_remote_config_rsp', { remote_configs, _id: 'b', r: 2 });
            assert.equal((await client.next('cs_sc_response')).code, 'bad_configs');
        }
        const stranger = await WireClient.connect(server.port);
        t.after(() => stranger.close());
        stranger.emit('v_cs_init_session', { sessionId: 'stranger' });
        await stranger.next('v_sc_init_session');
        stranger.emit('cs_remote_config_rsp', { remote_configs: {}, _id: 'c', r: 2 });
        assert.equal((await stranger.next('cs_sc_response')).code, 'not_logged_in');
    });
