// Accounts: a first login makes one ("sc_new_account"), later logins must bring its token ("sc_login"), and a bound
// social or games-platform account ("cs_bind_data") leads any device back to the game account that owns it.
'use strict';

const { sendReplacement } = require('./record');

const LOGIN_ACCEPTED = 0;
const LOGIN_REFUSED = 1;
const NO_UPLOAD = 0;
const UPLOAD_WANTED = 1;
const FIRST_TIME = 'FIRST_TIME';
const ALREADY_BOUND = 'ALREADY_BOUND';
const BOUND_ELSEWHERE = 'BOUND_ELSEWHERE';
const BIND_ID_FIELDS = { fb_id: 'fb', google_id: 'google', apple_id: 'apple' };

/// The key of the outside account named in a binding request: the first id in its data, else its type and id.
function bindKey(message) {
    let data = {};
    try {
        data = JSON.parse(message.bind_data) ?? {};
    } catch {
        // The type and id still name it.
    }
    for (const [field, kind] of Object.entries(BIND_ID_FIELDS)) {
        if (typeof data[field] === 'string' && data[field].length > 0) {
            return `${kind}:${data[field]}`;
        }
    }
    if (typeof message.bind_id === 'string' && message.bind_id.length > 0) {
        return `${message.bind_type}:${message.bind_id}`;
    }
    return null;
}

module.exports = {
    name: 'account',
    events: {
        cs_login(connection, message, context) {
            const { store } = context;
            if (!Number.isInteger(message.code) || message.code === 0) {
                const account = store.createAccount(message.device_id);
                connection.account = account;
                connection.send('sc_new_account', { code: account.code, token: account.token, countryCode: '' });
                return undefined;
            }
            const { account, reason } = store.authenticate(message.code, message.token);
            if (!account) {
                connection.account = null;
                connection.send('sc_login', { login_status: LOGIN_REFUSED, update_status: NO_UPLOAD, error_message: reason });
                return { success: false, code: 'login_refused', message: reason };
            }
            connection.account = account;
            const sequence = Number.isInteger(message.sequence) ? message.sequence : 0;
            const stored = account.record?.sequence;
            const wantsUpload = stored === undefined || sequence > stored;
            connection.send('sc_login', {
                login_status: LOGIN_ACCEPTED,
                update_status: wantsUpload ? UPLOAD_WANTED : NO_UPLOAD,
                error_message: '',
            });
            // The server's copy is newer: the device takes it.
            if (stored !== undefined && sequence < stored) {
                sendReplacement(connection, account, context);
            }
            return undefined;
        },

        cs_bind_data(connection, message, context) {
            const { store } = context;
            const account = connection.account;
            if (!account) {
                return { success: false, code: 'not_logged_in', message: 'Log in before binding' };
            }
            const key = bindKey(message);
            if (key === null) {
                return { success: false, code: 'bad_bind', message: 'The binding names no account' };
            }
            const answer = (status) =>
                connection.send('sc_bind_data_rsp', {
                    bind_type: message.bind_type ?? '',
                    bind_id: message.bind_id ?? '',
                    bind_data: message.bind_data ?? '',
                    bind_status: status,
                });
            const owner = store.ownerOf(key);
            if (owner === account.code) {
                answer(ALREADY_BOUND);
                return undefined;
            }
            if (owner !== null) {
                const other = store.get(owner);
                const record = other && store.recordFor(other);
                if (!record) {
                    answer(BOUND_ELSEWHERE);
                    return { success: false, code: 'bound_elsewhere', message: 'Bound to an account without a record' };
                }
                // This device becomes the other account's.
                connection.send('sc_bind_data_update', { clientData: record });
                return undefined;
            }
            store.bind(account, key);
            answer(FIRST_TIME);
            return undefined;
        },
    },
};
