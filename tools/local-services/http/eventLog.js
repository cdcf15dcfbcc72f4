// The event log: takes analytics payloads one at a time on /event-log-v2 or many at once on /batch/event-log-v2 and
// appends each, as one line of JSON, to DATA/event-log/events.jsonl. It answers as the real service does: a text for
// one payload, a count with the failed items for a batch. Anyone on loopback may post, so the file is bounded: past
// LARGEST_FILE it moves to events.jsonl.1, over the one before, and a new one begins.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const SINGLE_PATH = '/event-log-v2';
const BATCH_PATH = '/batch/event-log-v2';
const SUCCESS = 'Request processed successfully.';
const LARGEST_FILE = 16 * 1024 * 1024;

function logFile(data) {
    return path.join(data, 'event-log', 'events.jsonl');
}

function prepare(data) {
    fs.mkdirSync(path.dirname(logFile(data)), { recursive: true });
}

/// A payload must be an object whose "data" is the record's JSON text.
function check(payload) {
    if (typeof payload !== 'object' || payload === null || typeof payload.data !== 'string') {
        throw new Error('a payload is an object with the record as its "data" text');
    }
    JSON.parse(payload.data);
    return payload;
}

function append(services, payloads) {
    if (payloads.length === 0) {
        return;
    }
    const file = logFile(services.data);
    const text = payloads.map((payload) => `${JSON.stringify(payload)}\n`).join('');
    let size = 0;
    try {
        size = fs.statSync(file).size;
    } catch {
        // No file yet.
    }
    if (size > 0 && size + Buffer.byteLength(text) > LARGEST_FILE) {
        fs.renameSync(file, `${file}.1`);
    }
    fs.appendFileSync(file, text);
}

async function single(request, body, services) {
    let payload;
    try {
        payload = check(JSON.parse(body.toString('utf8')));
    } catch (error) {
        return { status: 400, type: 'text/plain', body: error.message };
    }
    append(services, [payload]);
    return { type: 'text/plain', body: SUCCESS };
}

async function batch(request, body, services) {
    let texts;
    try {
        texts = JSON.parse(body.toString('utf8'));
    } catch {
        return { status: 400, type: 'text/plain', body: 'the batch is not JSON' };
    }
    if (!Array.isArray(texts)) {
        return { status: 400, type: 'text/plain', body: 'a batch is an array of payload texts' };
    }
    const accepted = [];
    const errors = [];
    for (const text of texts) {
        try {
            accepted.push(check(JSON.parse(text)));
        } catch (error) {
            errors.push({ exception: error.message, data: String(text) });
        }
    }
    append(services, accepted);
    return { body: JSON.stringify({ successCount: accepted.length, failCount: errors.length, errors }) };
}

module.exports = {
    name: 'event-log',
    routes: { [`POST ${SINGLE_PATH}`]: single, [`POST ${BATCH_PATH}`]: batch },
    prepare,
    logFile,
    SUCCESS,
    LARGEST_FILE,
};
