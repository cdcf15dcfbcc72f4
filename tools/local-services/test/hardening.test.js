'use strict';

// What a link may send, however malformed, costs that message only: the services stay up, bounded, and hand nobody
// another player's record or token.
const assert = require('node:assert/strict');
const fs = require('node:fs');
const net = require('node:net');
const path = require('node:path');
const test = require('node:test');
const { Store } = require('../lib/store');
const { SessionIds } = require('../lib/gameServer');
const { LINES_BEFORE_LOGIN } = require('../lib/log');
const { problemOf } = require('../families/record');
const { logFile, LARGEST_FILE } = require('../http/eventLog');
const { temporaryFolder, startServer, WireClient } = require('./helpers');

function record(code, sequence, gameData = { coin: 1 }) {
    return { sequence, userInfo: { code, token: '' }, gameData };
}

/// The services still answer: a new link shakes hands and is pinged back.
async function answers(port) {
    const client = await WireClient.connect(port);
    try {
        client.emit('v_cs_init_session', { sessionId: `alive-${Math.random()}` });
        await client.next('v_sc_init_session');
        client.emit('v_ping', {});
        await client.next('v_pong');
    } finally {
        client.close();
    }
}

async function account(port) {
    const client = await WireClient.session(port, {});
    const made = await client.next('sc_new_account');
    return { client, ...made };
}

/// Sends raw bytes on a TCP link and resolves with what comes back before the link closes.
function raw(port, bytes) {
    return new Promise((resolve, reject) => {
        const socket = net.connect(port, '127.0.0.1', () => socket.end(bytes));
        socket.setTimeout(5000, () => socket.destroy());
        let reply = '';
        socket.on('data', (chunk) => {
            reply += chunk;
        });
        socket.on('close', () => resolve(reply));
        socket.on('error', reject);
    });
}

test('a frame nested thousands deep gets an error, and the services answer on', async (t) => {
    const server = await startServer(t, temporaryFolder(t));
    const client = await WireClient.connect(server.port);
    t.after(() => client.close());
    client.emit('v_cs_init_session', { sessionId: 'deep' });
    await client.next('v_sc_init_session');
    const deep = `${'['.repeat(5000)}${']'.repeat(5000)}`;
    client.socket.send(`42["v_ping",${deep}]`);
    client.socket.send(`42["v_ping",{"_id":"deep","r":2,"deep":${deep}}]`);
    assert.equal((await client.next('cs_sc_response')).code, 'bad_message');
    await answers(server.port);
});

test('an HTTP request that names no path gets 400, and the services answer on', async (t) => {
    const server = await startServer(t, temporaryFolder(t));
    for (const line of ['GET //[ HTTP/1.1', 'POST http://[ HTTP/1.1', 'GET /%zz%00\u00ff HTTP/1.1']) {
        const reply = await raw(server.httpPort, `${line}\r\nHost: x\r\nConnection: close\r\n\r\n`);
        assert.match(reply, /^HTTP\/1\.1 4\d\d/, line);
    }
    assert.equal((await fetch(`http://127.0.0.1:${server.httpPort}/world/clock`)).status, 200);
    await answers(server.port);
});

test('a player acts only as itself: a request naming another player is refused and changes nothing', async (t) => {
    const data = temporaryFolder(t);
    const server = await startServer(t, data);
    const victim = await account(server.port);
    t.after(() => victim.client.close());
    victim.client.emit('cs_update_data', { clientData: record(victim.code, 3, { coin: 40 }), _id: 'own', r: 2 });
    assert.equal((await victim.client.next('cs_sc_response')).success, true);
    const thief = await account(server.port);
    t.after(() => thief.client.close());

    thief.client.emit('cs_update_data', { clientData: record(victim.code, 9, { coin: 999 }), _id: 'as-other', r: 2 });
    assert.equal((await thief.client.next('cs_sc_response')).code, 'other_account');
    const asVictim = await WireClient.session(server.port, { code: victim.code, token: thief.token, sequence: 1 });
    t.after(() => asVictim.close());
    assert.equal((await asVictim.next('sc_login')).login_status, 1);
    asVictim.emit('cs_check_levels', { _id: 'levels', r: 2 });
    assert.equal((await asVictim.next('cs_sc_response')).code, 'not_logged_in');
    await asVictim.settle();
    assert.ok(!JSON.stringify(asVictim.events).includes(victim.token));

    const stored = JSON.parse(fs.readFileSync(path.join(data, 'accounts', `${victim.code}.json`), 'utf8')).record;
    assert.equal(stored.gameData.coin, 40);
});

test('a link makes one account, and a crowded store still makes them at once', async (t) => {
    const server = await startServer(t, temporaryFolder(t));
    const first = await account(server.port);
    t.after(() => first.client.close());
    first.client.emit('cs_login', { code: 0, token: '', device_id: 'again', sequence: 1, _id: 'second', r: 2 });
    assert.equal((await first.client.next('cs_sc_response')).code, 'no_new_account');

    const store = new Store(temporaryFolder(t));
    for (let code = 100001; code < 300001; ++code) {
        store.taken(code, { code });
    }
    assert.equal(store.createAccount('device').code, 300001);
});

