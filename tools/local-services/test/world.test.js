'use strict';

// The world of other players: drawn once and kept, living on the services' own clock at the pace of an editable file.
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');
const { World, drawWorld, RESIDENTS, CLANS } = require('../lib/world');
const { FamilyStore } = require('../lib/familyStore');
const { WorldClock } = require('../lib/worldClock');
const { ResidentLife, paceFile, readPace, DEFAULT_PACE } = require('../lib/residentLife');
const { FIRST_CODE } = require('../lib/store');
const { temporaryFolder, startServer } = require('./helpers');

const HOUR_MS = 3600 * 1000;

/// A life in a fresh folder on a clock that starts at `start` and moves only when told; `acts` lists what residents
/// did, as "resident action at".
function life(t, { still = false, data = temporaryFolder(t), pace } = {}) {
    const world = World.open(data);
    if (pace) {
        fs.writeFileSync(paceFile(data), JSON.stringify(pace));
    }
    const familyStore = new FamilyStore(data);
    let wall = Date.parse('2026-03-02T12:00:30Z');
    const clock = new WorldClock(familyStore.of('world'), () => wall);
    const acts = [];
    const family = {
        name: 'chatter',
        residents: {
            chat(resident, { now, random, store }) {
                acts.push(`${resident.id} chat ${new Date(now).toISOString()} ${random().toFixed(6)}`);
                store.put('last', { resident: resident.id });
            },
        },
    };
    const residents = new ResidentLife({ dataFolder: data, world, clock, families: [family],
        storeOf: (name) => familyStore.of(name), still });
    return { data, world, clock, acts, residents, familyStore, passWall: (ms) => { wall += ms; } };
}

test('the world is drawn once from its seed and kept: the same folder shows the same world', async (t) => {
    const world = drawWorld();
    assert.deepEqual(drawWorld(), world);
    assert.equal(world.residents.length, RESIDENTS);
    assert.equal(world.clans.length, CLANS);
    assert.equal(new Set(world.residents.map((resident) => resident.name)).size, RESIDENTS, 'names are unique');
    assert.ok(world.residents.every((resident) => resident.id < FIRST_CODE), 'residents never take a player\'s code');
    const scripts = [/[A-Za-z]/, /[\u0400-\u04ff]/, /[\u0370-\u03ff]/, /[\u3040-\u30ff]/, /[\uac00-\ud7af]/,
        /[\u4e00-\u9fff]/];
    for (const script of scripts) {
        assert.ok(world.residents.some((resident) => script.test(resident.name)), `some name in ${script}`);
    }
    assert.ok(world.clans.some((clan) => clan.open) && world.clans.some((clan) => !clan.open));
    for (const clan of world.clans) {
        assert.ok(clan.members.includes(clan.leader) && clan.coLeaders.every((id) => clan.members.includes(id)));
        assert.ok(clan.members.every((id) => world.residents.find((resident) => resident.id === id).clan === clan.id));
    }

    const data = temporaryFolder(t);
    let server = await startServer(t, data);
    const file = path.join(data, 'world', 'world.json');
    const kept = fs.readFileSync(file, 'utf8');
    assert.deepEqual(JSON.parse(kept), world);
    // A person's edit stands; a file that is not a world stops the start rather than being drawn over.
    const edited = JSON.parse(kept);
    edited.residents[0].name = 'Edited';
    fs.writeFileSync(file, JSON.stringify(edited));
    await server.stop();
    server = await startServer(t, data);
    assert.equal(World.open(data).residents[0].name, 'Edited');
    await server.stop();
    fs.writeFileSync(file, '{"residents": [{"id": 1}], "clans": [{"id": 2, "members": [3]}]}');
    await assert.rejects(startServer(t, data), /exited/);
    assert.match(fs.readFileSync(file, 'utf8'), /"members": \[3\]/);
});

