// What the stand-in server receives, one JSON line a message in DATA/received.log, for a person or a test to read.
// Tokens never reach it, long texts (compressed records) are cut short, and so are values nested deeper than anyone
// sends. The log is bounded on every side, since a link may send anything: a line is at most LONGEST_LINE long, a link
// that has not logged in gets only its first lines in, and the file moves to received.log.1 and starts afresh past
// LARGEST_FILE. A disk that refuses a line (full, say) is reported, and lines are dropped and counted for RETRY_MS
// before the next try: the services stay up either way.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const LONGEST_TEXT = 200;
const DEEPEST = 12;
// A whole record, as an upload carries it, fits in a line; a line past that keeps only its head.
const MOST_KEYS = 512;
const LONGEST_LINE = 64 * 1024;
const LINES_BEFORE_LOGIN = 16;
const LARGEST_FILE = 8 * 1024 * 1024;
const RETRY_MS = 5000;
const HIDDEN = '<hidden>';

function redacted(value, depth = 0) {
    if (value !== null && typeof value === 'object') {
        if (depth >= DEEPEST) {
            return '<nested deeper>';
        }
        if (Array.isArray(value)) {
            const items = value.slice(0, MOST_KEYS).map((item) => redacted(item, depth + 1));
            return value.length > MOST_KEYS ? [...items, `... (${value.length} items)`] : items;
        }
        const entries = Object.entries(value);
        const kept = entries
            .slice(0, MOST_KEYS)
            .map(([key, item]) => [key, key === 'token' ? HIDDEN : redacted(item, depth + 1)]);
        if (entries.length > MOST_KEYS) {
            kept.push(['...', `${entries.length} keys`]);
        }
        return Object.fromEntries(kept);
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
        this.brokenUntil = 0;
        this.dropped = 0;
        try {
            this.size = fs.statSync(this.file).size;
        } catch {
            this.size = 0;
        }
    }

    /// Logs a message of a link; `linesSoFar` counts what that link has logged, `loggedIn` whether it has an account.
    /// The line is on the disk when this returns, before the message is handled, so a reader of the log that has seen
    /// an answer finds its message there. Returns whether the line was taken.
    write(connection, event, data, { linesSoFar = 0, loggedIn = true } = {}) {
        if (!loggedIn && linesSoFar >= LINES_BEFORE_LOGIN) {
            return false;
        }
        const head = { time: new Date().toISOString(), connection, event: String(event).slice(0, LONGEST_TEXT) };
        let line;
        try {
            line = JSON.stringify({ ...head, data: redacted(data) });
        } catch (error) {
            line = JSON.stringify({ ...head, data: `<not loggable: ${error.message}>` });
        }
        if (line.length > LONGEST_LINE) {
            line = JSON.stringify({ ...head, data: `<cut: ${line.length} characters>` });
        }
        return this.append(`${line}\n`);
    }

    append(text) {
        if (Date.now() < this.brokenUntil) {
            this.dropped += 1;
            return false;
        }
        if (this.dropped > 0) {
            const note = { time: new Date().toISOString(), connection: 0, event: '', data: { dropped: this.dropped } };
            text = `${JSON.stringify(note)}\n${text}`;
        }
        try {
            if (this.size >= LARGEST_FILE) {
                fs.renameSync(this.file, `${this.file}.1`);
                this.size = 0;
            }
            fs.appendFileSync(this.file, text, { mode: 0o600 });
            this.size += Buffer.byteLength(text);
            this.dropped = 0;
            return true;
        } catch (error) {
            console.error(`local-services: ${this.file} cannot be written (${error.code ?? error.message}); `
                + `messages go unlogged for ${RETRY_MS / 1000} s`);
            this.brokenUntil = Date.now() + RETRY_MS;
            this.dropped += 1;
            return false;
        }
    }
}

module.exports = { ReceivedLog, redacted, LINES_BEFORE_LOGIN, LARGEST_FILE };
