'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const test = require('node:test');
const { PATH, DEFAULT_REPLY, replyFile } = require('../http/config');
const { temporaryFolder, startServer } = require('./helpers');

async function fetchConfig(port, body = '{}') {
    const response = await fetch(`http://127.0.0.1:${port}${PATH}`, {
        method: 'POST',
        headers: { 'content-type': 'application/json' },
        body,
    });
    return { status: response.status, text: await response.text() };
}

test('the gateway writes its defaults at start and serves the file as a person last saved it', async (t) => {
    const data = temporaryFolder(t);
    const server = await startServer(t, data, ['--http-port', '0']);
    assert.deepEqual(JSON.parse(fs.readFileSync(replyFile(data), 'utf8')), DEFAULT_REPLY, 'written before any request');
    assert.deepEqual(JSON.parse((await fetchConfig(server.httpPort)).text), DEFAULT_REPLY);

    const edited = { ...DEFAULT_REPLY, abTestingFields: ['coinWinReward'], configs: { coinWinReward: 40 } };
    fs.writeFileSync(replyFile(data), JSON.stringify(edited));
    assert.deepEqual(JSON.parse((await fetchConfig(server.httpPort)).text), edited, 'no restart needed');

    await server.stop();
    const again = await startServer(t, data, ['--http-port', '0']);
    assert.deepEqual(JSON.parse((await fetchConfig(again.httpPort)).text), edited, 'a restart keeps the edit');
});

test('a broken file or request gets an error, never a broken reply', async (t) => {
    const data = temporaryFolder(t);
    const server = await startServer(t, data, ['--http-port', '0']);
    assert.equal((await fetchConfig(server.httpPort, 'not json')).status, 400);
    fs.writeFileSync(replyFile(data), '{ "configs": ');
    assert.equal((await fetchConfig(server.httpPort)).status, 500);
});
