'use strict';

// What the server sends from the data folder: level files, boxes and notification schedules.
const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');
const { temporaryFolder, startServer, WireClient } = require('./helpers');

function write(data, relative, text) {
    const file = path.join(data, relative);
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(file, text);
}

/// A logged-in client of a fresh account; the events sent after its login are in its queue.
async function loggedIn(t, port) {
    const client = await WireClient.session(port, {});
    t.after(() => client.close());
    await client.next('sc_new_account');
    return client;
}

test('the level set goes to a device that is behind it, in level order, and not again', async (t) => {
    const data = temporaryFolder(t);
    write(data, 'levels/Level 10.txt', '{"ten":1}');
    write(data, 'levels/Level 2.txt', '{"two":1}');
    write(data, 'levels/level 3.txt', 'not a level file: the name is "Level N.txt"');
    write(data, 'levels/version.txt', '83\n');
    const server = await startServer(t, data);
    const client = await loggedIn(t, server.port);

    client.emit('cs_check_levels', { last_version: 82, max_level_get_from_server: 0 });
    const update = await client.next('sc_update_levels');
    assert.equal(update.last_version, 83);
    assert.deepEqual(update.levels_data, [{ level: 2, levelData: '{"two":1}' }, { level: 10, levelData: '{"ten":1}' }]);

    for (const [lastVersion, files] of [[83, 2], [84, 0]]) {
        client.emit('cs_check_levels', { last_version: lastVersion, max_level_get_from_server: files });
    }
    assert.ok(!(await client.settle()).includes('sc_update_levels'), 'up to date, or newer than the server');
    client.emit('cs_check_levels', { last_version: 83, max_level_get_from_server: 1 });
    assert.equal((await client.next('sc_update_levels')).levels_data.length, 2, 'a file the device lacks');
});

test('a level version that is no whole number leaves the built-in one', async (t) => {
    const data = temporaryFolder(t);
    write(data, 'levels/Level 1.txt', '{}');
    write(data, 'levels/version.txt', 'eighty-three');
    const server = await startServer(t, data);
    const client = await loggedIn(t, server.port);
    client.emit('cs_check_levels', { last_version: 82, max_level_get_from_server: 0 });
    assert.equal((await client.next('sc_update_levels')).last_version, 82);
});

test('a variant gets its set until its hash matches, and only a plain folder name is a variant', async (t) => {
    const data = temporaryFolder(t);
    write(data, 'levels/ab/spring/Level 7.txt', '{"seven":1}');
    write(data, 'secret/Level 1.txt', 'outside the levels');
    const server = await startServer(t, data);
    const client = await loggedIn(t, server.port);

    client.emit('cs_check_ab_levels', { ab_levels_value: 'spring', md5_text_levels: '' });
    const update = await client.next('sc_update_ab_levels');
    assert.equal(update.ab_levels_value, 'spring');
    assert.equal(update.delete_all_old_txts, true);
    assert.deepEqual(update.levels_data, [{ level: 7, levelData: '{"seven":1}' }]);
    assert.equal(update.md5_text_levels, crypto.createHash('md5').update('7\n{"seven":1}\n').digest('hex'));

    client.emit('cs_check_ab_levels', { ab_levels_value: 'spring', md5_text_levels: update.md5_text_levels });
    client.emit('cs_check_ab_levels', { ab_levels_value: 'autumn', md5_text_levels: '' });
    assert.ok(!(await client.settle()).includes('sc_update_ab_levels'), 'same hash, or no such variant');

    for (const variant of ['..', '.', '../../secret', 'ab/spring', '', 7]) {
        client.emit('cs_check_ab_levels', { ab_levels_value: variant, md5_text_levels: '', _id: `v-${variant}`, r: 2 });
        const verdict = await client.next('cs_sc_response');
        assert.equal(verdict._id, `v-${variant}`);
        assert.equal(verdict.code, 'bad_variant', `${JSON.stringify(variant)} is refused`);
    }
    assert.ok(!(await client.settle()).includes('sc_update_ab_levels'));
});

test('every login gets the boxes of the popups folder in name order, and a broken file is skipped', async (t) => {
    const data = temporaryFolder(t);
    const maintenance = { type: 'OK_ONLY_CANNOT_CLOSE', title: 'Break', content: 'Back soon', action: null };
    const news = {
        type: 'OK_CANCEL', title: 'News', content: 'Read it', action: { actionType: 'OPEN_URL', data: 'https://a.b' },
    };
    write(data, 'popups/2-news.json', JSON.stringify(news));
    write(data, 'popups/10-maintenance.json', JSON.stringify(maintenance));
    write(data, 'popups/3-broken.json', '{ "type": ');
    write(data, 'popups/notes.txt', 'not a box');
    const server = await startServer(t, data);
    for (let login = 0; login < 2; login++) {
        const client = await loggedIn(t, server.port);
        const { _id, ts, r, ...first } = await client.next('sc_popup_data');
        assert.deepEqual(first, news);
        const { _id: id2, ts: ts2, r: r2, ...second } = await client.next('sc_popup_data');
        assert.deepEqual(second, maintenance);
        assert.ok(!(await client.settle()).includes('sc_popup_data'));
    }
});

test('each push file is one schedule, or the order to delete them all', async (t) => {
    const data = temporaryFolder(t);
    const schedule = [
        { push_seconds_from_now: 60, title: 'Lives', body: 'Full again', data: '', need_translate: false },
        { push_seconds_from_now: 3600, title: 'Chest', body: 'Open it', data: 'x', need_translate: true },
    ];
    write(data, 'push/1-clear.json', '{ "delete_all": true }');
    write(data, 'push/2-schedule.json', JSON.stringify(schedule));
    write(data, 'push/3-neither.json', '{ "delete_all": "yes" }');
    const server = await startServer(t, data);
    const client = await loggedIn(t, server.port);
    await client.next('sc_deleve_all_push_schedule');
    assert.deepEqual((await client.next('sc_push_schedule')).push_schedules, schedule);
    const events = await client.settle();
    assert.ok(!events.includes('sc_push_schedule') && !events.includes('sc_deleve_all_push_schedule'));
});

test('a login without content folders gets none of it', async (t) => {
    const server = await startServer(t, temporaryFolder(t));
    const client = await loggedIn(t, server.port);
    client.emit('cs_check_levels', { last_version: 82, max_level_get_from_server: 0 });
    const events = await client.settle();
    for (const event of ['sc_popup_data', 'sc_push_schedule', 'sc_deleve_all_push_schedule', 'sc_update_levels']) {
        assert.ok(!events.includes(event), event);
    }
});
