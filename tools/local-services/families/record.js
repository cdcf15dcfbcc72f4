// The player record: uploads in both forms ("cs_update_data" with the record as an object, "cs_update_data_encoded"
// with it compressed) and the server's replacement of the device's record, in the form that --replace-with names.
'use strict';

const { pack, unpack } = require('../lib/compression');

function isRecord(record) {
    const isObject = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);
    return isObject(record) && isObject(record.userInfo) && isObject(record.gameData) && Number.isInteger(record.sequence);
}

function store(connection, record, { store }) {
    if (!connection.account) {
        return { success: false, code: 'not_logged_in', message: 'Log in before uploading' };
    }
    if (!isRecord(record)) {
        return { success: false, code: 'bad_record', message: 'A record has a sequence, userInfo and gameData' };
    }
    if (record.userInfo.code !== connection.account.code) {
        return { success: false, code: 'other_account', message: 'The record belongs to another account' };
    }
    store.saveRecord(connection.account, record);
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