test('residents act on their own clock at the file\'s pace, the same acts for the same moves', (t) => {
    const first = life(t);
    first.clock.advance(2 * HOUR_MS);
    assert.ok(first.acts.length > 0);
    assert.ok(first.acts.every((act) => / chat 2026-03-02T1[2-4]:/.test(act)), first.acts[0]);
    assert.equal(first.familyStore.of('chatter').get('last').resident, Number(first.acts.at(-1).split(' ')[0]));

    const second = life(t);
    second.clock.advance(HOUR_MS);
    second.clock.advance(HOUR_MS);
    assert.deepEqual(second.acts, first.acts, 'the turns hang on the seed and the clock alone');

    // Acts wait for their delay: what came due in the last minutes of the first run comes only once the clock moves.
    const late = life(t, { pace: { tickSeconds: 60, actions: { chat: { odds: 1, delaySeconds: [90, 90] } } } });
    late.clock.advance(60 * 1000);
    assert.equal(late.acts.length, 0);
    late.passWall(60 * 1000);
    late.residents.catchUp();
    assert.equal(late.acts.length, RESIDENTS, 'odds 1: every resident in the turn');

    const quiet = life(t, { pace: { actions: { chat: { odds: 0, delaySeconds: [0, 0] } } } });
    quiet.clock.advance(2 * HOUR_MS);
    assert.deepEqual(quiet.acts, []);
    const still = life(t, { still: true });
    still.clock.advance(2 * HOUR_MS);
    assert.deepEqual(still.acts, []);
});

test('a pace file that is wrong in parts keeps the defaults for those parts and names them', () => {
    const problems = [];
    const pace = readPace(JSON.stringify({ tickSeconds: 0, actions: { chat: { odds: 2 }, sendLives: { odds: 0.5,
        delaySeconds: [1, 2] } } }), problems);
    assert.equal(pace.tickSeconds, DEFAULT_PACE.tickSeconds);
    assert.deepEqual(pace.actions.chat, DEFAULT_PACE.actions.chat);
    assert.deepEqual(pace.actions.sendLives, { odds: 0.5, delaySeconds: [1, 2] });
    assert.equal(problems.length, 2);
    assert.deepEqual(readPace('{', []), DEFAULT_PACE);
});

test('the services\' clock is set and moved on over HTTP, and keeps its time across a restart', async (t) => {
    const data = temporaryFolder(t);
    let server = await startServer(t, data, ['--still']);
    const clock = async (body) => {
        const response = await fetch(`http://127.0.0.1:${server.httpPort}/world/clock`, body === undefined
            ? {} : { method: 'POST', body: typeof body === 'string' ? body : JSON.stringify(body) });
        return { status: response.status, ...(await response.json()) };
    };
    assert.equal((await clock({ set: '2030-01-01T00:00:00Z' })).now.slice(0, 16), '2030-01-01T00:00');
    assert.equal((await clock({ advanceSeconds: 86400 })).now.slice(0, 16), '2030-01-02T00:00');
    for (const bad of ['{', { advanceSeconds: -1 }, { set: 'someday' }, { set: '9999-01-01T00:00:00Z' }, {}]) {
        assert.equal((await clock(bad)).status, 400, JSON.stringify(bad));
    }
    await server.stop();
    server = await startServer(t, data, ['--still']);
    assert.equal((await clock()).now.slice(0, 10), '2030-01-02');
});

test('the families\' store keeps each value whole across restarts and takes only plain keys', (t) => {
    const data = temporaryFolder(t);
    const store = new FamilyStore(data);
    store.of('clans').put('room-7', { messages: ['hi'] });
    const copy = store.of('clans').get('room-7');
    copy.messages.push('changed outside');
    assert.deepEqual(new FamilyStore(data).of('clans').get('room-7'), { messages: ['hi'] });
    assert.equal(new FamilyStore(data).of('friends').get('room-7', 'none'), 'none');
    for (const key of ['../escape', 'a/b', '', 'x'.repeat(65), 7]) {
        assert.throws(() => store.of('clans').put(key, 1), /store key/);
    }
    store.of('clans').remove('room-7');
    assert.deepEqual(new FamilyStore(data).of('clans').keys(), []);
});
