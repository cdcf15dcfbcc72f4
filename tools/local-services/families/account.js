// Accounts: a first login makes one ("sc_new_account"), later logins must bring its token ("sc_login"), and a social
// or games-platform account can be bound to one game account ("cs_bind_data"). The binding names the outside account
// without any proof from its platform, so an outside account bound already to another game account is answered
// "BOUND_ELSEWHERE": handing that account's record over would hand its login token to whoever names its id.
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
const LONGEST_BIND_TEXT = 256;
// A game makes one account on its first login; a link has no use for a second.
const ACCOUNTS_A_LINK = 1;
// One of each kind of outside account, with room to spare.
const MOST_BINDS = 8;

/// The key of the outside account named in a binding request: the first id in its data, else its type and id.
function bindKey(message) {
    let data = {};
    try {
        data = JSON.parse(message.bind_data) ?? {};
    } catch {
        // The type and id still name it.
    }
    if (data === null || typeof data !== 'object') {
        data = {};
    }
    for (const [field, kind] of Object.entries(BIND_ID_FIELDS)) {
        if (typeof data[field] === 'string' && data[field].length > 0 && data[field].length <= LONGEST_BIND_TEXT) {
            return `${kind}:${data[field]}`;
        }
    }
    if (typeof message.bind_id === 'string' && message.bind_id.length > 0 && message.bind_id.length <= LONGEST_BIND_TEXT
        && typeof message.bind_type === 'string' && message.bind_type.length <= LONGEST_BIND_TEXT) {
        return `${message.bind_type}:${message.bind_id}`;
    }
    return null;
}

module.exports = {
    name: 'account',
    beforeLogin: ['cs_login'],
    events: {
        cs_login(connection, message, context) {
            const { store } = context;
            if (!Number.isInteger(message.code) || message.code === 0) {
                const mayMake = connection.accountsMade < ACCOUNTS_A_LINK;
                const account = mayMake ? store.createAccount(message.device_id) : null;
                if (!account) {
                    return { success: false, code: 'no_new_account', message: 'No new account now: try again later' };
                }
                connection.accountsMade += 1;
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
                    bind_type: String(message.bind_type ?? '').slice(0, LONGEST_BIND_TEXT),
                    bind_id: String(message.bind_id ?? '').slice(0, LONGEST_BIND_TEXT),
                    bind_data: String(message.bind_data ?? '').slice(0, 4 * LONGEST_BIND_TEXT),
                    bind_status: status,
                });
            const owner = store.ownerOf(key);
            if (owner === account.code) {
                answer(ALREADY_BOUND);
                return undefined;
            }
            if (owner !== null) {
                answer(BOUND_ELSEWHERE);
                return { success: false, code: 'bound_elsewhere', message: 'Bound to another game account' };
            }
            if (account.binds.length >= MOST_BINDS) {
                return { success: false, code: 'too_many_binds', message: 'This account has all the bindings it may' };
            }
            store.bind(account, key);
            answer(FIRST_TIME);
            return undefined;
        },
    },
};
