'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const test = require('node:test');
const { logFile, SUCCESS } = require('../http/eventLog');
const { temporaryFolder, startServer } = require('./helpers');

async function post(port, path, body) {
    const response = await fetch(`http://127.0.0.1:${port}${path}`, {
        method: 'POST',
        headers: { 'content-type': 'application/json' },
        body,
    });
    return { status: response.status, text: await response.text() };
}

function logged(data) {
    return fs.readFileSync(logFile(data), 'utf8').trim().split('\n').map((line) => JSON.parse(line));
}

const payload = (event) => ({ data: JSON.stringify({ uuid: event }), clientSendTime: 1, event, packageName: '', platform: '', URL: '' });

test('single payloads and batches are appended in order; a bad item of a batch is named and the rest kept', async (t) => {
    const data = temporaryFolder(t);
    const server = await startServer(t, data, ['--http-port', '0']);
    assert.deepEqual(await post(server.httpPort, '/event-log-v2', JSON.stringify(payload('one'))), {
        status: 200,
        text: SUCCESS,
    });
    const batch = [JSON.stringify(payload('two')), 'not a payload', JSON.stringify(payload('three'))];
    const answer = await post(server.httpPort, '/batch/event-log-v2', JSON.stringify(batch));
    assert.equal(answer.status, 200);
    const reply = JSON.parse(answer.text);
    assert.equal(reply.successCount, 2);
    assert.equal(reply.failCount, 1);
    assert.equal(reply.errors[0].data, 'not a payload');
    assert.deepEqual(logged(data).map((entry) => entry.event), ['one', 'two', 'three']);
    assert.equal((await post(server.httpPort, '/batch/event-log-v2', '{')).status, 400);
    assert.equal((await post(server.httpPort, '/event-log-v2', '{"data": 3}')).status, 400);
});
