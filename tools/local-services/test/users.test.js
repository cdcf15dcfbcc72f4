'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');
const { temporaryFolder, startServer, WireClient, loggedInPlayer } = require('./helpers');
const { FIRST_RESIDENT_ID } = require('../lib/world');

const PNG_SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

async function player(port) {
    const made = await WireClient.session(port, {});
    const { code, token } = await made.next('sc_new_account');
    made.close();
    const client = await WireClient.session(port, { code, token });
    await client.next('sc_login');
    return { client, code };
}

test('a player card is answered for a real player from its upload and for a resident from the world', async (t) => {
    const server = await startServer(t, temporaryFolder(t), ['--still']);
    const first = await player(server.port);
    t.after(() => first.client.close());
    const profile = { playerName: 'Kestrel', avatarId: 4, frameId: 3, fontId: 1, avatarURL: '', frameUnlocks: [1] };
    first.client.emit('cs_update_data', {
        clientData: { sequence: 2, userInfo: { code: first.code, displayName: 'Player' }, gameData: { level: 17, profile } },
        _id: 'up', r: 2,
    });
    assert.equal((await first.client.next('cs_sc_response')).success, true);

    const second = await player(server.port);
    t.after(() => second.client.close());
    second.client.emit('cs_user_basic_info', { code: first.code });
    const { userInfo: other } = await second.client.next('sc_user_basic_info');
    assert.deepEqual([other.code, other.displayName, other.avatar_id, other.frame_id, other.name_style, other.level],
        [first.code, 'Kestrel', 4, 3, 1, 17]);
    assert.equal(other.team_code, 0);
    assert.equal(other.friend_status, 0);

    second.client.emit('cs_user_basic_info', { code: FIRST_RESIDENT_ID });
    const { userInfo: resident } = await second.client.next('sc_user_basic_info');
    assert.equal(resident.code, FIRST_RESIDENT_ID);
    assert.ok(resident.displayName.length > 0);
    assert.equal(resident.avatar_id, 0, 'a resident shows its downloaded picture');
    assert.ok(resident.frame_id >= 1 && resident.frame_id <= 6);
    const url = new URL(resident.avatar_url);
    assert.equal(url.host, `127.0.0.1:${server.httpPort}`);
    const picture = await fetch(url);
    assert.equal(picture.status, 200);
    assert.equal(picture.headers.get('content-type'), 'image/png');
    assert.deepEqual(Buffer.from(await picture.arrayBuffer()).subarray(0, 8), PNG_SIGNATURE);
});

test('a card names the clan its player is in now, founded by a player or kept by residents', async (t) => {
    const server = await startServer(t, temporaryFolder(t), ['--still']);
    const first = await player(server.port);
    t.after(() => first.client.close());
    first.client.emit('cs_team_create',
        { avatar_id: 7, name: 'Night Owls', description: '', open: false, required_level: 0 });
    const founded = (await first.client.next('sc_team_info')).team_info;
    const second = await loggedInPlayer(t, server.port);
    const card = async (code) => {
        second.client.emit('cs_user_basic_info', { code });
        return (await second.client.next('sc_user_basic_info')).userInfo;
    };
    const own = await card(first.code);
    assert.deepEqual([own.team_code, own.team_name, own.team_avatar, own.hasRequested],
        [founded.code, 'Night Owls', 7, false]);
    // The asker's own join request to the card's clan shows on the card, and only on the asker's.
    assert.equal((await second.client.ask('cs_team_join_request', { team_code: founded.code })).code, 'Wait');
    assert.equal((await card(first.code)).hasRequested, true);
    first.client.emit('cs_user_basic_info', { code: first.code });
    assert.equal((await first.client.next('sc_user_basic_info')).userInfo.hasRequested, false);
    const alone = await card(second.code);
    assert.deepEqual([alone.team_code, alone.team_name], [0, '']);
    const world = JSON.parse(fs.readFileSync(path.join(server.data, 'world', 'world.json'), 'utf8'));
    const clan = world.clans.find((one) => one.members.length > 0);
    const resident = await card(clan.members[0]);
    assert.deepEqual([resident.team_code, resident.team_name], [clan.id, clan.name]);
});

test('a card counts the levels won before any loss or second chance of them, each once', async (t) => {
    const server = await startServer(t, temporaryFolder(t), ['--still']);
    const first = await player(server.port);
    t.after(() => first.client.close());
    // Level 5 at once; 6 after a loss; 7 after a revive; 8 reported won twice; 9 lost only.
    for (const [level, status] of [[5, 1], [6, 0], [6, 1], [7, 2], [7, 1], [8, 1], [8, 1], [9, 0]]) {
        first.client.emit('cs_status_level', { level, status });
    }
    for (const [n, bad] of [{ level: 10, status: 3 }, { level: '11', status: 1 }, { level: 0, status: 1 }].entries()) {
        first.client.emit('cs_status_level', { ...bad, _id: `bad${n}`, r: 2 });
        assert.equal((await first.client.next('cs_sc_response')).code, 'bad_level_status');
    }
    const second = await player(server.port);
    t.after(() => second.client.close());
    second.client.emit('cs_user_basic_info', { code: first.code });
    const { userInfo } = await second.client.next('sc_user_basic_info');
    assert.deepEqual([userInfo.firstTryWins, userInfo.helps_made, userInfo.helps_received], [2, 0, 0]);
});

test('a code that names nobody, or a request before login, gets no card', async (t) => {
    const server = await startServer(t, temporaryFolder(t), ['--still']);
    const { client } = await player(server.port);
    t.after(() => client.close());
    client.emit('cs_user_basic_info', { code: 999999999, _id: 'nobody', r: 2 });
    assert.equal((await client.next('cs_sc_response')).code, 'no_such_player');
    client.emit('cs_user_basic_info', { code: 'x', _id: 'text', r: 2 });
    assert.equal((await client.next('cs_sc_response')).code, 'bad_code');
    assert.ok(!(await client.settle()).includes('sc_user_basic_info'));

    const stranger = await WireClient.connect(server.port);
    t.after(() => stranger.close());
    stranger.emit('v_cs_init_session', { sessionId: 'stranger' });
    await stranger.next('v_sc_init_session');
    stranger.emit('cs_user_basic_info', { code: FIRST_RESIDENT_ID, _id: 'early', r: 2 });
    assert.equal((await stranger.next('cs_sc_response')).success, false);
    assert.ok(!(await stranger.settle()).includes('sc_user_basic_info'));
});
