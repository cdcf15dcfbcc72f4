'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');
const { temporaryFolder, startServer, loggedInPlayer } = require('./helpers');
const { FIRST_RESIDENT_ID } = require('../lib/world');

/// Sends `event` and waits for the answer `answer`.
async function listOf(player, event, answer, fields = {}) {
    player.emit(event, fields);
    return player.next(answer);
}

const codesOf = (users) => users.map((user) => user.code);

test('two players become friends by request and answer, each told at once, and part again', async (t) => {
    const server = await startServer(t, temporaryFolder(t), ['--still']);
    const a = await loggedInPlayer(t, server.port);
    const b = await loggedInPlayer(t, server.port);

    const found = await listOf(a.client, 'cs_search_user', 'sc_search_user', { search: ` ${b.code} ` });
    assert.deepEqual(found.users.map((user) => [user.code, user.friend_status]), [[b.code, 0]]);
    assert.equal((await a.client.ask('cs_send_request', { code: b.code })).success, true);
    assert.equal((await listOf(a.client, 'cs_search_user', 'sc_search_user', { search: String(b.code) }))
        .users[0].friend_status, 1);
    // The asked player hears of the request unasked, and finds it when it asks.
    assert.deepEqual(codesOf((await b.client.next('sc_friend_requests')).users), [a.code]);
    const asking = await listOf(b.client, 'cs_friend_requests', 'sc_friend_requests');
    assert.deepEqual(codesOf(asking.users), [a.code]);
    assert.equal(typeof asking.users[0].user_profile, 'object');

    // An answer is 1 or 0, and only to a request that waits.
    assert.equal((await b.client.ask('cs_response_request', { code: a.code, accept: true })).code, 'bad_answer');
    assert.equal((await a.client.ask('cs_response_request', { code: b.code, accept: 1 })).code, 'no_request');
    assert.equal((await b.client.ask('cs_response_request', { code: a.code, accept: 1 })).success, true);
    assert.deepEqual(codesOf((await a.client.next('sc_list_friends_sort_by_level')).friends), [b.code],
        'the asker hears of its new friend');
    assert.deepEqual(codesOf((await listOf(b.client, 'cs_friend_requests', 'sc_friend_requests')).users), []);
    const listed = await listOf(a.client, 'cs_list_friends_sort_by_level', 'sc_list_friends_sort_by_level');
    assert.deepEqual(codesOf(listed.friends), [b.code]);
    assert.equal(listed.my_rank.code, a.code);
    assert.deepEqual(codesOf((await listOf(b.client, 'cs_list_friends_sort_by_level',
        'sc_list_friends_sort_by_level')).friends), [a.code]);
    b.client.emit('cs_user_basic_info', { code: a.code });
    assert.equal((await b.client.next('sc_user_basic_info')).userInfo.friend_status, 2);

    assert.equal((await b.client.ask('cs_remove_friend', { code: a.code })).success, true);
    assert.deepEqual((await listOf(a.client, 'cs_list_friends_sort_by_level', 'sc_list_friends_sort_by_level'))
        .friends, []);
});

test('a refused or taken-back request leaves no friends, and strangers exclude friends and the asked', async (t) => {
    const server = await startServer(t, temporaryFolder(t), ['--still']);
    const a = await loggedInPlayer(t, server.port);
    const b = await loggedInPlayer(t, server.port);
    await a.client.ask('cs_send_request', { code: b.code });
    await b.client.next('sc_friend_requests');
    assert.equal((await b.client.ask('cs_response_request', { code: a.code, accept: 0 })).success, true);
    assert.deepEqual((await listOf(b.client, 'cs_friend_requests', 'sc_friend_requests')).users, []);
    assert.deepEqual((await listOf(a.client, 'cs_list_friends_sort_by_level', 'sc_list_friends_sort_by_level'))
        .friends, []);

    await a.client.ask('cs_send_request', { code: b.code });
    await b.client.next('sc_friend_requests');
    assert.equal((await a.client.ask('cs_remove_friend', { code: b.code })).success, true);
    assert.deepEqual((await listOf(b.client, 'cs_friend_requests', 'sc_friend_requests')).users, []);

    // Asking oneself or nobody is refused.
    assert.equal((await a.client.ask('cs_send_request', { code: a.code })).code, 'no_such_player');
    assert.equal((await a.client.ask('cs_send_request', { code: 999999999 })).code, 'no_such_player');

    await a.client.ask('cs_send_request', { code: FIRST_RESIDENT_ID });
    const strangers = (await listOf(a.client, 'cs_list_random_stranger', 'sc_list_random_stranger', { amount: 8 }))
        .users;
    assert.equal(strangers.length, 8);
    assert.ok(!codesOf(strangers).includes(FIRST_RESIDENT_ID));
    assert.ok(!codesOf(strangers).includes(a.code));
    assert.deepEqual(strangers.map((user) => user.rank), [0, 1, 2, 3, 4, 5, 6, 7]);
    assert.equal((await listOf(a.client, 'cs_search_user', 'sc_search_user', { search: 'not a code' })).users.length,
        0);
});

test('a resident takes a request made to it on its turn', async (t) => {
    const data = temporaryFolder(t);
    fs.mkdirSync(path.join(data, 'world'), { recursive: true });
    const never = { odds: 0, delaySeconds: [0, 0] };
    fs.writeFileSync(path.join(data, 'world', 'pace.json'), JSON.stringify({
        tickSeconds: 60,
        actions: { chat: never, askLives: never, sendLives: never, climbBoards: never, weeklyContest: never,
            eventRace: never, tribeBattle: never, answerJoinRequest: never,
            answerFriendRequest: { odds: 1, delaySeconds: [0, 0] } },
    }));
    const server = await startServer(t, data);
    const a = await loggedInPlayer(t, server.port);
    await a.client.ask('cs_send_request', { code: FIRST_RESIDENT_ID });
    await fetch(`http://127.0.0.1:${server.httpPort}/world/clock`, {
        method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ advanceSeconds: 120 }),
    });
    // The asker, logged in, hears of its new friend at once.
    assert.deepEqual(codesOf((await a.client.next('sc_list_friends_sort_by_level')).friends), [FIRST_RESIDENT_ID]);
    const found = await listOf(a.client, 'cs_search_user', 'sc_search_user', { search: String(FIRST_RESIDENT_ID) });
    assert.equal(found.users[0].friend_status, 2);
});

test('friend requests need a login', async (t) => {
    const server = await startServer(t, temporaryFolder(t), ['--still']);
    const { WireClient } = require('./helpers');
    const stranger = await WireClient.connect(server.port);
    t.after(() => stranger.close());
    stranger.emit('v_cs_init_session', { sessionId: 'stranger' });
    await stranger.next('v_sc_init_session');
    stranger.emit('cs_send_request', { code: FIRST_RESIDENT_ID, _id: 'early', r: 2 });
    assert.equal((await stranger.next('cs_sc_response')).success, false);
});
