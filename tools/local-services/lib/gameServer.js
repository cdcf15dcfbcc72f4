// The stand-in game server: Socket.IO on 127.0.0.1, path /tavimo/, one event per message, the message object as the
// event's one argument. Each event goes to the family that handles it (families/index.js). A message that asks for an
// acknowledgement (r 1: on receipt, r 2: after handling) gets a "cs_sc_response" with its _id and the verdict.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const https = require('node:https');
const path = require('node:path');
const { Server } = require('socket.io');
const FAMILIES = require('../families');

const PATH = '/tavimo/';
const TLS_FOLDER = path.join(__dirname, '..', 'tls');
const MAX_MESSAGE_BYTES = 4 * 1024 * 1024;
const ACK_ON_RECEIPT = 1;
const ACK_AFTER_HANDLING = 2;
// Events that a client may send before the session handshake.
const BEFORE_SESSION = new Set(['v_cs_init_session']);
const LOGIN = 'cs_login';
// Deeper than any message of the game, and shallow enough to walk without a care.
const DEEPEST_MESSAGE = 32;
// A message id is a GUID's 36 characters; an event name is shorter still.
const LONGEST_ID = 64;
const REPLACEMENT_FORMS = ['full', 'encoded', 'game'];

/// A message as it goes out: its fields and the base fields that every message carries.
function message(fields = {}) {
    return { ...fields, _id: null, ts: 0, r: 0 };
}

function handlerTable(families) {
    const table = new Map();
    for (const family of families) {
        for (const [event, handler] of Object.entries(family.events)) {
            if (table.has(event)) {
                throw new Error(`${family.name} handles ${event}, which another family handles already`);
            }
            table.set(event, { handler, beforeLogin: (family.beforeLogin ?? []).includes(event) });
        }
    }
    return table;
}

/// Whether `value` nests objects and arrays deeper than `limit`, found without recursion.
function nestsDeeper(value, limit) {
    const stack = [[value, 0]];
    while (stack.length > 0) {
        const [item, depth] = stack.pop();
        if (item === null || typeof item !== 'object') {
            continue;
        }
        if (depth >= limit) {
            return true;
        }
        for (const child of Array.isArray(item) ? item : Object.values(item)) {
            stack.push([child, depth + 1]);
        }
    }
    return false;
}

/// The message object of an event: the argument itself, or the object that a text argument holds.
function decode(argument) {
    if (typeof argument === 'string') {
        try {
            argument = JSON.parse(argument);
        } catch {
            return null;
        }
    }
    return argument !== null && typeof argument === 'object' && !Array.isArray(argument) ? argument : null;
}

/// The session ids seen lately, so that a returning one hears that its session is old. The oldest are forgotten past
/// MOST_SESSIONS, so that no stream of ids holds memory for ever; a forgotten one is simply new again.
class SessionIds {
    static MOST_SESSIONS = 20000;

    constructor() {
        this.ids = new Map();
    }

    has(id) {
        return this.ids.has(id);
    }

    add(id) {
        this.ids.delete(id);
        this.ids.set(id, true);
        if (this.ids.size > SessionIds.MOST_SESSIONS) {
            this.ids.delete(this.ids.keys().next().value);
        }
    }

    get size() {
        return this.ids.size;
    }
}

