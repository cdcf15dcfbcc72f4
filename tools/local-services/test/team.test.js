'use strict';

// Clans between players and residents: each request is checked against the asker's own clan and role.
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');
const { temporaryFolder, startServer, loggedInPlayer } = require('./helpers');

async function player(t, port) {
    const made = await loggedInPlayer(t, port);
    made.client.clan = async (code = 0) => {
        made.client.emit('cs_team_info', { team_code: code });
        return made.client.next('sc_team_info');
    };
    return made;
}

const settings = (name, open) => ({ avatar_id: 3, name, description: 'Owls at night', open, required_level: 0 });

test('a player founds a clan that another finds, asks to join and is let in, promoted and removed', async (t) => {
    const server = await startServer(t, temporaryFolder(t), ['--still']);
    const a = await player(t, server.port);
    const b = await player(t, server.port);

    // A member row shows the face of the founder's uploaded profile, not the account's first name.
    const profile = { playerName: 'Kestrel', avatarId: 4, frameId: 3, fontId: 1, avatarURL: '' };
    a.client.emit('cs_update_data', {
        clientData: { sequence: 2, userInfo: { code: a.code, displayName: 'Player_x' }, gameData: { level: 9, profile } },
        _id: 'up', r: 2,
    });
    assert.equal((await a.client.next('cs_sc_response')).success, true);
    a.client.emit('cs_team_create', settings(' Night Owls ', false));
    const made = await a.client.next('sc_team_info');
    const founder = made.team_info.member_infos[0];
    assert.deepEqual([founder.name, founder.avatar_id, founder.frame_id, founder.name_style, founder.level],
        ['Kestrel', 4, 3, 1, 9]);
    assert.equal(made.my_team, true);
    assert.equal(made.team_info.name, ' Night Owls ');
    assert.equal(made.team_info.owner_code, a.code);
    assert.deepEqual(made.team_info.member_infos.map((member) => [member.code, member.role]), [[a.code, 'owner']]);
    const code = made.team_info.code;

    // Refused: a name with other signs, a name taken in other letter case, and a second clan for its leader. Each
    // refusal tells the asker the clan it is in.
    for (const [who, fields] of [[b, settings('Owls!!', true)], [b, settings('night owls', true)],
        [a, settings('Second Nest', true)]]) {
        who.client.emit('cs_team_create', fields);
        assert.equal((await who.client.next('sc_team_info')).team_info?.code ?? 0, who === a ? code : 0);
    }

    b.client.emit('cs_team_search', { team_name: 'owls' });
    const found = (await b.client.next('sc_team_search')).team_infos;
    assert.deepEqual(found.map((clan) => [clan.code, clan.member_infos.map((member) => member.code)]),
        [[code, [a.code]]]);
    assert.deepEqual(await b.client.ask('cs_team_join_request', { team_code: code }),
        { success: true, code: 'Wait', message: '', _id: 'ask-1', ts: 0, r: 0 });
    assert.equal((await b.client.clan(code)).team_info.requested, true);

    // Only the clan's leaders answer, and only requests that wait.
    assert.equal((await b.client.ask('cs_team_join_response', { accept: true, user_code: b.code })).code,
        'not_allowed');
    assert.equal((await a.client.ask('cs_team_join_response', { accept: true, user_code: a.code + 7 })).code,
        'no_request');
    assert.equal((await a.client.ask('cs_team_join_response',
        { accept: true, user_code: b.code, room_message_id: 2 ** 40 })).success, true);
    const joined = await b.client.next('sc_team_info');
    assert.equal(joined.my_team, true);
    assert.equal(joined.team_info.code, code);

    assert.equal((await b.client.ask('cs_set_co_leader', { member_code: a.code })).code, 'not_allowed');
    assert.equal((await b.client.ask('cs_edit_team_info', settings('Day Owls', true))).code, 'not_allowed');
    assert.equal((await a.client.ask('cs_set_co_leader', { member_code: b.code })).success, true);
    const roles = (await a.client.clan()).team_info.member_infos.map((member) => member.role);
    assert.deepEqual(roles, ['owner', 'co-owner']);
    // A co-leader may remove plain members only.
    assert.equal((await b.client.ask('cs_team_remove_member', { member_code: a.code })).code, 'not_allowed');
    assert.equal((await a.client.ask('cs_team_remove_member', { member_code: b.code })).success, true);
    assert.equal((await b.client.next('sc_team_info')).team_info, null);
    assert.equal((await b.client.clan()).team_info, null);

    assert.equal((await a.client.ask('cs_edit_team_info', settings('Day Owls', true))).success, true);
    const edited = (await a.client.clan()).team_info;
    assert.deepEqual([edited.name, edited.open], ['Day Owls', true]);
});

