// The session handshake, the keep-alive ping and the client's acknowledgements of server messages.
'use strict';

const STATE_NEW_SESSION = 0;
const STATE_OLD_SESSION = 1;
const LONGEST_SESSION_ID = 64;

module.exports = {
    name: 'session',
    events: {
        v_cs_init_session(connection, message, { sessions }) {
            const id = message.sessionId;
            if (typeof id !== 'string' || id.length === 0 || id.length > LONGEST_SESSION_ID) {
                return { success: false, code: 'bad_session', message: 'A session id is a short text' };
            }
            const state = sessions.has(id) ? STATE_OLD_SESSION : STATE_NEW_SESSION;
            sessions.add(id);
            connection.sessionId = id;
            connection.send('v_sc_init_session', { state });
            return undefined;
        },

        v_ping(connection) {
            connection.send('v_pong');
        },

        // The log has it; nothing waits for it.
        cs_sc_response() {},
    },
};
