// Level files. DATA/levels/ holds the server's level set ("Level 12.txt" for level 12, the file's text sent as the
// level's definition) and DATA/levels/version.txt its version (82, the built-in set's, when missing); DATA/levels/
// ab/VARIANT/ holds the levels of one A/B variant. After its login the game says what it has, and gets the set when
// it is newer or has files the device lacks, and a variant's set when its hash differs from the device's.
'use strict';

const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');
const { namesIn } = require('../lib/dataFiles');

const BUILT_IN_VERSION = 82;
const NAME = 'levels';
const STATUS = { LOSS: 0, WIN: 1, SECOND_CHANCE: 2 };
const LEVEL_FILE = /^Level (\d+)\.txt$/;
const PLAIN_NAME = /^(?!\.{1,2}$)[^/\\\0]+$/;

function levelsIn(folder) {
    return namesIn(folder, LEVEL_FILE).map((name) => ({
        level: Number(LEVEL_FILE.exec(name)[1]),
        levelData: fs.readFileSync(path.join(folder, name), 'utf8'),
    }));
}

function setVersion(folder) {
    try {
        const version = Number(fs.readFileSync(path.join(folder, 'version.txt'), 'utf8').trim());
        if (Number.isInteger(version)) {
            return version;
        }
        console.error('local-services: levels/version.txt is not a whole number; the built-in version stands');
    } catch {
        // No file: the built-in version.
    }
    return BUILT_IN_VERSION;
}

/// A player's levels as the first-try count needs them: won, and tried without a win yet.
function stateOf(part, code) {
    const state = part.get(String(code), {});
    return {
        firstTryWins: Number.isInteger(state.firstTryWins) ? state.firstTryWins : 0,
        won: Array.isArray(state.won) ? state.won : [],
        tried: Array.isArray(state.tried) ? state.tried : [],
    };
}

function hashOf(levels) {
    const hash = crypto.createHash('md5');
    for (const { level, levelData } of levels) {
        hash.update(`${level}\n${levelData}\n`);
    }
    return hash.digest('hex');
}

module.exports = {
    name: 'levels',
    events: {
        cs_check_levels(connection, message, { data }) {
            const folder = path.join(data, 'levels');
            const version = setVersion(folder);
            const levels = levelsIn(folder);
            const clientVersion = Number.isInteger(message.last_version) ? message.last_version : 0;
            const clientFiles = Number.isInteger(message.max_level_get_from_server) ? message.max_level_get_from_server : 0;
            if (version < clientVersion || (version === clientVersion && levels.length <= clientFiles)) {
                return undefined;
            }
            connection.send('sc_update_levels', { last_version: version, levels_data: levels });
            return undefined;
        },

        cs_check_ab_levels(connection, message, { data }) {
            const variant = message.ab_levels_value;
            if (typeof variant !== 'string' || !PLAIN_NAME.test(variant)) {
                return { success: false, code: 'bad_variant', message: 'A variant is one plain folder name' };
            }
            const folder = path.join(data, 'levels', 'ab', variant);
            if (!fs.existsSync(folder)) {
                return undefined;
            }
            const levels = levelsIn(folder);
            const hash = hashOf(levels);
            if (hash === message.md5_text_levels) {
                return undefined;
            }
            connection.send('sc_update_ab_levels', {
                md5_text_levels: hash,
                ab_levels_value: variant,
                delete_all_old_txts: true,
                levels_data: levels,
            });
            return undefined;
        },

        // A won level: the answer carries the facts back, and the game sends the win's analytics only then.
        cs_complete_level_tavimo(connection, message) {
            const { level, durationInSec, moveCount } = message;
            if (!Number.isInteger(level) || level < 1 || !Number.isInteger(moveCount) || moveCount < 0
                || typeof durationInSec !== 'number' || !Number.isFinite(durationInSec) || durationInSec < 0) {
                return { success: false, code: 'bad_level_report', message: 'A level, a duration and a move count' };
            }
            connection.send('sc_complete_level_tavimo', { level, durationInSec, moveCount });
            return undefined;
        },

        // The log has it.
        cs_level_error() {},

        // How a level ended, or a second chance taken. A level won before any loss or second chance of it counts
        // once among the player's wins at the first try, which every player card shows.
        cs_status_level(connection, message, { familyStore }) {
            const { level, status } = message;
            if (!Number.isInteger(level) || level < 1 || !Object.values(STATUS).includes(status)) {
                return { success: false, code: 'bad_level_status', message: 'A level and a status of 0, 1 or 2' };
            }
            const part = familyStore.of(NAME);
            const key = String(connection.account.code);
            const state = stateOf(part, connection.account.code);
            if (state.won.includes(level)) {
                return undefined;
            }
            if (status !== STATUS.WIN) {
                if (!state.tried.includes(level)) {
                    part.put(key, { ...state, tried: [...state.tried, level] });
                }
                return undefined;
            }
            part.put(key, {
                firstTryWins: state.firstTryWins + (state.tried.includes(level) ? 0 : 1),
                won: [...state.won, level],
                tried: state.tried.filter((one) => one !== level),
            });
            return undefined;
        },
    },
    firstTryWinsOf: (familyStore, code) => stateOf(familyStore.of(NAME), code).firstTryWins,
};
