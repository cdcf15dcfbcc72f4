// The session handshake, the keep-alive ping and the client's acknowledgements of server messages.
'use strict';

const STATE_NEW_SESSION = 0;
const STATE_OLD_SESSION = 1;
const LONGEST_SESSION_ID = 64;
// A game starts one session a link; a few more leave room for a retry, and none for a flood of ids.
const MOST_SESSIONS_A_LINK = 4;

module.exports = {
    name: 'session',
    beforeLogin: ['v_cs_init_session', 'v_ping', 'cs_sc_response'],
    events: {
        v_cs_init_session(connection, message, { sessions }) {
            const id = message.sessionId;
            if (typeof id !== 'string' || id.length === 0 || id.length > LONGEST_SESSION_ID) {
                return { success: false, code: 'bad_session', message: 'A session id is a short text' };
            }
            if (connection.sessionsStarted >= MOST_SESSIONS_A_LINK) {
                return { success: false, code: 'too_many_sessions', message: 'This link has started its sessions' };
            }
            connection.sessionsStarted += 1;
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