test('an open resident clan takes a player at once, and the player may leave it', async (t) => {
    const server = await startServer(t, temporaryFolder(t), ['--still']);
    const b = await player(t, server.port);
    b.client.emit('cs_team_random_list', {});
    const listed = (await b.client.next('sc_team_random_list')).team_infos;
    // Listed clans carry their members, so that one picked from the list shows them.
    assert.ok(listed.length > 0 && listed.every((clan) => clan.member_infos.length === clan.num_member));
    assert.ok(listed.every((clan) => clan.member_infos.filter((member) => member.role === 'owner').length === 1));
    const world = JSON.parse(fs.readFileSync(path.join(server.data, 'world', 'world.json'), 'utf8'));
    const open = world.clans.find((clan) => clan.open && clan.requiredLevel === 0);
    const high = world.clans.find((clan) => clan.requiredLevel > 1);
    assert.equal((await b.client.ask('cs_team_join_request', { team_code: high.id })).code, 'level');
    assert.equal((await b.client.ask('cs_team_join_request', { team_code: open.id })).code, 'Joined');
    const mine = (await b.client.clan()).team_info;
    assert.equal(mine.code, open.id);
    assert.equal(mine.member_infos.length, open.members.length + 1);
    assert.equal(mine.member_infos.find((member) => member.code === open.leader).role, 'owner');
    assert.equal(mine.member_infos.find((member) => member.code === b.code).role, 'member');
    // Residents show their pictures, served beside the game server, as social avatars.
    const leader = mine.member_infos.find((member) => member.code === open.leader);
    assert.equal(leader.avatar_id, 0);
    const picture = await fetch(leader.avatar_url);
    assert.equal(picture.headers.get('content-type'), 'image/png');
    assert.match(leader.avatar_url, new RegExp(`^http://127\\.0\\.0\\.1:${server.httpPort}/pictures/resident-`));
    assert.equal((await b.client.ask('cs_team_leave')).success, true);
    assert.equal((await b.client.clan()).team_info, null);
    assert.equal((await b.client.ask('cs_team_leave')).code, 'not_member');
});

test('the leaders of a closed resident clan answer a join request on their turns', async (t) => {
    const data = temporaryFolder(t);
    fs.mkdirSync(path.join(data, 'world'), { recursive: true });
    const every = { odds: 0, delaySeconds: [0, 0] };
    fs.writeFileSync(path.join(data, 'world', 'pace.json'), JSON.stringify({
        tickSeconds: 60,
        actions: { chat: every, askLives: every, sendLives: every, climbBoards: every, weeklyContest: every,
            eventRace: every, tribeBattle: every, answerJoinRequest: { odds: 1, delaySeconds: [0, 0] } },
    }));
    const server = await startServer(t, data);
    const b = await player(t, server.port);
    const world = JSON.parse(fs.readFileSync(path.join(data, 'world', 'world.json'), 'utf8'));
    const closed = world.clans.find((clan) => !clan.open && clan.requiredLevel === 0);
    assert.equal((await b.client.ask('cs_team_join_request', { team_code: closed.id })).code, 'Wait');
    assert.equal((await b.client.clan(closed.id)).team_info.requested, true);
    await fetch(`http://127.0.0.1:${server.httpPort}/world/clock`, {
        method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ advanceSeconds: 120 }),
    });
    const after = (await b.client.clan(closed.id)).team_info;
    assert.equal(after.requested, false);
    const mine = (await b.client.clan()).team_info;
    assert.ok(mine === null || mine.code === closed.id);
});