test('uploads that the game could not have written are refused', () => {
    const good = record(100001, 3, { level: 4, coin: 10, hammer: 0 });
    assert.equal(problemOf(good), '');
    const cases = [
        [null, 'sequence, userInfo and gameData'],
        [{ ...good, sequence: -1 }, 'sequence'],
        [{ ...good, sequence: 2.5 }, 'sequence'],
        [record(100001, 3, { coin: -999999 }), 'gameData.coin'],
        [record(100001, 3, { coin: 2 ** 31 }), 'gameData.coin'],
        [record(100001, 3, { coin: '5' }), 'gameData.coin'],
        [record(100001, 3, { level: 0 }), 'gameData.level'],
        [record(100001, 3, { hammer: -1 }), 'gameData.hammer'],
    ];
    for (const [upload, named] of cases) {
        assert.ok(problemOf(upload).includes(named), `${JSON.stringify(upload)}: ${problemOf(upload)}`);
    }
});

test('session ids are bounded: a link starts a few, and the services remember only the latest', async (t) => {
    const server = await startServer(t, temporaryFolder(t));
    const client = await WireClient.connect(server.port);
    t.after(() => client.close());
    const codes = [];
    for (let index = 0; index < 6; ++index) {
        client.emit('v_cs_init_session', { sessionId: `many-${index}`, _id: `s${index}`, r: 2 });
        codes.push((await client.next('cs_sc_response')).code);
    }
    assert.deepEqual(codes, ['', '', '', '', 'too_many_sessions', 'too_many_sessions']);

    const ids = new SessionIds();
    for (let index = 0; index < SessionIds.MOST_SESSIONS + 50; ++index) {
        ids.add(`id-${index}`);
    }
    assert.equal(ids.size, SessionIds.MOST_SESSIONS);
    assert.ok(!ids.has('id-0') && ids.has(`id-${SessionIds.MOST_SESSIONS + 49}`));
});

test('the received log takes little from a stranger and a full disk stops nothing', async (t) => {
    const data = temporaryFolder(t);
    let server = await startServer(t, data);
    const stranger = await WireClient.connect(server.port);
    for (let index = 0; index < 200; ++index) {
        stranger.emit('v_ping', { n: index });
    }
    await answers(server.port);
    stranger.close();
    await server.stop();
    const lines = fs.readFileSync(path.join(data, 'received.log'), 'utf8').trim().split('\n');
    const fromStranger = lines.map((line) => JSON.parse(line)).filter((line) => line.connection === 1);
    assert.equal(fromStranger.length, LINES_BEFORE_LOGIN);

    fs.rmSync(path.join(data, 'received.log'));
    fs.symlinkSync('/dev/full', path.join(data, 'received.log'));
    server = await startServer(t, data);
    const player = await account(server.port);
    for (let index = 0; index < 50; ++index) {
        player.client.emit('v_ping', {});
        await player.client.next('v_pong');
    }
    player.client.close();
    await answers(server.port);
});

test('the event log stays bounded whatever is posted', async (t) => {
    const data = temporaryFolder(t);
    const server = await startServer(t, data);
    const payload = JSON.stringify({ data: JSON.stringify({ filler: 'x'.repeat(2000) }), event: 'flood' });
    const batch = JSON.stringify(Array.from({ length: 1800 }, () => payload));
    for (let round = 0; round < 12; ++round) {
        const address = `http://127.0.0.1:${server.httpPort}/batch/event-log-v2`;
        const answer = await fetch(address, { method: 'POST', body: batch });
        assert.equal(answer.status, 200);
    }
    assert.ok(fs.statSync(logFile(data)).size <= LARGEST_FILE);
    assert.ok(fs.statSync(`${logFile(data)}.1`).size <= LARGEST_FILE);
});

test('temporary files that a kill left are removed at start, and whole files kept', async (t) => {
    const data = temporaryFolder(t);
    let server = await startServer(t, data);
    const player = await account(server.port);
    player.client.close();
    await server.stop();
    const left = [
        path.join(data, 'accounts', `${player.code}.json.4242.0.tmp`),
        path.join(data, 'state', 'clans', 'rooms.json.4242.1.tmp'),
        path.join(data, 'world', 'world.json.4242.2.tmp'),
    ];
    for (const file of left) {
        fs.mkdirSync(path.dirname(file), { recursive: true });
        fs.writeFileSync(file, '{"half": ');
    }
    server = await startServer(t, data);
    assert.deepEqual(left.filter((file) => fs.existsSync(file)), []);
    assert.ok(fs.existsSync(path.join(data, 'accounts', `${player.code}.json`)));
    const again = await WireClient.session(server.port, { code: player.code, token: player.token });
    t.after(() => again.close());
    assert.equal((await again.next('sc_login')).login_status, 0);
});
