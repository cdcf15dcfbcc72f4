'use strict';

// Clan rooms, help and the lives it sends, between two players of one clan and one outsider.
const assert = require('node:assert/strict');
const test = require('node:test');
const { temporaryFolder, startServer, loggedInPlayer: player } = require('./helpers');
const { World } = require('../lib/world');
const { FamilyStore } = require('../lib/familyStore');
const roomFamily = require('../families/room');
const clanHelp = require('../families/clanHelp');


const room = (code) => ({ room_type: 'TEAM', room_id: `TEAM_${code}` });

test('members chat, ask for lives and help, and a join request shows in the room until it is answered', async (t) => {
    const server = await startServer(t, temporaryFolder(t), ['--still']);
    const a = await player(t, server.port);
    const b = await player(t, server.port);
    const outsider = await player(t, server.port);

    a.client.emit('cs_team_create', { avatar_id: 1, name: 'Lantern Club', description: '', open: false,
        required_level: 0 });
    const clan = (await a.client.next('sc_team_info')).team_info.code;
    assert.equal((await b.client.ask('cs_team_join_request', { team_code: clan })).code, 'Wait');
    const asked = (await a.client.next('sc_room_message')).message;
    assert.equal(asked.room_message_type, 'JOIN_REQUEST');
    assert.equal(asked.sender_code, b.code);
    a.client.emit('cs_get_room_messages', { ...room(clan), page: 0 });
    assert.deepEqual((await a.client.next('sc_get_room_messages')).messages.map((one) => one.room_message_id),
        [asked.room_message_id]);
    assert.equal((await a.client.ask('cs_team_join_response', { accept: true, user_code: b.code,
        room_message_id: asked.room_message_id })).success, true);
    a.client.emit('cs_get_room_messages', { ...room(clan), page: 0 });
    assert.deepEqual((await a.client.next('sc_get_room_messages')).messages, [], 'an answered request is gone');

    // A line reaches both members, the sender's own as its echo; the outsider may neither post nor read.
    a.client.emit('cs_room_message_create', { ...room(clan), room_message_type: 'TEXT', room_message_content: ' hi Б ' });
    for (const member of [a, b]) {
        const line = (await member.client.next('sc_room_message')).message;
        assert.equal(line.room_message_content, ' hi Б ');
        assert.equal(line.sender_code, a.code);
        assert.equal(line.room_id, `TEAM_${clan}`);
    }
    assert.equal((await outsider.client.ask('cs_room_message_create', { ...room(clan), room_message_type: 'TEXT',
        room_message_content: 'let me in' })).success, false);
    outsider.client.emit('cs_get_room_messages', { ...room(clan), page: 0 });
    assert.ok(!(await outsider.client.settle()).includes('sc_get_room_messages'));

    // B asks for lives; A helps once and is rewarded, B gets the life and takes it once.
    assert.equal((await b.client.ask('cs_room_message_create', { ...room(clan), room_message_type: 'HELP',
        room_message_content: 'anything' })).success, true);
    const request = (await a.client.next('sc_room_message')).message;
    assert.equal(request.room_message_type, 'HELP');
    assert.deepEqual(JSON.parse(request.room_message_content),
        { num_helps: 0, max_helps: 5, helper_codes: [], currency: 'heart' });
    await b.client.next('sc_room_message');
    a.client.emit('cs_room_message_interact', { ...room(clan), room_message_id: request.room_message_id,
        room_message_uuid: '', room_message_interact_content: '' });
    assert.equal((await a.client.next('sc_clan_help_reward')).room_message_id, request.room_message_id);
    const helped = (await b.client.next('sc_room_message')).message;
    assert.equal(helped.room_message_id, request.room_message_id);
    assert.deepEqual(JSON.parse(helped.room_message_content).helper_codes, [a.code]);
    assert.deepEqual((await b.client.next('sc_free_lives_data')).data.map((row) => row.player_code), [a.code]);
    a.client.emit('cs_room_message_interact', { ...room(clan), room_message_id: request.room_message_id });
    b.client.emit('cs_room_message_interact', { ...room(clan), room_message_id: request.room_message_id });
    assert.ok(!(await a.client.settle()).includes('sc_clan_help_reward'), 'a second help is no help');
    assert.ok(!(await b.client.settle()).includes('sc_clan_help_reward'), 'nor is one on one\'s own request');
    // Both cards count the one help that was given.
    for (const [member, made, received] of [[a, 1, 0], [b, 0, 1]]) {
        outsider.client.emit('cs_user_basic_info', { code: member.code });
        const { userInfo } = await outsider.client.next('sc_user_basic_info');
        assert.deepEqual([userInfo.helps_made, userInfo.helps_received], [made, received]);
    }

    assert.equal((await b.client.ask('cs_free_live', { player_code: a.code })).success, true);
    assert.equal((await b.client.ask('cs_free_live', { player_code: a.code })).success, false);
    b.client.emit('cs_free_lives_data', {});
    assert.deepEqual((await b.client.next('sc_free_lives_data')).data, []);
});

test('residents chat in their clan\'s room, ask it for lives and help one another', (t) => {
    const data = temporaryFolder(t);
    const world = World.open(data);
    const familyStore = new FamilyStore(data);
    const life = { world, now: Date.parse('2026-03-02T12:00:00Z'), random: () => 0.5,
        storeOf: (name) => familyStore.of(name) };
    const clan = world.clans.find((one) => one.members.length >= 2);
    const [asker, helper] = clan.members;
    const messages = () => familyStore.of('room').get(`TEAM_${clan.id}`, []);

    roomFamily.residents.chat(world.residents.find((one) => one.id === helper), life);
    roomFamily.residents.askLives(world.residents.find((one) => one.id === asker), life);
    assert.deepEqual(messages().map((one) => [one.room_message_type, one.sender_code]),
        [['TEXT', helper], ['HELP', asker]]);
    assert.equal(messages()[0].sender_name, world.residents.find((one) => one.id === helper).name);

    clanHelp.residents.sendLives(world.residents.find((one) => one.id === helper), life);
    const request = messages()[1];
    assert.deepEqual(JSON.parse(request.room_message_content).helper_codes, [helper]);
    assert.deepEqual(familyStore.of('freeLives').get(`lives-${asker}`, []).map((row) => row.player_code), [helper]);
    // Nobody helps twice, nor their own request.
    clanHelp.residents.sendLives(world.residents.find((one) => one.id === helper), life);
    clanHelp.residents.sendLives(world.residents.find((one) => one.id === asker), life);
    assert.equal(JSON.parse(messages()[1].room_message_content).num_helps, 1);
});
