// Where message families keep their state: DATA/state/FAMILY/KEY.json, one JSON value a key, each written whole
// through writeAtomic so that a kill leaves the old value or the new one. Values are read once and kept in memory.
// A family keeps to its own part, `of(its name)`.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { writeAtomic } = require('./files');

// Keys and family names become file names: letters, digits, dash and underscore only.
const PLAIN_KEY = /^[A-Za-z0-9_-]{1,64}$/;

function checkedKey(key) {
    if (typeof key !== 'string' || !PLAIN_KEY.test(key)) {
        const given = String(key).slice(0, 80);
        throw new Error(`a store key is 1 to 64 letters, digits, dashes or underscores, not ${given}`);
    }
    return key;
}

class FamilyState {
    constructor(folder) {
        this.folder = folder;
        this.values = new Map();
        fs.mkdirSync(folder, { recursive: true, mode: 0o700 });
        for (const name of fs.readdirSync(folder)) {
            const key = name.endsWith('.json') ? name.slice(0, -'.json'.length) : '';
            if (!PLAIN_KEY.test(key)) {
                continue;
            }
            try {
                this.values.set(key, JSON.parse(fs.readFileSync(path.join(folder, name), 'utf8')));
            } catch (error) {
                const file = path.join(folder, name);
                console.error(`local-services: ${file} does not parse and is skipped: ${error.message}`);
            }
        }
    }

    /// A copy of the stored value, or `fallback` when there is none: changing it changes nothing until `put`.
    get(key, fallback = null) {
        const value = this.values.get(checkedKey(key));
        return value === undefined ? fallback : structuredClone(value);
    }

    has(key) {
        return this.values.has(checkedKey(key));
    }

    put(key, value) {
        const text = `${JSON.stringify(value, null, 2)}\n`;
        writeAtomic(path.join(this.folder, `${checkedKey(key)}.json`), text);
        this.values.set(key, JSON.parse(text));
    }

    remove(key) {
        fs.rmSync(path.join(this.folder, `${checkedKey(key)}.json`), { force: true });
        this.values.delete(key);
    }

    keys() {
        return [...this.values.keys()].sort();
    }
}

class FamilyStore {
    constructor(dataFolder) {
        this.folder = path.join(dataFolder, 'state');
        this.parts = new Map();
    }

    of(family) {
        checkedKey(family);
        if (!this.parts.has(family)) {
            this.parts.set(family, new FamilyState(path.join(this.folder, family)));
        }
        return this.parts.get(family);
    }
}

module.exports = { FamilyStore };
