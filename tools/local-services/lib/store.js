// The accounts of the stand-in game server, one JSON file each under DATA/accounts, so that they outlive a restart.
// Every file is written whole to a temporary file and renamed over the old one: a kill never leaves half a file.
// The folder and files are readable by their owner only, since they hold login tokens.
'use strict';

const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');
const { writeAtomic } = require('./files');
const { Bucket } = require('./limits');

const FIRST_CODE = 100001;
const TOKEN_BYTES = 24;
// New accounts across all links: a burst for a test that makes many, then a few a second. Each is a file on disk.
const NEW_ACCOUNTS_BURST = 200;
const NEW_ACCOUNTS_PER_SECOND = 5;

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
        this.nextCode = FIRST_CODE;
        this.newAccounts = new Bucket(NEW_ACCOUNTS_BURST, NEW_ACCOUNTS_PER_SECOND);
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
                this.taken(Number.parseInt(name, 10), null);
                continue;
            }
            this.taken(account.code, account);
            for (const bind of account.binds ?? []) {
                this.binds.set(bind, account.code);
            }
        }
    }

    taken(code, account) {
        this.accounts.set(code, account);
        if (Number.isSafeInteger(code) && code >= this.nextCode) {
            this.nextCode = code + 1;
        }
    }

    /// A new account with the next free code, or null while too many have been made lately.
    createAccount(deviceId) {
        if (!this.newAccounts.take()) {
            return null;
        }
        const code = this.nextCode;
        const account = {
            code,
            token: crypto.randomBytes(TOKEN_BYTES).toString('base64url'),
            deviceId: typeof deviceId === 'string' ? deviceId.slice(0, 128) : '',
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
    /// Records come with every save of a game, so they are not flushed to the disk one by one: the game holds the
    /// record, and uploads it again when a login finds the server's copy behind.
    saveRecord(account, record) {
        const kept = structuredClone(record);
        delete kept.userInfo.token;
        account.record = kept;
        this.save(account, { durable: false });
    }

    /// The stored record as the device should hold it, token included; null when none was uploaded. Only ever for the
    /// account's own link: it carries the login token.
    recordFor(account) {
        if (!account.record) {
            return null;
        }
        const record = structuredClone(account.record);
        record.userInfo.code = account.code;
        record.userInfo.token = account.token;
        return record;
    }

    save(account, { durable = true } = {}) {
        this.taken(account.code, account);
        const text = `${JSON.stringify(account, null, 2)}\n`;
        writeAtomic(path.join(this.folder, `${account.code}.json`), text, { durable });
    }
}

module.exports = { Store, FIRST_CODE };
