// What the stand-in server receives, one JSON line a message in DATA/received.log, for a person or a test to read.
// Tokens never reach it, long texts (compressed records) are cut short, and so are values nested deeper than anyone
// sends. The log is bounded on every side, since a link may send anything: a line is at most LONGEST_LINE long, a link
// that has not logged in gets only its first lines in, the file is started afresh as received.log.1 once it passes
// LARGEST_FILE, and lines that the disk has not taken yet hold at most MOST_PENDING bytes of memory; past that they are
// dropped and counted. Writes go out in the background, and a disk that refuses them (full, say) is reported once and
// tried again later: the services stay up either way.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const LONGEST_TEXT = 200;
const DEEPEST = 12;
const MOST_KEYS = 64;
const LONGEST_LINE = 4096;
const LINES_BEFORE_LOGIN = 16;
const LARGEST_FILE = 8 * 1024 * 1024;
const MOST_PENDING = 1024 * 1024;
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
        this.queue = [];
        this.pending = 0;
        this.dropped = 0;
        this.writing = false;
        this.brokenUntil = 0;
        this.idle = [];
        try {
            this.size = fs.statSync(this.file).size;
        } catch {
            this.size = 0;
        }
    }

    /// Logs a message of a link; `linesSoFar` counts what that link has logged, `loggedIn` whether it has an account.
    /// Returns whether the line was taken.
    write(connection, event, data, { linesSoFar = 0, loggedIn = true } = {}) {
        if (!loggedIn && linesSoFar >= LINES_BEFORE_LOGIN) {
            return false;
        }
        const head = { time: new Date().toISOString(), connection, event: String(event).slice(0, LONGEST_TEXT) };
        let line;
        try {
            line = JSON.stringify({ ...head, data: redacted(data) });
        } catch (error) {
            line = JSON.stringify({ ...head, error: error.message });
        }
        if (line.length > LONGEST_LINE) {
            line = JSON.stringify({ ...head, cut: `${line.length} characters` });
        }
        return this.append(`${line}\n`);
    }

    append(text) {
        if (this.pending + text.length > MOST_PENDING || Date.now() < this.brokenUntil) {
            this.dropped += 1;
            return false;
        }
        if (this.dropped > 0) {
            const note = `${JSON.stringify({ time: new Date().toISOString(), dropped: this.dropped })}\n`;
            this.dropped = 0;
            this.queue.push(note);
            this.pending += note.length;
        }
        this.queue.push(text);
        this.pending += text.length;
        this.flush();
        return true;
    }

    flush() {
        if (this.writing) {
            return;
        }
        if (this.queue.length === 0) {
            this.idle.splice(0).forEach((resolve) => resolve());
            return;
        }
        const text = this.queue.join('');
        this.queue = [];
        this.writing = true;
        const done = (error) => {
            this.writing = false;
            this.pending -= text.length;
            if (error) {
                if (Date.now() >= this.brokenUntil) {
                    console.error(`local-services: ${this.file} cannot be written (${error.code ?? error.message}); `
                        + `messages go unlogged for ${RETRY_MS / 1000} s`);
                }
                this.brokenUntil = Date.now() + RETRY_MS;
                this.pending -= this.queue.reduce((sum, item) => sum + item.length, 0);
                this.queue = [];
            } else {
                this.size += Buffer.byteLength(text);
            }
            this.flush();
        };
        try {
            if (this.size >= LARGEST_FILE) {
                fs.renameSync(this.file, `${this.file}.1`);
                this.size = 0;
            }
        } catch (error) {
            done(error);
            return;
        }
        fs.appendFile(this.file, text, { mode: 0o600 }, done);
    }

    /// Resolves once every line taken so far has gone to the disk or been given up.
    drained() {
        return new Promise((resolve) => {
            this.idle.push(resolve);
            this.flush();
        });
    }
}

module.exports = { ReceivedLog, redacted, LINES_BEFORE_LOGIN, LARGEST_FILE };
