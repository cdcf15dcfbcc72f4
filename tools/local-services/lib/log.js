// What the stand-in server receives, one JSON line a message in DATA/received.log, for a person or a test to read.
// Tokens never reach it, and long texts (compressed records) are cut short.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const LONGEST_TEXT = 200;
const HIDDEN = '<hidden>';

function redacted(value) {
    if (Array.isArray(value)) {
        return value.map(redacted);
    }
    if (value !== null && typeof value === 'object') {
        return Object.fromEntries(
            Object.entries(value).map(([key, item]) => [key, key === 'token' ? HIDDEN : redacted(item)]),
        );
    }
    if (typeof value === 'string' && value.length > LONGEST_TEXT) {
        return `${value.slice(0, LONGEST_TEXT)}... (${value.length} characters)`;
    }
    return value;
}

class ReceivedLog {
    constructor(dataFolder) {
        fs.mkdirSync(dataFolder, { recursive: true, mode: 0o700 });
        this.file = path.join(dataFolder, 'received.log');
    }

    write(connection, event, data) {
        const line = { time: new Date().toISOString(), connection, event, data: redacted(data) };
        fs.appendFileSync(this.file, `${JSON.stringify(line)}\n`, { mode: 0o600 });
    }
}

module.exports = { ReceivedLog, redacted };