async function startGameServer(services, families = FAMILIES) {
    const handlers = handlerTable(families);
    const httpServer = http.createServer();
    const ioOptions = {
        path: PATH,
        serveClient: false,
        pingInterval: services.pingInterval,
        pingTimeout: services.pingTimeout,
        maxHttpBufferSize: MAX_MESSAGE_BYTES,
    };
    const io = new Server(httpServer, ioOptions);
    // Session ids that have started a session, so that a returning one hears that its session is old.
    const sessions = new SessionIds();
    let connections = 0;

    const onConnection = (socket) => {
        const connection = {
            id: ++connections,
            sessionId: null,
            account: null,
            sessionsStarted: 0,
            accountsMade: 0,
            linesLogged: 0,
            send: (event, fields) => socket.emit(event, message(fields)),
            disconnect: () => socket.disconnect(true),
        };
        const context = { ...services, sessions, message };
        const acknowledge = (received, verdict) => {
            socket.emit('cs_sc_response', {
                success: verdict.success,
                code: verdict.code ?? '',
                message: verdict.message ?? '',
                _id: received._id,
                ts: 0,
                r: 0,
            });
        };
        const handle = (event, argument) => {
            const received = decode(argument);
            const logged = services.log.write(connection.id, event, received ?? argument ?? null, {
                linesSoFar: connection.linesLogged,
                loggedIn: connection.account !== null,
            });
            connection.linesLogged += logged ? 1 : 0;
            if (received === null) {
                return;
            }
            const id = received._id;
            const wantsAnswer = typeof id === 'string' && id.length > 0 && id.length <= LONGEST_ID;
            if (wantsAnswer && received.r === ACK_ON_RECEIPT) {
                acknowledge(received, { success: true });
            }
            const entry = handlers.get(event);
            let verdict;
            if (!entry) {
                const named = String(event).slice(0, LONGEST_ID);
                verdict = { success: false, code: 'unknown_event', message: `Nothing here handles ${named}` };
            } else if (nestsDeeper(received, DEEPEST_MESSAGE)) {
                verdict = { success: false, code: 'bad_message', message: 'The message nests too deep' };
            } else if (!connection.sessionId && !BEFORE_SESSION.has(event)) {
                verdict = { success: false, code: 'no_session', message: 'The session handshake comes first' };
            } else if (!connection.account && !entry.beforeLogin) {
                verdict = { success: false, code: 'not_logged_in', message: 'Log in first' };
            } else {
                try {
                    verdict = entry.handler(connection, received, context) ?? { success: true };
                    if (event === LOGIN && verdict.success && connection.account) {
                        for (const family of families) {
                            family.afterLogin?.(connection, context);
                        }
                    }
                } catch (error) {
                    console.error(`local-services: ${event}: ${error.stack}`);
                    verdict = { success: false, code: 'server_error', message: 'The server failed on this message' };
                }
            }
            if (wantsAnswer && received.r === ACK_AFTER_HANDLING) {
                acknowledge(received, verdict);
            }
        };
        // Whatever a link sends, the process stays up: a fault here costs that message only.
        socket.onAny((event, argument) => {
            try {
                handle(event, argument);
            } catch (error) {
                console.error(`local-services: a message on link ${connection.id} failed: ${error.stack}`);
            }
        });
        // Families that hold something for a link while it lives (a match, a search) let it go when it drops.
        socket.on('disconnect', () => {
            for (const family of families) {
                try {
                    family.onDisconnect?.(connection, context);
                } catch (error) {
                    console.error(`local-services: ${family.name} on the end of link ${connection.id}: ${error.stack}`);
                }
            }
        });
    };
    io.on('connection', onConnection);
    const servers = [io];

    await listen(httpServer, services.port);
    let tlsPort = null;
    if (services.tlsPort !== null && services.tlsPort !== undefined) {
        // The same world over TLS, with the test certificate that tls/ ships: its CA's key was thrown away once it
        // had signed the certificate for 127.0.0.1 and localhost, so trusting the CA trusts nothing else.
        const httpsServer = https.createServer({
            cert: fs.readFileSync(path.join(TLS_FOLDER, 'server.pem')),
            key: fs.readFileSync(path.join(TLS_FOLDER, 'server-key.pem')),
        });
        const secure = new Server(httpsServer, ioOptions);
        secure.on('connection', onConnection);
        servers.push(secure);
        await listen(httpsServer, services.tlsPort);
        tlsPort = httpsServer.address().port;
    }
    return {
        port: httpServer.address().port,
        tlsPort,
        close: () => Promise.all(servers.map((server) => new Promise((resolve) => server.close(() => resolve())))),
    };
}

function listen(server, port) {
    return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, '127.0.0.1', resolve);
    });
}

module.exports = { startGameServer, message, SessionIds, REPLACEMENT_FORMS };
