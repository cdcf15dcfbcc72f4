// The accounts of the stand-in game server, one JSON file each under DATA/accounts, so that they outlive a restart.
// Every file is written whole to a temporary file and renamed over the old one: a kill never leaves half a file.
// The folder and files are readable by their owner only, since they hold login tokens.
'use strict';

const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');

const FIRST_CODE = 100001;
const TOKEN_BYTES = 24;

let temporaryCount = 0;

function writeAtomic(file, text) {
    const temporary = `${file}.${process.pid}.${temporaryCount++}.tmp`;
    const handle = fs.openSync(temporary, 'w', 0o600);
    try {
        fs.writeFileSync(handle, text);
        fs.fsyncSync(handle);
    } finally {
        fs.closeSync(handle);
    }
    fs.renameSync(temporary, file);
    const folder = fs.openSync(path.dirname(file), 'r');
    try {
        fs.fsyncSync(folder);
    } finally {
        fs.closeSync(folder);
    }
}

function tokensMatch(given, expected) {
    if (typeof given !== 'string' || typeof expected !== 'string') {
        return false;
    }
    const a = Buffer.from(given);
    const b = Buffer.from(expected);
    return a.length === b.length && crypto.timingSafeEqual(a, b);
}

class Store {
    constructor(dataFolder) {
        this.folder = path.join(dataFolder, 'accounts');
        fs.mkdirSync(this.folder, { recursive: true, mode: 0o700 });
        fs.chmodSync(dataFolder, 0o700);
        fs.chmodSync(this.folder, 0o700);
        this.accounts = new Map();
        // Bound outside accounts ("fb:ID", "google:ID", "apple:ID") to the code of the game account that owns them.
        this.binds = new Map();
        for (const name of fs.readdirSync(this.folder)) {
            if (!/^\d+\.json$/.test(name)) {
                continue;
            }
            const file = path.join(this.folder, name);
            let account;
            try {
                account = JSON.parse(fs.readFileSync(file, 'utf8'));
            } catch (error) {
                // Kept where it is for a person to look at; the code stays taken.
                console.error(`local-services: ${file} does not parse and is skipped: ${error.message}`);
                this.accounts.set(Number.parseInt(name, 10), null);
                continue;
            }
            this.accounts.set(account.code, account);
            for (const bind of account.binds ?? []) {
                this.binds.set(bind, account.code);
            }
        }
    }

    createAccount(deviceId) {
        const code = Math.max(FIRST_CODE - 1, ...this.accounts.keys()) + 1;
        const account = {
            code,
            token: crypto.randomBytes(TOKEN_BYTES).toString('base64url'),
            deviceId: typeof deviceId === 'string' ? deviceId : '',
            created: new Date().toISOString(),
            binds: [],
            record: null,
        };
        this.save(account);
        return account;
    }

    /// The account whose code and token are these, or null. `reason` says why not.
    authenticate(code, token) {
        const account = this.accounts.get(code);
        if (!account) {
            return { account: null, reason: 'Unknown account' };
        }
        if (!tokensMatch(token, account.token)) {
            return { account: null, reason: 'Wrong token' };
        }
        return { account, reason: '' };
    }

    get(code) {
        return this.accounts.get(code) ?? null;
    }

    ownerOf(bind) {
        return this.binds.get(bind) ?? null;
    }

    bind(account, bind) {
        account.binds.push(bind);
        this.binds.set(bind, account.code);
        this.save(account);
    }

    /// Keeps the record without its token: the account holds that, and hands it out only when the record goes back.
    saveRecord(account, record) {
        const kept = structuredClone(record);
        delete kept.userInfo.token;
        account.record = kept;
        this.save(account);
    }

    /// The stored record as the device should hold it, token included; null when none was uploaded.
    recordFor(account) {
        if (!account.record) {
            return null;
        }
        const record = structuredClone(account.record);
        record.userInfo.code = account.code;
        record.userInfo.token = account.token;
        return record;
    }

    save(account) {
        this.accounts.set(account.code, account);
        writeAtomic(path.join(this.folder, `${account.code}.json`), `${JSON.stringify(account, null, 2)}\n`);
    }
}

module.exports = { Store, writeAtomic };
