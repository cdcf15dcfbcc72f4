'use strict';

// The player and clan boards, and the clocks the game reads: what each player is shown of the others.
const assert = require('node:assert/strict');
const test = require('node:test');
const { temporaryFolder, startServer, loggedInPlayer } = require('./helpers');

async function withStars(made, totalStar, playerName) {
    const verdict = await made.client.ask('cs_update_data', {
        clientData: { sequence: 5, userInfo: { code: made.code, token: '' },
            gameData: { totalStar, level: 40, profile: { playerName, avatarId: 4, frameId: 2 } } },
    });
    assert.equal(verdict.success, true);
    made.client.emit('cs_update_leaderboard', {});
}

async function board(made, event, amount) {
    made.client.emit(event, { amount });
    return made.client.next(event.replace(/^cs_/, 'sc_'));
}

const clock = (server, body) => fetch(`http://127.0.0.1:${server.httpPort}/world/clock`, {
    method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify(body),
}).then((response) => response.json());

test('players and residents are ranked by stars, each asker shown its own place', async (t) => {
    const server = await startServer(t, temporaryFolder(t), ['--still']);
    const top = await loggedInPlayer(t, server.port);
    const low = await loggedInPlayer(t, server.port);
    await withStars(top, 2 ** 33, 'Summit');

    const seen = await board(top, 'cs_top_users_sort_by_star', 100);
    assert.equal(seen.users.length, 100);
    assert.deepEqual(seen.users.map((row) => row.rank), [...Array(100).keys()]);
    const stars = seen.users.map((row) => row.star);
    assert.deepEqual(stars, [...stars].sort((a, b) => b - a), 'highest first');
    assert.equal(seen.users[0].code, top.code);
    assert.equal(seen.users[0].star, 2 ** 33, 'star totals above 32 bits arrive whole');
    assert.equal(seen.users[0].user_profile.playerName, 'Summit');
    assert.equal(seen.my_rank.code, top.code);
    assert.equal(seen.my_rank.rank, 0);
    const resident = seen.users[1];
    assert.ok(resident.code < top.code && resident.user_profile.playerName.length > 0);
    assert.match(resident.user_profile.avatarURL, /^http:\/\/127\.0\.0\.1:\d+\/pictures\//);
    assert.equal(typeof resident.clan_code, 'string');
    assert.equal(resident.clan_name === '', resident.clan_code === '');

    // A player without a kept total is still shown its own row, below every resident with a star.
    const own = (await board(low, 'cs_top_users_sort_by_star', 5)).my_rank;
    assert.equal(own.code, low.code);
    assert.equal(own.star, 0);
    assert.ok(own.rank > 250, `rank ${own.rank}`);

    const local = await board(top, 'cs_top_users_sort_by_star_local', 500);
    assert.ok(local.users.length > 1 && local.users.length < 300, `${local.users.length} rows`);
    assert.equal(local.users[0].code, top.code);
    assert.equal(local.my_rank.rank, 0);
    const lowLocal = await board(low, 'cs_top_users_sort_by_star_local', 500);
    assert.equal(lowLocal.users[0].code, top.code, 'players share the home country');
    assert.equal(lowLocal.my_rank.rank, lowLocal.users.length - 1);
    assert.equal((await board(top, 'cs_top_users_sort_by_star', 10000)).users.length, 200, 'answers are bounded');
});

test('clans are ranked by score, a player without one shown none', async (t) => {
    const server = await startServer(t, temporaryFolder(t), ['--still']);
    const founder = await loggedInPlayer(t, server.port);
    const first = await board(founder, 'cs_top_clans', 100);
    assert.equal(first.clans.length, 36);
    assert.equal(first.my_clan, null);
    assert.equal(first.my_rank, 0);
    assert.ok(first.clans.every((clan) => clan.capacity >= 1 && clan.capacity <= 50 && clan.name.length > 0));

    founder.client.emit('cs_team_create', { avatar_id: 2, name: 'Top Stackers', description: '', open: true,
        required_level: 0 });
    const code = (await founder.client.next('sc_team_info')).team_info.code;
    for (let won = 0; won < 3; ++won) {
        founder.client.emit('cs_update_team_score', {});
    }
    const ranked = await board(founder, 'cs_top_clans', 100);
    assert.equal(ranked.clans[0].code, code);
    assert.deepEqual(ranked.my_clan, { code, avatar_id: 2, name: 'Top Stackers', capacity: 1, score: 3 });
    assert.equal(ranked.my_rank, 1);
    const scores = ranked.clans.map((clan) => clan.score);
    assert.deepEqual(scores, [...scores].sort((a, b) => b - a));
});

test('residents climb the boards, and their clans with them, on the world\'s clock', async (t) => {
    const server = await startServer(t, temporaryFolder(t));
    const made = await loggedInPlayer(t, server.port);
    const before = await board(made, 'cs_top_users_sort_by_star', 200);
    const clansBefore = await board(made, 'cs_top_clans', 100);
    await clock(server, { advanceSeconds: 3600 });
    const after = await board(made, 'cs_top_users_sort_by_star', 200);
    const total = (rows) => rows.reduce((sum, row) => sum + row.star, 0);
    assert.ok(total(after.users) > total(before.users));
    assert.ok(total((await board(made, 'cs_top_clans', 100)).clans.map((c) => ({ star: c.score }))) >
        total(clansBefore.clans.map((c) => ({ star: c.score }))));
});

test('the game reads the world\'s clock and hears of its previous login after each one', async (t) => {
    const data = temporaryFolder(t);
    const server = await startServer(t, data, ['--still']);
    await clock(server, { set: '2026-03-02T12:00:00Z' });
    const made = await loggedInPlayer(t, server.port);
    const first = (await made.client.next('sc_last_login')).last_login;
    assert.deepEqual([first.years, first.months, first.days, first.hours], [2026, 3, 2, 12]);

    await clock(server, { set: '2026-03-09T08:30:00Z' });
    made.client.emit('cs_current_time', {});
    assert.deepEqual((await made.client.next('sc_current_time')).current_time,
        { years: 2026, months: 3, days: 9, hours: 8, minutes: 30, seconds: 0 });

    const { WireClient } = require('./helpers');
    made.client.close();
    const account = JSON.parse(require('node:fs').readFileSync(`${data}/accounts/${made.code}.json`, 'utf8'));
    const again = await WireClient.session(server.port, { code: made.code, token: account.token });
    t.after(() => again.close());
    await again.next('sc_login');
    const previous = (await again.next('sc_last_login')).last_login;
    assert.deepEqual([previous.months, previous.days, previous.hours], [3, 2, 12], 'the login before this one');
    again.emit('cs_last_login', {});
    assert.equal((await again.next('sc_last_login')).last_login.days, 2);
});

test('the boards wait for a login', async (t) => {
    const server = await startServer(t, temporaryFolder(t));
    const { WireClient } = require('./helpers');
    const client = await WireClient.connect(server.port);
    t.after(() => client.close());
    client.emit('v_cs_init_session', { sessionId: 'anonymous' });
    await client.next('v_sc_init_session');
    for (const event of ['cs_top_users_sort_by_star', 'cs_top_clans', 'cs_current_time']) {
        client.emit(event, { amount: 5, _id: event, r: 2 });
        assert.equal((await client.next('cs_sc_response')).success, false, event);
    }
});
