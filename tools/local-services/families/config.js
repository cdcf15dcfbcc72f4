// The configuration in force: after every login the server asks the game which plain (not A/B-tested) configuration
// values it runs with ("sc_get_remote_config"), and keeps the answer ("cs_remote_config_rsp", every value a text) in
// DATA/config/in-force/CODE.json, one file an account, so that a person can see what a player's game uses.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { writeAtomic } = require('../lib/files');

// More keys than any configuration of the game holds.
const MOST_KEYS = 2000;

function isTextMap(value) {
    if (value === null || typeof value !== 'object' || Array.isArray(value)) {
        return false;
    }
    const entries = Object.entries(value);
    return entries.length <= MOST_KEYS && entries.every(([, text]) => typeof text === 'string');
}

module.exports = {
    name: 'config',
    afterLogin(connection) {
        connection.send('sc_get_remote_config', {});
    },
    events: {
        cs_remote_config_rsp(connection, message, { data }) {
            if (!connection.account) {
                return { success: false, code: 'not_logged_in', message: 'Log in before answering' };
            }
            if (!isTextMap(message.remote_configs)) {
                return { success: false, code: 'bad_configs', message: 'remote_configs maps each key to a text' };
            }
            const folder = path.join(data, 'config', 'in-force');
            fs.mkdirSync(folder, { recursive: true, mode: 0o700 });
            writeAtomic(path.join(folder, `${connection.account.code}.json`),
                `${JSON.stringify(message.remote_configs, null, 2)}\n`);
            return undefined;
        },
    },
};
