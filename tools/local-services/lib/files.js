// Whole-file writes that a kill cannot tear: the text goes to a temporary file beside the target, is flushed, and is
// renamed over it. A kill between the two leaves a temporary file behind, which `removeTemporaries` clears at start.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const TEMPORARY = /\.\d+\.\d+\.tmp$/;

let temporaryCount = 0;

/// Replaces `file` by `text` in one step. With `durable` false the text is not flushed to the disk first: a kill of the
/// process still leaves the old text or the new, and only a crash of the machine can lose the latest write, for a
/// write that costs microseconds in place of milliseconds.
function writeAtomic(file, text, { durable = true } = {}) {
    const temporary = `${file}.${process.pid}.${temporaryCount++}.tmp`;
    const handle = fs.openSync(temporary, 'w', 0o600);
    try {
        fs.writeFileSync(handle, text);
        if (durable) {
            fs.fsyncSync(handle);
        }
    } finally {
        fs.closeSync(handle);
    }
    fs.renameSync(temporary, file);
    if (!durable) {
        return;
    }
    const folder = fs.openSync(path.dirname(file), 'r');
    try {
        fs.fsyncSync(folder);
    } finally {
        fs.closeSync(folder);
    }
}

/// Deletes the temporary files that interrupted writes left in `folder` and below; returns how many. Call it before
/// anything writes there: a live write's temporary file looks the same.
function removeTemporaries(folder) {
    let removed = 0;
    let entries;
    try {
        entries = fs.readdirSync(folder, { withFileTypes: true });
    } catch {
        return 0;
    }
    for (const entry of entries) {
        const item = path.join(folder, entry.name);
        if (entry.isDirectory()) {
            removed += removeTemporaries(item);
        } else if (entry.isFile() && TEMPORARY.test(entry.name)) {
            fs.rmSync(item, { force: true });
            removed += 1;
        }
    }
    return removed;
}

/// Writes `text` to `file` unless the file is there already, so that a person's edits of a default are never lost.
function writeUnlessPresent(file, text) {
    fs.mkdirSync(path.dirname(file), { recursive: true, mode: 0o700 });
    try {
        fs.writeFileSync(file, text, { flag: 'wx' });
    } catch (error) {
        if (error.code !== 'EEXIST') {
            throw error;
        }
    }
    return file;
}

module.exports = { writeAtomic, removeTemporaries, writeUnlessPresent };
