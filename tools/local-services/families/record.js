// The player record: uploads in both forms ("cs_update_data" with the record as an object, "cs_update_data_encoded"
// with it compressed) and the server's replacement of the device's record, in the form that --replace-with names.
'use strict';

const { pack, unpack } = require('../lib/compression');
const { refusedUnlessSelf } = require('../lib/players');
const { refreshTotal } = require('./leaderboard');

const LARGEST_INT = 2 ** 31 - 1;
// The game's counts, which it keeps in 32-bit integers and never lets fall below these; a record that breaks one was
// not written by the game, and would be handed back to it on the next replacement.
const COUNTS = {
    level: 1,
    coin: 0,
    brick: 0,
    buildingBrick: 0,
    swap: 0,
    refresh: 0,
    hammer: 0,
    undo: 0,
    rainbow: 0,
    currentStar: 0,
    winCount: 0,
};

const isObject = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);

/// What is wrong with a record, or '' when it may be stored.
function problemOf(record) {
    if (!isObject(record) || !isObject(record.userInfo) || !isObject(record.gameData)) {
        return 'A record has a sequence, userInfo and gameData';
    }
    if (!Number.isInteger(record.sequence) || record.sequence < 0 || record.sequence > LARGEST_INT) {
        return 'A record\'s sequence is a whole number from 0';
    }
    for (const [field, least] of Object.entries(COUNTS)) {
        const value = record.gameData[field];
        if (value !== undefined && (!Number.isInteger(value) || value < least || value > LARGEST_INT)) {
            return `gameData.${field} is a whole number from ${least}, not ${JSON.stringify(value)}`;
        }
    }
    return '';
}

function store(connection, record, { store, familyStore }) {
    if (!connection.account) {
        return { success: false, code: 'not_logged_in', message: 'Log in before uploading' };
    }
    const problem = problemOf(record);
    if (problem) {
        return { success: false, code: 'bad_record', message: problem };
    }
    const refused = refusedUnlessSelf(connection, record.userInfo.code);
    if (refused) {
        return refused;
    }
    store.saveRecord(connection.account, record);
    refreshTotal(connection.account, familyStore);
    return undefined;
}

/// Sends the account's stored record to the device, which takes it in place of its own.
function sendReplacement(connection, account, { store, replaceWith }) {
    const record = store.recordFor(account);
    if (record === null) {
        return false;
    }
    if (replaceWith === 'encoded') {
        connection.send('sc_update_all_data_decoded', { clientData: pack(JSON.stringify(record)) });
    } else if (replaceWith === 'game') {
        connection.send('sc_update_game_data', { sequence: record.sequence, gameData: record.gameData });
    } else {
        connection.send('sc_update_all_data', { clientData: record });
    }
    return true;
}

module.exports = {
    name: 'record',
    sendReplacement,
    problemOf,
    events: {
        cs_update_data(connection, message, context) {
            return store(connection, message.clientData, context);
        },

        cs_update_data_encoded(connection, message, context) {
            let record;
            try {
                record = JSON.parse(unpack(message.clientData));
            } catch (error) {
                return { success: false, code: 'bad_record', message: `The compressed record cannot be read: ${error.message}` };
            }
            return store(connection, record, context);
        },
    },
};
